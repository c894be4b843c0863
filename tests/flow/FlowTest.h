#pragma once

#include <string>

#include "support/GameTest.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine
class LayerGameTable;
class LayerLevelWin;
class SceneHome;
class SceneLevel;

// The whole game booted as on a device, on the shipped layouts (a missing layout or child fails the
// test), with levels the test writes searched before the packed ones, played by touch.
class FlowTest : public GameTest {
  protected:
    void SetUp() override;

    // One card of the rank on desk 0 and `stock` cards in the stock: a level won with one play.
    static std::string oneCardLevel(int stock = 10, int rank = 4);
    void writeLevel(int level, const std::string& document);

    // Whether boot keeps the home scene's automatic popups.
    bool withAutoPopups = false;
    // Start-up with the player at the level; steps until the first scene runs.
    void boot(int level = 1);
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

    engine::Scene* running() const;
    SceneHome* home() const;
    SceneLevel* level() const;
    LayerGameTable* table() const;
    // Steps until a level scene runs and lets the player play.
    bool waitForPlay();

    // Taps the widget at the path below root; fails the test when it cannot be tapped.
    void tap(engine::Node* root, const std::string& path);
    // A level guide that is up takes the player's tap first: on the card it points at, else on its
    // tap area.
    void answerLevelGuide();
    // Plays the level by touch until it is won: a card that fits, else the stock.
    void winLevel();
    LayerLevelWin* winDialog() const;
    // Steps until the won dialog shows, answering the piggy-bank offer that may come first.
    LayerLevelWin* waitForWinDialog();
    // Deals from the stock by touch until a second card has been dealt (the level counts as played).
    void dealTwice();
    // Opens the level's quit questions through the HUD's quit button.
    void tapQuitButton();
    engine::Node* hudChild(const std::string& name) const;
};
