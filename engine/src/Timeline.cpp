/*
 * Plays a range of frames, moved on by step, and calls back for events on the frames it crosses
 * and on reaching the end of the range. gotoFrameAndPlay sets the range and position that step
 * then works on, and play looks a named range up first.
 */
#include "engine/Timeline.h"

#include <cmath>

#include "engine/Ref.h"

namespace engine {

bool Timeline::init(int frameCount) {
    frameCount_ = frameCount < 0 ? 0 : frameCount;
    return true;
}

bool Timeline::gotoFrameAndPlay(int from, int to, bool loop) {
    if (!lenient_ && (from < 0 || to > frameCount_ || from > to))
        return false;
    range_ = {from, to};
    current_ = from;
    loop_ = loop;
    playing_ = true;
    // Events on the start frame fire here because crossEvents leaves out the frame a step starts
    // from.
    if (frameEvent_)
        for (const auto& e : events_)
            if (e.frame == from)
                frameEvent_(e);
    return true;
}

bool Timeline::play(const std::string& animation, bool loop) {
    auto it = animations_.find(animation);
    if (it == animations_.end())
        return false;
    return gotoFrameAndPlay(it->second.first, it->second.second, loop);
}

void Timeline::gotoFrameAndPause(int frame) {
    current_ = frame;
    playing_ = false;
}

void Timeline::crossEvents(double from, double to) {
    if (!frameEvent_)
        return;
    // Works on a copy, so the callback may replace frameEvent_ while it runs.
    auto callback = frameEvent_;
    for (const auto& e : events_)
        if (e.frame > from && e.frame <= to)
            callback(e);
}

void Timeline::step(float dt) {
    if (!playing_)
        return;
    // Hold this timeline while call-backs run: they may stop it or remove its node.
    RefPtr<Timeline> self(this);
    double remaining = static_cast<double>(dt) * kFramesPerSecond * speed_;
    const double length = range_.second - range_.first;
    // One long step may pass the end several times. With a looping range of 0 to 10, position 8
    // and 15 frames to go, it reaches 10 with 13 left, again with 3 left, and rests at 3.
    while (playing_ && remaining > 1e-9) {
        const double before = current_;
        const double toEnd = range_.second - current_;
        if (remaining < toEnd - 1e-6) {
            current_ += remaining;
            crossEvents(before, current_);
            return;
        }
        remaining -= toEnd;
        current_ = range_.second;
        crossEvents(before, current_);
        if (!playing_)
            return;
        // Cleared before the callback, so playback that the callback starts is not switched off
        // again.
        if (!loop_ || length <= 0)
            playing_ = false;
        if (lastFrame_) {
            auto callback = lastFrame_;
            callback();
        }
        if (!playing_ || !loop_ || length <= 0)
            return;
        current_ = range_.first;
    }
}

}  // namespace engine
