// The desktop host: boots the library the way the device does, drives its frames at 60 a second
// on a simulated clock and prints what the game did.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>

#include "Activities.h"
#include "Autoplay.h"
#include "Finger.h"
#include "HostJava.h"
#include "HostOptions.h"
#include "Monkey.h"
#include "Report.h"
#include "Script.h"
#include "app/GameApp.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Tap.h"
#include "render/ScenePicture.h"

namespace {

namespace fs = std::filesystem;

// State of one run, shared by the script, the players and the frame loop. The member order
// matters: java is built with a reference to report, so report has to be constructed first. The
// options are only referenced and must outlive the Host.
struct Host {
    const HostOptions& options;
    Report report;
    HostJava java;
    std::optional<Script> script;
    Finger finger;
    std::optional<Monkey> monkey;
    double time = 0;

    explicit Host(const HostOptions& o)
        : options(o), report(o.verbose), java({o.screenKind, o.language, true, o.autoBuy}, report) {}

    bool runCommand(const ScriptCommand& command);
    void snapshot(const std::string& name);
    void snapshotOpened();
    void run();
    long awayFor(long count, float step);
    // A line whose turn came but that could not be carried out; the script goes on.
    void reportFailure(const ScriptCommand& command, const std::string& why);
};

// A name from a script or a type name stays one plain file inside the snapshot folder.
std::string pictureFileName(const std::string& name) {
    std::string file;
    for (char c : name) {
        // The cast matters because isalnum is undefined for negative char values. A dot counts as
        // plain only after the first character, so no name starts with one: "../a b" becomes
        // "_._a_b.png".
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ||
                           (c == '.' && !file.empty());
        file += plain ? c : '_';
    }
    return file + ".png";
}

// Dereferences script unchecked, so it may only be called for a command that came out of that
// script.
void Host::reportFailure(const ScriptCommand& c, const std::string& why) {
    report.line("script", script->path() + ":" + std::to_string(c.line) + ": " + why);
}

// Returns false only for Quit, which ends the run. A command that fails is reported and still
// returns true.
bool Host::runCommand(const ScriptCommand& c) {
    switch (c.verb) {
        case ScriptVerb::Tap:
        case ScriptVerb::Touch:
            if (const std::string why = finger.tap(c.from); !why.empty())
                reportFailure(c, why);
            break;
        // A hold is a drag that stays where it began.
        case ScriptVerb::Drag:
        case ScriptVerb::Hold:
            // One finger can make one drag at a time, so a second is refused rather than queued. A
            // started drag also holds the script for its own length: begun at 12.0 with number
            // 1.5, it holds until 13.5.
            if (finger.dragging())
                reportFailure(c, "a drag is still in progress");
            else if (const std::string why = finger.startDrag(c.from, c.to, c.number); !why.empty())
                reportFailure(c, why);
            else
                script->holdUntil(time + c.number);
            break;
        case ScriptVerb::Key:
            engine::EventDispatcher::instance().keyReleased(static_cast<int>(c.number));
            break;
        case ScriptVerb::Bought:
            java.fireItemBought(static_cast<int>(c.number));
            break;
        case ScriptVerb::VideoWatched:
            java.fireVideoWatched();
            break;
        case ScriptVerb::VideoReady:
            java.fireVideoStatus(static_cast<int>(c.number));
            break;
        case ScriptVerb::Background:
            gameApp()->enterBackground();
            break;
        case ScriptVerb::Foreground:
            gameApp()->enterForeground();
            break;
        case ScriptVerb::Snapshot:
            snapshot(c.text);
            break;
        case ScriptVerb::Quit:
            return false;
        // Nothing to do here: any delay has to come from script->next, which is asked with the
        // current time.
        case ScriptVerb::Wait:
            break;
    }
    return true;
}

// Into the --snapshot folder, or the data folder when none is given.
void Host::snapshot(const std::string& name) {
    const fs::path folder = options.snapshotDir.empty() ? options.dataDir : options.snapshotDir;
    const std::string path = (folder / pictureFileName(name)).string();
    auto& director = engine::Director::instance();
    const engine::Size size = director.getOpenGLView()->getDesignResolutionSize();
    if (engine::render::writeScenePicture(director.getRunningScene(), size, path))
        report.line("snapshot", path);
    else
        report.line("snapshot", "cannot write " + path);
}

void Host::snapshotOpened() {
    if (options.snapshotDir.empty())
        return;
    char stamp[32];
    // Nine characters with leading zeros make the pictures sort by time: 12.5 seconds gives
    // "00012.500-NAME.png".
    std::snprintf(stamp, sizeof stamp, "%09.3f", time);
    for (const std::string& name : report.opened())
        snapshot(std::string(stamp) + "-" + name);
}

void Host::run() {
    Autoplay autoplay(options, report);
    if (monkey)
        monkey->playLevelsWith(autoplay);
    auto& director = engine::Director::instance();
    const float step = director.getAnimationInterval();
    // Rounded, not cut off, because the float step is inexact: 10 seconds at 1/60 may divide to
    // just under 600 and would lose a frame.
    const long frames = std::lround(options.seconds / step);
    bool running = true;
    for (long frame = 0; running && frame < frames; ++frame) {
        // Runs every command that is due before the frame starts. Quit leaves this inner loop, but
        // the rest of the frame's body still runs once before the outer loop ends.
        while (running && script)
            if (auto command = script->next(time))
                running = runCommand(*command);
            else
                break;
        // The clock moves before the main loop, so the game sees the new time during its frame.
        // Finger, Java side and report follow only after the frame.
        engine::Clock::advance(step);
        director.mainLoop(step);
        time += step;
        report.setTime(time);
        finger.step(step);
        java.afterFrame(step);
        report.afterFrame();
        snapshotOpened();
        // The random player plays on when the autoplay it lends the finger to has stopped.
        running = running && (autoplay.afterFrame(step) || monkey);
        // The short circuit means a run already ended does not ask the monkey again.
        running = running && (!monkey || monkey->afterFrame(step, time));
        // Time away uses up frames of the run without drawing them. The cap leaves room for the
        // loop's own increment: at frame 590 of 600, an absence worth 60 frames is cut to 9, frame
        // becomes 599 and the loop ends at 600.
        if (const int away = autoplay.secondsAway(); running && away > 0)
            frame += awayFor(std::min<long>(std::lround(away / step), frames - frame - 1), step);
        if (options.realtime)
            std::this_thread::sleep_for(std::chrono::duration<float>(step));
    }
    if (monkey && !monkey->broken())
        monkey->reportEnd();
    report.line("summary", autoplay.summary() + " seconds " + std::to_string(std::lround(time)));
}

// The app spends `count` frames in the background, the clock running on; returns the count.
long Host::awayFor(long count, float step) {
    // On the last frame the cap is 0, and the app is then not sent to the background at all.
    if (count <= 0)
        return 0;
    // The clock has to jump between the two calls, so that the game finds the time gone when it
    // returns. No main loop runs in between.
    gameApp()->enterBackground();
    engine::Clock::advance(static_cast<double>(count) * step);
    time += static_cast<double>(count) * step;
    report.setTime(time);
    gameApp()->enterForeground();
    return count;
}

void startClock(const std::string& text) {
    if (text.empty()) {
        // Real time is read only this once; afterwards the clock moves by the steps the run gives
        // it.
        engine::Clock::setFixedEpoch(static_cast<double>(std::time(nullptr)));
        return;
    }
    int y, mo, d, h, mi, s;
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) == 6)
        engine::Clock::setFixed(y, mo, d, h, mi, s);
}

// The saves the store moved aside as damaged.
int damagedSaves(const fs::path& save) {
    std::error_code ec;
    int count = 0;
    // With the error code overload, a data folder that does not exist yet yields an empty range
    // and a count of 0 instead of an exception. Only names that begin with the save's own name
    // plus ".damaged-" count.
    for (const auto& entry : fs::directory_iterator(save.parent_path(), ec))
        count += entry.path().filename().string().rfind(save.filename().string() + ".damaged-", 0) == 0;
    return count;
}

bool openSave(const HostOptions& options) {
    std::error_code ec;
    fs::create_directories(options.dataDir, ec);
    const fs::path save = fs::path(options.dataDir) / "settings.db";
    if (options.fresh) {
        // The database's side files and backup go with it, so nothing of the old save can flow
        // into the new one. A file that is not there is no error.
        for (const char* suffix : {"", "-wal", "-shm", ".backup"})
            fs::remove(save.string() + suffix, ec);
        // The monkey's own files describe the save just deleted, so they go too.
        fs::remove(fs::path(options.dataDir) / Monkey::kBooksFile, ec);
        fs::remove(fs::path(options.dataDir) / Monkey::kTriedFile, ec);
    }
    engine::FileUtils::instance().setWritablePath(options.dataDir);
    return engine::SettingsStore::open(save.string());
}

}  // namespace

// Exit status: 2 for bad options or an unloadable script, 1 when resources, save or start-up stop
// the game, Monkey::kBrokeStatus when the monkey found something broken, otherwise 0.
int main(int argc, char** argv) {
    // A run that is killed keeps every line it printed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    auto options = parseHostOptions(argc, argv);
    if (!options)
        return 2;
    if (options->help) {
        printHostUsage(stdout);
        return 0;
    }
    engine::Log::setErrorsOnly(!options->verbose);
    // One known table stands for the whole resource folder. The check comes before the data folder
    // is touched, so a wrong path changes nothing on disk.
    if (!fs::exists(fs::path(options->resources) / "inspector" / "table_level.csv")) {
        std::fprintf(stderr,
                     "fernhollow: no game resources in \"%s\" (build them first, or give --resources)\n",
                     options->resources.c_str());
        return 1;
    }
    // Set before the save is opened and the game boots, so both already see the simulated time.
    startClock(options->startTime);
    if (!options->snapshotDir.empty()) {
        std::error_code ec;
        fs::create_directories(options->snapshotDir, ec);
    }
    Host host(*options);
    // Loaded before openSave, so a script that cannot be read ends the run before a fresh start
    // deletes the old save.
    if (!options->script.empty() && !(host.script = Script::load(options->script)))
        return 2;
    // Counted before opening because an open can succeed by moving a damaged save aside. If the
    // count goes from 1 to 2, the store opened, but not with the old save, and reopened below is
    // false.
    const int damagedBefore = damagedSaves(fs::path(options->dataDir) / "settings.db");
    const bool opened = openSave(*options);
    if (!opened) {
        // Two games on one save would overwrite each other's progress.
        if (engine::SettingsStore::inUseElsewhere())
            return 1;
        std::fprintf(stderr, "fernhollow: the save could not be opened; playing without one\n");
    }
    if (options->monkeySeed) {
        // The monkey works on the host's own report, Java side and finger, the same ones the
        // script uses. Its launch check comes before the game boots and can end the run there.
        host.monkey.emplace(*options, host.report, host.java, host.finger);
        const bool reopened =
            opened && damagedSaves(fs::path(options->dataDir) / "settings.db") == damagedBefore;
        if (!host.monkey->checkLaunch(reopened))
            return Monkey::kBrokeStatus;
    }
    engine::FileUtils::instance().setResourceRoot(options->resources);
    // Has to precede nativeInit and boot: without a host, the bridge answers -1 for screen kind
    // and language and drops messages.
    platform::JavaBridge::setHost(&host.java);

    auto* view = engine::GLView::create("fernhollow");
    // Screen kind 1 is the wide 18:9 frame, 2880 by 1440; any other kind gets 16:9.
    view->setFrameSize(options->screenKind == 1 ? engine::Size(2880, 1440) : engine::Size(2560, 1440));
    engine::Director::instance().setOpenGLView(view);
    nativeInit(nullptr);
    // Set before the first scene is built, so the home scene finds them running.
    if (options->level > 0)
        startAtLevel(options->level);
    for (int type : options->activities)
        host.report.line("activity", startActivity(type));
    if (options->mergeSeason)
        host.report.line("activity", startMergeSeason());
    if (!gameApp()->boot()) {
        std::fprintf(stderr, "fernhollow: start-up failed\n");
        return 1;
    }
    host.run();
    const bool broke = host.monkey && host.monkey->broken();
    if (options->verbose)
        for (const std::string& name : engine::LayoutLoader::instance().placeholders())
            host.report.line("placeholder", name);
    // The order matters. The director is reset while bridge and store still work, for whatever the
    // scenes do as they go. The bridge then lets go of host.java before the local host is
    // destroyed, and the store closes last.
    engine::Director::instance().reset();
    platform::JavaBridge::setHost(nullptr);
    engine::SettingsStore::close();
    return broke ? Monkey::kBrokeStatus : 0;
}
