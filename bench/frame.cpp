// One frame of a busy tree: 1,000 nodes, each with a running action sequence and a schedule.
#include <benchmark/benchmark.h>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Scene.h"

using namespace engine;

static void BM_FrameOfThousandNodes(benchmark::State& state) {
    auto& director = Director::instance();
    director.setOpenGLView(GLView::create("bench"));
    Scene* scene = Scene::create();
    director.runWithScene(scene);
    // The actions and schedules hold a reference to this counter, so it must outlive every frame
    // that runs them.
    int ticks = 0;
    for (int i = 0; i < 1000; ++i) {
        Node* node = Node::create();
        scene->addChild(node, i % 7);
        // One round lasts 0.5 + 0.25 + 0.25 = 1 second, about 60 frames, and repeating it keeps
        // the load up however many iterations are run.
        node->runAction(RepeatForever::create(
            Sequence::create({MoveBy::create(0.5f, {10, 0}), ScaleTo::create(0.25f, 1.2f),
                              FadeTo::create(0.25f, 128), CallFunc::create([&ticks] { ++ticks; })})));
        // Due about every sixth frame at 1/60 s.
        node->schedule([&ticks](float) { ++ticks; }, 0.1f, "tick");
    }
    for (auto _ : state)
        director.mainLoop(1.0f / 60);
    benchmark::DoNotOptimize(ticks);
    director.reset();
}
BENCHMARK(BM_FrameOfThousandNodes);
