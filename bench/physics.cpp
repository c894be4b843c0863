// One fixed physics step of 300 balls on an edge chain of 2,000 segments, after they have landed:
// through the engine, and the same scene written directly against the physics library, the floor
// the engine's step is measured against. The first few balls roll off the chain's open end and
// fall for good, as bodies that leave a game's ground do.
#include <benchmark/benchmark.h>
#include <chipmunk/chipmunk.h>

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

static void BM_LibraryStep(benchmark::State& state) {
    cpSpace* space = cpSpaceNew();
    cpSpaceSetGravity(space, cpv(kGravity.x, kGravity.y));
    cpBody* ground = cpSpaceGetStaticBody(space);
    std::vector<cpShape*> shapes;
    std::vector<cpBody*> balls;
    const std::vector<Vec2> points = terrain();
    for (size_t i = 0; i + 1 < points.size(); ++i)
        shapes.push_back(cpSpaceAddShape(space, cpSegmentShapeNew(ground, cpv(points[i].x, points[i].y),
                                                                  cpv(points[i + 1].x, points[i + 1].y), 0)));
    for (int i = 0; i < kBalls; ++i) {
        cpBody* ball = cpSpaceAddBody(space, cpBodyNew(1, cpMomentForCircle(1, 0, kBallRadius, cpvzero)));
        cpBodySetPosition(ball, cpv(ballStart(i).x, ballStart(i).y));
        shapes.push_back(cpSpaceAddShape(space, cpCircleShapeNew(ball, kBallRadius, cpvzero)));
        balls.push_back(ball);
    }
    for (int step = 0; step < kSettleSeconds / PhysicsWorld::kStep; ++step)
        cpSpaceStep(space, PhysicsWorld::kStep);
    for (auto _ : state)
        cpSpaceStep(space, PhysicsWorld::kStep);
    benchmark::DoNotOptimize(space);
    cpSpaceFree(space);
    for (cpShape* shape : shapes)
        cpShapeFree(shape);
    for (cpBody* ball : balls)
        cpBodyFree(ball);
}
BENCHMARK(BM_LibraryStep);
