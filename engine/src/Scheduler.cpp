/*
 * Runs per-frame callbacks and keyed interval timers from update(), the per-frame ones first.
 * Callbacks may schedule and unschedule while a frame is running: update() walks copies of the
 * lists, and a removed timer is flagged dead so that the copies skip it too. Dead timers are swept
 * out at the end of the frame.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Frames of 1/60 s summed in floating point fall a hair short of whole seconds.
constexpr double kEpsilon = 1e-4;
}  // namespace

Scheduler& Scheduler::instance() {
    static Scheduler scheduler;
    return scheduler;
}

void Scheduler::scheduleUpdate(const void* target, std::function<void(float)> callback, bool paused) {
    // A target has at most one update callback; scheduling again replaces it and moves it to the
    // end of the order.
    unscheduleUpdate(target);
    auto timer = std::make_shared<Timer>();
    timer->target = target;
    timer->callback = std::move(callback);
    timer->paused = paused;
    updates_.push_back(std::move(timer));
}

// Erasing alone would not do: update() may be walking a copy that still holds the timer, and only
// the dead flag stops it there.
void Scheduler::unscheduleUpdate(const void* target) {
    for (auto& t : updates_)
        if (t->target == target)
            t->dead = true;
    std::erase_if(updates_, [](const TimerPtr& t) { return t->dead; });
}

Scheduler::Timer* Scheduler::find(const void* target, const std::string& key) const {
    for (const auto& t : timers_)
        if (!t->dead && t->target == target && t->key == key)
            return t.get();
    return nullptr;
}

void Scheduler::schedule(const void* target, std::function<void(float)> callback, float interval,
                         unsigned repeat, float delay, const std::string& key, bool paused) {
    // For a key already scheduled, the delay and paused arguments are not used, and the firings so
    // far count against the new repeat.
    if (Timer* existing = find(target, key)) {
        // Rescheduling a key replaces its interval, keeping its progress.
        existing->interval = interval;
        existing->callback = std::move(callback);
        existing->repeat = repeat;
        return;
    }
    auto timer = std::make_shared<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->repeat = repeat;
    timer->paused = paused;
    timers_.push_back(std::move(timer));
}

// The entry stays in the list until update() sweeps it, but find() skips dead timers, so the key
// can be scheduled afresh at once.
void Scheduler::unschedule(const void* target, const std::string& key) {
    for (auto& t : timers_)
        if (t->target == target && t->key == key)
            t->dead = true;
}

void Scheduler::unscheduleAllForTarget(const void* target, bool includingUpdate) {
    for (auto& t : timers_)
        if (t->target == target)
            t->dead = true;
    if (includingUpdate)
        unscheduleUpdate(target);
}

void Scheduler::unscheduleAll() {
    for (auto& t : timers_)
        t->dead = true;
    for (auto& t : updates_)
        t->dead = true;
    // A callback may hold the last reference to a node, whose destructor unschedules it: the lists
    // are emptied before the callbacks go.
    std::vector<TimerPtr> timers;
    std::vector<TimerPtr> updates;
    timers.swap(timers_);
    updates.swap(updates_);
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    return find(target, key) != nullptr;
}

void Scheduler::pauseTarget(const void* target) {
    for (auto& t : timers_)
        if (t->target == target)
            t->paused = true;
    for (auto& t : updates_)
        if (t->target == target)
            t->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    for (auto& t : timers_)
        if (t->target == target)
            t->paused = false;
    for (auto& t : updates_)
        if (t->target == target)
            t->paused = false;
}

void Scheduler::fire(Timer& timer, float dt) {
    // The callback may unschedule itself or destroy its target; hold the callable.
    auto callback = timer.callback;
    ++timer.fired;
    // Repeat counts the firings after the first: with repeat 2 the third firing ends the timer. It
    // is marked dead before the callback runs, so a callback that schedules the same key gets a
    // new timer.
    if (timer.repeat != kRepeatForever && timer.fired > timer.repeat)
        timer.dead = true;
    callback(dt);
}

void Scheduler::runInterval(Timer& timer, float dt) {
    timer.elapsed += dt;
    bool firedNow = false;
    if (!timer.started) {
        if (timer.elapsed + kEpsilon < timer.delay)
            return;
        timer.started = true;
        if (timer.delay > 0) {
            // Time beyond the delay counts towards the first interval: a delay of 1 reached at 1.2
            // leaves 0.2. The clamp is for the tolerance, which can let the timer fire just before
            // the delay is up.
            timer.elapsed = std::max(0.0, timer.elapsed - timer.delay);
            fire(timer, timer.delay);
            firedNow = true;
        }
    }
    // A zero interval means once a frame; the loop below would never end with it. The frame in
    // which the delay ran out has already had its firing.
    if (timer.interval == 0) {
        timer.elapsed = 0;
        if (!firedNow && !timer.dead)
            fire(timer, dt);
        return;
    }
    // A long frame is caught up: an interval of 0.1 with 0.35 elapsed fires three times and keeps
    // 0.05. The flags are checked again each time because the callback may stop or pause its own
    // timer.
    while (!timer.dead && !timer.paused && timer.elapsed + kEpsilon >= timer.interval) {
        timer.elapsed = std::max(0.0, timer.elapsed - timer.interval);
        fire(timer, timer.interval);
    }
}

void Scheduler::update(float dt) {
    std::vector<TimerPtr> updates = updates_;
    for (auto& t : updates)
        if (!t->dead && !t->paused)
            t->callback(dt);
    // Copied only now, so a timer scheduled by an update callback already runs in this frame; one
    // scheduled by a timer callback waits for the next.
    std::vector<TimerPtr> timers = timers_;
    for (auto& t : timers)
        if (!t->dead && !t->paused)
            runInterval(*t, dt);
    std::erase_if(timers_, [](const TimerPtr& t) { return t->dead; });
    std::erase_if(updates_, [](const TimerPtr& t) { return t->dead; });
}

}  // namespace engine
