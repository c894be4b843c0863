#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

// A particle effect. Nothing is emitted headless: the system is a node with a lifetime that
// passes while it is running in the scene. It starts active; once its duration has passed (or it
// is stopped) it is inactive, and with auto-remove on finish it then leaves its parent.
//
// The duration is the "duration" number of the file when the file is JSON, else
// kDefaultDuration; kDurationInfinity (-1) means it never ends by itself.
class ParticleSystem : public Node {
  public:
    static constexpr float kDefaultDuration = 1.0f;
    static constexpr float kDurationInfinity = -1;

    // A system made without a file, with the default duration.
    static ParticleSystem* create() { return createRef<ParticleSystem>(std::string()); }
    static ParticleSystem* create(const std::string& file) { return createRef<ParticleSystem>(file); }
    using Node::init;
    bool init(const std::string& file);

    const std::string& getFile() const { return file_; }
    float getDuration() const { return duration_; }
    // Any negative duration means forever.
    void setDuration(float seconds) { duration_ = seconds < 0 ? kDurationInfinity : seconds; }
    // Running time since the last (re)start.
    float getElapsed() const { return elapsed_; }

    // Starts again from the beginning.
    void resetSystem();
    void stopSystem();
    bool isActive() const { return active_; }
    // Starts, the creation included.
    int getStartCount() const { return starts_; }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    void onEnter() override;

  private:
    void tick(float dt);

    std::string file_;
    float duration_ = kDefaultDuration;
    float elapsed_ = 0;
    bool active_ = true;
    int starts_ = 1;
    bool autoRemove_ = false;
};

}  // namespace engine
