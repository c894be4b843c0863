#pragma once

#include <optional>
#include <string>

struct HostOptions {
    double seconds = 10;  // an hour with --autoplay unless given
    bool realtime = false;
    bool verbose = false;
    bool autoBuy = false;
    bool fresh = false;
    bool autoplay = false;
    int levels = 0;  // with autoplay: stop after this many finished levels (0: play on)
    int screenKind = 0;
    int language = 0;
    int activity = -1;  // an EActivitiesType whose run starts at launch; -1: none
    std::string resources;
    std::string dataDir;
    std::string script;
    std::string startTime;    // "YYYY-MM-DD HH:MM:SS" local time; empty: the machine's clock
    std::string snapshotDir;  // a picture each time a scene or popup opens; empty: none
};

// Reads the command line; none (after printing why) when it is wrong.
std::optional<HostOptions> parseHostOptions(int argc, char** argv);
void printHostUsage();
