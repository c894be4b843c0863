/*
 * Scrolls content by moving an inner container behind a view of fixed size. The scroll range of
 * the container's position runs from minPosition, which is zero or negative, up to 0, and the
 * lowest y shows the top of the content. Drags, jumps and timed scrolls all pass through
 * moveInner, which reports the movement and the edges reached. A timed scroll is stopped by a new
 * touch, a jump or another timed scroll.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

constexpr const char* kAutoScrollKey = "ScrollView.autoScroll";

float clampPercent(float percent) {
    return std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
}

// Starts fast and slows towards the end: at t 0.5 the result is already 0.875.
float easeOutCubic(float t) {
    const float u = 1 - t;
    return 1 - u * u * u;
}

}  // namespace

bool ScrollView::init() {
    if (!Layout::init())
        return false;
    inner_ = Layout::create();
    // Added before the child host is set, or the container would be passed to itself as a child.
    addChild(inner_.get());
    // From here on children of the view go to the container.
    setChildHost(inner_.get());
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setContentSize(Size size) {
    Layout::setContentSize(size);
    // Passing the present size again widens the container to the new view if needed and pulls its
    // position back into range.
    setInnerContainerSize(getInnerContainerSize());
}

void ScrollView::setInnerContainerSize(Size size) {
    const Size view = getContentSize();
    const Size old = getInnerContainerSize();
    const Size fitted{std::max(size.width, view.width), std::max(size.height, view.height)};
    inner_->setContentSize(fitted);
    // Keeps the distance to the top of the content when the height changes. In a view 200 high, a
    // container growing from 400 to 600 at y -200, its top, moves to -400, the new top. The
    // position is set directly, so no scroll events are reported.
    const Vec2 keptTop = getInnerContainerPosition() + Vec2(0, old.height - fitted.height);
    inner_->setPosition(clampPosition(keptTop));
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    // Neither clamps the position nor stops a running timed scroll, unlike jumpTo.
    moveInner(position);
}

Vec2 ScrollView::minPosition() const {
    const Size view = getContentSize();
    const Size inner = getInnerContainerSize();
    // A view 200 high over a container 500 high gives -300. The limit is 0 on an axis where the
    // container fits.
    return {std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)};
}

Vec2 ScrollView::clampPosition(Vec2 p) const {
    const Vec2 low = minPosition();
    return {std::clamp(p.x, low.x, 0.0f), std::clamp(p.y, low.y, 0.0f)};
}

float ScrollView::getScrolledPercentHorizontal() const {
    const float low = minPosition().x;
    // With nothing to scroll the limit is 0, and the test avoids dividing by it.
    return low == 0 ? 0 : getInnerContainerPosition().x / low * 100;
}

float ScrollView::getScrolledPercentVertical() const {
    const float low = minPosition().y;
    // Counted from the top, so the scale is reversed against y: with a limit of -300, y -300 is 0
    // percent, -75 is 75 and 0 is 100.
    return low == 0 ? 0 : (1 - getInnerContainerPosition().y / low) * 100;
}

void ScrollView::jumpToPercentVertical(float percent) {
    // The reverse of getScrolledPercentVertical: 25 percent with a limit of -300 gives y -225.
    jumpTo({getInnerContainerPosition().x, minPosition().y * (1 - clampPercent(percent) / 100)});
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    jumpTo({minPosition().x * clampPercent(percent) / 100, getInnerContainerPosition().y});
}

void ScrollView::jumpToPercentBothDirection(Vec2 percent) {
    const Vec2 low = minPosition();
    jumpTo({low.x * clampPercent(percent.x) / 100, low.y * (1 - clampPercent(percent.y) / 100)});
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    startAutoScroll({getInnerContainerPosition().x, minPosition().y * (1 - clampPercent(percent) / 100)},
                    seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    startAutoScroll({minPosition().x * clampPercent(percent) / 100, getInnerContainerPosition().y}, seconds,
                    attenuated);
}

void ScrollView::scrollToPercentBothDirection(Vec2 percent, float seconds, bool attenuated) {
    const Vec2 low = minPosition();
    startAutoScroll({low.x * clampPercent(percent.x) / 100, low.y * (1 - clampPercent(percent.y) / 100)},
                    seconds, attenuated);
}

void ScrollView::jumpTo(Vec2 position) {
    stopAutoScroll();
    moveInner(clampPosition(position));
}

void ScrollView::startAutoScroll(Vec2 target, float seconds, bool attenuated) {
    // Ends an earlier scroll first, so its step is unscheduled before the new one is scheduled
    // under the same key.
    stopAutoScroll();
    autoStart_ = getInnerContainerPosition();
    autoTarget_ = clampPosition(target);
    autoElapsed_ = 0;
    // A NaN or negative duration counts as 0, and the scroll then arrives, with its callbacks,
    // before this call returns.
    autoDuration_ = std::isnan(seconds) ? 0 : std::max(0.0f, seconds);
    attenuated_ = attenuated;
    autoScrolling_ = true;
    if (autoDuration_ > 0)
        schedule([this](float dt) { stepAutoScroll(dt); }, kAutoScrollKey);
    else
        stepAutoScroll(0);
}

void ScrollView::stepAutoScroll(float dt) {
    if (!autoScrolling_)
        return;
    // Callbacks on the way may release the view, which is still used after them.
    RefPtr<ScrollView> keep(this);
    autoElapsed_ += dt;
    const bool arrived = autoElapsed_ >= autoDuration_;
    if (arrived) {
        // Stopped before anything is reported, so a scroll that a callback starts is not cancelled
        // here.
        stopAutoScroll();
        // Moves to the exact target instead of an interpolated value, which the equality tests for
        // edges in moveInner depend on.
        moveInner(autoTarget_);
        onAutoScrollArrived();
        report(EventType::AutoscrollEnded);
        return;
    }
    const auto t = static_cast<float>(autoElapsed_ / autoDuration_);
    // Measured from the start each time, so rounding does not add up over the steps. Halfway from
    // 0 to -300 this is -150, or -262.5 when attenuated.
    moveInner(autoStart_ + (autoTarget_ - autoStart_) * (attenuated_ ? easeOutCubic(t) : t));
}

void ScrollView::stopAutoScroll() {
    if (!autoScrolling_)
        return;
    autoScrolling_ = false;
    unschedule(kAutoScrollKey);
}

void ScrollView::moveInner(Vec2 position) {
    const Vec2 before = getInnerContainerPosition();
    // No change of position means no events, so jumping to the present place is silent.
    if (position == before)
        return;
    RefPtr<ScrollView> keep(this);
    inner_->setPosition(position);
    report(EventType::Scrolling);
    // Read after the Scrolling callback, which may have resized the view or the container.
    const Vec2 low = minPosition();
    // An edge is reported when the container arrives at it.
    const auto arrivedAt = [](float now, float was, float edge) { return now == edge && was != edge; };
    // An axis that cannot scroll, with a limit of 0, reports no edges. The lowest y is the top,
    // while on the x axis 0 is the left.
    if (low.y < 0 && arrivedAt(position.y, before.y, low.y))
        report(EventType::ScrollToTop);
    if (low.y < 0 && arrivedAt(position.y, before.y, 0))
        report(EventType::ScrollToBottom);
    if (low.x < 0 && arrivedAt(position.x, before.x, 0))
        report(EventType::ScrollToLeft);
    if (low.x < 0 && arrivedAt(position.x, before.x, low.x))
        report(EventType::ScrollToRight);
}

void ScrollView::report(EventType type) {
    if (!eventCallback_)
        return;
    // The copy stays valid if the callback sets another one.
    EventCallback callback = eventCallback_;
    callback(this, type);
}

bool ScrollView::onTouchBegan(Touch* touch) {
    if (!Layout::onTouchBegan(touch))
        return false;
    stopAutoScroll();
    // A touch becomes a drag only with the first movement along an allowed axis, so a plain tap
    // reports no scrolling.
    dragging_ = false;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    RefPtr<ScrollView> keep(this);
    Layout::onTouchMoved(touch);
    // Both points are converted before subtracting, so the movement is measured in the view's own
    // coordinates even if it is scaled.
    Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    if (direction_ == Direction::Vertical || direction_ == Direction::None)
        delta.x = 0;
    if (direction_ == Direction::Horizontal || direction_ == Direction::None)
        delta.y = 0;
    if (delta == Vec2())
        return;
    if (!dragging_) {
        dragging_ = true;
        report(EventType::ScrollingBegan);
    }
    moveInner(clampPosition(getInnerContainerPosition() + delta));
}

void ScrollView::onTouchEnded(Touch* touch) {
    RefPtr<ScrollView> keep(this);
    Layout::onTouchEnded(touch);
    endDrag();
}

void ScrollView::onTouchCancelled(Touch* touch) {
    RefPtr<ScrollView> keep(this);
    Layout::onTouchCancelled(touch);
    endDrag();
}

void ScrollView::endDrag() {
    // Without a drag there is neither a ScrollingEnded event nor a call to onDragEnded.
    if (!dragging_)
        return;
    dragging_ = false;
    report(EventType::ScrollingEnded);
    onDragEnded();
}

}  // namespace engine::ui
