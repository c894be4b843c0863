// The home scene's build with the villa on display behind it: villa 1, its 29 pieces half placed,
// with the marker, the panel, the pet and the notice.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchStage.h"
#include "app/GameApp.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/SettingsStore.h"
#include "flow/SceneHome.h"
#include "platform/JavaBridge.h"
#include "play/LevelDataManager.h"

namespace {
namespace fs = std::filesystem;

// A start-up on a fresh save of a player at level 2 whose second villa is the newest.
class VillaGame {
  public:
    // The bridge is given the address of a member, so this object must stay alive for as long as
    // it is the host.
    VillaGame() : save_(fs::temp_directory_path() / ("bench-villa-" + std::to_string(getpid()))) {
        engine::Log::setQuiet(true);
        fs::create_directories(save_);
        engine::Clock::setFixed(2026, 1, 2, 12, 0, 0);
        java_.setValue(1, 0);
        java_.setValue(3, 0);
        platform::JavaBridge::setHost(&java_);
    }
    // The director and the notification centre are reset while the store and the Java host are
    // still there. The host is then detached before the member it points to is destroyed, and the
    // save folder goes after its database is closed.
    ~VillaGame() {
        engine::Director::instance().reset();
        engine::NotificationCenter::instance().reset();
        engine::SettingsStore::close();
        platform::JavaBridge::setHost(nullptr);
        engine::Clock::reset();
        std::error_code ec;
        fs::remove_all(save_, ec);
    }

    bool boot() {
        // The store is opened first because the level and the settings below describe the player's
        // progress, and they must be in place before the app boots.
        engine::SettingsStore::open((save_ / "settings.db").string());
        ProcessState::resetAll();
        auto& files = engine::FileUtils::instance();
        files.reset();
        files.setResourceRoot(bench::packedResources().string());
        files.setWritablePath(save_.string());
        LevelDataManager::setLevel(2);
        setIntSetting("furnitureIndex_0", 24);
        setBoolSetting("complete_pet_0", true);
        setBoolSetting("unlock_pet_1", true);
        setIntSetting("maxPetIndex", 1);
        // With this index 14 of the 29 pieces count as placed, which gives the half-furnished
        // villa.
        setIntSetting("furnitureIndex_1", 14);
        auto* view = engine::GLView::create("fernhollow");
        view->setFrameSize({1280, 720});
        engine::Director::instance().setOpenGLView(view);
        // The view is already set at this point, and gameApp() is not used until this call has
        // been made.
        nativeInit(nullptr);
        if (!gameApp()->boot())
            return false;
        bench::frame();
        // Booting alone is not enough: the home scene must exist after one frame and have built
        // its villa.
        return SceneHome::instance && SceneHome::instance->villa();
    }

  private:
    fs::path save_;
    platform::RecordingJavaHost java_;
};
}  // namespace

static void BM_HomeSceneBuildWithVillaOne(benchmark::State& state) {
    // The destructor does the whole clean-up, so the early return and the break below need none of
    // their own.
    VillaGame game;
    if (!game.boot()) {
        state.SkipWithError("no home scene with the villa");
        return;
    }
    for (auto _ : state) {
        // The reference keeps the scene alive through the checks and lets the loop decide when it
        // goes. This scene is built beside the one that is already running and is never shown.
        engine::RefPtr<SceneHome> home(SceneHome::create());
        if (!home || !home->villa()) {
            state.SkipWithError("the home scene built no villa");
            break;
        }
        benchmark::DoNotOptimize(home.get());
        // Letting go of the scene and running the frame that follows are left out of the time, so
        // only the build and its check are measured. Dropping it each round also keeps scenes from
        // piling up.
        state.PauseTiming();
        home.reset();
        bench::frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HomeSceneBuildWithVillaOne)->Unit(benchmark::kMillisecond);
