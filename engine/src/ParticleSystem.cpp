#include "engine/ParticleSystem.h"

#include "MediaJson.h"

namespace engine {

namespace {
const std::string kTickKey = "particle_system";
// Frames of 1/60 s summed in floating point fall a hair short of whole seconds.
constexpr float kEpsilon = 1e-4f;
}  // namespace

bool ParticleSystem::init(const std::string& file) {
    file_ = file;
    if (media::JsonPtr json = file.empty() ? nullptr : media::readJsonResource(file))
        setDuration(media::numberOr(json.get(), "duration", kDefaultDuration));
    return true;
}

void ParticleSystem::resetSystem() {
    elapsed_ = 0;
    active_ = true;
    ++starts_;
}

void ParticleSystem::stopSystem() {
    active_ = false;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Removal with cleanup drops schedules; a system added again must keep its lifetime.
    if (!isScheduled(kTickKey))
        schedule([this](float dt) { tick(dt); }, kTickKey);
}

void ParticleSystem::tick(float dt) {
    if (active_) {
        elapsed_ += dt;
        if (duration_ >= 0 && elapsed_ + kEpsilon >= duration_)
            active_ = false;
    }
    if (!active_ && autoRemove_ && getParent()) {
        // The pool keeps this node alive until the frame ends, past this call.
        retain();
        autorelease();
        removeFromParent();
    }
}

}  // namespace engine
