/*
 * Loads a text script into a queue of checked commands and hands them out as the caller's clock
 * advances. One table pairs each verb with its argument reader and help text, so parsing and the
 * help listing use the same rows. Loading goes through all lines and gives no script if one of
 * them is wrong. Afterwards next() uses up the waits itself; a wait and holdUntil() set the same
 * resume time, so the later of the two replaces the earlier.
 */
#include "Script.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "HostOptions.h"
#include "Numbers.h"
#include "app/PurchaseRegistry.h"

namespace {

constexpr double kDefaultDragSeconds = 0.3;
constexpr double kMaxDragSeconds = 60;
constexpr double kMaxCoordinate = 100000;

using Words = std::vector<std::string>;
// Fills the command from the words after the verb; an error text when they do not fit.
using ArgumentReader = std::function<std::string(const Words&, ScriptCommand&)>;

struct VerbSpec {
    const char* name;
    ScriptVerb verb;
    const char* arguments;
    const char* help;
    ArgumentReader read;
};

// Both limits are allowed counts. An empty text means the words fit, as it does for the readers
// below.
std::string wantCount(const Words& words, size_t low, size_t high, const char* usage) {
    if (words.size() < low || words.size() > high)
        return std::string("wants ") + usage;
    return {};
}

// A point "X,Y", else a node path.
std::optional<ScriptTarget> readTarget(const std::string& word) {
    // The first comma decides: "12,30" is the point (12, 30), while "1,2,3" leaves "2,3" as the
    // second half, which parseReal refuses. A word without a comma is taken as a path unchecked,
    // so a node whose name holds a comma cannot be reached this way.
    const size_t comma = word.find(',');
    if (comma == std::string::npos)
        return ScriptTarget{word, {}};
    const auto x = parseReal(word.substr(0, comma), -kMaxCoordinate, kMaxCoordinate);
    const auto y = parseReal(word.substr(comma + 1), -kMaxCoordinate, kMaxCoordinate);
    if (!x || !y)
        return std::nullopt;
    return ScriptTarget{{}, {static_cast<float>(*x), static_cast<float>(*y)}};
}

// The point of the first two words, "X Y"; an error text when they are not one.
std::string readPoint(const Words& words, ScriptTarget& point) {
    // The words "10" and "20" are joined to "10,20" so that readTarget does the range checks.
    // Callers must have made sure that there are two words.
    const auto target = readTarget(words[0] + "," + words[1]);
    if (!target || words[0].find(',') != std::string::npos)
        return "wants two coordinates X Y, not " + words[0] + " " + words[1];
    point = *target;
    return {};
}

// The reader keeps the usage pointer and not a copy of its text, so pass a string literal or
// something that lives as long as the table.
ArgumentReader none(const char* usage) {
    return [=](const Words& words, ScriptCommand&) { return wantCount(words, 0, 0, usage); };
}

ArgumentReader integer(int low, int high, const char* usage) {
    return [=](const Words& words, ScriptCommand& command) -> std::string {
        if (auto wrong = wantCount(words, 1, 1, usage); !wrong.empty())
            return wrong;
        const auto value = parseInteger(words[0], low, high);
        if (!value)
            return std::string("wants ") + usage + ", not " + words[0];
        command.number = *value;
        return {};
    };
}

// Built on the first call and never changed after, so the pointers findVerb gives out stay valid
// for the whole run.
const std::vector<VerbSpec>& verbs() {
    static const std::vector<VerbSpec> specs = {
        {"wait", ScriptVerb::Wait, "S", "let S simulated seconds of frames pass, 0 to 604800",
         [](const Words& words, ScriptCommand& command) -> std::string {
             if (auto wrong = wantCount(words, 1, 1, "seconds from 0 to 604800"); !wrong.empty())
                 return wrong;
             // The limit is also spelled out in the help and in both messages; change them
             // together with kMaxSeconds.
             const auto seconds = parseReal(words[0], 0, kMaxSeconds);
             if (!seconds)
                 return "wants seconds from 0 to 604800, not " + words[0];
             command.number = *seconds;
             return {};
         }},
        {"tap", ScriptVerb::Tap, "NODE",
         "tap the node at its centre, through the real touch path; of\n"
         "                               the nodes on that path, the first that takes a touch",
         [](const Words& words, ScriptCommand& command) -> std::string {
             if (auto wrong = wantCount(words, 1, 1, "a node path"); !wrong.empty())
                 return wrong;
             // Unlike a drag's ends, this word is not tried as a point: "10,20" stays a node path
             // here.
             command.from = {words[0], {}};
             return {};
         }},
        {"touch", ScriptVerb::Touch, "X Y", "tap the design-space point X Y",
         [](const Words& words, ScriptCommand& command) -> std::string {
             if (auto wrong = wantCount(words, 2, 2, "two coordinates X Y"); !wrong.empty())
                 return wrong;
             return readPoint(words, command.from);
         }},
        {"drag", ScriptVerb::Drag, "FROM TO [S]",
         "drag from FROM to TO (NODE or X,Y) over S s, 0 to 60, default 0.3",
         [](const Words& words, ScriptCommand& command) -> std::string {
             if (auto wrong = wantCount(words, 2, 3, "FROM TO [S]"); !wrong.empty())
                 return wrong;
             const auto from = readTarget(words[0]);
             const auto to = readTarget(words[1]);
             // The message names the first end that failed: if FROM was read, the fault lies in
             // word 1, TO.
             if (!from || !to)
                 return "wants each end a node path or a point X,Y, not " + words[from ? 1 : 0];
             command.from = *from;
             command.to = *to;
             // Set first, so that two words give 0.3 seconds and a third one overrides it.
             command.number = kDefaultDragSeconds;
             if (words.size() == 3) {
                 const auto seconds = parseReal(words[2], 0, kMaxDragSeconds);
                 if (!seconds)
                     return "wants the drag's seconds from 0 to 60, not " + words[2];
                 command.number = *seconds;
             }
             return {};
         }},
        {"hold", ScriptVerb::Hold, "X Y S",
         "hold a finger still on the design-space point X Y for S s, 0 to 60",
         [](const Words& words, ScriptCommand& command) -> std::string {
             if (auto wrong = wantCount(words, 3, 3, "X Y S"); !wrong.empty())
                 return wrong;
             if (auto wrong = readPoint(words, command.from); !wrong.empty())
                 return wrong;
             const auto seconds = parseReal(words[2], 0, kMaxDragSeconds);
             if (!seconds)
                 return "wants the hold's seconds from 0 to 60, not " + words[2];
             // Both ends are the same point, so a hold has the form of a drag that goes nowhere.
             command.to = command.from;
             command.number = *seconds;
             return {};
         }},
        {"key", ScriptVerb::Key, "CODE", "release key CODE, 0 to 1000 (124 at home: inventory)",
         integer(0, 1000, "a key code from 0 to 1000")},
        {"bought", ScriptVerb::Bought, "N", "the Java side reports product N bought, 1 to 149",
         integer(kFirstProduct, kLastProduct, "a product from 1 to 149")},
        {"video-watched", ScriptVerb::VideoWatched, "", "the Java side reports the rewarded video watched",
         none("no argument")},
        {"video-ready", ScriptVerb::VideoReady, "0|1", "the Java side reports a video ready (1) or not (0)",
         integer(0, 1, "0 or 1")},
        {"background", ScriptVerb::Background, "", "the app goes to the background", none("no argument")},
        {"foreground", ScriptVerb::Foreground, "", "the app comes back to the foreground",
         none("no argument")},
        {"snapshot", ScriptVerb::Snapshot, "NAME",
         "picture of the screen as NAME.png in the --snapshot or data folder",
         [](const Words& words, ScriptCommand& command) -> std::string {
             if (words.empty())
                 return "wants a name";
             // The name may have several words. They were split at blanks, so a run of blanks
             // between two of them comes back as a single space.
             for (const std::string& word : words)
                 command.text += (command.text.empty() ? "" : " ") + word;
             return {};
         }},
        {"quit", ScriptVerb::Quit, "", "end the run here", none("no argument")},
    };
    return specs;
}

// Names must match exactly, case included; null when no verb has the name.
const VerbSpec* findVerb(const std::string& name) {
    for (const VerbSpec& spec : verbs())
        if (name == spec.name)
            return &spec;
    return nullptr;
}

}  // namespace

std::string scriptVerbHelp() {
    std::string text;
    for (const VerbSpec& spec : verbs()) {
        char row[256];
        const std::string head = std::string(spec.name) + (*spec.arguments ? " " : "") + spec.arguments;
        // The head is padded to 28 characters, so the help starts after 2 + 28 + 1 = 31 columns,
        // and text that goes on to a second line must bring its own indent. A row over 255
        // characters is cut, not overrun.
        std::snprintf(row, sizeof row, "  %-28s %s\n", head.c_str(), spec.help);
        text += row;
    }
    return text;
}

std::optional<Script> Script::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    // On some platforms a directory opens as a stream and would then pass for an empty script. The
    // error_code overload keeps the check from throwing.
    if (!in || !std::filesystem::is_regular_file(path, ec)) {
        std::fprintf(stderr, "fernhollow: cannot read script %s\n", path.c_str());
        return std::nullopt;
    }
    Script script;
    script.path_ = path;
    std::string text;
    bool ok = true;
    for (int line = 1; std::getline(in, text); ++line) {
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        std::istringstream stream(text);
        Words words;
        for (std::string word; stream >> word;)
            words.push_back(word);
        // A '#' starts a comment only at the head of a line; later on it is an ordinary argument,
        // so "quit # done" is refused for having two arguments.
        if (words.empty() || words[0][0] == '#')
            continue;
        const VerbSpec* spec = findVerb(words[0]);
        ScriptCommand command;
        command.line = line;
        // The verb is stored before its reader runs on the words after it. An empty text means the
        // line is good.
        const std::string wrong =
            spec ? (command.verb = spec->verb, spec->read({words.begin() + 1, words.end()}, command))
                 : "unknown command (run with --help for the verbs)";
        if (!wrong.empty()) {
            std::fprintf(stderr, "fernhollow: %s:%d: %s: %s\n", path.c_str(), line, words[0].c_str(),
                         wrong.c_str());
            // Loading goes on after a bad line, so that one run reports all of them.
            ok = false;
            continue;
        }
        script.commands_.push_back(std::move(command));
    }
    if (!ok)
        return std::nullopt;
    return script;
}

std::optional<ScriptCommand> Script::next(double now) {
    // The small tolerance absorbs rounding in a clock summed from frame steps: ten steps of 0.1
    // add up to slightly less than 1 and would otherwise end "wait 1" a frame late.
    while (!commands_.empty() && now + 1e-9 >= resumeAt_) {
        ScriptCommand command = std::move(commands_.front());
        commands_.pop_front();
        if (command.verb == ScriptVerb::Wait) {
            // Counted from now, not from the end of the previous wait, so a late frame shifts what
            // follows. "wait 0" lets the loop go straight on to the next command.
            resumeAt_ = now + command.number;
            continue;
        }
        return command;
    }
    return std::nullopt;
}
