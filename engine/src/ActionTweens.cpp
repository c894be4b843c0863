/*
 * Interval actions that change a node's transform, opacity or colour, among them curve and jump
 * paths. The path actions capture the node's position at start and work out absolute points from
 * it; each update then computes the position from those points and t alone, so uneven frames build
 * up no error. Clones are made from the configured values, not from what a start captured.
 * Reversed actions are new objects too, mostly with the amount negated.
 */
#include "engine/ActionTweens.h"

#include <cmath>

namespace engine {

MoveTo* MoveTo::clone() const {
    return create(getDuration(), end_);
}

MoveBy* MoveBy::clone() const {
    return create(getDuration(), amount_);
}
MoveBy* MoveBy::reverse() const {
    return create(getDuration(), amount_ * -1);
}

ScaleTo* ScaleTo::clone() const {
    return create(getDuration(), end_.x, end_.y);
}

ScaleBy* ScaleBy::clone() const {
    return create(getDuration(), amount_.x, amount_.y);
}
ScaleBy* ScaleBy::reverse() const {
    // A factor of 0 has no inverse, so callers must be ready for null. Otherwise 2 becomes 0.5,
    // which undoes the scaling.
    if (amount_.x == 0 || amount_.y == 0)
        return nullptr;
    return create(getDuration(), 1 / amount_.x, 1 / amount_.y);
}

void RotateTo::startWithTarget(Node* target) {
    // The base start runs first because from_ and to_ are read right after it. Going from 350 to
    // 10, the remainder of -340 is 20, so from_ becomes -10 and the node turns 20 degrees forward
    // instead of 340 back.
    TweenTo::startWithTarget(target);
    // Start from the angle equal to the current one (modulo 360) nearest to the end, so the
    // turn is at most half a circle and the last update lands exactly on the end.
    from_ = to_ - std::remainder(to_ - from_, 360.0f);
}
RotateTo* RotateTo::clone() const {
    return create(getDuration(), end_);
}

RotateBy* RotateBy::clone() const {
    return create(getDuration(), amount_);
}
RotateBy* RotateBy::reverse() const {
    return create(getDuration(), -amount_);
}

SkewTo* SkewTo::clone() const {
    return create(getDuration(), end_.x, end_.y);
}

SkewBy* SkewBy::clone() const {
    return create(getDuration(), amount_.x, amount_.y);
}
SkewBy* SkewBy::reverse() const {
    return create(getDuration(), -amount_.x, -amount_.y);
}

FadeTo* FadeTo::clone() const {
    return create(getDuration(), tweenByte(end_));
}

FadeIn* FadeIn::clone() const {
    return create(getDuration());
}
FadeTo* FadeIn::reverse() const {
    return FadeOut::create(getDuration());
}

FadeOut* FadeOut::clone() const {
    return create(getDuration());
}
FadeTo* FadeOut::reverse() const {
    return FadeIn::create(getDuration());
}

TintTo* TintTo::clone() const {
    return createRef<TintTo>(getDuration(), end_);
}

TintBy* TintBy::clone() const {
    return createRef<TintBy>(getDuration(), amount_);
}
TintBy* TintBy::reverse() const {
    return createRef<TintBy>(getDuration(), TintValue{-amount_.r, -amount_.g, -amount_.b});
}

bool BezierTween::init(float duration, const BezierConfig& config) {
    config_ = config;
    return ActionInterval::init(duration);
}

void BezierTween::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target)
        return;
    p0_ = target->getPosition();
    // All three configured points are offsets from the same origin, which is chosen from the start
    // position.
    const Vec2 o = origin(p0_);
    p1_ = o + config_.controlPoint1;
    p2_ = o + config_.controlPoint2;
    p3_ = o + config_.endPosition;
}

void BezierTween::update(float t) {
    if (!target_)
        return;
    // Bernstein form: at t = 1 every term but the last is exactly 0, so the curve ends on p3.
    const float u = 1 - t;
    // The weights sum to 1 for any t; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    const float w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    target_->setPosition({w0 * p0_.x + w1 * p1_.x + w2 * p2_.x + w3 * p3_.x,
                          w0 * p0_.y + w1 * p1_.y + w2 * p2_.y + w3 * p3_.y});
}

BezierTo* BezierTo::clone() const {
    return create(getDuration(), config_);
}

BezierBy* BezierBy::clone() const {
    return create(getDuration(), config_);
}
BezierBy* BezierBy::reverse() const {
    // The same curve walked backwards, measured from where it ended.
    const Vec2 end = config_.endPosition;
    // The control points swap places. With points (0,10), (20,10) and end (20,0), the reverse gets
    // (0,10), (-20,10) and end (-20,0).
    return create(getDuration(), {config_.controlPoint2 - end, config_.controlPoint1 - end, end * -1});
}

bool JumpTween::init(float duration, Vec2 amount, float height, int jumps) {
    amount_ = amount;
    height_ = height;
    // A negative count becomes 0, which keeps hop at 0 in update() and leaves a straight move.
    jumps_ = std::max(0, jumps);
    return ActionInterval::init(duration);
}

void JumpTween::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target)
        return;
    from_ = target->getPosition();
    to_ = endPosition(from_);
}

void JumpTween::update(float t) {
    if (!target_)
        return;
    // Each hop is a parabola over its share of the time: 0 at both ends, `height` in the middle.
    const float hop = t * jumps_ - std::floor(t * jumps_);
    // With height 100 and 2 jumps, t = 0.25 gives hop 0.5 and a lift of 100. At t = 0.5 and t = 1
    // hop wraps to 0, so the node is back on the line.
    const Vec2 line = tweenLerp(from_, to_, t);
    target_->setPosition(line.x, line.y + height_ * 4 * hop * (1 - hop));
}

JumpTo* JumpTo::clone() const {
    return create(getDuration(), amount_, height_, jumps_);
}

JumpBy* JumpBy::clone() const {
    return create(getDuration(), amount_, height_, jumps_);
}
JumpBy* JumpBy::reverse() const {
    // The height keeps its sign, so the way back arcs to the same side.
    return create(getDuration(), amount_ * -1, height_, jumps_);
}

DelayTime* DelayTime::clone() const {
    return create(getDuration());
}

}  // namespace engine
