#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

// What the game asked of the audio engine, in order.
struct AudioRecord {
    enum class Kind {
        PlayEffect,
        StopEffect,
        PauseEffect,
        ResumeEffect,
        StopAll,
        PlayMusic,
        StopMusic,
        PauseAll,
        ResumeAll
    };
    Kind kind;
    std::string file;  // empty where the call names none, or an effect already over
    int id = 0;        // the effect's id for the effect calls, else 0
    bool loop = false;
    float volume = 1;
};

// The headless audio engine: it plays nothing and records every call. Sounds have no length here, so
// a one-shot effect is over at once and a looped effect plays until it is stopped.
class Audio {
  public:
    static Audio& instance();

    // The new effect's id, always above 0.
    int playEffect(const std::string& file, bool loop = false, float volume = 1);
    void stopEffect(int id);
    // A paused effect holds its place until resumed or stopped.
    void pauseEffect(int id);
    void resumeEffect(int id);
    // Whether the effect with this id is still playing (paused effects still count).
    bool isEffectPlaying(int id) const;
    bool isEffectPaused(int id) const { return pausedEffects_.contains(id); }
    // Stops every effect and the music.
    void stopAll();

    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    // True from playMusic until stopMusic or stopAll; pausing does not end it.
    bool isMusicPlaying() const { return musicPlaying_; }

    void pauseAll();
    void resumeAll();
    bool paused() const { return paused_; }

    const std::vector<AudioRecord>& record() const { return record_; }
    void clearRecord() { record_.clear(); }
    // Silence, nothing recorded, ids from 1 again.
    void reset();

  private:
    Audio() = default;
    // Records a call on one effect, with its file while it plays.
    void recordEffectCall(AudioRecord::Kind kind, int id);
    std::vector<AudioRecord> record_;
    std::map<int, std::string> loopingEffects_;  // id → file
    std::set<int> pausedEffects_;
    int lastId_ = 0;
    bool musicPlaying_ = false;
    bool paused_ = false;
};

}  // namespace engine
