// The merge screen: opening it over a full board (layout, 63 item nodes, widgets, the load and the
// first save), one drop on the board with its save and the rebuild of the hint pairs, and opening
// the island map (its pieces read from the five stage groups, and the first refresh).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchStage.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "merge/build/LayerMergeBuildV2.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/screen/LayerMergeMain.h"
#include "play/LevelDataManager.h"

namespace {

// Every usable cell holds an item, in pairs that can merge, with a few producers among them.
std::string fullPlate() {
    std::string plate;
    for (int e = 0; e < LayerMergeBoard::kCells; ++e) {
        const int x = e % LayerMergeBoard::kColumns;
        const int y = e / LayerMergeBoard::kColumns;
        const bool usable = LayerMergeBoard::isUsableCell(x, y);
        const int type = !usable ? 0 : e % 10 == 0 ? 17 : 1 + (e / 2) % 8;
        const int level = !usable ? 0 : type == 17 ? 1 : 1 + (e / 4) % 4;
        plate += std::to_string(type) + "*" + std::to_string(level) + "*";
    }
    return plate;
}

engine::Scene* startSeason() {
    bench::prepareDirector();
    engine::Scene* scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    bench::frame();
    LevelDataManager::setLevel(LayerMergeMain::kLowestLevel);
    LayerMergeMain::secondsLeft();
    MergeConfigManager::set(EMergeConfig::SeasonCounter, 0);
    setIntSetting("merge_guide", 3);
    setStringSetting(LayerMergeBoard::plateKey(), fullPlate());
    return scene;
}
}  // namespace

static void BM_MergeScreenOpens(benchmark::State& state) {
    startSeason();
    for (auto _ : state) {
        LayerMergeMain* main = LayerMergeMain::create();
        if (!main || !main->board()) {
            state.SkipWithError("the merge screen cannot be built");
            break;
        }
        benchmark::DoNotOptimize(main);
        state.PauseTiming();
        bench::frame();
        state.ResumeTiming();
    }
    engine::Director::instance().reset();
}
BENCHMARK(BM_MergeScreenOpens)->Unit(benchmark::kMillisecond);

static void BM_MergeDropSwapsAndSaves(benchmark::State& state) {
    engine::Scene* scene = startSeason();
    LayerMergeMain* main = LayerMergeMain::create();
    if (!main || !main->board()) {
        state.SkipWithError("the merge screen cannot be built");
        return;
    }
    scene->addChild(main, 0, LayerMergeMain::kChildName);
    LayerMergeBoard* board = main->board();
    const engine::Vec2 to = board->convertToWorldSpace(LayerMergeBoard::cellPosition(3, 3));
    for (auto _ : state)
        board->onDrop(2, 3, to);
    engine::Director::instance().reset();
}
BENCHMARK(BM_MergeDropSwapsAndSaves)->Unit(benchmark::kMicrosecond);

static void BM_MergeBuildMapOpens(benchmark::State& state) {
    engine::Scene* scene = startSeason();
    MergeConfigManager::set(EMergeConfig::SeasonCounter, 1);
    for (auto _ : state) {
        LayerMergeBuildV2* map = LayerMergeBuildV2::create();
        if (!map) {
            state.SkipWithError("the island map cannot be built");
            break;
        }
        benchmark::DoNotOptimize(map);
        state.PauseTiming();
        scene->addChild(map);
        map->removeFromParent();
        bench::frame();
        state.ResumeTiming();
    }
    engine::Director::instance().reset();
}
BENCHMARK(BM_MergeBuildMapOpens)->Unit(benchmark::kMillisecond);
