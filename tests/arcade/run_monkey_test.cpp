// The monkey's gestures and timed powers on a running run.
#include <vector>

#include "RunGameTest.h"
#include "arcade/run/RunContactRule.h"

using engine::Vec2;

namespace {

constexpr Vec2 kScreenMiddle{640, 360};

// Every test begins on a fresh run already one second old, so the state checks refer to a monkey
// in play.
class RunMonkey : public RunGameTest {
  protected:
    void SetUp() override {
        RunGameTest::SetUp();
        startRun(1);
        step(1);
    }
};

TEST_F(RunMonkey, TapsJumpOnlyFromTheGroundButLiftARide) {
    // Captureless lambdas convert to plain function pointers, so each row can put the monkey in
    // its own state before the tap.
    struct Case {
        void (*enter)(NodeMonkey&);
        float vyAfterTap;
    };
    const std::vector<Case> cases = {
        {[](NodeMonkey& m) { m.jump(); }, 0},
        {[](NodeMonkey& m) { m.fallThrough(); }, 0},
        {[](NodeMonkey& m) {
             m.jump();
             m.dive();
         },
         0},
        {[](NodeMonkey& m) { m.startBirdRide(); }, NodeMonkey::kRideLift},
    };
    for (const Case& c : cases) {
        startRun(1);
        step(1);
        c.enter(*monkey());
        const MonkeyState before = state();
        // With the speed zeroed, whatever speed is read afterwards came from the tap: 0 means it
        // was ignored, kRideLift that it lifted the ride.
        monkey()->body()->setVelocity({0, 0});
        tapAt(kScreenMiddle);
        EXPECT_EQ(state(), before);
        EXPECT_FLOAT_EQ(velocityY(), c.vyAfterTap) << static_cast<int>(before);
    }
}

TEST_F(RunMonkey, ShieldsAddUpAndOneHitTakesTheWholeShield) {
    monkey()->addShield();
    monkey()->addShield();
    // Two shields give 20, so the second adds its time to what is left instead of restarting it.
    EXPECT_FLOAT_EQ(monkey()->shieldTime(), 20);
    EXPECT_TRUE(monkey()->shieldNode()->isVisible());
    // A false return means the shield took the hit: the remaining time drops from 20 to 0 at once,
    // and the next hit kills.
    EXPECT_FALSE(monkey()->killByEnemy());
    EXPECT_FLOAT_EQ(monkey()->shieldTime(), 0);
    EXPECT_FALSE(monkey()->shieldNode()->isVisible());
    EXPECT_EQ(state(), MonkeyState::Running);
    EXPECT_TRUE(monkey()->killByObstacle());
    EXPECT_EQ(state(), MonkeyState::Dead);
    EXPECT_FALSE(monkey()->killByEnemy());  // dead already
}

TEST_F(RunMonkey, ARideEndsWithALiftAfterTenSecondsEvenAfterALanding) {
    LayerRunLevel::stopMove();  // the monkey stays on the first floor meanwhile
    monkey()->startBirdRide();
    EXPECT_EQ(state(), MonkeyState::Riding);
    monkey()->land(kLandOnObject);
    EXPECT_EQ(state(), MonkeyState::Riding);
    monkey()->land(kLandOnGround);
    EXPECT_EQ(state(), MonkeyState::Running);
    // Landing on the ground changes the state but leaves the ride timer running. The limit of 11
    // leaves a margin over the ten seconds.
    ASSERT_TRUE(stepUntil([this] { return monkey()->rideTime() <= 0; }, 11));
    EXPECT_EQ(state(), MonkeyState::Jumping);
    // One frame of gravity may already have worked on the lift, so that share and a tolerance of 1
    // are allowed.
    EXPECT_GT(velocityY(), NodeMonkey::kRideLift + kRunGravity.y / 60 - 1);
}

TEST_F(RunMonkey, RevivePointsLieHalfASecondOfTrackAhead) {
    for (bool slow : {false, true}) {
        startRun(1);
        if (slow)
            LayerRunLevel::slowDown();
        ASSERT_TRUE(stepUntil([] { return SceneRun::reviveState().size() == 2; }, 1));
        const float trackX = game()->levelTrack()->levelNode()->getPositionX();
        // The track moves left, so a point ahead has a smaller offset: 251 in half a second is
        // about 502 a second, or 8.4 a frame, hence the tolerance of 9.
        EXPECT_NEAR(SceneRun::reviveState().latestOffset(), trackX + (slow ? -83 : -251), 9) << slow;
    }
}

TEST_F(RunMonkey, AMagnetAttractsBananasForTenSecondsAndAgainAfterIt) {
    LayerRunLevel::stopMove();
    monkey()->addMagnet();
    step(0.1);
    engine::PhysicsBody* field = monkey()->magnetNode()->getPhysicsBody();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isEnabled());
    EXPECT_EQ(field->getCategoryBitmask(), 128);
    ASSERT_TRUE(stepUntil([this] { return monkey()->magnetTime() <= 0; }, 11));
    EXPECT_FALSE(field->isEnabled());
    monkey()->addMagnet();
    step(0.1);
    // The second magnet switches the same body on again instead of building another.
    EXPECT_EQ(monkey()->magnetNode()->getPhysicsBody(), field);
    EXPECT_TRUE(field->isEnabled());
}

}  // namespace
