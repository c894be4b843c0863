/*
 * Bends a fraction of time into a fraction of progress, and wraps an action so that it follows
 * such a curve. Many curves are defined once as an "in" form: "out" is 1 - in(1 - t), and the
 * in-out form joins both, so a change to the first reaches the others. Bounce goes the other way
 * and starts from "out". Back and elastic leave the range 0 to 1 on their way, so the wrapped
 * action must accept that.
 */
#include "engine/ActionEases.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace ease {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;  // a 10% overshoot
constexpr float kDefaultPeriod = 0.3f;

// Joins an "in" curve on the first half to its mirror on the second.
template <typename In>
float inOut(float t, In in) {
    // For quadIn, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// elasticIn divides by the period, so zero and negative ones are replaced.
float period(float p) {
    return p > 0 ? p : kDefaultPeriod;
}
}  // namespace

float sineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float sineOut(float t) {
    return std::sin(t * kPi / 2);
}
float sineInOut(float t) {
    return (1 - std::cos(t * kPi)) / 2;
}

float quadIn(float t) {
    return t * t;
}
float quadOut(float t) {
    return 1 - quadIn(1 - t);
}
float quadInOut(float t) {
    return inOut(t, quadIn);
}

float cubicIn(float t) {
    return t * t * t;
}
float cubicOut(float t) {
    return 1 - cubicIn(1 - t);
}
float cubicInOut(float t) {
    return inOut(t, cubicIn);
}

float quartIn(float t) {
    return t * t * t * t;
}
float quartOut(float t) {
    return 1 - quartIn(1 - t);
}

float exponentialIn(float t) {
    // The power alone would give 2^-10 at t = 0, not 0.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}
float exponentialOut(float t) {
    return 1 - exponentialIn(1 - t);
}
float exponentialInOut(float t) {
    return inOut(t, exponentialIn);
}

float backIn(float t) {
    // Dips below 0 before rising: t = 0.5 gives about -0.088, t = 1 gives 1.
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}
float backOut(float t) {
    return 1 - backIn(1 - t);
}
float backInOut(float t) {
    // The halves overshoot by the same 10% as the whole curves do.
    constexpr float s = kBackOvershoot * 1.525f;
    return inOut(t, [](float u) { return u * u * ((s + 1) * u - s); });
}

float bounceOut(float t) {
    // Four parabolic arcs of falling height; each ends touching 1 where the next begins.
    constexpr float k = 7.5625f, d = 2.75f;
    // k is d squared, so the first arc reaches 1 at t = 1 / d. The second lies 0.5 / d from its
    // centre at both ends, which adds 0.25 to its base of 0.75.
    const auto arc = [](float u, float centre, float base) { return k * (u - centre) * (u - centre) + base; };
    if (t < 1 / d)
        return k * t * t;
    if (t < 2 / d)
        return arc(t, 1.5f / d, 0.75f);
    if (t < 2.5f / d)
        return arc(t, 2.25f / d, 0.9375f);
    return arc(t, 2.625f / d, 0.984375f);
}
float bounceIn(float t) {
    return 1 - bounceOut(1 - t);
}
float bounceInOut(float t) {
    return inOut(t, bounceIn);
}

float powerIn(float t, float rate) {
    return std::pow(t, rate);
}
float powerOut(float t, float rate) {
    return 1 - powerIn(1 - t, rate);
}
float powerInOut(float t, float rate) {
    return inOut(t, [rate](float u) { return powerIn(u, rate); });
}

float elasticIn(float t, float p) {
    p = period(p);
    // A sine of the given period under an exponential envelope, reaching 1 at t = 1.
    const float u = t - 1;
    return -std::exp2(10 * u) * std::sin((u - p / 4) * 2 * kPi / p);
}
float elasticOut(float t, float p) {
    return 1 - elasticIn(1 - t, p);
}
float elasticInOut(float t, float p) {
    return inOut(t, [p](float u) { return elasticIn(u, p); });
}

}  // namespace ease

bool ActionEase::init(ActionInterval* action) {
    if (!action)
        return false;
    action_ = action;
    return ActionInterval::init(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    action_->startWithTarget(target);
}

void ActionEase::stop() {
    action_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The ends bypass the curve because some miss them slightly: elasticIn with period 0.3 gives
    // about -0.0005 at 0. An inner Sequence also tests for exactly 1.
    action_->update(t == 0 || t == 1 ? t : ease(t));
}

}  // namespace engine
