// The Asia journey's main layer: its first build with the map of 376 cells and their timelines, and
// one redraw of the map and the bottom display.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "BenchStage.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/ProcessState.h"
#include "dice/asiajourney/AsiaJourneyManager.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

// A scene on the packed resources, the settings in memory, and a run halfway along the map.
engine::Scene* startRun() {
    bench::prepareDirector();
    engine::Scene* scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    bench::frame();
    ActivityScheduler::setEndTime(EActivitiesType::AsiaJourney, nowSeconds() + 86400);
    AsiaJourneyManager::reset();
    AsiaJourneyManager::setGuideStep(6);
    AsiaJourneyManager::setPosition(180);
    AsiaJourneyManager::extendExtraCoins();
    return scene;
}
}  // namespace

static void BM_AsiaJourneyMainLayerOpens(benchmark::State& state) {
    startRun();
    for (auto _ : state) {
        AsiaJourneyManager* layer = AsiaJourneyManager::create();
        if (!layer) {
            state.SkipWithError("the main layer cannot be built");
            break;
        }
        benchmark::DoNotOptimize(layer);
        state.PauseTiming();
        bench::frame();  // the layer goes with the frame's autorelease pool
        state.ResumeTiming();
    }
    engine::Director::instance().reset();
}
BENCHMARK(BM_AsiaJourneyMainLayerOpens)->Unit(benchmark::kMillisecond);

static void BM_AsiaJourneyRefresh(benchmark::State& state) {
    engine::Scene* scene = startRun();
    AsiaJourneyManager* layer = AsiaJourneyManager::create();
    if (!layer) {
        state.SkipWithError("the main layer cannot be built");
        return;
    }
    scene->addChild(layer);
    for (auto _ : state)
        layer->refresh();
    engine::Director::instance().reset();
}
BENCHMARK(BM_AsiaJourneyRefresh)->Unit(benchmark::kMicrosecond);
