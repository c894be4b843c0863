#pragma once

#include <string>

#include "support/GameTest.h"

namespace engine {
class Node;
}
class GameVillaView;
class SceneHome;

// The game started on the home scene, with the villa keys the test saved beforehand, played by touch.
class VillaTest : public GameTest {
  protected:
    void TearDown() override;

    // Whether boot keeps the home scene's automatic popups.
    bool withAutoPopups = false;
    // Whether the Java side reports the wide screen at start-up.
    bool wide = false;
    // Start-up at level 2, which opens the home scene; steps until it takes touches.
    void boot();
    // A relaunch of the app on the saved settings, then boot.
    void relaunchHome();

    SceneHome* home() const;
    GameVillaView* view() const;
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
    // Taps the widget at the path below root and steps a frame; false when it could not be tapped.
    bool tap(engine::Node* root, const std::string& path);
    bool tapMarker();
    // The string of the text at the path below root; empty when there is none.
    static std::string textAt(engine::Node* root, const std::string& path);
    bool tapBuy();

    // The saved villa keys a test starts from.
    static void setStars(int stars);
    static int stars();
    static void setPlaced(int villa, int placed);
    static int placed(int villa);
    // Villas before `newest` complete and their gifts collected, `newest` unlocked with nothing placed
    // and the later ones locked, as the game leaves them.
    static void reachVilla(int newest);
};
