// The desktop host: boots the library the way the device does, drives its frames at 60 a second
// on a simulated clock and prints what the game did.
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>

#include "Autoplay.h"
#include "HostJava.h"
#include "HostOptions.h"
#include "Report.h"
#include "Script.h"
#include "app/ActivityRegistry.h"
#include "app/ActivityScheduler.h"
#include "app/GameApp.h"
#include "app/GameClock.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/LayoutLoader.h"
#include "engine/SettingsStore.h"
#include "engine/Tap.h"
#include "play/Saturating.h"
#include "render/ScenePicture.h"

namespace {

namespace fs = std::filesystem;

struct Host {
    const HostOptions& options;
    Report report;
    HostJava java;
    std::optional<Script> script;
    double time = 0;

    explicit Host(const HostOptions& o)
        : options(o), report(o.verbose), java({o.screenKind, o.language, true, o.autoBuy}, report) {}

    bool runCommand(const ScriptCommand& command);
    void snapshot(const std::string& name);
    void snapshotOpened();
    void run();
};

// A name from a script or a type name stays one plain file inside the snapshot folder.
std::string pictureFileName(const std::string& name) {
    std::string file;
    for (char c : name) {
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ||
                           (c == '.' && !file.empty());
        file += plain ? c : '_';
    }
    return file + ".png";
}

// A finger put down at one point of the design space, moved to the other in one move and lifted.
void dragWorld(engine::Vec2 from, engine::Vec2 to) {
    engine::GLView* view = engine::Director::instance().getOpenGLView();
    auto& touches = engine::EventDispatcher::instance();
    touches.touchBegan(view->designToView(from));
    touches.touchMoved(view->designToView(to));
    touches.touchEnded(view->designToView(to));
}

bool Host::runCommand(const ScriptCommand& c) {
    if (c.verb == "tap") {
        if (!engine::tapNamedWidget(engine::Director::instance().getRunningScene(), c.argument))
            report.line("script",
                        "no widget " + c.argument + " to tap (line " + std::to_string(c.line) + ")");
    } else if (c.verb == "touch") {
        float x = 0, y = 0;
        if (std::sscanf(c.argument.c_str(), "%f %f", &x, &y) == 2)
            engine::tapWorldPoint({x, y});
    } else if (c.verb == "drag") {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (std::sscanf(c.argument.c_str(), "%f %f %f %f", &x1, &y1, &x2, &y2) == 4)
            dragWorld({x1, y1}, {x2, y2});
        else
            report.line("script", "drag wants X1 Y1 X2 Y2 (line " + std::to_string(c.line) + ")");
    } else if (c.verb == "key") {
        engine::EventDispatcher::instance().keyReleased(std::atoi(c.argument.c_str()));
    } else if (c.verb == "bought") {
        java.fireItemBought(std::atoi(c.argument.c_str()));
    } else if (c.verb == "video-watched") {
        java.fireVideoWatched();
    } else if (c.verb == "video-ready") {
        java.fireVideoStatus(std::atoi(c.argument.c_str()));
    } else if (c.verb == "background") {
        gameApp()->enterBackground();
    } else if (c.verb == "foreground") {
        gameApp()->enterForeground();
    } else if (c.verb == "snapshot") {
        snapshot(c.argument);
    } else if (c.verb == "quit") {
        return false;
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
    std::snprintf(stamp, sizeof stamp, "%09.3f", time);
    for (const std::string& name : report.opened())
        snapshot(std::string(stamp) + "-" + name);
}

void Host::run() {
    Autoplay autoplay(options, report);
    auto& director = engine::Director::instance();
    const float step = director.getAnimationInterval();
    const long frames = static_cast<long>(options.seconds / step + 0.5);
    bool running = true;
    for (long frame = 0; running && frame < frames; ++frame) {
        while (running && script)
            if (auto command = script->next(time))
                running = runCommand(*command);
            else
                break;
        engine::Clock::advance(step);
        director.mainLoop(step);
        time += step;
        report.setTime(time);
        java.afterFrame(step);
        report.afterFrame();
        snapshotOpened();
        running = running && autoplay.afterFrame(step);
        if (options.realtime)
            std::this_thread::sleep_for(std::chrono::duration<float>(step));
    }
}

bool startClock(const std::string& text) {
    if (text.empty()) {
        engine::Clock::setFixedEpoch(static_cast<double>(std::time(nullptr)));
        return true;
    }
    int y, mo, d, h, mi, s;
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6)
        return false;
    engine::Clock::setFixed(y, mo, d, h, mi, s);
    return true;
}

bool openSave(const HostOptions& options) {
    std::error_code ec;
    fs::create_directories(options.dataDir, ec);
    const fs::path save = fs::path(options.dataDir) / "settings.db";
    if (options.fresh)
        for (const char* suffix : {"", "-wal", "-shm"})
            fs::remove(save.string() + suffix, ec);
    engine::FileUtils::instance().setWritablePath(options.dataDir);
    return engine::SettingsStore::open(save.string());
}

// A run of the activity starts now, as the scheduler starts one, whatever the player's level and the
// activity's cool-down: so that any event can be tried from a fresh save.
void startActivity(EActivitiesType type) {
    const int end = clampToInt(std::int64_t{nowSeconds()} + ActivityScheduler::duration(type));
    ActivityRegistry::cacheEndTime(type, end);
    ActivityScheduler::addStartCount(type);
    ActivityScheduler::setEndTime(type, end);
    ActivityRegistry::start(type);
}

}  // namespace

int main(int argc, char** argv) {
    auto options = parseHostOptions(argc, argv);
    if (!options) {
        printHostUsage();
        return 2;
    }
    if (!fs::exists(fs::path(options->resources) / "inspector" / "table_level.csv")) {
        std::fprintf(stderr, "fernhollow: no game resources in \"%s\" (build them first)\n",
                     options->resources.c_str());
        return 1;
    }
    if (options->activity >= 0 && !isActivityType(options->activity)) {
        std::fprintf(stderr, "fernhollow: no activity %d\n", options->activity);
        return 2;
    }
    if (!startClock(options->startTime)) {
        std::fprintf(stderr, "fernhollow: --time wants \"YYYY-MM-DD HH:MM:SS\"\n");
        return 2;
    }
    if (!options->snapshotDir.empty()) {
        std::error_code ec;
        fs::create_directories(options->snapshotDir, ec);
    }
    Host host(*options);
    if (!options->script.empty() && !(host.script = Script::load(options->script)))
        return 2;
    // The store has said why; two games on one save would overwrite each other's progress.
    if (!openSave(*options) && engine::SettingsStore::inUseElsewhere())
        return 1;
    engine::FileUtils::instance().setResourceRoot(options->resources);
    platform::JavaBridge::setHost(&host.java);

    auto* view = engine::GLView::create("fernhollow");
    view->setFrameSize(options->screenKind == 1 ? engine::Size(2880, 1440) : engine::Size(2560, 1440));
    engine::Director::instance().setOpenGLView(view);
    nativeInit(nullptr);
    if (options->activity >= 0)
        startActivity(static_cast<EActivitiesType>(options->activity));
    if (!gameApp()->boot()) {
        std::fprintf(stderr, "fernhollow: start-up failed\n");
        return 1;
    }
    host.run();
    if (options->verbose)
        for (const std::string& name : engine::LayoutLoader::instance().placeholders())
            host.report.line("placeholder", name);
    engine::Director::instance().reset();
    platform::JavaBridge::setHost(nullptr);
    engine::SettingsStore::close();
    return 0;
}
