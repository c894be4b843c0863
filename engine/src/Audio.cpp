/*
 * Keeps audio as bookkeeping: each play, stop, pause or resume call is appended to a record, and
 * flags and maps hold what counts as playing. Looping effects are tracked by id until stopped.
 */
#include "engine/Audio.h"

namespace engine {

Audio& Audio::instance() {
    static Audio audio;
    return audio;
}

int Audio::playEffect(const std::string& file, bool loop, float volume) {
    const int id = ++lastId_;
    // One-shot effects are only recorded, so isEffectPlaying() is false for them and pausing them
    // changes no state.
    if (loop) {
        loopingEffects_[id] = file;
    }
    record_.push_back({AudioRecord::Kind::PlayEffect, file, id, loop, volume});
    return id;
}

void Audio::stopEffect(int id) {
    // Recorded before the erase, because the file name is looked up in loopingEffects_.
    recordEffectCall(AudioRecord::Kind::StopEffect, id);
    loopingEffects_.erase(id);
    pausedEffects_.erase(id);
}

void Audio::pauseEffect(int id) {
    recordEffectCall(AudioRecord::Kind::PauseEffect, id);
    if (isEffectPlaying(id))
        pausedEffects_.insert(id);
}

void Audio::resumeEffect(int id) {
    recordEffectCall(AudioRecord::Kind::ResumeEffect, id);
    pausedEffects_.erase(id);
}

void Audio::recordEffectCall(AudioRecord::Kind kind, int id) {
    const auto playing = loopingEffects_.find(id);
    // An id that is not looping is recorded with an empty file name.
    record_.push_back({kind, playing != loopingEffects_.end() ? playing->second : std::string(), id});
}

bool Audio::isEffectPlaying(int id) const {
    return loopingEffects_.count(id) > 0;
}

void Audio::stopAll() {
    loopingEffects_.clear();
    pausedEffects_.clear();
    musicPlaying_ = false;
    record_.push_back({AudioRecord::Kind::StopAll, {}});
}

void Audio::playMusic(const std::string& file, bool loop) {
    musicPlaying_ = true;
    record_.push_back({AudioRecord::Kind::PlayMusic, file, 0, loop});
}

void Audio::stopMusic() {
    musicPlaying_ = false;
    record_.push_back({AudioRecord::Kind::StopMusic, {}});
}

void Audio::pauseAll() {
    // Separate from pausedEffects_, so resumeAll() does not resume effects paused one by one.
    paused_ = true;
    record_.push_back({AudioRecord::Kind::PauseAll, {}});
}

void Audio::resumeAll() {
    paused_ = false;
    record_.push_back({AudioRecord::Kind::ResumeAll, {}});
}

// Also restores lastId_, so ids handed out earlier can come round again.
void Audio::reset() {
    *this = Audio();
}

}  // namespace engine
