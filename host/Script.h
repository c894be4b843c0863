#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/Geometry.h"

enum class ScriptVerb {
    Wait,
    Tap,
    Touch,
    Drag,
    Hold,
    Key,
    Bought,
    VideoWatched,
    VideoReady,
    Background,
    Foreground,
    Snapshot,
    Quit,
};

// Where a tap or a drag lands: a node by its name path from the running scene, or a point.
struct ScriptTarget {
    std::string path;  // empty for a point
    engine::Vec2 point;
};

// One checked line of a script. `number` is the wait's, the drag's or the hold's seconds, the key code, the
// product or the video status; `text` the snapshot's name.
struct ScriptCommand {
    ScriptVerb verb = ScriptVerb::Quit;
    int line = 0;
    double number = 0;
    std::string text;
    ScriptTarget from;
    ScriptTarget to;
};

// A host script: one command a line, run in order; "wait S" lets S seconds of frames pass.
class Script {
  public:
    // None (after printing the file and line of what is wrong) when the file cannot be read or a
    // line is not a command with valid arguments.
    static std::optional<Script> load(const std::string& path);

    const std::string& path() const { return path_; }
    bool empty() const { return commands_.empty(); }
    // The next command once its wait is over; none while waiting or when done.
    std::optional<ScriptCommand> next(double now);
    // Holds the following commands back until `time` (a drag in progress).
    void holdUntil(double time) { resumeAt_ = time; }

  private:
    std::string path_;
    std::deque<ScriptCommand> commands_;
    double resumeAt_ = 0;
};

// The verbs, their arguments and what each does, for --help.
std::string scriptVerbHelp();
