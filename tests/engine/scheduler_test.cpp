/*
 * Checks when node callbacks fire, by scheduling lambdas that count or record and then advancing
 * frames through the director. The fixture puts one node into a running scene, because the
 * callbacks of a node outside it stay paused. The expected counts rest on sixty frames to a
 * second.
 */
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "support/GameTest.h"

using namespace engine;

namespace {
class SchedulerTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        scene = Scene::create();
        Director::instance().runWithScene(scene);
        node = Node::create();
        scene->addChild(node);
    }
    Scene* scene = nullptr;
    Node* node = nullptr;
};
}  // namespace

TEST_F(SchedulerTest, IntervalShorterThanFrameFiresSeveralTimesWithItsStep) {
    std::vector<float> steps;
    node->schedule([&](float dt) { steps.push_back(dt); }, 0.005f, "fast");
    // One frame of 0.02 s holds four intervals of 0.005 s, and each call gets the interval as its
    // dt, not the frame's length.
    Director::instance().mainLoop(0.02f);
    ASSERT_EQ(steps.size(), 4u);
    for (float s : steps)
        EXPECT_FLOAT_EQ(s, 0.005f);
}

TEST_F(SchedulerTest, OneSecondIntervalFiresOnTheSixtiethFrame) {
    int calls = 0;
    node->schedule([&](float) { ++calls; }, 1.0f, "second");
    stepFrames(59);
    EXPECT_EQ(calls, 0);
    stepFrames(1);
    EXPECT_EQ(calls, 1);
    step(3.0);
    EXPECT_EQ(calls, 4);
}

TEST_F(SchedulerTest, RepeatCountAndDelayBoundTheCalls) {
    // A count-up of 120 steps at 1/60 s, and three calls half a second apart after a second.
    std::vector<double> countUp, delayed;
    double now = 0;
    // The repeat count leaves out the first call, so 119 gives 120 calls. Without a delay the
    // first comes one interval in, and the last at 120/60 = 2 s.
    node->schedule([&](float) { countUp.push_back(now); }, 1.0f / 60, 119, 0, "count_up");
    // The delay stands in for the first interval: three calls, at 1.0, 1.5 and 2.0 s.
    node->schedule([&](float) { delayed.push_back(now); }, 0.5f, 2, 1.0f, "delayed");
    for (int frame = 1; frame <= 240; ++frame) {
        now = frame / 60.0;
        stepFrames(1);
    }
    ASSERT_EQ(countUp.size(), 120u);
    EXPECT_NEAR(countUp.back(), 2.0, 1e-9);
    ASSERT_EQ(delayed.size(), 3u);
    EXPECT_NEAR(delayed[0], 1.0, 1e-9);
    EXPECT_NEAR(delayed[2], 2.0, 1e-9);
    EXPECT_FALSE(node->isScheduled("count_up"));
}

TEST_F(SchedulerTest, OnceAfterDelayUpdateAndUnschedule) {
    int once = 0, updates = 0;
    node->scheduleOnce([&](float) { ++once; }, 0.5f, "once");
    struct Counter : Node {
        int* n = nullptr;
        void update(float) override { ++*n; }
    };
    auto* counter = createRef<Counter>();
    counter->n = &updates;
    scene->addChild(counter);
    counter->scheduleUpdate();
    step(1.0);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(updates, 60);
    EXPECT_FALSE(node->isScheduled("once"));
    counter->unscheduleUpdate();
    step(1.0);
    EXPECT_EQ(updates, 60);
}

TEST_F(SchedulerTest, CallbackThatUnschedulesOrRemovesItsNode) {
    int calls = 0;
    node->schedule(
        [&](float) {
            ++calls;
            // Leaving the scene from inside the callback must end the schedule; the second stepped
            // below has room for about ten calls.
            node->removeFromParent();
        },
        0.1f, "self");
    step(1.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, UnschedulingAllDropsACallbackThatHoldsTheLastReferenceToAScheduledNode) {
    RefPtr<Node> held(Node::create());
    held->schedule([](float) {}, 1.0f, "own");
    // The lambda's copy of held becomes the last reference, so dropping this callback frees a node
    // with a schedule of its own while the scheduler is still clearing.
    node->schedule([held](float) {}, 5.0f, "holder");
    held = nullptr;
    stepFrames(1);  // the autorelease pool lets go of it
    Scheduler::instance().unscheduleAll();
    step(0.1);
    EXPECT_FALSE(node->isScheduled("holder"));
}

TEST_F(SchedulerTest, PausedWhileNotRunningAndTimeScaleApplies) {
    auto* loose = Node::create();
    // No parent owns the node during the first step, so this reference keeps it alive until
    // addChild.
    loose->retain();
    int calls = 0;
    loose->schedule([&](float) { ++calls; }, 0.1f, "k");
    step(1.0);
    EXPECT_EQ(calls, 0);
    scene->addChild(loose);
    loose->release();
    Scheduler::instance().setTimeScale(2.0f);
    // Half a second at double speed is one scheduled second, hence ten calls. Time spent outside
    // the scene is not made up, or there would be more.
    step(0.5);
    EXPECT_EQ(calls, 10);
}
