#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

// A key the animator put on an animation's timeline.
struct SkeletonEvent {
    std::string name;
    float time = 0;
};

// One animation playing, or waiting to play, on a track. An entry stays valid while it is
// current or queued, and through its end call.
class TrackEntry {
  public:
    const std::string& getAnimationName() const { return name_; }
    int getTrackIndex() const { return track_; }
    bool getLoop() const { return loop_; }
    float getDuration() const { return duration_; }
    float getDelay() const { return delay_; }
    // Seconds played (time scale applied).
    float getTrackTime() const { return static_cast<float>(time_); }
    // Loops completed, or 1 once a non-looping entry has reached its end.
    int getCompletedLoops() const { return completed_; }

  private:
    friend class SkeletonAnimation;

    std::string name_;
    int track_ = 0;
    bool loop_ = false;
    float duration_ = 0;
    float delay_ = 0;
    double time_ = 0;
    // Delay left before an entry added to an empty track begins.
    double wait_ = 0;
    // When this queued entry takes over: the previous entry's track time at that moment.
    double startAt_ = 0;
    bool started_ = false;
    // Has been played at least once (its events at time 0 are behind it).
    bool advanced_ = false;
    int completed_ = 0;
    std::vector<SkeletonEvent> events_;
};

// A skeletal animation. Nothing is posed headless; what plays, when entries start, complete
// and end, and the animator's events are simulated from the animations' durations.
//
// Durations and events come from a JSON side file next to the skeleton: the skeleton's name with
// its extension replaced by ".json" (".json" appended when it has none; a ".json" skeleton is
// its own side file):
//   {"animations": {"idle": {"duration": 1.5, "events": [{"name": "hit", "time": 0.5}]}}}
// An animation the file does not list (or every animation, with no file) lasts kDefaultDuration.
//
// Queueing: addAnimation(track, name, loop, delay) plays after the track's last entry. A delay
// above 0 counts from that entry's start; a delay of 0 or less from its end (one loop of a
// looping entry), plus the delay. On an empty track the entry starts after the delay.
//
// Listeners are called from the node's per-frame step only, in the order things happen:
// start (an entry begins), event, complete (each loop of a looping entry; the end of one that
// does not loop), end (an entry is replaced or cleared).
class SkeletonAnimation : public Node {
  public:
    static constexpr float kDefaultDuration = 1.0f;

    using EntryListener = std::function<void(TrackEntry*)>;
    using EventListener = std::function<void(TrackEntry*, const SkeletonEvent&)>;

    // A skeleton with no files: every animation has the default duration.
    static SkeletonAnimation* create() {
        return createRef<SkeletonAnimation>(std::string(), std::string(), 1.0f);
    }
    static SkeletonAnimation* create(const std::string& skeletonFile, const std::string& atlasFile,
                                     float scale = 1) {
        return createRef<SkeletonAnimation>(skeletonFile, atlasFile, scale);
    }
    using Node::init;
    bool init(const std::string& skeletonFile, const std::string& atlasFile, float scale);

    static std::string sideFileFor(const std::string& skeletonFile);
    const std::string& getSkeletonFile() const { return skeletonFile_; }
    const std::string& getAtlasFile() const { return atlasFile_; }
    float getLoadScale() const { return loadScale_; }
    // The animations the side file lists, in name order.
    std::vector<std::string> getAnimationNames() const;
    bool hasAnimation(const std::string& name) const { return animations_.contains(name); }
    float getAnimationDuration(const std::string& name) const;

    // Replaces the track's entry and queue; null for a negative track.
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    TrackEntry* getCurrent(int track = 0) const;
    // Names of the entries queued after the current one.
    std::vector<std::string> getQueuedNames(int track = 0) const;
    void clearTrack(int track = 0);
    void clearTracks();

    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

    void setStartListener(EntryListener listener) { startListener_ = std::move(listener); }
    void setEndListener(EntryListener listener) { endListener_ = std::move(listener); }
    void setCompleteListener(EntryListener listener) { completeListener_ = std::move(listener); }
    void setEventListener(EventListener listener) { eventListener_ = std::move(listener); }

    // Every animation that began, in order (set ones when set, queued ones when they took over).
    const std::vector<std::string>& getPlayedNames() const { return played_; }

    void onEnter() override;

  private:
    struct AnimationData {
        float duration = kDefaultDuration;
        std::vector<SkeletonEvent> events;
    };
    using EntryPtr = std::shared_ptr<TrackEntry>;
    struct Track {
        EntryPtr current;
        std::deque<EntryPtr> queue;
    };

    void loadSideFile();
    EntryPtr makeEntry(int track, const std::string& name, bool loop, float delay);
    void begin(Track& track, const EntryPtr& entry);
    void retire(EntryPtr entry);
    void tick(float dt);
    void stepTrack(int index, double dt);
    // Plays the entry on by dt, calling event and complete listeners. False when a listener
    // replaced the entry, cleared its track or took the node out of the scene.
    bool play(const EntryPtr& entry, double dt);
    bool fireEvent(const EntryPtr& entry, const SkeletonEvent& event);
    bool fireCompletion(const EntryPtr& entry);
    bool stillCurrent(const EntryPtr& entry) const;
    bool notify(const EntryListener& listener, const EntryPtr& entry);
    void flushEnded();

    std::string skeletonFile_;
    std::string atlasFile_;
    float loadScale_ = 1;
    std::map<std::string, AnimationData> animations_;
    std::map<int, Track> tracks_;
    // Entries replaced or cleared since the last step, waiting for their end call.
    std::vector<EntryPtr> ended_;
    float timeScale_ = 1;
    EntryListener startListener_, endListener_, completeListener_;
    EventListener eventListener_;
    std::vector<std::string> played_;
};

}  // namespace engine
