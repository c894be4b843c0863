#include "HostOptions.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr double kAutoplaySeconds = 3600;

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/fernhollow";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/fernhollow";
    return (std::filesystem::temp_directory_path() / "fernhollow").string();
}

bool toNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && end != text && *end == '\0';
}

}  // namespace

void printHostUsage() {
    std::fprintf(
        stderr,
        "usage: fernhollow [--seconds S] [--realtime] [--verbose] [--auto-buy]\n"
        "                  [--autoplay [--levels N]] [--script FILE] [--time \"YYYY-MM-DD HH:MM:SS\"]\n"
        "                  [--screen-kind K] [--language L] [--resources DIR] [--data DIR] [--fresh]\n"
        "                  [--snapshot DIR] [--activity N]\n"
        "A script holds one command a line: wait S, tap NAME/PATH, touch X Y,\n"
        "drag X1 Y1 X2 Y2, key CODE,\n"
        "video-watched, video-ready 0|1, bought N, background, foreground, snapshot NAME, quit.\n");
}

std::optional<HostOptions> parseHostOptions(int argc, char** argv) {
    HostOptions options;
    options.dataDir = defaultDataDir();
    bool secondsGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        double number = 0;
        auto takeNumber = [&](auto& out) {
            if (!value || !toNumber(value, number))
                return false;
            out = static_cast<std::remove_reference_t<decltype(out)>>(number);
            ++i;
            return true;
        };
        auto takeText = [&](std::string& out) {
            if (!value)
                return false;
            out = value;
            ++i;
            return true;
        };
        bool ok = true;
        if (arg == "--seconds")
            ok = secondsGiven = takeNumber(options.seconds) && options.seconds >= 0;
        else if (arg == "--screen-kind")
            ok = takeNumber(options.screenKind);
        else if (arg == "--language")
            ok = takeNumber(options.language);
        else if (arg == "--resources")
            ok = takeText(options.resources);
        else if (arg == "--data")
            ok = takeText(options.dataDir);
        else if (arg == "--script")
            ok = takeText(options.script);
        else if (arg == "--time")
            ok = takeText(options.startTime);
        else if (arg == "--snapshot")
            ok = takeText(options.snapshotDir);
        else if (arg == "--activity")
            ok = takeNumber(options.activity) && options.activity >= 0;
        else if (arg == "--levels")
            ok = takeNumber(options.levels) && options.levels >= 0;
        else if (arg == "--autoplay")
            options.autoplay = true;
        else if (arg == "--fresh")
            options.fresh = true;
        else if (arg == "--realtime")
            options.realtime = true;
        else if (arg == "--verbose")
            options.verbose = true;
        else if (arg == "--auto-buy")
            options.autoBuy = true;
        else
            ok = false;
        if (!ok) {
            std::fprintf(stderr, "fernhollow: bad argument %s\n", arg.c_str());
            return std::nullopt;
        }
    }
    // A player that plays levels by itself needs more than the default few seconds.
    if (options.autoplay && !secondsGiven)
        options.seconds = kAutoplaySeconds;
    return options;
}
