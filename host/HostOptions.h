#pragma once

#include <optional>
#include <string>

struct HostOptions {
    double seconds = 10;
    bool realtime = false;
    bool verbose = false;
    bool autoBuy = false;
    int screenKind = 0;
    int language = 0;
    std::string resources;
    std::string dataDir;
    std::string script;
};

// Reads the command line; none (after printing why) when it is wrong.
std::optional<HostOptions> parseHostOptions(int argc, char** argv);
void printHostUsage();
