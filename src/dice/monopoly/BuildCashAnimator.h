#pragma once

#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/Timeline.h"

namespace engine {
class Node;
}

// The animation states the board's roll button, out-of-dice panel and build marker share: 0 comes in,
// 1 goes out (and hides), 2 stands at the end of the coming in, 3 idles.
enum class BuildCashBoardStatus { Enter = 0, Leave = 1, Rest = 2, Idle = 3 };

// One of those board parts: a node of the board's layout with its own timeline. A new state cancels
// what the last one still had to do, so a part that comes in while it was going out stays shown.
class BuildCashAnimator {
  public:
    // Frame ranges of one part's timeline: it comes in over 0..enterTo and rests on enterTo; it goes
    // out over leaveFrom..leaveTo and hides as they end; it idles looping idleFrom..idleTo (a range
    // with no length stands still).
    struct Frames {
        int enterTo = 0;
        int leaveFrom = 0;
        int leaveTo = 0;
        int idleFrom = 0;
        int idleTo = 0;
        // Whether the idle frames follow the coming in.
        bool idleAfterEnter = false;
    };

    // Runs the timeline of the layout file on the node; the part starts hidden.
    void attach(engine::Node* node, const std::string& timelineFile, Frames frames);
    void play(BuildCashBoardStatus status);
    // Shown and not going out.
    bool shown() const { return shown_; }
    engine::Node* node() const { return node_; }
    engine::Timeline* timeline() const { return timeline_.get(); }

  private:
    void later(float seconds, std::function<void()> then);

    engine::Node* node_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    Frames frames_;
    bool shown_ = false;
};
