#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

// Per-frame updates and keyed interval/once schedules of nodes. A schedule with an
// interval shorter than the frame fires several times in that frame, each with the
// interval as its step, so big and small frames deliver the same calls.
class Scheduler {
  public:
    static constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

    static Scheduler& instance();

    void scheduleUpdate(const void* target, std::function<void(float)> callback, bool paused);
    void unscheduleUpdate(const void* target);
    // repeat: how many times after the first (0 = once); delay before the first call.
    void schedule(const void* target, std::function<void(float)> callback, float interval, unsigned repeat,
                  float delay, const std::string& key, bool paused);
    void unschedule(const void* target, const std::string& key);
    void unscheduleAllForTarget(const void* target, bool includingUpdate = true);
    void unscheduleAll();
    bool isScheduled(const void* target, const std::string& key) const;
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);

    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    // Steps everything by dt (already scaled by the caller's time scale).
    void update(float dt);

  private:
    struct Timer {
        const void* target = nullptr;
        std::string key;  // empty for the per-frame update
        std::function<void(float)> callback;
        float interval = 0;
        float delay = 0;
        double elapsed = 0;
        unsigned repeat = kRepeatForever;
        unsigned fired = 0;
        bool paused = false;
        bool dead = false;
        bool started = false;
    };
    using TimerPtr = std::shared_ptr<Timer>;

    Timer* find(const void* target, const std::string& key) const;
    void fire(Timer& timer, float dt);
    void runInterval(Timer& timer, float dt);

    std::vector<TimerPtr> updates_;
    std::vector<TimerPtr> timers_;
    float timeScale_ = 1.0f;
};

}  // namespace engine
