#pragma once

#include "HostOptions.h"
#include "Report.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine
class SceneHome;
class SceneLevel;

// A player for the host's --autoplay: after each frame it looks at the running scene and, when the
// game waits for the player, taps through the real touch path as a finger would. It starts levels
// through the level-start popup, plays a card that fits the open card, deals from the stock, buys
// extra cards or quits when out of moves, and answers the level dialogs. It also reports how every
// level ends ("level-won N STARS", "level-lost N"), with or without --autoplay.
class Autoplay {
  public:
    Autoplay(const HostOptions& options, Report& report);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // False once the levels asked for with --levels have finished.
    bool afterFrame(float dt);
    int finishedLevels() const { return finished_; }

  private:
    // One move on the screen as it is now; false when there was nothing to do.
    bool act();
    bool actOnHome(SceneHome& home);
    bool actOnLevel(SceneLevel& level);
    // The dialogs a level or the home scene may show over everything else.
    bool answerDialogs(engine::Node* scene);
    bool answerOtherPopup(SceneHome& home);
    bool play(SceneLevel& level);
    bool tap(engine::Node* root, const char* path);

    bool enabled_;
    int levels_;
    Report& report_;
    int finished_ = 0;
    float wait_ = 0;
    const engine::Node* videoAskedBy_ = nullptr;
    const engine::Scene* scene_ = nullptr;
    bool outOfCoins_ = false;
};
