#include "engine/ActionBase.h"

#include <algorithm>

namespace engine {

bool ActionInterval::init(float duration) {
    // A negative or NaN duration is taken as 0: the action ends on its first step.
    duration_ = std::max(0.0f, duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    // Frames of 1/60 s summed in floating point fall a hair short of whole durations.
    constexpr float kSlack = 1e-4f;
    if (elapsed_ < duration_ && duration_ - elapsed_ < kSlack)
        elapsed_ = duration_;
    update(duration_ > 0 ? std::clamp(elapsed_ / duration_, 0.0f, 1.0f) : 1.0f);
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    fired_ = false;
}

void ActionInstant::step(float /*dt*/) {
    update(1);
}

void ActionInstant::update(float /*t*/) {
    if (fired_)
        return;
    fired_ = true;
    if (target_)
        execute(*target_);
}

}  // namespace engine
