// The panda maze screen's first build: its three pages, and the board of a run on each layout with
// its fog and fade tiles, walls, items, exit and panda.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/ProcessState.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "panda/maze/LayerPandaMaze.h"
#include "panda/maze/PandaMazeState.h"

namespace {
namespace fs = std::filesystem;

// The packed resources of this build: $FERN_RESOURCES, else the resource folder beside bench/.
fs::path packedResources() {
    if (const char* env = std::getenv("FERN_RESOURCES"))
        return env;
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources";
}

void frame() {
    engine::Clock::advance(1.0 / 60);
    engine::Director::instance().mainLoop(1.0f / 60);
}

// A scene on the packed resources, the settings in memory, and a run of the maze on the layout.
void startRunOn(int layout) {
    engine::Log::setQuiet(true);
    engine::Clock::setFixed(2026, 1, 2, 12, 0, 0);
    ProcessState::resetAll();
    engine::FileUtils::instance().setResourceRoot(packedResources().string());
    auto* view = engine::GLView::create("fernhollow");
    view->setFrameSize({1280, 720});
    engine::Director::instance().setOpenGLView(view);
    engine::Director::instance().runWithScene(engine::Scene::create());
    frame();
    ActivityScheduler::setEndTime(EActivitiesType::PandaMaze, nowSeconds() + 86400);
    PandaMazeState::reset();
    PandaMazeState::setGuideStep(10);
    for (int l = 1; l < layout; ++l)
        PandaMazeState::startNewRun();
    PandaMazeState::setRunStarted(1);
}
}  // namespace

static void BM_MazeScreenFirstBoardBuild(benchmark::State& state) {
    startRunOn(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        LayerPandaMaze* maze = LayerPandaMaze::create();
        if (!maze) {
            state.SkipWithError("the maze screen cannot be built");
            break;
        }
        benchmark::DoNotOptimize(maze);
        state.PauseTiming();
        frame();  // the screen goes with the frame's autorelease pool
        state.ResumeTiming();
    }
    engine::Director::instance().reset();
}
BENCHMARK(BM_MazeScreenFirstBoardBuild)
    ->DenseRange(1, PandaMazeState::kLayouts)
    ->Unit(benchmark::kMicrosecond);
