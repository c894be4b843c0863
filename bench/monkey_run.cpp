// One 1/60 s frame of the run's physics world on the densest played level, the monkey running on its
// first floor and every object of the level in the world.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchStage.h"
#include "app/NameTable.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "arcade/run/LayerRunLevel.h"
#include "arcade/run/SceneRun.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/Physics.h"

namespace {

constexpr int kPlayedLevels = 13;
constexpr int kStages = 8;

// Counts the node itself too, so a leaf gives 1 and a level that was created is never 0.
size_t nodesBelow(const engine::Node* node) {
    size_t count = 1;
    for (const engine::Node* child : node->getChildren())
        count += nodesBelow(child);
    return count;
}

// The played run level with the most nodes.
int densestLevel() {
    int densest = 1;
    size_t most = 0;
    for (int r = 1; r <= kPlayedLevels; ++r) {
        // Levels 1 to 13 take their layout names from entries 5605 to 5617 of the table. A layout
        // that gives no node counts as 0 and cannot win.
        engine::Node* level = engine::LayoutLoader::instance().createNode(nameFromTable(5604 + r));
        const size_t count = level ? nodesBelow(level) : 0;
        // On a tie the lower level stays, and if no layout loads the answer is level 1.
        if (count > most) {
            most = count;
            densest = r;
        }
    }
    return densest;
}

}  // namespace

static void BM_RunPhysicsFrame(benchmark::State& state) {
    bench::prepareDirector();
    const int level = densestLevel();
    // Levels past the eighth are stored as stage 8 plus restarts: level 5 becomes 5 and 0, level
    // 11 becomes 8 and 3. Both must be set before the scene is created, and the check below
    // confirms that the level came out the same.
    setIntSetting("monkey_level", level < kStages ? level : kStages);
    setIntSetting("monkey_restart_times", level < kStages ? 0 : level - kStages);
    SceneRun* run = SceneRun::createScene();
    if (!run || LayerRunLevel::level() != level) {
        state.SkipWithError("no run scene of the densest level");
        return;
    }
    engine::Director::instance().runWithScene(run);
    // Half a second of full frames comes before the timing, with the clock and the loop advancing
    // together.
    for (int frame = 0; frame < 30; ++frame) {
        engine::Clock::advance(1.0 / 60);
        engine::Director::instance().mainLoop(1.0f / 60);
    }
    engine::PhysicsWorld& world = *run->getPhysicsWorld();
    // Only the physics world is stepped, so the rest of the main loop stays out of the time.
    for (auto _ : state)
        world.step(1.0f / 60);
    benchmark::DoNotOptimize(world.getContactCount());
    state.SetLabel("run level " + std::to_string(level));
    engine::Director::instance().reset();
}
BENCHMARK(BM_RunPhysicsFrame);
