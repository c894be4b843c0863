#pragma once

#include <string>

#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/LocalText.h"
#include "arcade/jackpot/JackpotRegistration.h"
#include "arcade/jackpot/SceneJackpotDrop.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "support/GameTest.h"
#include "support/Touch.h"

// The jackpot drop while its activity runs, wired as the game wires it, over strict layouts.
class JackpotTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::LayoutLoader::instance().setStrict(true);
        loadLocalTexts();
        registerJackpotDrop();
        runEvent();
    }
    void TearDown() override {
        engine::LayoutLoader::instance().setStrict(false);
        GameTest::TearDown();
    }

    static void runEvent(int secondsLeft = 3600) {
        ActivityScheduler::setEndTime(EActivitiesType::JackpotDrop, nowSeconds() + secondsLeft);
    }
    // Runs the board's scene; false when it cannot be made.
    bool openBoard() {
        engine::Scene* scene = SceneJackpotDrop::createScene();
        if (!scene)
            return false;
        engine::Director::instance().runWithScene(scene);
        stepFrames(1);
        return board() != nullptr;
    }
    SceneJackpotDrop* board() const {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        if (!scene)
            return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* found = dynamic_cast<SceneJackpotDrop*>(child))
                return found;
        return nullptr;
    }
    // Taps a button of the board's layout by path.
    bool tapBoard(const std::string& path) {
        const bool tapped = tapWidget(board()->root(), path);
        stepFrames(1);
        return tapped;
    }
    engine::PhysicsBody* ballBody() const { return board()->ball()->getPhysicsBody(); }
    // Steps until the drop under way has ended; whether it did within the time.
    bool waitForDropEnd(double seconds = 30) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (!board()->isPlaying())
                return true;
            stepFrames(1);
        }
        return !board()->isPlaying();
    }
};
