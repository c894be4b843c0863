#pragma once

#include <map>
#include <set>
#include <string>

#include "HostOptions.h"
#include "Report.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine
class LayerGameTable;
class NodeCard;
class SceneHome;
class SceneLevel;

// A player for the host's --autoplay: after each frame it looks at the running scene and, when the
// game waits for the player, taps through the real touch path as a finger would. It starts levels
// through the level-start popup, plays a card that fits the open card, deals from the stock, buys
// extra cards or quits when out of moves, and answers the level dialogs and guides. Special cards that act
// when tapped (flowers, magnets, project cards, keys, mole chasers, mirrors) are tapped once each.
// It also reports how every level ends ("level-won N STARS", "level-lost N"), with or without
// --autoplay.
class Autoplay {
  public:
    Autoplay(const HostOptions& options, Report& report);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // False once the levels asked for with --levels have finished, or when the next level cannot be
    // loaded.
    bool afterFrame(float dt);
    // The random player lends it the finger for a stretch of play; --autoplay keeps it.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // Whether the last frame made a move.
    bool acted() const { return acted_; }
    bool waitingForLife() const { return waitingForLife_; }
    // Past the last level the build ships.
    bool stopped() const { return stopped_; }
    int finishedLevels() const { return won_ + lost_; }
    // While it waits for a life with nothing else to do: the seconds until the life is due, which a
    // player spends with the app in the background; 0 otherwise.
    int secondsAway() const;
    // "won W lost L stars S coins C": the levels that ended in this run and the wallet now.
    std::string summary() const;

  private:
    // One move on the screen as it is now; false when there was nothing to do.
    bool act();
    void forgetLevel();
    bool actOnHome(SceneHome& home);
    bool actOnLevel(SceneLevel& level);
    // The dialogs a level or the home scene may show over everything else.
    bool answerDialogs(engine::Node* scene);
    bool answerGuide(engine::Node* scene);
    // Answers the popup or screen the game opened by itself; with dialogsOnly, only a dialog's.
    bool answerOpened(bool dialogsOnly);
    bool play(SceneLevel& level);
    // Every open card shows its face: a new desk has finished landing.
    static bool dealt(const LayerGameTable& table);
    static NodeCard* bestCardToPlay(const LayerGameTable& table);
    // A card that acts when tapped though it fits nothing (a flower card blows, a magnet pulls, a
    // mirror copies); each is tapped once an attempt.
    NodeCard* cardToTrigger(const LayerGameTable& table);
    static bool actsWhenTapped(const LayerGameTable& table, const NodeCard& card);
    static bool flowersReady(const LayerGameTable& table);
    bool waitForLife();
    bool tap(engine::Node* root, const char* path);

    bool enabled_;
    bool acted_ = false;
    int levels_;
    Report& report_;
    int won_ = 0;
    int lost_ = 0;
    int stars_ = 0;
    bool waitingForLife_ = false;
    std::set<int> triggered_;  // card ids: a later desk's card may lie where an earlier one did
    const LayerGameTable* table_ = nullptr;
    int attempt_ = -1;
    float wait_ = 0;
    float settle_;
    const engine::Node* videoAskedBy_ = nullptr;
    const engine::Scene* scene_ = nullptr;
    bool outOfCoins_ = false;
    bool stopped_ = false;
    std::map<unsigned long long, int> tries_;  // taps on each answer button of the running scene
    float triesAge_ = 0;                       // seconds since the tries were last forgotten
    unsigned gesture_ = 0;                     // the next gesture tried on a guide that lets touches through
};
