#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Action;
class PhysicsBody;

// A scene-graph node. A parent retains its children; removing a child that nobody
// else retains destroys it.
class Node : public Ref {
  public:
    static constexpr int kInvalidTag = -1;
    // Where a kind of node anchors until told otherwise: plain nodes, layers and panels at their
    // bottom left (the zero anchor), pictures, texts and widgets at their centre.
    static constexpr Vec2 kAnchorCentre{0.5f, 0.5f};

    static Node* create() { return createRef<Node>(); }
    virtual bool init() { return true; }
    ~Node() override;

    // Identity
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getUserData() const { return userData_; }
    void setUserData(std::string data) { userData_ = std::move(data); }

    // Geometry
    Vec2 getPosition() const { return position_; }
    virtual void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    // The turn about each axis, in degrees. Nothing is drawn in 3D: a 2D node keeps its turns
    // about x and y for tests, and its turn about z is its rotation.
    virtual Vec3 getRotation3D() const { return {rotationX_, rotationY_, rotation_}; }
    virtual void setRotation3D(Vec3 degrees) {
        rotationX_ = degrees.x;
        rotationY_ = degrees.y;
        rotation_ = degrees.z;
    }
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }
    void setSkewX(float s) { skewX_ = s; }
    void setSkewY(float s) { skewY_ = s; }

    // Look
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool v) { visible_ = v; }
    unsigned char getOpacity() const { return opacity_; }
    virtual void setOpacity(unsigned char o) { opacity_ = o; }
    unsigned char getDisplayedOpacity() const;
    Color3B getColor() const { return color_; }
    virtual void setColor(Color3B c) { color_ = c; }
    Color3B getDisplayedColor() const;
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }

    // Hierarchy
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getParent() const { return parent_; }
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    // Lookups, additions and removals by name or tag go to the child host (see setChildHost).
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    // Looks a path "a/b/c" up one level at a time; a plain name searches the whole subtree.
    Node* findChild(std::string_view pathOrName) const;
    template <typename T>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    // Moves this node under a new parent; its actions and schedules keep running.
    void reparent(Node* newParent, int localZOrder);
    int getLocalZOrder() const { return localZOrder_; }
    void setLocalZOrder(int z);
    bool isAncestorOf(const Node* other) const;

    // Space conversion
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return worldToNodeTransform().apply(worldPoint); }
    Vec2 convertToWorldSpaceAR(Vec2 p) const;
    Vec2 convertToNodeSpaceAR(Vec2 p) const;
    Rect getBoundingBox() const;  // in the parent's space
    Rect getWorldBoundingBox() const;

    // Lifecycle
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops actions and schedules of this node and its subtree.
    virtual void cleanup();
    // Arrival order among siblings of equal z (stable ordering).
    unsigned getOrderOfArrival() const { return orderOfArrival_; }
    virtual void visit();
    virtual void draw() {}

    // Custom-property components, looked up by name (layout files attach them).
    void setComponentProperty(const std::string& componentName, std::string value);
    const std::string* getComponentProperty(const std::string& componentName) const;

    // Scheduling (delivered only while the node is running and not paused)
    virtual void update(float /*dt*/) {}
    void scheduleUpdate();
    void unscheduleUpdate();
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void schedule(std::function<void(float)> callback, const std::string& key) { schedule(callback, 0, key); }
    // Called once after the delay, then `repeat` more times at the interval.
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    void pause();
    void resume();

    // Actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // A body moves the node in the physics world of its scene, and the node's moves carry the body
    // (see Physics.h). The node holds the body; a body is on one node at a time.
    void setPhysicsBody(PhysicsBody* body);
    PhysicsBody* getPhysicsBody() const { return physicsBody_; }

  protected:
    // A node whose content lives in an inner child (a scroll view's container) names it here:
    // addChild, getChildByName/Tag, removeChild and removeAllChildren then act on that child.
    // getChildren and the traversals still see the real children.
    void setChildHost(Node* host) { childHost_ = host; }

  private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, size_t index, bool cleanup);
    void sortChildren() const;

    std::string name_;
    int tag_ = kInvalidTag;
    std::string userData_;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0, skewX_ = 0, skewY_ = 0;
    float rotationX_ = 0, rotationY_ = 0;
    bool visible_ = true;
    unsigned char opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = true;
    bool cascadeColor_ = true;
    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    mutable bool childrenDirty_ = false;
    int localZOrder_ = 0;
    unsigned orderOfArrival_ = 0;
    bool running_ = false;
    std::map<std::string, std::string> components_;
    Node* childHost_ = nullptr;
    // Retained; a raw pointer so that this header needs no physics types.
    PhysicsBody* physicsBody_ = nullptr;
};

}  // namespace engine
