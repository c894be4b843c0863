// The level flow: start-up up to the first scene (the level scene of a new player, the home scene
// of one further on), and one frame of the level scene while a level is played.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchStage.h"
#include "app/GameApp.h"
#include "app/ProcessState.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/SettingsStore.h"
#include "platform/JavaBridge.h"
#include "play/LayerGameTable.h"
#include "play/LevelDataManager.h"

namespace {
namespace fs = std::filesystem;

// A device's start-up on a fresh save in a folder of its own, with the player at the level.
class BenchGame {
  public:
    BenchGame() : save_(fs::temp_directory_path() / ("bench-flow-" + std::to_string(getpid()))) {
        engine::Log::setQuiet(true);
        fs::create_directories(save_);
        engine::Clock::setFixed(2026, 1, 2, 12, 0, 0);
        java_.setValue(1, 0);
        java_.setValue(3, 0);
        platform::JavaBridge::setHost(&java_);
    }
    ~BenchGame() {
        shutDown();
        platform::JavaBridge::setHost(nullptr);
        engine::Clock::reset();
        std::error_code ec;
        fs::remove_all(save_, ec);
    }

    bool boot(int level) {
        shutDown();
        for (const char* suffix : {"", "-wal", "-shm"})
            fs::remove(save_.string() + "/settings.db" + suffix);
        engine::SettingsStore::open((save_ / "settings.db").string());
        ProcessState::resetAll();
        auto& files = engine::FileUtils::instance();
        files.reset();
        files.setResourceRoot(bench::packedResources().string());
        files.setWritablePath(save_.string());
        LevelDataManager::setLevel(level);
        auto* view = engine::GLView::create("fernhollow");
        view->setFrameSize({1280, 720});
        engine::Director::instance().setOpenGLView(view);
        nativeInit(nullptr);
        if (!gameApp()->boot())
            return false;
        bench::frame();
        return engine::Director::instance().getRunningScene() != nullptr;
    }

  private:
    void shutDown() {
        engine::Director::instance().reset();
        engine::NotificationCenter::instance().reset();
        engine::SettingsStore::close();
    }

    fs::path save_;
    platform::RecordingJavaHost java_;
};
}  // namespace

static void BM_StartUpToFirstScene(benchmark::State& state) {
    BenchGame game;
    for (auto _ : state)
        if (!game.boot(static_cast<int>(state.range(0))))
            state.SkipWithError("start-up failed");
}
BENCHMARK(BM_StartUpToFirstScene)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

static void BM_LevelSceneFrameDuringPlay(benchmark::State& state) {
    BenchGame game;
    if (!game.boot(1)) {
        state.SkipWithError("start-up failed");
        return;
    }
    // The deal-in is over and the player may play.
    for (int frame = 0; frame < 600 && LayerGameTable::isForbid; ++frame)
        bench::frame();
    for (auto _ : state)
        bench::frame();
}
BENCHMARK(BM_LevelSceneFrameDuringPlay);
