#pragma once

#include "ArcadeTest.h"
#include "app/Settings.h"
#include "arcade/run/LayerRunGame.h"
#include "arcade/run/LayerRunLevel.h"
#include "arcade/run/NodeMonkey.h"
#include "arcade/run/RunReviveState.h"
#include "arcade/run/SceneRun.h"
#include "engine/Physics.h"

// A run scene of the stage's run level put on screen as the entry screen's play does, frames
// stepped at 1/60 s and touches through the real dispatcher.
class RunGameTest : public ArcadeTest {
  protected:
    SceneRun* run = nullptr;

    void TearDown() override {
        SceneRun::reviveState() = RunReviveState();
        ArcadeTest::TearDown();
    }
    SceneRun* startRun(int stage) {
        setIntSetting("monkey_level", stage);
        run = SceneRun::createScene();
        EXPECT_NE(run, nullptr);
        if (run)
            engine::Director::instance().replaceScene(run);
        stepFrames(1);
        return run;
    }
    LayerRunGame* game() const { return run->game(); }
    NodeMonkey* monkey() const { return run->game()->monkey(); }
    MonkeyState state() const { return monkey()->state(); }
    float holderY() const { return game()->monkeyHolder()->getPositionY(); }
    float velocityY() const { return monkey()->body()->getVelocity().y; }
    // Steps frames until the test holds, at most `seconds`; whether it held.
    template <typename Test>
    bool stepUntil(Test test, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (test())
                return true;
            stepFrames(1);
        }
        return test();
    }
};
