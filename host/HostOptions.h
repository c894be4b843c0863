#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// The longest run the host simulates, and so the longest wait a script may ask for: a week.
inline constexpr double kMaxSeconds = 604800;

struct HostOptions {
    double seconds = 10;  // an hour with --autoplay unless given
    bool realtime = false;
    bool verbose = false;
    bool autoBuy = false;
    bool fresh = false;
    bool autoplay = false;
    bool help = false;
    int levels = 0;  // with autoplay: stop after this many finished levels (0: play on)
    int screenKind = 0;
    int language = 0;
    int level = 0;                // --level: the player starts as one who reached it; 0: as saved
    std::vector<int> activities;  // started at launch, in order
    bool mergeSeason = false;     // --activity merge: the merge season runs from launch
    std::string resources;
    std::string dataDir;
    std::string script;
    std::string startTime;               // "YYYY-MM-DD HH:MM:SS" local time; empty: the machine's clock
    std::string snapshotDir;             // a picture each time a scene or popup opens; empty: none
    std::optional<unsigned> monkeySeed;  // --monkey: the random player's seed
    double monkeyKillEvery = 0;          // with --monkey: end abruptly within this many seconds; 0: never
};

// Reads the command line; none (after printing why to stderr) when it is wrong.
std::optional<HostOptions> parseHostOptions(int argc, char** argv);
// Every option with its unit and range, the script verbs, the output and the save, for --help.
void printHostUsage(std::FILE* out);
