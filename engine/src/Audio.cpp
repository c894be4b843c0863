#include "engine/Audio.h"

namespace engine {

Audio& Audio::instance() {
    static Audio audio;
    return audio;
}

int Audio::playEffect(const std::string& file, bool loop, float volume) {
    const int id = ++lastId_;
    if (loop) {
        loopingEffects_[id] = file;
    }
    record_.push_back({AudioRecord::Kind::PlayEffect, file, id, loop, volume});
    return id;
}

void Audio::stopEffect(int id) {
    AudioRecord stop{AudioRecord::Kind::StopEffect, {}, id};
    const auto playing = loopingEffects_.find(id);
    if (playing != loopingEffects_.end()) {
        stop.file = playing->second;
        loopingEffects_.erase(playing);
    }
    record_.push_back(stop);
}

bool Audio::isEffectPlaying(int id) const {
    return loopingEffects_.count(id) > 0;
}

void Audio::stopAll() {
    loopingEffects_.clear();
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
    paused_ = true;
    record_.push_back({AudioRecord::Kind::PauseAll, {}});
}

void Audio::resumeAll() {
    paused_ = false;
    record_.push_back({AudioRecord::Kind::ResumeAll, {}});
}

void Audio::reset() {
    *this = Audio();
}

}  // namespace engine
