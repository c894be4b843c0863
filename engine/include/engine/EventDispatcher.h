#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Node;

// One finger on the screen. Locations are in design (world) space; the view location is the
// device's, in pixels with y down.
class Touch {
  public:
    Touch() = default;
    Touch(int id, Vec2 location, Vec2 viewLocation)
        : id_(id), location_(location), previous_(location), start_(location), view_(viewLocation) {}

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    // Movement since the previous event of this touch.
    Vec2 getDelta() const { return location_ - previous_; }
    Vec2 getLocationInView() const { return view_; }

    void moveTo(Vec2 location, Vec2 viewLocation) {
        previous_ = location_;
        location_ = location;
        view_ = viewLocation;
    }

  private:
    int id_ = 0;
    Vec2 location_, previous_, start_, view_;
};

// A listener hears events while it is attached to a node that is running in the running scene.
class EventListener : public Ref {
  public:
    bool init() { return true; }
    // Null once the listener is removed (or its node destroyed).
    Node* getNode() const { return node_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

  private:
    friend class EventDispatcher;
    Node* node_ = nullptr;
    bool enabled_ = true;
};

// Touches one at a time. A listener that answers true from onTouchBegan claims the touch and
// then hears its moves and its end; a claimer that swallows keeps the touch from every listener
// below it.
class EventListenerTouchOneByOne : public EventListener {
  public:
    static EventListenerTouchOneByOne* create() { return createRef<EventListenerTouchOneByOne>(); }
    bool isSwallowTouches() const { return swallow_; }
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }

    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

  private:
    bool swallow_ = false;
};

// Keys, by the engine's integer key code.
class EventListenerKeyboard : public EventListener {
  public:
    static EventListenerKeyboard* create() { return createRef<EventListenerKeyboard>(); }

    using Handler = std::function<void(int keyCode)>;
    Handler onKeyPressed;
    Handler onKeyReleased;
};

// Delivers touches and keys to listeners attached to nodes, topmost node first.
//
// Topmost is the node drawn last. The draw order is an in-order walk of the running scene: a
// node's children with z < 0 are drawn before it and the others after it, children in z order
// and then in order of arrival. A touch listener whose node or any ancestor is invisible, or
// whose node is not running in the running scene, is skipped. Listeners of the same node hear
// in the order they were added. Keyboard listeners all hear every key, in the same order, and
// do not care about visibility. While the director fades from one scene to the next, no touch
// begins and no key is heard; a touch taken before the fade still moves and ends.
class EventDispatcher {
  public:
    static EventDispatcher& instance();

    // A listener belongs to one node; adding it again, or to a null node, does nothing.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node);
    size_t listenerCount() const { return listeners_.size(); }
    // The listeners that can hear now, topmost node first; for event sources outside the
    // dispatcher (the physics world delivers contacts to its listeners in this order).
    std::vector<RefPtr<EventListener>> listenersInDrawOrder(bool visibleOnly) const;

    // Injection, for the host, the game's synthetic taps and tests. Points are in view
    // coordinates (pixels, y down) and go through the view's scale to design space.
    void touchBegan(Vec2 viewPoint, int id = 0);
    void touchMoved(Vec2 viewPoint, int id = 0);
    void touchEnded(Vec2 viewPoint, int id = 0);
    void touchCancelled(Vec2 viewPoint, int id = 0);
    void tap(Vec2 viewPoint, int id = 0);
    // The nodes whose listeners claimed touch `id` while it is in progress, topmost first; empty
    // when no touch of that id is held. Lets a driver tell which node a touch landed on.
    std::vector<Node*> holders(int id = 0) const;
    void keyPressed(int keyCode);
    void keyReleased(int keyCode);

    // Forgets every listener and touch in progress.
    void reset();

  private:
    using ListenerPtr = RefPtr<EventListener>;
    struct ActiveTouch {
        Touch touch;
        std::vector<RefPtr<EventListenerTouchOneByOne>> claimers;
    };
    enum class Phase { Moved, Ended, Cancelled };

    EventDispatcher() = default;
    template <typename T>
    std::vector<RefPtr<T>> listenersInOrder(bool visibleOnly) const;
    void finish(Vec2 viewPoint, int id, Phase phase);
    using KeyHandler = EventListenerKeyboard::Handler;
    void deliverKey(int keyCode, KeyHandler EventListenerKeyboard::*which);

    std::vector<ListenerPtr> listeners_;
    std::map<int, ActiveTouch> active_;
};

}  // namespace engine
