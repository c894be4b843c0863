#pragma once

#include <string>

#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Scene.h"
#include "support/GameTest.h"
#include "support/Touch.h"

namespace engine::ui {
class Text;
}

// A running scene with the arcade games wired, on the shipped layouts (a missing child fails).
class ArcadeTest : public GameTest {
  protected:
    engine::Scene* scene = nullptr;

    void SetUp() override;
    void TearDown() override {
        engine::LayoutLoader::instance().setStrict(false);
        GameTest::TearDown();
    }
    // Makes the activity run with `left` seconds to go.
    static void runActivity(EActivitiesType type, int left) {
        ActivityScheduler::setEndTime(type, nowSeconds() + left);
    }
    // Moves the clock on until nowSeconds() mod `m` is `r`.
    static void clockAt(int m, int r) {
        while (nowSeconds() % m != r)
            engine::Clock::advance(1);
    }
    // The text of the label at the path below root; "" when missing.
    static std::string textAt(engine::Node* root, const std::string& path);
    // Taps the widget at the path below root; fails the test when it takes no tap.
    static void tap(engine::Node* root, const std::string& path) {
        ASSERT_TRUE(tapWidget(root, path)) << path;
    }
    // The wiring and an empty running scene, as after start-up.
    void runScene();
    void relaunchOnScene();
};
