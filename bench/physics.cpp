// One fixed physics step of 300 balls on an edge chain of 2,000 segments, after they have landed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "PhysicsGeometry.h"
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

// The solver the engine had before its world moved onto the physics library, cut down to what
// this scene uses (no listeners), to compare the two in one run.
class OldSolver {
  public:
    OldSolver() {
        const std::vector<Vec2> points = terrain();
        Body ground;
        ground.dynamic = false;
        for (size_t i = 0; i + 1 < points.size(); ++i)
            ground.shapes.push_back({{points[i], points[i + 1]}, 0.5f});
        bodies_.push_back(ground);
        for (int i = 0; i < kBalls; ++i) {
            Body ball;
            ball.shapes.push_back({{Vec2()}, kBallRadius});
            ball.mass = 3.14159f * kBallRadius * kBallRadius * 0.1f;
            ball.position = ballStart(i);
            bodies_.push_back(ball);
        }
        placed_.resize(bodies_.size());
    }

    void step(float dt) {
        for (Body& body : bodies_) {
            if (!body.dynamic)
                continue;
            body.velocity += kGravity * dt;
            body.position += body.velocity * dt;
        }
        for (size_t i = 0; i < bodies_.size(); ++i)
            place(i);
        for (auto& entry : contacts_)
            entry.second = false;
        for (size_t i = 0; i < bodies_.size(); ++i)
            for (size_t j = i + 1; j < bodies_.size(); ++j)
                collidePair(i, j);
        std::erase_if(contacts_, [](const auto& entry) { return !entry.second; });
    }

  private:
    struct Body {
        std::vector<PhysicsShape> shapes;
        PhysicsMaterial material;
        bool dynamic = true;
        float mass = 1;
        Vec2 position, velocity;
    };

    void place(size_t index) {
        const Body& body = bodies_[index];
        placed_[index].clear();
        for (const PhysicsShape& shape : body.shapes)
            placed_[index].push_back(physics::place(shape, body.position, 0, 0.5f));
    }

    void collidePair(size_t i, size_t j) {
        Body& a = bodies_[i];
        Body& b = bodies_[j];
        if (!a.dynamic && !b.dynamic)
            return;
        for (size_t sa = 0; sa < a.shapes.size(); ++sa) {
            for (size_t sb = 0; sb < b.shapes.size(); ++sb) {
                const physics::PlacedShape& pa = placed_[i][sa];
                const physics::PlacedShape& pb = placed_[j][sb];
                if (!physics::boundsOverlap(pa, pb))
                    continue;
                const std::optional<physics::Manifold> m = physics::collide(pa, pb, 0.5f);
                if (!m)
                    continue;
                contacts_[{i, j, sa, sb}] = true;
                resolve(a, b, *m);
                place(i);
                place(j);
            }
        }
    }

    static void resolve(Body& a, Body& b, const physics::Manifold& m) {
        const float inverseA = a.dynamic ? 1 / a.mass : 0;
        const float inverseB = b.dynamic ? 1 / b.mass : 0;
        const float inverseSum = inverseA + inverseB;
        const Vec2 n = m.normal;
        const float depth = std::max(m.depth, 0.0f);
        a.position -= n * (depth * inverseA / inverseSum);
        b.position += n * (depth * inverseB / inverseSum);
        const Vec2 relative = (b.dynamic ? b.velocity : Vec2()) - (a.dynamic ? a.velocity : Vec2());
        const float approach = relative.dot(n);
        if (approach >= 0)
            return;
        const float restitution = a.material.restitution * b.material.restitution;
        const float normalImpulse = -(1 + restitution) * approach / inverseSum;
        Vec2 impulse = n * normalImpulse;
        const Vec2 slide = relative - n * approach;
        const float slideSpeed = slide.length();
        if (slideSpeed > 1e-6f) {
            const float friction = a.material.friction * b.material.friction;
            impulse -= slide / slideSpeed * std::min(slideSpeed / inverseSum, friction * normalImpulse);
        }
        a.velocity -= impulse * inverseA;
        b.velocity += impulse * inverseB;
    }

    std::vector<Body> bodies_;
    std::vector<std::vector<physics::PlacedShape>> placed_;
    std::map<std::tuple<size_t, size_t, size_t, size_t>, bool> contacts_;
};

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

static void BM_OldSolverStep(benchmark::State& state) {
    OldSolver solver;
    for (int i = 0; i < kSettleSeconds / PhysicsWorld::kStep; ++i)
        solver.step(PhysicsWorld::kStep);
    for (auto _ : state)
        solver.step(PhysicsWorld::kStep);
}
BENCHMARK(BM_OldSolverStep);
