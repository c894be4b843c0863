/*
 * Delivers touches and keys to listeners bound to nodes of the running scene, those drawn last
 * first. A touch is offered when it begins; the listeners that claim it are kept under its id in
 * active_, and only they get its moves and its end or cancellation, all through finish(). A
 * listener is bound while node_ is set, and clearing node_ also silences it in deliveries under
 * way. Since handlers may change listeners, nodes and touches, the loops run over copies and check
 * each listener again.
 */
#include "engine/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Director.h"
#include "engine/Node.h"

namespace engine {

namespace {

Vec2 toDesign(Vec2 viewPoint) {
    if (const GLView* view = Director::instance().getOpenGLView())
        return view->viewToDesign(viewPoint);
    // With no view only y is flipped: at a height of 720, y = 100 becomes 620.
    return {viewPoint.x, Director::instance().getWinSize().height - viewPoint.y};
}

// Numbers the nodes of the tree in draw order (see the header); invisible subtrees get none.
void numberInDrawOrder(const Node* node, bool visibleOnly, std::unordered_map<const Node*, int>& order) {
    if (visibleOnly && !node->isVisible())
        return;
    const auto& children = node->getChildren();
    size_t i = 0;
    // Relies on children being sorted by z order. With children at -1 and 0, the first gets number
    // 0, the node itself 1 and the second child 2.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        numberInDrawOrder(children[i], visibleOnly, order);
    order.emplace(node, static_cast<int>(order.size()));
    for (; i < children.size(); ++i)
        numberInDrawOrder(children[i], visibleOnly, order);
}

// Whether the listener may hear now: a handler run earlier in the same delivery may have
// removed, hidden or detached it.
bool canHear(const EventListener& listener, bool visibleOnly) {
    const Node* node = listener.getNode();
    if (!node || !listener.isEnabled() || !node->isRunning())
        return false;
    const Node* root = node;
    // One hidden ancestor is enough to silence a listener when visibility counts. The walk also
    // finds the root, which must be the running scene.
    for (const Node* n = node; n; n = n->getParent()) {
        if (visibleOnly && !n->isVisible())
            return false;
        root = n;
    }
    return root == Director::instance().getRunningScene();
}

}  // namespace

EventDispatcher& EventDispatcher::instance() {
    // Never destroyed: nodes held by other statics may still unregister at exit.
    static auto* dispatcher = new EventDispatcher();
    return *dispatcher;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // A listener that is already bound is refused; it has to be removed before it can move to
    // another node.
    if (!listener || !node || listener->node_)
        return;
    listener->node_ = node;
    listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->node_)
        return;
    // Cleared before the erase, which may drop the last reference to the listener.
    listener->node_ = nullptr;
    std::erase_if(listeners_, [&](const ListenerPtr& l) { return l.get() == listener; });
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    std::vector<ListenerPtr> removed;
    std::erase_if(listeners_, [&](const ListenerPtr& l) {
        if (l->node_ != node)
            return false;
        l->node_ = nullptr;
        removed.push_back(l);
        return true;
    });
    // `removed` lets go of them only once the list is consistent again.
}

template <typename T>
std::vector<RefPtr<T>> EventDispatcher::listenersInOrder(bool visibleOnly) const {
    const Scene* scene = Director::instance().getRunningScene();
    if (!scene)
        return {};
    std::unordered_map<const Node*, int> order;
    numberInDrawOrder(scene, visibleOnly, order);
    std::vector<std::pair<int, RefPtr<T>>> ranked;
    for (const ListenerPtr& l : listeners_) {
        auto* typed = dynamic_cast<T*>(l.get());
        // Nodes outside the running scene have no number, nor do hidden ones when visibleOnly is
        // set, so their listeners drop out here.
        auto it = typed ? order.find(l->node_) : order.end();
        if (it != order.end() && canHear(*typed, visibleOnly))
            ranked.emplace_back(it->second, typed);
    }
    // Higher numbers are drawn later and so come first. The stable sort keeps listeners of one
    // node in the order they were added.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<RefPtr<T>> result;
    for (auto& [rank, listener] : ranked)
        result.push_back(std::move(listener));
    return result;
}

std::vector<RefPtr<EventListener>> EventDispatcher::listenersInDrawOrder(bool visibleOnly) const {
    return listenersInOrder<EventListener>(visibleOnly);
}

void EventDispatcher::touchBegan(Vec2 viewPoint, int id) {
    // A touch that began again without ending is over for whoever held it.
    if (auto it = active_.find(id); it != active_.end())
        finish(it->second.touch.getLocationInView(), id, Phase::Cancelled);
    // The scene on show is on its way out.
    if (Director::instance().isInTransition())
        return;
    Touch touch(id, toDesign(viewPoint), viewPoint);
    std::vector<RefPtr<EventListenerTouchOneByOne>> claimers;
    for (auto& listener : listenersInOrder<EventListenerTouchOneByOne>(true)) {
        // Copies of the handlers and a hold on the node: a handler may replace itself or free its node.
        auto began = listener->onTouchBegan;
        if (!began || !canHear(*listener, true))
            continue;
        RefPtr<Node> keep = listener->getNode();
        if (!began(&touch))
            continue;
        claimers.push_back(listener);
        // A claim without swallowing lets listeners further back claim the touch as well.
        if (listener->isSwallowTouches())
            break;
    }
    // A touch nobody claimed is not stored, so its later moves and end find no entry and do
    // nothing.
    if (!claimers.empty())
        active_[id] = {touch, std::move(claimers)};
}

void EventDispatcher::touchMoved(Vec2 viewPoint, int id) {
    finish(viewPoint, id, Phase::Moved);
}

void EventDispatcher::touchEnded(Vec2 viewPoint, int id) {
    finish(viewPoint, id, Phase::Ended);
}

void EventDispatcher::touchCancelled(Vec2 viewPoint, int id) {
    finish(viewPoint, id, Phase::Cancelled);
}

void EventDispatcher::finish(Vec2 viewPoint, int id, Phase phase) {
    auto it = active_.find(id);
    if (it == active_.end())
        return;
    // The stored touch is moved before it is copied, so the next move continues from this point.
    it->second.touch.moveTo(toDesign(viewPoint), viewPoint);
    // Handlers may start or end touches themselves: deliver from a copy.
    ActiveTouch copy = it->second;
    // Erased before the handlers run, so one that begins a new touch with the same id does not
    // lose it.
    if (phase != Phase::Moved)
        active_.erase(it);
    for (auto& listener : copy.claimers) {
        // Only removal counts here, not visibility: a claimer hidden during the touch still hears
        // how it ends.
        if (!listener->getNode())
            continue;
        RefPtr<Node> keep = listener->getNode();
        auto handler = phase == Phase::Moved   ? listener->onTouchMoved
                       : phase == Phase::Ended ? listener->onTouchEnded
                                               : listener->onTouchCancelled;
        if (handler)
            handler(&copy.touch);
    }
}

std::vector<Node*> EventDispatcher::holders(int id) const {
    std::vector<Node*> nodes;
    // Claimers removed since the touch began are left out, and an unknown id gives an empty list.
    if (auto it = active_.find(id); it != active_.end())
        for (const auto& listener : it->second.claimers)
            if (listener->getNode())
                nodes.push_back(listener->getNode());
    return nodes;
}

void EventDispatcher::tap(Vec2 viewPoint, int id) {
    touchBegan(viewPoint, id);
    touchEnded(viewPoint, id);
}

void EventDispatcher::keyPressed(int keyCode) {
    deliverKey(keyCode, &EventListenerKeyboard::onKeyPressed);
}

void EventDispatcher::keyReleased(int keyCode) {
    deliverKey(keyCode, &EventListenerKeyboard::onKeyReleased);
}

void EventDispatcher::deliverKey(int keyCode, KeyHandler EventListenerKeyboard::*which) {
    // Like new touches, keys are dropped during a transition.
    if (Director::instance().isInTransition())
        return;
    // Keys also reach listeners on hidden nodes, and no listener can stop the key from going on to
    // the next.
    for (auto& listener : listenersInOrder<EventListenerKeyboard>(false)) {
        RefPtr<Node> keep = listener->getNode();
        // `which` selects the pressed or released handler. It is copied, so the handler may
        // replace itself while it runs.
        KeyHandler handler = (*listener).*which;
        if (handler && canHear(*listener, false))
            handler(keyCode);
    }
}

void EventDispatcher::reset() {
    // Moved out first, so the list is already empty when the listeners are released.
    std::vector<ListenerPtr> old = std::move(listeners_);
    listeners_.clear();
    // A listener still held elsewhere must be unbound, or adding it again would be refused.
    for (auto& listener : old)
        listener->node_ = nullptr;
    // Claimed touches are dropped without a cancel call.
    active_.clear();
}

}  // namespace engine
