#pragma once

#include <string>

#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "dice/dreamdash/DreamDashRules.h"
#include "dice/dreamdash/LayerDreamDash.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "support/GameTest.h"
#include "support/Touch.h"

class SceneHome;
namespace engine::ui {
class Text;
}

// Dream dash while its activity runs, in a game wired as at start-up, on the shipped layouts (a
// missing layout or child fails the test): either over a plain running scene (startScene) or from the
// home scene (bootHome).
class DreamDashTest : public GameTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    static void runEvent(int left = 100000) {
        ActivityScheduler::setEndTime(EActivitiesType::DreamDash, nowSeconds() + left);
    }
    // A dealt board whose first slots lie on the given cells with the given kinds, the others on cell 1.
    static void dealBoard(std::vector<DashSlot> slots, int board = 0);
    // Draws for a roll of two dice (faces 1..6) and its step coins (11..19), then anything after.
    static void scriptRoll(int first, int second, std::vector<int> coins, std::vector<int> after = {});

    // The dice board made and added to the plain scene, settled.
    LayerDreamDash* openBoard();
    // The first child of the scene (or of the node) of that type.
    template <typename T>
    static T* childOf(engine::Node* parent) {
        if (!parent)
            return nullptr;
        for (engine::Node* child : parent->getChildren())
            if (auto* found = dynamic_cast<T*>(child))
                return found;
        return nullptr;
    }
    // Steps whole frames until the condition holds or the time is up; whether it held.
    template <typename Condition>
    bool stepUntil(Condition condition, double seconds = 10) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (condition())
                return true;
            stepFrames(1);
        }
        return condition();
    }
    static std::string textAt(engine::Node* root, const std::string& path);
    static bool shownAt(engine::Node* root, const std::string& path);
    void tap(engine::Node* root, const std::string& path) { ASSERT_TRUE(tapWidget(root, path)) << path; }
    // Taps roll and steps until the roll has been shown to its end.
    void rollAndWait(LayerDreamDash* board);

    // Start-up at the level as on a device, without the home scene's automatic popups; steps until
    // the home scene runs.
    SceneHome* bootHome(int level = 30);
    SceneHome* home() const;
    // The subsystems wired and a plain scene running.
    void startScene();
    // A relaunch, then the plain scene again with the event running.
    void relaunchOnScene();

    engine::RefPtr<engine::Scene> scene;
};
