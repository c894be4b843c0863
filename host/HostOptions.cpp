/*
 * Turns the command line into a HostOptions and prints the help text. One table drives both: each
 * row holds what --help shows and a function that checks a value and stores it. parseHostOptions
 * passes the arguments to takeOption one option at a time, stopping at the first bad one, and then
 * checks the combinations that no single option can judge. A failure prints its reason on stderr
 * and yields no options.
 */
#include "HostOptions.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "Activities.h"
#include "Numbers.h"
#include "Script.h"
#include "app/ActivityRegistry.h"
#include "app/LocalText.h"
#include "play/LevelDataManager.h"

namespace {

namespace fs = std::filesystem;

// Simulated seconds for an --autoplay run that was given no --seconds.
constexpr double kAutoplaySeconds = 3600;
constexpr int kMaxLevels = 100000;
// The largest 32-bit signed integer. The help and the error text of --monkey spell the number out,
// so a change here has to be made there too.
constexpr int kMaxSeed = 2147483647;
constexpr int kFirstYear = 2000;
// Signed 32-bit seconds since 1970 run out in January 2038, which makes 2037 the last full year.
constexpr int kLastYear = 2037;  // the game keeps its times in 32-bit seconds

// Tries XDG_DATA_HOME, then HOME, then the system's temporary folder. A variable that is set but
// empty counts as unset; otherwise the save would land in a folder directly under the root.
std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/fernhollow";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/fernhollow";
    return (fs::temp_directory_path() / "fernhollow").string();
}

// Century years count only when divisible by 400: 2000 is a leap year, 1900 is not.
bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool isValidTime(const std::string& text) {
    int y, mo, d, h, mi, s, length = 0;
    // %n stores how many characters were read and does not add to the result, so a full match
    // returns 6. Comparing that length with the text's size refuses anything after the seconds.
    // With fewer than 6 matches the function returns before it reads a field that was never
    // filled.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &length) != 6 ||
        static_cast<size_t>(length) != text.size())
        return false;
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month has to be checked before it is used as an index into kDays.
    if (y < kFirstYear || y > kLastYear || mo < 1 || mo > 12)
        return false;
    // February gains its day here: 2024-02-29 passes with 28 + 1 days, while 2023-02-29 fails
    // against 28.
    const int days = kDays[static_cast<size_t>(mo - 1)] + (mo == 2 && isLeapYear(y) ? 1 : 0);
    return d >= 1 && d <= days && h >= 0 && h <= 23 && mi >= 0 && mi <= 59 && s >= 0 && s <= 59;
}

// One option: how --help shows it, and how its value is taken (an error text naming the valid
// values, empty when taken). Flags have no value.
struct Option {
    const char* name;
    // Null marks a flag. takeOption goes by this to decide whether the next argument belongs to
    // the option.
    const char* value;
    const char* help;
    // The error text completes a sentence begun in takeOption, so it must read well after "wants":
    // --screen-kind 2 gives "--screen-kind 2: wants an integer from 0 to 1".
    std::function<std::string(HostOptions&, const std::string&)> take;
};

template <typename T>
std::function<std::string(HostOptions&, const std::string&)> integer(T HostOptions::*field, int low,
                                                                     int high) {
    // Captured by copy, because the returned function stays in the option table long after this
    // call and its parameters are gone.
    return [=](HostOptions& options, const std::string& text) -> std::string {
        const auto value = parseInteger(text, low, high);
        if (!value)
            return "an integer from " + std::to_string(low) + " to " + std::to_string(high);
        options.*field = *value;
        return {};
    };
}

// Takes the value as it stands, an empty one included; whether a folder exists is not checked at
// this point.
std::function<std::string(HostOptions&, const std::string&)> text(std::string HostOptions::*field) {
    return [=](HostOptions& options, const std::string& value) -> std::string {
        options.*field = value;
        return {};
    };
}

// The value is ignored, as takeOption passes an empty one for flags. Giving a flag twice changes
// nothing, and no option turns it off again.
std::function<std::string(HostOptions&, const std::string&)> flag(bool HostOptions::*field) {
    return [=](HostOptions& options, const std::string&) -> std::string {
        options.*field = true;
        return {};
    };
}

const std::vector<Option>& hostOptions() {
    // Built on the first call and kept for the whole run, so the pointers findOption returns stay
    // valid. The order of the rows is the order --help prints them in. When an option is repeated
    // the last value wins, except for --activity, which collects them.
    static const std::vector<Option> options = {
        {"--help", nullptr, "print this and exit (also -h)", flag(&HostOptions::help)},
        {"--seconds", "S", "simulated seconds, 0 to 604800; default 10, 3600 with --autoplay",
         [](HostOptions& o, const std::string& value) -> std::string {
             // The limit comes from kMaxSeconds, but the help and the error text write it out in
             // digits; all of them have to change together.
             const auto seconds = parseReal(value, 0, kMaxSeconds);
             if (!seconds)
                 return "a number of seconds from 0 to 604800";
             o.seconds = *seconds;
             return {};
         }},
        {"--realtime", nullptr, "pace the frames at 60 a second of real time", flag(&HostOptions::realtime)},
        {"--autoplay", nullptr,
         "play by itself: start levels, play the cards, answer dialogs\n"
         "                                 and what opens by itself; waits for a life in the background",
         flag(&HostOptions::autoplay)},
        {"--levels", "N", "with --autoplay: stop after N levels, 0 to 100000; 0 plays on",
         integer(&HostOptions::levels, 0, kMaxLevels)},
        {"--monkey", "SEED",
         "play at random among what the screen offers, checking what must\n"
         "                                 always hold; seeded, 0 to 2147483647, a seed replays",
         [](HostOptions& o, const std::string& value) -> std::string {
             const auto seed = parseInteger(value, 0, kMaxSeed);
             if (!seed)
                 return "a seed from 0 to 2147483647";
             // The accepted range starts at 0, so the cast to unsigned keeps the value.
             o.monkeySeed = static_cast<unsigned>(*seed);
             return {};
         }},
        {"--monkey-kill-every", "S",
         "with --monkey: end abruptly, as a kill would, at a random frame\n"
         "                                 of the first S seconds, 1 to 604800",
         [](HostOptions& o, const std::string& value) -> std::string {
             // The lower limit of 1 lets parseHostOptions take a value above 0 as the sign that
             // this option was given.
             const auto seconds = parseReal(value, 1, kMaxSeconds);
             if (!seconds)
                 return "a number of seconds from 1 to 604800";
             o.monkeyKillEvery = *seconds;
             return {};
         }},
        {"--script", "FILE", "run the commands of FILE (see Script below)",
         [](HostOptions& o, const std::string& value) -> std::string {
             // The error_code overloads report a failed lookup as false instead of throwing. The
             // code itself is not read: the second lookup only picks the wording, so a folder "is
             // not a file" and a missing path "does not exist".
             std::error_code ec;
             if (!fs::is_regular_file(value, ec))
                 return "a readable file; " + value +
                        (fs::exists(value, ec) ? " is not a file" : " does not exist");
             o.script = value;
             return {};
         }},
        {"--level", "N",
         "start as a player who has reached level N, 1 to 4600, as the game\n"
         "                                 saves it once the levels before N are won",
         integer(&HostOptions::level, 1, LevelDataManager::kLastLevel)},
        {"--activity", "N",
         "start activity N at launch, 0 to 23 (see below), or \"merge\":\n"
         "                                 the merge season, at level 23 at least; repeatable",
         [](HostOptions& o, const std::string& value) -> std::string {
             // The word has to be tried before the number, since parsing it as an integer would
             // refuse it.
             if (value == kMergeActivity) {
                 o.mergeSeason = true;
                 return {};
             }
             const auto type = parseInteger(value, 0, kActivityCount - 1);
             if (!type)
                 return "an activity number from 0 to " + std::to_string(kActivityCount - 1) + " or " +
                        kMergeActivity;
             // Appended rather than assigned, so --activity 4 --activity 7 keeps both, in the
             // order given.
             o.activities.push_back(*type);
             return {};
         }},
        {"--time", "\"YYYY-MM-DD HH:MM:SS\"", "local start time, years 2000 to 2037; default: the clock now",
         [](HostOptions& o, const std::string& value) -> std::string {
             if (!isValidTime(value))
                 return "a real local time \"YYYY-MM-DD HH:MM:SS\" from 2000 to 2037";
             // Kept as the text that was typed; it has only been checked here, not converted to a
             // time.
             o.startTime = value;
             return {};
         }},
        {"--screen-kind", "K", "device screen: 0 (16:9) or 1 (wide 18:9); default 0",
         integer(&HostOptions::screenKind, 0, 1)},
        {"--language", "L", "device language as a game language index, 0 to 29; default 0",
         integer(&HostOptions::language, 0, kLanguageCount - 1)},
        {"--auto-buy", nullptr, "complete every purchase at once, as if paid", flag(&HostOptions::autoBuy)},
        {"--fresh", nullptr, "delete the save first and start as a new player", flag(&HostOptions::fresh)},
        {"--data", "DIR",
         "the save's folder; default $XDG_DATA_HOME/fernhollow or\n"
         "                                 ~/.local/share/fernhollow",
         text(&HostOptions::dataDir)},
        {"--resources", "DIR", "the built resources, build/<type>/resources; default: here",
         text(&HostOptions::resources)},
        {"--snapshot", "DIR", "write a picture of each scene and popup as it opens into DIR",
         text(&HostOptions::snapshotDir)},
        {"--verbose", nullptr, "also print sounds, notifications and debug lines",
         flag(&HostOptions::verbose)},
    };
    return options;
}

const Option* findOption(const std::string& name) {
    // -h is the one short form. Names must match in full, so neither a shortened name nor
    // --level=5 is recognised.
    const std::string wanted = name == "-h" ? "--help" : name;
    for (const Option& option : hostOptions())
        if (wanted == option.name)
            return &option;
    return nullptr;
}

// Always returns false, so that a caller can print the reason and give up in one return statement.
bool fail(const std::string& message) {
    std::fprintf(stderr, "fernhollow: %s\nfernhollow: run with --help for every option\n", message.c_str());
    return false;
}

// Handles the option at argv[i] and, if it takes a value, moves i on to that value, so the
// caller's loop carries on with the next option. On false the reason has already been printed.
bool takeOption(HostOptions& options, int argc, char** argv, int& i) {
    const std::string arg = argv[i];
    const Option* option = findOption(arg);
    if (!option)
        return fail("unknown option " + arg);
    // A flag leaves the argument after it alone, to be read as the next option.
    if (!option->value)
        return option->take(options, {}).empty();
    if (i + 1 >= argc)
        return fail(arg + " wants a value: " + option->value);
    // The next argument is the value whatever it looks like: --levels --fresh is refused as a bad
    // integer, not as a missing value.
    const std::string value = argv[++i];
    if (const std::string wants = option->take(options, value); !wants.empty())
        return fail(arg + " " + value + ": wants " + wants);
    return true;
}

}  // namespace

void printHostUsage(std::FILE* out) {
    std::fprintf(out,
                 "usage: fernhollow [options]\n"
                 "Runs the game on a simulated clock at 60 frames a second and prints what it does.\n\n"
                 "Options:\n");
    for (const Option& option : hostOptions()) {
        const std::string head =
            std::string(option.name) + (option.value ? std::string(" ") + option.value : "");
        // The option text starts in column 33, after 2 spaces, a field of 30 and 1 space. Help
        // texts of more than one line carry that indentation inside their strings, so a new width
        // here means changing those as well.
        std::fprintf(out, "  %-30s %s\n", head.c_str(), option.help);
    }
    // This whole text is a format string: its two %s take the script commands and the activity
    // list, in that order, and a literal percent sign would have to be doubled.
    std::fprintf(
        out,
        "\nScript: one command a line, run in order; blank lines and lines starting with # are\n"
        "skipped, CRLF line ends are fine. NODE is a path of node names from the running scene,\n"
        "each name found at any depth below the one before it: root/top_group/play_group/play_button\n"
        "or ItemPandaBingoIcon/button. A point X,Y is in design space, 1280x720 (1440x720 with\n"
        "--screen-kind 1), from the bottom left.\n"
        "%s"
        "A bad line stops the host before it starts, naming the file and line; a line that cannot\n"
        "be carried out when its turn comes (no such node) is reported and the script goes on.\n\n"
        "Output: one line a happening on stdout, \"<simulated seconds> <kind> <details>\":\n"
        "  scene NAME, popup NAME, message N MEANING (to the Java side), event NAME PAYLOAD\n"
        "  (analytics), coins A -> B, lives A -> B, level A -> B, level-won LEVEL STARS,\n"
        "  level-lost LEVEL, activity N NAME, autoplay ..., monkey ..., script FILE:LINE ...,\n"
        "  snapshot FILE, and at the end summary won W lost L stars S coins C seconds T.\n"
        "  With --verbose also sound FILE, notify NAME and placeholder LAYOUT, and the game's debug\n"
        "  lines on stderr (without it only its ERROR lines).\n"
        "Errors go to stderr. Exit status: 0 done, 1 no resources, the save in use by another game\n"
        "or start-up failed, 2 bad option or script, 3 the monkey found a break.\n\n"
        "Save: settings.db in the data folder (see --data); the next run continues from it.\n\n"
        "Activities (--activity N):%s\n\n"
        "Trying an event from its home icon, as a player who has reached level 30:\n"
        "  fernhollow --fresh --level 30 --activity 4    a board (MonopolyBoard)\n"
        "  fernhollow --fresh --level 30 --activity 7    a wheel (TreasureWheel)\n"
        "  fernhollow --fresh --level 30 --activity 1    a run (MonkeyRun)\n"
        "  fernhollow --fresh --level 30 --activity 19   the egg smash board (EggSmash)\n\n"
        "Random player: --monkey SEED plays among the widgets on screen and checks after every step\n"
        "that nothing crashed or logged an ERROR, the save passes its integrity check, no count the\n"
        "player owns is negative, no label shows a negative time, the game is not stuck for 10 s and\n"
        "the purchase books balance (monkey-books.txt beside the save); a break prints \"monkey break\n"
        "seed S step K: WHAT\" and exits 3. scripts/monkey runs soaks of it with kills.\n",
        scriptVerbHelp().c_str(), activityList().c_str());
}

std::optional<HostOptions> parseHostOptions(int argc, char** argv) {
    HostOptions options;
    // Set before the loop so that --data can replace it.
    options.dataDir = defaultDataDir();
    bool secondsGiven = false;
    bool levelsGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Being given is remembered apart from the value: --seconds 10 equals the default, yet it
        // must still hold against the longer --autoplay time. As that time is chosen after the
        // loop, the order of the two options does not matter.
        secondsGiven = secondsGiven || arg == "--seconds";
        levelsGiven = levelsGiven || arg == "--levels";
        if (!takeOption(options, argc, argv, i))
            return std::nullopt;
    }
    // Help skips the combination checks below, but not the loop above: an unknown option beside
    // --help still fails.
    if (options.help)
        return options;
    if (options.monkeyKillEvery > 0 && !options.monkeySeed) {
        fail("--monkey-kill-every ends a --monkey run; give --monkey as well");
        return std::nullopt;
    }
    if (options.monkeySeed && (options.autoplay || !options.script.empty() || options.autoBuy)) {
        fail("--monkey plays and pays by itself; leave out --autoplay, --script and --auto-buy");
        return std::nullopt;
    }
    // Tests whether the option was given, not its value, so --levels 0 without --autoplay is
    // refused too.
    if (levelsGiven && !options.autoplay) {
        fail("--levels counts the levels --autoplay plays; give --autoplay as well");
        return std::nullopt;
    }
    // A player that plays levels by itself needs more than the default few seconds.
    if (options.autoplay && !secondsGiven)
        options.seconds = kAutoplaySeconds;
    return options;
}
