#pragma once

#include <functional>

#include "engine/ui/Layout.h"

namespace engine::ui {

// A clipping view onto an inner container that can be larger than the view. Children added to
// the scroll view (and lookups and removals by name or tag) go to the inner container.
//
// The container's anchor is its bottom-left corner, placed in the view's space. It can move
// between x = viewWidth - innerWidth (right end) and 0 (left end), y = viewHeight - innerHeight
// (top shown) and 0 (bottom shown). Horizontal percent 0 is the left end, vertical percent 0 is
// the top. Dragging moves it within those bounds along the scroll direction; the game may also
// place it anywhere with setInnerContainerPosition.
//
// Auto-scrolls are stepped by the view's schedules with elapsed time, so one big frame and many
// small ones end in the same place, and pausing the node pauses them. An attenuated scroll
// eases out (cubic); a plain one is linear.
class ScrollView : public Layout {
  public:
    enum class Direction { None, Vertical, Horizontal, Both };
    enum class EventType {
        ScrollToTop,
        ScrollToBottom,
        ScrollToLeft,
        ScrollToRight,
        Scrolling,
        ScrollingBegan,
        ScrollingEnded,
        AutoscrollEnded,
    };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    static constexpr float kDefaultScrollBarWidth = 4;

    static ScrollView* create() { return createRef<ScrollView>(); }
    bool init() override;

    Direction getDirection() const { return direction_; }
    virtual void setDirection(Direction direction) { direction_ = direction; }
    Layout* getInnerContainer() const { return inner_.get(); }
    Size getInnerContainerSize() const { return inner_->getContentSize(); }
    // Never smaller than the view. The container's top edge stays where it was, within bounds.
    void setInnerContainerSize(Size size);
    Vec2 getInnerContainerPosition() const { return inner_->getPosition(); }
    // Placed as given (not clamped); reports Scrolling.
    void setInnerContainerPosition(Vec2 position);
    void setContentSize(Size size) override;

    void jumpToTop() { jumpToPercentVertical(0); }
    void jumpToBottom() { jumpToPercentVertical(100); }
    void jumpToLeft() { jumpToPercentHorizontal(0); }
    void jumpToRight() { jumpToPercentHorizontal(100); }
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(Vec2 percent);

    // Over `seconds`; 0 or less moves at once (and still reports AutoscrollEnded).
    void scrollToTop(float seconds, bool attenuated) { scrollToPercentVertical(0, seconds, attenuated); }
    void scrollToBottom(float seconds, bool attenuated) { scrollToPercentVertical(100, seconds, attenuated); }
    void scrollToLeft(float seconds, bool attenuated) { scrollToPercentHorizontal(0, seconds, attenuated); }
    void scrollToRight(float seconds, bool attenuated) {
        scrollToPercentHorizontal(100, seconds, attenuated);
    }
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    void scrollToPercentBothDirection(Vec2 percent, float seconds, bool attenuated);
    bool isAutoScrolling() const { return autoScrolling_; }
    // Stops where it is, without AutoscrollEnded.
    void stopAutoScroll();

    // Where the container is, as the percentages above (0 where there is nothing to scroll).
    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;

    bool isScrollBarEnabled() const { return scrollBar_; }
    void setScrollBarEnabled(bool enabled) { scrollBar_ = enabled; }
    float getScrollBarWidth() const { return scrollBarWidth_; }
    void setScrollBarWidth(float width) { scrollBarWidth_ = width; }
    bool isBounceEnabled() const { return bounce_; }
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertia_; }
    void setInertiaScrollEnabled(bool enabled) { inertia_ = enabled; }

    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

  protected:
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    // The container's bounds: min is the right end and the top shown, max is (0, 0).
    Vec2 minPosition() const;
    Vec2 clampPosition(Vec2 position) const;
    // Moves the container to `target` over `seconds` (see scrollTo…); the target is clamped.
    void startAutoScroll(Vec2 target, float seconds, bool attenuated);
    void jumpTo(Vec2 position);
    // When an auto-scroll arrives, before AutoscrollEnded is reported.
    virtual void onAutoScrollArrived() {}
    // When a drag ends, with the container where the finger left it.
    virtual void onDragEnded() {}

  private:
    void stepAutoScroll(float dt);
    void moveInner(Vec2 position);
    void report(EventType type);
    void endDrag();

    RefPtr<Layout> inner_;
    Direction direction_ = Direction::Vertical;
    bool scrollBar_ = true;
    float scrollBarWidth_ = kDefaultScrollBarWidth;
    bool bounce_ = false;
    bool inertia_ = true;
    bool autoScrolling_ = false;
    bool attenuated_ = false;
    double autoElapsed_ = 0, autoDuration_ = 0;
    Vec2 autoStart_, autoTarget_;
    bool dragging_ = false;
    EventCallback eventCallback_;
};

}  // namespace engine::ui
