#pragma once

#include <deque>
#include <optional>
#include <string>

// A host script: one command a line, run in order; "wait S" lets S seconds of frames pass.
struct ScriptCommand {
    std::string verb;
    std::string argument;
    int line = 0;
};

class Script {
  public:
    // None (after printing why) when the file cannot be read or holds an unknown command.
    static std::optional<Script> load(const std::string& path);

    bool empty() const { return commands_.empty(); }
    // The next command once its wait is over; none while waiting or when done.
    std::optional<ScriptCommand> next(double now);

  private:
    std::deque<ScriptCommand> commands_;
    double resumeAt_ = 0;
};
