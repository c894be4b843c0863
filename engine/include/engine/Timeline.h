#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Action.h"

namespace engine {

struct FrameEvent {
    int frame = 0;
    std::string name;
};

// A layout's timeline: frames at 60 a second, played in ranges on the layout's root.
// It stays on its node until stopped, so it can be played again at any time.
class Timeline : public Action {
  public:
    static constexpr float kFramesPerSecond = 60.0f;

    static Timeline* create(int frameCount) { return createRef<Timeline>(frameCount); }
    bool init(int frameCount);

    int getDuration() const { return frameCount_; }
    void addAnimation(const std::string& name, int start, int end) { animations_[name] = {start, end}; }
    bool hasAnimation(const std::string& name) const { return animations_.count(name) != 0; }
    void addFrameEvent(int frame, const std::string& name) { events_.push_back({frame, name}); }
    const std::vector<FrameEvent>& frameEvents() const { return events_; }
    // Accepts any range (a placeholder layout's timeline).
    void setLenient(bool lenient) { lenient_ = lenient; }

    // Plays frames from..to once or looping; false (and nothing plays) for a range outside the timeline.
    bool gotoFrameAndPlay(int from, int to, bool loop);
    bool gotoFrameAndPlay(int from, bool loop) { return gotoFrameAndPlay(from, frameCount_, loop); }
    bool play(const std::string& animation, bool loop);
    void gotoFrameAndPause(int frame);
    void pause() { playing_ = false; }
    void resume() { playing_ = true; }
    int getCurrentFrame() const { return static_cast<int>(current_ + 1e-4); }
    bool isPlaying() const { return playing_; }
    float getTimeSpeed() const { return speed_; }
    void setTimeSpeed(float speed) { speed_ = speed; }
    std::pair<int, int> lastPlayedRange() const { return range_; }
    bool isLooping() const { return loop_; }

    void setLastFrameCallFunc(std::function<void()> callback) { lastFrame_ = std::move(callback); }
    void clearLastFrameCallFunc() { lastFrame_ = nullptr; }
    void setFrameEventCallFunc(std::function<void(const FrameEvent&)> callback) {
        frameEvent_ = std::move(callback);
    }

    void step(float dt) override;
    bool isDone() const override { return false; }

  private:
    void crossEvents(double from, double to);

    int frameCount_ = 0;
    std::map<std::string, std::pair<int, int>> animations_;
    std::vector<FrameEvent> events_;
    std::pair<int, int> range_{0, 0};
    double current_ = 0;
    bool playing_ = false;
    bool loop_ = false;
    bool lenient_ = false;
    float speed_ = 1;
    std::function<void()> lastFrame_;
    std::function<void(const FrameEvent&)> frameEvent_;
};

}  // namespace engine
