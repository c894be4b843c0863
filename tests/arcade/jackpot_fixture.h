#pragma once

#include <string>

#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "arcade/jackpot/SceneJackpotDrop.h"
#include "engine/Geometry.h"
#include "support/GameTest.h"

namespace engine {
class Node;
class PhysicsBody;
}  // namespace engine
class SceneHome;

// The jackpot drop while its activity runs, in a game wired as at start-up, on the shipped layouts
// (a missing layout or child fails the test).
class JackpotTest : public GameTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    static void runEvent(int secondsLeft = 3600) {
        ActivityScheduler::setEndTime(EActivitiesType::JackpotDrop, nowSeconds() + secondsLeft);
    }
    // Runs the board's scene straight away; whether it could be made.
    bool openBoard();
    // The board of the running scene; null while none runs.
    SceneJackpotDrop* board() const;
    // Taps the widget at the path below the board's layout and steps a frame; whether it took the tap.
    bool tapBoard(const std::string& path);
    engine::PhysicsBody* ballBody() const;
    engine::Node* boardChild(const std::string& path) const;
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
    // Taps drop and steps until the ball falls (gravity on); whether it does.
    bool startDrop();
    // Puts the ball of a drop under way at a point of the layer's space.
    void placeBall(engine::Vec2 layerPoint);
    // The middle of a landing slot's rectangle in the layer's space, on the narrow layout.
    static engine::Vec2 slotMiddle(int slot);

    // Start-up at the level as on a device, without the home scene's automatic popups; steps until
    // the home scene runs.
    SceneHome* bootHome(int level = 30);
    SceneHome* home() const;
};

// What a prize can change, read at one moment.
struct PrizeGoods {
    static constexpr int kItems = 7;  // GameItem 0..6
    // Unlimited lives run down while a drop goes on.
    static constexpr int kClockSlack = 60;
    int items[kItems] = {};
    int coins = 0;
    int unlimitedLives = 0;
    int freeDrops = 0;

    static PrizeGoods now();
    // How many of the goods differ.
    int changesFrom(const PrizeGoods& before) const;
};
