/*
 * Turns touches into highlighting, touch events and clicks. A touch is accepted only if hitTest
 * passes, and the later stages then update the highlight before reporting. A click follows only an
 * Ended event, which needs an enabled widget and a release inside its bounds.
 */
#include "engine/ui/Widget.h"

namespace engine::ui {

void Widget::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (enabled)
        ensureListener();
}

// The listener is created the first time touch is enabled and then kept. Disabling touch only
// clears the flag, after which hitTest turns new touches down.
void Widget::ensureListener() {
    if (listener_)
        return;
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(swallow_);
    listener_->onTouchBegan = [this](Touch* touch) { return onTouchBegan(touch); };
    listener_->onTouchMoved = [this](Touch* touch) { onTouchMoved(touch); };
    listener_->onTouchEnded = [this](Touch* touch) { onTouchEnded(touch); };
    listener_->onTouchCancelled = [this](Touch* touch) { onTouchCancelled(touch); };
    EventDispatcher::instance().addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

void Widget::setBright(bool bright) {
    bright_ = bright;
    // Highlighting is remembered while the widget is not bright, so making it bright again
    // restores the right style.
    brightStyle_ = bright ? (highlighted_ ? BrightStyle::Highlight : BrightStyle::Normal) : BrightStyle::None;
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_)
        return;
    highlighted_ = highlighted;
    if (bright_)
        brightStyle_ = highlighted ? BrightStyle::Highlight : BrightStyle::Normal;
}

void Widget::setSwallowTouches(bool swallow) {
    // Stored as well, since ensureListener applies it to a listener created later.
    swallow_ = swallow;
    if (listener_)
        listener_->setSwallowTouches(swallow);
}

bool Widget::hitTest(Vec2 worldPoint) const {
    if (!touchEnabled_ || !enabled_ || !containsWorldPoint(worldPoint))
        return false;
    // A hidden node anywhere up the tree rules out a hit, and so does a clipping ancestor that
    // does not contain the point. The widget's own clipping is left out, as its bounds were tested
    // above.
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible())
            return false;
        const auto* clip = n == this ? nullptr : dynamic_cast<const Widget*>(n);
        if (clip && clip->isClippingChildren() && !clip->containsWorldPoint(worldPoint))
            return false;
    }
    return true;
}

void Widget::report(TouchEventType type) {
    // The call-backs may remove this widget.
    RefPtr<Widget> keep(this);
    if (touchCallback_) {
        // A copy keeps the running function alive if the callback sets a new one.
        TouchCallback callback = touchCallback_;
        callback(this, type);
    }
    // Read only after the touch callback has run, so a click callback set or cleared there already
    // counts.
    if (type == TouchEventType::Ended && clickCallback_) {
        ClickCallback callback = clickCallback_;
        callback(this);
    }
}

bool Widget::onTouchBegan(Touch* touch) {
    if (!hitTest(touch->getLocation()))
        return false;
    touchBegan_ = touch->getLocation();
    setHighlighted(true);
    report(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(Touch* touch) {
    touchMoved_ = touch->getLocation();
    // The highlight follows the finger, going off outside the bounds and coming back on return.
    setHighlighted(containsWorldPoint(touchMoved_));
    report(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* touch) {
    touchEnded_ = touch->getLocation();
    // A widget disabled during the touch reports Canceled even when the release is inside, so no
    // click follows.
    const bool inside = enabled_ && containsWorldPoint(touchEnded_);
    setHighlighted(false);
    report(inside ? TouchEventType::Ended : TouchEventType::Canceled);
}

void Widget::onTouchCancelled(Touch* touch) {
    touchEnded_ = touch->getLocation();
    setHighlighted(false);
    report(TouchEventType::Canceled);
}

void Widget::onExit() {
    // A widget that leaves during a press would otherwise still be highlighted when it returns.
    setHighlighted(false);
    Node::onExit();
}

}  // namespace engine::ui
