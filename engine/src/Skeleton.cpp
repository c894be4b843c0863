/*
 * Plays named animations on numbered tracks and reports their start, events, completions and end
 * to listeners. Durations and events come from a JSON file beside the skeleton. Setting or adding
 * an animation only builds an entry; the scheduled tick then moves time through stepTrack() and
 * play(), where most listeners are called. A listener may change the tracks or take the node out
 * of the scene, so after such calls the code checks that the entry is still current before going
 * on.
 */
#include "engine/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "MediaJson.h"

namespace engine {

namespace {
const std::string kTickKey = "skeleton_animation";
// Frames of 1/60 s summed in floating point fall a hair short of whole seconds.
constexpr double kEpsilon = 1e-4;

// With the tolerance, a moment at 1.0 counts as reached at 0.99995. play() uses the same test for
// what has already passed, so a moment let through early is not reported again on the next step.
bool reached(double moment, double time) {
    return moment <= time + kEpsilon;
}

// A listener may replace itself while it runs: call a copy.
template <typename Listener, typename... Args>
void callListener(const Listener& listener, Args&&... args) {
    if (!listener)
        return;
    Listener call = listener;
    call(std::forward<Args>(args)...);
}
}  // namespace

bool SkeletonAnimation::init(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    skeletonFile_ = skeletonFile;
    atlasFile_ = atlasFile;
    loadScale_ = scale;
    loadSideFile();
    return true;
}

std::string SkeletonAnimation::sideFileFor(const std::string& skeletonFile) {
    if (skeletonFile.empty())
        return {};
    const size_t slash = skeletonFile.find_last_of('/');
    const size_t dot = skeletonFile.find_last_of('.');
    // A dot before the last slash belongs to a folder: "a.b/hero" becomes "a.b/hero.json", while
    // "a/hero.skel" becomes "a/hero.json".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return skeletonFile + ".json";
    return skeletonFile.substr(0, dot) + ".json";
}

void SkeletonAnimation::loadSideFile() {
    media::JsonPtr json = media::readJsonResource(sideFileFor(skeletonFile_));
    const cJSON* animations = json ? cJSON_GetObjectItemCaseSensitive(json.get(), "animations") : nullptr;
    // Without usable data the map stays empty and init() still succeeds; animations then play with
    // the default duration and no events.
    if (!cJSON_IsObject(animations))
        return;
    const cJSON* animation = nullptr;
    cJSON_ArrayForEach(animation, animations) {
        if (!animation->string)
            continue;
        AnimationData data;
        data.duration = std::max(0.0f, media::numberOr(animation, "duration", kDefaultDuration));
        const cJSON* event = nullptr;
        cJSON_ArrayForEach(event, cJSON_GetObjectItemCaseSensitive(animation, "events")) {
            const char* name = cJSON_GetStringValue(cJSON_GetObjectItemCaseSensitive(event, "name"));
            if (!name)
                continue;
            // Clamping keeps an event inside its own cycle: with a duration of 2, a time of 5
            // becomes 2 and fires just before that cycle's completion.
            const float time = std::clamp(media::numberOr(event, "time", 0), 0.0f, data.duration);
            data.events.push_back({name, time});
        }
        // play() fires events in list order, so they must be sorted by time; the stable sort keeps
        // file order for equal times.
        std::stable_sort(data.events.begin(), data.events.end(),
                         [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
        animations_[animation->string] = std::move(data);
    }
}

std::vector<std::string> SkeletonAnimation::getAnimationNames() const {
    std::vector<std::string> names;
    for (const auto& [name, data] : animations_)
        names.push_back(name);
    return names;
}

float SkeletonAnimation::getAnimationDuration(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? kDefaultDuration : it->second.duration;
}

// Copies duration and events into the entry, so playing needs no further lookup. An unknown name
// still gives a playable entry.
SkeletonAnimation::EntryPtr SkeletonAnimation::makeEntry(int track, const std::string& name, bool loop,
                                                         float delay) {
    auto entry = std::make_shared<TrackEntry>();
    entry->name_ = name;
    entry->track_ = track;
    entry->loop_ = loop;
    entry->delay_ = delay;
    auto it = animations_.find(name);
    entry->duration_ = it == animations_.end() ? kDefaultDuration : it->second.duration;
    if (it != animations_.end())
        entry->events_ = it->second.events;
    return entry;
}

void SkeletonAnimation::begin(Track& track, const EntryPtr& entry) {
    track.current = entry;
    // A delayed entry is recorded later, by stepTrack(), once its wait has run out.
    if (entry->wait_ <= 0)
        played_.push_back(entry->name_);
}

void SkeletonAnimation::retire(EntryPtr entry) {
    // An entry that never started has nothing to end.
    if (entry && entry->started_)
        ended_.push_back(std::move(entry));
}

// Replaces whatever the track holds at once, but calls no listener here: the old entry's end and
// the new one's start are reported from tick().
TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    if (track < 0)
        return nullptr;
    Track& t = tracks_[track];
    t.queue.clear();
    retire(std::move(t.current));
    EntryPtr entry = makeEntry(track, name, loop, 0);
    begin(t, entry);
    return entry.get();
}

TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    if (track < 0)
        return nullptr;
    Track& t = tracks_[track];
    EntryPtr entry = makeEntry(track, name, loop, delay);
    const EntryPtr& last = t.queue.empty() ? t.current : t.queue.back();
    if (!last) {
        entry->wait_ = std::max(0.0f, delay);
        begin(t, entry);
    } else {
        // The start is measured on the previous entry's clock. A positive delay counts from its
        // beginning; otherwise the delay is added to its duration, so 2 with -0.5 gives 1.5. If
        // that time has already passed, the switch comes on the next step.
        entry->startAt_ = delay > 0 ? delay : std::max(0.0, static_cast<double>(last->duration_) + delay);
        t.queue.push_back(entry);
    }
    return entry.get();
}

TrackEntry* SkeletonAnimation::getCurrent(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.current.get();
}

std::vector<std::string> SkeletonAnimation::getQueuedNames(int track) const {
    std::vector<std::string> names;
    auto it = tracks_.find(track);
    if (it != tracks_.end())
        for (const auto& entry : it->second.queue)
            names.push_back(entry->name_);
    return names;
}

void SkeletonAnimation::clearTrack(int track) {
    auto it = tracks_.find(track);
    if (it == tracks_.end())
        return;
    retire(std::move(it->second.current));
    tracks_.erase(it);
}

void SkeletonAnimation::clearTracks() {
    for (auto& [index, track] : tracks_)
        retire(std::move(track.current));
    tracks_.clear();
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    // Removal with cleanup drops schedules; a skeleton added again must go on animating.
    if (!isScheduled(kTickKey))
        schedule([this](float dt) { tick(dt); }, kTickKey);
}

// Looks the track up afresh, so it also holds when a listener has erased the track. A node that is
// no longer running counts as not current, which stops the step.
bool SkeletonAnimation::stillCurrent(const EntryPtr& entry) const {
    return isRunning() && getCurrent(entry->track_) == entry.get();
}

bool SkeletonAnimation::notify(const EntryListener& listener, const EntryPtr& entry) {
    callListener(listener, entry.get());
    return stillCurrent(entry);
}

void SkeletonAnimation::flushEnded() {
    // Ends caused by these calls wait for the next step, so a listener cannot loop us here.
    std::vector<EntryPtr> batch;
    batch.swap(ended_);
    for (const auto& entry : batch) {
        if (!isRunning())
            return;
        callListener(endListener_, entry.get());
    }
}

void SkeletonAnimation::tick(float dt) {
    // Listeners may take this node out of the scene; the pool keeps it alive to the frame's end.
    retain();
    autorelease();
    flushEnded();
    // Listeners may add or remove tracks during the loop, so it walks a copy of the indices.
    // stepTrack() skips an index that is gone, and a newly added one waits for the next tick.
    std::vector<int> indices;
    for (const auto& [index, track] : tracks_)
        indices.push_back(index);
    for (int index : indices) {
        if (!isRunning())
            return;
        stepTrack(index, static_cast<double>(dt) * timeScale_);
    }
}

// Each pass deals with one entry and carries unused time to the next. If the next entry starts at
// 1.0, the current one is at 0.9 and dt is 0.3, the current one plays 0.1 and its successor gets
// 0.2.
void SkeletonAnimation::stepTrack(int index, double dt) {
    for (;;) {
        auto it = tracks_.find(index);
        if (it == tracks_.end() || !it->second.current)
            return;
        EntryPtr entry = it->second.current;
        if (entry->wait_ > 0) {
            if (entry->wait_ > dt + kEpsilon) {
                entry->wait_ -= dt;
                return;
            }
            // Only the time left after the wait is played: a wait of 0.05 and a step of 0.1 leave
            // 0.05.
            dt = std::max(0.0, dt - entry->wait_);
            entry->wait_ = 0;
            played_.push_back(entry->name_);
        }
        if (!entry->started_) {
            // Set before the call, so that an entry replaced by its own start listener is still
            // seen as started by retire() and gets its end.
            entry->started_ = true;
            if (!notify(startListener_, entry))
                return;
        }
        EntryPtr next = it->second.queue.empty() ? nullptr : it->second.queue.front();
        const double untilNext = next ? std::max(0.0, next->startAt_ - entry->time_) : 0;
        if (!next || untilNext > dt + kEpsilon) {
            play(entry, dt);
            return;
        }
        if (!play(entry, untilNext))
            return;
        dt = std::max(0.0, dt - untilNext);
        // Still current, so its track is there; a listener may have changed the queue.
        Track& track = it->second;
        if (track.queue.empty() || track.queue.front() != next)
            return;
        track.queue.pop_front();
        // The switch is made before the end call, so the listener already finds the new entry as
        // current and may replace it.
        begin(track, next);
        callListener(endListener_, entry.get());
        if (!stillCurrent(next))
            return;
    }
}

// Fires what lies after the old time and up to the new one; the first step also includes the old
// time itself, so events at 0 are not lost. Returns false once a listener has displaced the entry.
// Looping with duration 1, a step from 0.9 to 1.1 fires the completion at 1.0, then an event set
// at 0.05, now due at 1.05.
bool SkeletonAnimation::play(const EntryPtr& entry, double dt) {
    const double before = entry->time_;
    const double after = before + dt;
    const bool fresh = !entry->advanced_;
    entry->time_ = after;
    entry->advanced_ = true;
    const auto behind = [&](double moment) { return !fresh && reached(moment, before); };
    const double duration = entry->duration_;
    if (duration <= 0) {
        // Nothing to pass through: a looping entry completes once a step, another once.
        if (!entry->loop_ && !fresh)
            return true;
        for (const auto& event : entry->events_)
            if (!fireEvent(entry, event))
                return false;
        return fireCompletion(entry);
    }
    // Begins one cycle early so that rounding at a cycle boundary cannot skip a moment; behind()
    // filters out those already fired. Without looping only cycle 0 counts, though time keeps
    // growing so that a later queued start can be reached.
    const auto first = static_cast<long>(entry->loop_ ? std::max(0.0, std::floor(before / duration) - 1) : 0);
    const auto last = static_cast<long>(entry->loop_ ? std::floor((after + kEpsilon) / duration) : 0);
    for (long cycle = first; cycle <= last; ++cycle) {
        const double start = static_cast<double>(cycle) * duration;
        for (const auto& event : entry->events_) {
            const double moment = start + event.time;
            if (reached(moment, after) && !behind(moment) && !fireEvent(entry, event))
                return false;
        }
        const double end = start + duration;
        if (reached(end, after) && !behind(end) && !fireCompletion(entry))
            return false;
    }
    return true;
}

bool SkeletonAnimation::fireEvent(const EntryPtr& entry, const SkeletonEvent& event) {
    callListener(eventListener_, entry.get(), event);
    return stillCurrent(entry);
}

bool SkeletonAnimation::fireCompletion(const EntryPtr& entry) {
    // Counted before the call, so the listener sees a total that includes this completion.
    ++entry->completed_;
    return notify(completeListener_, entry);
}

}  // namespace engine
