#pragma once

#include <functional>

#include "engine/EventDispatcher.h"
#include "engine/Node.h"

namespace engine::ui {

enum class TouchEventType { Began, Moved, Ended, Canceled };
enum class BrightStyle { None, Normal, Highlight };

// The base of the touchable UI nodes. A touch-enabled widget listens for touches itself, at its
// place in the scene graph, and claims a touch that begins on it: it is then highlighted while
// the finger stays on it, and reports Ended when the finger is lifted on it, Canceled when lifted
// elsewhere (or when the widget was disabled meanwhile). It swallows the touches it claims unless
// told otherwise.
class Widget : public Node {
  public:
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    Widget() { setAnchorPoint(kAnchorCentre); }
    static Widget* create() { return createRef<Widget>(); }
    bool init() override { return true; }

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isBright() const { return bright_; }
    void setBright(bool bright);
    BrightStyle getBrightStyle() const { return brightStyle_; }
    void setBrightStyle(BrightStyle style) { brightStyle_ = style; }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    bool isSwallowTouches() const { return swallow_; }
    void setSwallowTouches(bool swallow);
    // Text widgets follow their text when true (see Text); the others only keep the flag.
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    virtual void ignoreContentAdaptWithSize(bool ignore) { ignoreSize_ = ignore; }

    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }

    // Whether a touch at the world point would reach this widget: it is touch-enabled and enabled,
    // it and all its ancestors are visible, the point is in its world bounding box and inside
    // every clipping ancestor. Opacity plays no part.
    bool hitTest(Vec2 worldPoint) const;
    // Only the geometry: the point is in the world bounding box.
    bool containsWorldPoint(Vec2 worldPoint) const { return getWorldBoundingBox().containsPoint(worldPoint); }
    // A clipping widget hides, and keeps touches from, what lies outside its bounds.
    virtual bool isClippingChildren() const { return false; }

    Vec2 getTouchBeganPosition() const { return touchBegan_; }
    Vec2 getTouchMovePosition() const { return touchMoved_; }
    Vec2 getTouchEndPosition() const { return touchEnded_; }

    void onExit() override;

  protected:
    // The touch handlers; subclasses extend them and call these.
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);
    void report(TouchEventType type);

  private:
    void ensureListener();

    RefPtr<EventListenerTouchOneByOne> listener_;
    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool bright_ = true;
    BrightStyle brightStyle_ = BrightStyle::Normal;
    bool highlighted_ = false;
    bool swallow_ = true;
    bool ignoreSize_ = true;
    Vec2 touchBegan_, touchMoved_, touchEnded_;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
};

}  // namespace engine::ui
