// The panda maze screen's first build: its three pages, and the board of a run on each layout with
// its fog and fade tiles, walls, items, exit and panda.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "BenchStage.h"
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

// A scene on the packed resources, the settings in memory, and a run of the maze on the layout.
void startRunOn(int layout) {
    bench::prepareDirector();
    engine::Director::instance().runWithScene(engine::Scene::create());
    bench::frame();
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
        bench::frame();  // the screen goes with the frame's autorelease pool
        state.ResumeTiming();
    }
    engine::Director::instance().reset();
}
BENCHMARK(BM_MazeScreenFirstBoardBuild)
    ->DenseRange(1, PandaMazeState::kLayouts)
    ->Unit(benchmark::kMicrosecond);
