/*
 * Keeps a tree of nodes with their transforms, colours and life cycle. A parent holds one
 * reference to each child, while the child's parent_ is a bare back pointer. Adding goes through
 * insertChild, which enters the child if the parent is running, and removal through detachChild,
 * which makes a running child exit; entering and exiting resume and pause the node's timers and
 * actions. With childHost_ set, children are added to that node and looked up by tag or name
 * there. The list is sorted lazily, when getChildren is next called.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/EventDispatcher.h"
#include "engine/Physics.h"
#include "engine/Scheduler.h"

namespace engine {

namespace {
// Shared by all nodes, so a later insertion or z change gets a higher number and sorts behind its
// equals.
unsigned nextArrival = 0;
}

// A child that others still hold lives on without a parent, so its back pointer is cleared before
// the reference is given up.
Node::~Node() {
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    // A node destroyed while still known to the managers must not be stepped again.
    ActionManager::instance().removeAllActionsFromTarget(this);
    Scheduler::instance().unscheduleAllForTarget(this);
    EventDispatcher::instance().removeEventListenersForTarget(this);
    setPhysicsBody(nullptr);
}

// Opacity is multiplied up the chain for as long as each parent cascades: 128 under a displayed
// 128 gives 128 * 128 / 255 = 64, rounded down. The first parent that does not cascade ends the
// chain.
unsigned char Node::getDisplayedOpacity() const {
    if (!parent_ || !parent_->cascadeOpacity_)
        return opacity_;
    return static_cast<unsigned char>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

Color3B Node::getDisplayedColor() const {
    if (!parent_ || !parent_->cascadeColor_)
        return color_;
    Color3B p = parent_->getDisplayedColor();
    return {static_cast<unsigned char>(color_.r * p.r / 255),
            static_cast<unsigned char>(color_.g * p.g / 255),
            static_cast<unsigned char>(color_.b * p.b / 255)};
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child)
        return;
    // Set before the insertion, because a running parent calls the child's onEnter at once and the
    // hook may look at the tag.
    child->tag_ = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child)
        return;
    child->name_ = name;
    insertChild(child, localZOrder);
}

// The host itself is exempt from the redirect, or it could not be attached to this node. A null
// child, the node itself or a child that already has a parent is ignored, so a node must be
// detached before it is added elsewhere; reparent does both.
void Node::insertChild(Node* child, int localZOrder) {
    if (childHost_ && child != childHost_) {
        childHost_->insertChild(child, localZOrder);
        return;
    }
    if (!child || child->parent_ || child == this)
        return;
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = ++nextArrival;
    children_.push_back(child);
    childrenDirty_ = true;
    // Comes last, since the hook may already use the parent or change the child list.
    if (running_)
        child->onEnter();
}

// Sorting waits until somebody asks for the list, so a run of additions costs one sort. Lower z
// comes first, and equal z goes by arrival.
void Node::sortChildren() const {
    if (!childrenDirty_)
        return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_)
            return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenDirty_ = false;
}

const std::vector<Node*>& Node::getChildren() const {
    sortChildren();
    return children_;
}

void Node::setLocalZOrder(int z) {
    if (z == localZOrder_)
        return;
    localZOrder_ = z;
    if (parent_) {
        // A fresh arrival number puts the node last among the siblings that already have its new
        // z. Setting the same z again returns above and keeps its place.
        orderOfArrival_ = ++nextArrival;
        parent_->childrenDirty_ = true;
    }
}

Node* Node::getChildByTag(int tag) const {
    if (childHost_)
        return childHost_->getChildByTag(tag);
    for (Node* child : getChildren())
        if (child->tag_ == tag)
            return child;
    return nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
    if (childHost_)
        return childHost_->getChildByName(name);
    for (Node* child : getChildren())
        if (child->name_ == name)
            return child;
    return nullptr;
}

// In "panel/title" panel must be a direct child, but title may lie at any depth below it. A plain
// name is tried on the direct children first and then in each child's subtree, so a direct match
// beats a deeper one in an earlier branch.
Node* Node::findChild(std::string_view pathOrName) const {
    auto slash = pathOrName.find('/');
    if (slash != std::string_view::npos) {
        Node* first = getChildByName(pathOrName.substr(0, slash));
        return first ? first->findChild(pathOrName.substr(slash + 1)) : nullptr;
    }
    if (Node* direct = getChildByName(pathOrName))
        return direct;
    for (Node* child : getChildren())
        if (Node* found = child->findChild(pathOrName))
            return found;
    return nullptr;
}

bool Node::isAncestorOf(const Node* other) const {
    for (const Node* p = other ? other->parent_ : nullptr; p; p = p->parent_)
        if (p == this)
            return true;
    return false;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_)
        parent_->removeChild(this, cleanup);
}

// Own children are tried first so that the host itself can be removed; any other child is looked
// for in the host.
void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end())
        detachChild(child, static_cast<size_t>(it - children_.begin()), cleanup);
    else if (childHost_)
        childHost_->removeChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
    if (Node* child = getChildByName(name))
        removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    if (childHost_) {
        childHost_->removeAllChildrenWithCleanup(cleanup);
        return;
    }
    // Taking from the back spares moving the rest of the list. The size is read anew each turn
    // because exit hooks may change it.
    while (!children_.empty())
        detachChild(children_.back(), children_.size() - 1, cleanup);
}

void Node::detachChild(Node* child, size_t index, bool cleanup) {
    // Keep the child alive through its exit hooks, which may run game code.
    child->retain();
    // The host is leaving, so later additions must land in this node again.
    if (child == childHost_)
        childHost_ = nullptr;
    if (child->running_)
        child->onExit();
    if (cleanup)
        child->cleanup();
    // The hooks may have moved or removed the child, so its place is looked up afresh. If it is
    // already gone, the list's reference went with it and must not be released again.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end() && index < children_.size())
        it = children_.begin() + static_cast<long>(index);
    if (it != children_.end() && *it == child) {
        children_.erase(it);
        child->parent_ = nullptr;
        child->release();
    }
    child->release();
}

// Moving under a descendant would close the tree into a loop, hence the ancestor check. The extra
// reference keeps the node alive between the two parents, and passing false to removeChild keeps
// its actions and timers. With the same parent nothing happens, not even a change of z.
void Node::reparent(Node* newParent, int localZOrder) {
    if (!newParent || newParent == parent_ || newParent == this || isAncestorOf(newParent))
        return;
    retain();
    if (parent_)
        parent_->removeChild(this, false);
    newParent->addChild(this, localZOrder);
    release();
}

AffineTransform Node::nodeToParentTransform() const {
    // Translate so the anchor sits at the position, then rotate (clockwise degrees), skew and scale.
    // Most nodes are neither turned nor skewed: no trigonometry for them (sin keeps the zero's sign).
    const float rad = -rotation_ * std::numbers::pi_v<float> / 180.0f;
    const float cs = rad == 0 ? 1 : std::cos(rad), sn = rad == 0 ? rad : std::sin(rad);
    AffineTransform t;
    t.a = scaleX_ * cs;
    t.b = scaleX_ * sn;
    t.c = -scaleY_ * sn;
    t.d = scaleY_ * cs;
    if (skewX_ != 0 || skewY_ != 0) {
        const float tanX = std::tan(skewX_ * std::numbers::pi_v<float> / 180.0f);
        const float tanY = std::tan(skewY_ * std::numbers::pi_v<float> / 180.0f);
        AffineTransform skew{1, tanY, tanX, 1, 0, 0};
        t = t.concat(skew);
    }
    // The anchor is a fraction of the size: 0.5, 0.5 of 40 by 20 is the point 20, 10. Unturned, at
    // scale 1 and position 100, 50, this gives tx = 80 and ty = 40, so the anchor lands on the
    // position.
    Vec2 anchorPoints(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
    t.tx = position_.x - (t.a * anchorPoints.x + t.c * anchorPoints.y);
    t.ty = position_.y - (t.b * anchorPoints.x + t.d * anchorPoints.y);
    return t;
}

// Starts with the node's own transform and appends each ancestor's, nearest first. Nothing is
// cached, so the cost grows with the depth.
AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = t.concat(p->nodeToParentTransform());
    return t;
}

// Here p counts from the anchor instead of the node's origin: in a node of 40 by 20 with anchor
// 0.5, 0.5, the point 0, 0 stands for 20, 10.
Vec2 Node::convertToWorldSpaceAR(Vec2 p) const {
    return convertToWorldSpace(p + Vec2(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height));
}

Vec2 Node::convertToNodeSpaceAR(Vec2 p) const {
    return convertToNodeSpace(p) - Vec2(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
}

namespace {
// A turned rectangle is no longer upright, so all four corners are mapped and the box is laid
// around them. A size of 40 by 20 turned by 90 degrees gives a box about 20 wide and 40 high.
Rect boundsOf(const AffineTransform& t, Size size) {
    Vec2 corners[4] = {t.apply({0, 0}), t.apply({size.width, 0}), t.apply({0, size.height}),
                       t.apply({size.width, size.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}
}  // namespace

Rect Node::getBoundingBox() const {
    return boundsOf(nodeToParentTransform(), contentSize_);
}

Rect Node::getWorldBoundingBox() const {
    return boundsOf(nodeToWorldTransform(), contentSize_);
}

void Node::onEnter() {
    // Set first so that insertChild enters children which a hook adds meanwhile and which the copy
    // below does not hold. The tests in the loop skip a child that has left or was already
    // entered.
    running_ = true;
    Scheduler::instance().resumeTarget(this);
    ActionManager::instance().resumeTarget(this);
    // Children may be added or removed by enter hooks: walk a retained copy.
    std::vector<RefPtr<Node>> copy(getChildren().begin(), getChildren().end());
    for (auto& child : copy)
        if (child->parent_ == this && !child->running_)
            child->onEnter();
}

// Children exit first, while this node still counts as running. Timers and actions are only
// paused, so entering again continues them.
void Node::onExit() {
    std::vector<RefPtr<Node>> copy(getChildren().begin(), getChildren().end());
    for (auto& child : copy)
        if (child->parent_ == this && child->running_)
            child->onExit();
    running_ = false;
    Scheduler::instance().pauseTarget(this);
    ActionManager::instance().pauseTarget(this);
}

// Unlike onExit this drops the actions and timers for good, here and in the whole subtree; the
// children stay attached.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    unscheduleUpdate();
    std::vector<RefPtr<Node>> copy(children_.begin(), children_.end());
    for (auto& child : copy)
        child->cleanup();
}

// An invisible node hides its whole subtree. The node draws before all its children, so even a
// child with negative z comes after its parent.
void Node::visit() {
    if (!visible_)
        return;
    draw();
    std::vector<RefPtr<Node>> copy(getChildren().begin(), getChildren().end());
    for (auto& child : copy)
        child->visit();
}

// The new body is retained before its former node lets go, since that node may hold the last
// reference. A body belongs to one node at a time, and the replaced body loses its back pointer
// because others may keep it alive.
void Node::setPhysicsBody(PhysicsBody* body) {
    if (body == physicsBody_)
        return;
    if (body) {
        body->retain();
        if (body->node_)
            body->node_->setPhysicsBody(nullptr);
        body->node_ = this;
        body->synced_ = false;
    }
    if (physicsBody_) {
        physicsBody_->node_ = nullptr;
        physicsBody_->release();
    }
    physicsBody_ = body;
}

void Node::setComponentProperty(const std::string& componentName, std::string value) {
    components_[componentName] = std::move(value);
}

// The result points at the stored value, so setting the same name later changes what it shows.
const std::string* Node::getComponentProperty(const std::string& componentName) const {
    auto it = components_.find(componentName);
    return it == components_.end() ? nullptr : &it->second;
}

// A node that is not running is scheduled paused until onEnter resumes it; schedule, scheduleOnce
// and runAction work the same way. The lambda holds a bare this, so it must not outlive the node,
// and the destructor unschedules it.
void Node::scheduleUpdate() {
    Scheduler::instance().scheduleUpdate(
        this, [this](float dt) { update(dt); }, !running_);
}

void Node::unscheduleUpdate() {
    Scheduler::instance().unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::kRepeatForever, 0, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    Scheduler::instance().schedule(this, std::move(callback), interval, repeat, delay, key, !running_);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    Scheduler::instance().schedule(this, std::move(callback), 0, 0, delay, key, !running_);
}

void Node::unschedule(const std::string& key) {
    Scheduler::instance().unschedule(this, key);
}

void Node::unscheduleAllCallbacks() {
    Scheduler::instance().unscheduleAllForTarget(this, false);
}

bool Node::isScheduled(const std::string& key) const {
    return Scheduler::instance().isScheduled(this, key);
}

// Stops the timers and actions of this node alone, not those of its children. running_ stays as it
// is, and a later onEnter resumes them as well.
void Node::pause() {
    Scheduler::instance().pauseTarget(this);
    ActionManager::instance().pauseTarget(this);
}

void Node::resume() {
    Scheduler::instance().resumeTarget(this);
    ActionManager::instance().resumeTarget(this);
}

Action* Node::runAction(Action* action) {
    ActionManager::instance().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    ActionManager::instance().removeAllActionsFromTarget(this);
}

// The manager gets the action without this node, whereas the tag variants pass the node and the
// tag together.
void Node::stopAction(Action* action) {
    ActionManager::instance().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    ActionManager::instance().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return ActionManager::instance().getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return ActionManager::instance().numberOfRunningActionsInTarget(this);
}

}  // namespace engine
