/*
 * Builds larger actions out of smaller ones: one after another, side by side, repeated, or bound
 * to another target. Each wrapper passes starts and stops on to what it holds and turns its own
 * time into a fraction for the inner action. An inner update may run a call-back that stops the
 * whole, which clears target_, so the loops look at target_ after such an update before going on.
 * Reversing yields null as soon as one inner action has no reverse.
 */
#include "engine/ActionComposites.h"

#include <algorithm>

#include "engine/ActionTweens.h"

namespace engine {

namespace {

// Null entries are dropped and the order is kept, so the indices used later always refer to a real
// action.
std::vector<RefPtr<FiniteTimeAction>> nonNull(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<RefPtr<FiniteTimeAction>> kept;
    for (FiniteTimeAction* action : actions)
        if (action)
            kept.emplace_back(action);
    return kept;
}

std::vector<FiniteTimeAction*> clones(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : actions)
        copies.push_back(action->clone());
    return copies;
}

}  // namespace

// Sequence

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    actions_ = nonNull(actions);
    float total = 0;
    // Running sums: durations 1, 0.5 and 2 give ends 1, 1.5 and 3.5. The start of an action is the
    // end of the one before it.
    for (const auto& action : actions_)
        ends_.push_back(total += action->getDuration());
    return ActionInterval::init(total);
}

// Starts no inner action yet. update starts each one when its turn comes, so it begins from the
// state in which the earlier ones left the target.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

// Only the current action can be running, as update has stopped the earlier ones. Clearing the
// flag keeps a second stop from reaching it again.
void Sequence::stop() {
    if (currentStarted_)
        actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

// Finishes every action whose end has been passed, then updates the one that time falls in. With
// durations 1, 0 and 2, t = 0.5 gives time 1.5: the first two are started if need be, taken to 1
// and stopped, and the third gets (1.5 - 1) / 2 = 0.25. A long frame therefore skips no call-back.
void Sequence::update(float t) {
    if (actions_.empty())
        return;
    const float time = t * getDuration();
    for (;;) {
        FiniteTimeAction* action = actions_[current_].get();
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        const bool last = current_ + 1 == actions_.size();
        // The last action is never closed here, so current_ stays a valid index; stop ends it.
        if (!last && time >= ends_[current_]) {
            action->update(1);
            // Our own stop has already stopped this action, and starting the next one would need a
            // target.
            if (!target_)
                return;  // stopped by a call-back
            action->stop();
            ++current_;
            currentStarted_ = false;
            continue;
        }
        const float duration = action->getDuration();
        // The end of the sequence is the end of its last action, whatever the rounding of the
        // sums; an ease may also take the first action below 0 and the last beyond 1.
        if (duration <= 0 || (last && t == 1)) {
            action->update(1);
        } else {
            const float start = current_ == 0 ? 0 : ends_[current_ - 1];
            const float local = (time - start) / duration;
            // An ease that swings back can take time to before this action's start. The earlier
            // actions are over by then, so a later one waits at its beginning.
            action->update(current_ == 0 ? local : std::max(local, 0.0f));
        }
        return;
    }
}

Sequence* Sequence::clone() const {
    return create(clones(actions_));
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        if (!r)
            return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

// Spawn

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    actions_ = nonNull(actions);
    ended_.assign(actions_.size(), false);
    float longest = 0;
    for (const auto& action : actions_)
        longest = std::max(longest, action->getDuration());
    return ActionInterval::init(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    std::fill(ended_.begin(), ended_.end(), false);
    for (auto& action : actions_)
        action->startWithTarget(target);
}

void Spawn::stop() {
    for (auto& action : actions_)
        action->stop();
    ActionInterval::stop();
}

// In a spawn of 1 s and 4 s actions, t = 0.5 gives time 2: the short one gets its final 1 and is
// left out from then on, the long one gets 0.5.
void Spawn::update(float t) {
    const float time = t * getDuration();
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (ended_[i])
            continue;
        FiniteTimeAction* action = actions_[i].get();
        const float duration = action->getDuration();
        // An ease around the spawn may pass 1 and come back, so these are never marked as ended.
        if (duration >= getDuration() && duration > 0) {
            action->update(t);  // as long as the spawn: takes its fraction as it is
        } else {
            const float local = duration > 0 ? time / duration : 1;
            // Marked before the update, so an action gets its final 1 once per start. One with no
            // duration ends on the first update.
            ended_[i] = local >= 1;
            action->update(ended_[i] ? 1 : local);
        }
        if (!target_)
            return;  // stopped by a call-back
    }
}

Spawn* Spawn::clone() const {
    return create(clones(actions_));
}

Spawn* Spawn::reverse() const {
    // A shorter action ran at the start, so its reverse runs at the end.
    std::vector<FiniteTimeAction*> reversed;
    for (const auto& action : actions_) {
        FiniteTimeAction* r = action->reverse();
        if (!r)
            return nullptr;
        // In a 3 s spawn, a 1 s action becomes a 2 s delay followed by its reverse.
        const float wait = getDuration() - action->getDuration();
        reversed.push_back(wait > 0 ? Sequence::create({DelayTime::create(wait), r}) : r);
    }
    return create(reversed);
}

// Repeat

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action)
        return false;
    action_ = action;
    times_ = times;
    return ActionInterval::init(action->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    action_->startWithTarget(target);
}

void Repeat::stop() {
    action_->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (times_ == 0)
        return;
    // Counted in runs, so the last run ends exactly at 1 whatever the duration.
    const float runs = t * static_cast<float>(times_);
    // With 3 times, t = 0.5 gives 1.5 runs: one is closed, the next started, and local is 0.5. The
    // bound on completed_ leaves the last run open, so t = 1 gives 3 - 2 = 1 instead of starting a
    // fourth.
    while (completed_ + 1 < times_ && runs >= static_cast<float>(completed_ + 1)) {
        action_->update(1);
        if (!target_)
            return;  // stopped by a call-back
        action_->stop();
        ++completed_;
        action_->startWithTarget(target_);
    }
    const float local = runs - static_cast<float>(completed_);
    // Below 0 is let through in the first run only; later runs cannot go back into a finished one.
    action_->update(completed_ == 0 ? local : std::max(local, 0.0f));
}

Repeat* Repeat::clone() const {
    return create(action_->clone(), times_);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = action_->reverse();
    return r ? create(r, times_) : nullptr;
}

// RepeatForever

bool RepeatForever::init(FiniteTimeAction* action) {
    if (!action)
        return false;
    action_ = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    elapsed_ = 0;
    action_->startWithTarget(target);
}

void RepeatForever::stop() {
    action_->stop();
    TimedAction::stop();
}

// Needs a target, so callers check target_ first: the final update before it may have stopped
// everything.
void RepeatForever::restart() {
    action_->stop();
    action_->startWithTarget(target_);
}

void RepeatForever::step(float dt) {
    const float duration = action_->getDuration();
    // One run per step. The loop below would never end, since taking away 0 leaves elapsed_ where
    // it is.
    if (duration <= 0) {
        action_->update(1);
        if (target_)
            restart();
        return;
    }
    elapsed_ += dt;
    while (elapsed_ >= duration) {
        action_->update(1);
        if (!target_)
            return;  // stopped by a call-back
        // The remainder carries over, so no time is lost between runs: with duration 0.5, an
        // elapsed 1.2 closes two runs and leaves 0.2, a fraction of 0.4.
        elapsed_ -= duration;
        restart();
    }
    action_->update(elapsed_ / duration);
}

RepeatForever* RepeatForever::clone() const {
    return create(action_->clone());
}

RepeatForever* RepeatForever::reverse() const {
    FiniteTimeAction* r = action_->reverse();
    return r ? create(r) : nullptr;
}

// TargetedAction

bool TargetedAction::init(Node* target, FiniteTimeAction* action) {
    if (!target || !action)
        return false;
    forced_ = target;
    action_ = action;
    return ActionInterval::init(action->getDuration());
}

// This action keeps the node it was run on as its target, while the inner one works on forced_.
void TargetedAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    action_->startWithTarget(forced_.get());
}

void TargetedAction::stop() {
    action_->stop();
    ActionInterval::stop();
}

void TargetedAction::update(float t) {
    // Both have the same duration, so the fraction needs no conversion.
    action_->update(t);
}

TargetedAction* TargetedAction::clone() const {
    return create(forced_.get(), action_->clone());
}

TargetedAction* TargetedAction::reverse() const {
    FiniteTimeAction* r = action_->reverse();
    return r ? create(forced_.get(), r) : nullptr;
}

// Speed

bool Speed::init(TimedAction* action, float speed) {
    if (!action)
        return false;
    action_ = action;
    speed_ = speed;
    return true;
}

void Speed::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    action_->startWithTarget(target);
}

// The inner action stops before the wrapper, the opposite order to starting.
void Speed::stop() {
    action_->stop();
    TimedAction::stop();
}

}  // namespace engine
