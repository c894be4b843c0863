#include "Script.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace {
// Every command the usage names.
const std::set<std::string> kVerbs = {"wait",       "tap",        "touch",         "drag",
                                      "key",        "bought",     "video-watched", "video-ready",
                                      "background", "foreground", "snapshot",      "quit"};
}  // namespace

std::optional<Script> Script::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "fernhollow: cannot read script %s\n", path.c_str());
        return std::nullopt;
    }
    Script script;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::istringstream words(text);
        ScriptCommand command{{}, {}, line};
        if (!(words >> command.verb) || command.verb[0] == '#')
            continue;
        std::getline(words >> std::ws, command.argument);
        if (!kVerbs.count(command.verb)) {
            std::fprintf(stderr, "fernhollow: %s:%d: unknown command %s\n", path.c_str(), line,
                         command.verb.c_str());
            return std::nullopt;
        }
        script.commands_.push_back(std::move(command));
    }
    return script;
}

std::optional<ScriptCommand> Script::next(double now) {
    while (!commands_.empty() && now + 1e-9 >= resumeAt_) {
        ScriptCommand command = std::move(commands_.front());
        commands_.pop_front();
        if (command.verb == "wait") {
            resumeAt_ = now + std::atof(command.argument.c_str());
            continue;
        }
        return command;
    }
    return std::nullopt;
}
