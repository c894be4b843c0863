// One fixed physics step of 300 balls on an edge chain of 2,000 segments, after they have landed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/Director.h"
#include "engine/Physics.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

constexpr int kBalls = 300;
constexpr int kSegments = 2000;
constexpr float kBallRadius = 10;
constexpr Vec2 kGravity{0, -1000};
constexpr float kSettleSeconds = 2;

// Rolling ground, 8 units a segment.
std::vector<Vec2> terrain() {
    std::vector<Vec2> points;
    for (int i = 0; i <= kSegments; ++i)
        points.emplace_back(i * 8.0f, 30 * std::sin(i * 0.05f));
    return points;
}

Vec2 ballStart(int i) {
    return {20 + i * 50.0f, 80};
}

}  // namespace

static void BM_PhysicsStep(benchmark::State& state) {
    auto& director = Director::instance();
    director.setOpenGLView(GLView::create("bench"));
    Scene* scene = Scene::createWithPhysics();
    director.runWithScene(scene);
    PhysicsWorld& world = *scene->getPhysicsWorld();
    world.setGravity(kGravity);
    Node* ground = Node::create();
    ground->setPhysicsBody(PhysicsBody::createEdgeChain(terrain()));
    scene->addChild(ground);
    for (int i = 0; i < kBalls; ++i) {
        Node* ball = Node::create();
        ball->setPosition(ballStart(i));
        ball->setPhysicsBody(PhysicsBody::createCircle(kBallRadius));
        scene->addChild(ball);
    }
    for (int frame = 0; frame < kSettleSeconds * 60; ++frame)
        director.mainLoop(1.0f / 60);
    for (auto _ : state)
        world.step(PhysicsWorld::kStep);
    benchmark::DoNotOptimize(world.getContactCount());
    director.reset();
}
BENCHMARK(BM_PhysicsStep);
