#pragma once

#include <optional>
#include <string>

#include "Script.h"

// The script's finger: taps a node or a point, and drags from one to another over frames, through
// the view and the event dispatcher as a real touch would.
class Finger {
  public:
    // Why the tap could not be made, empty when it was.
    std::string tap(const ScriptTarget& target);
    // Starts a drag that lasts `seconds`; why not, empty when it started.
    std::string startDrag(const ScriptTarget& from, const ScriptTarget& to, double seconds);
    // Moves a drag in progress on by one frame, lifting the finger at its end.
    void step(double dt);
    bool dragging() const { return drag_.has_value(); }

  private:
    struct Drag {
        engine::Vec2 from;
        engine::Vec2 to;
        double seconds = 0;
        double elapsed = 0;
    };
    std::optional<Drag> drag_;
};
