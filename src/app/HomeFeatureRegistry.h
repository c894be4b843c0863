#pragma once

#include <functional>

namespace engine {
class Node;
}

// The home scene's automatic popups of later subsystems other than an activity's notice opened by
// its ELayers value (those answer through the activity registry): features that are no activity,
// and activity screens that open otherwise. The home scene fixes the order in which it tries them.
enum class EAutoPopup : int {
    DailyReward,
    Sales,
    FarmPassRewards,
    PiggyBank,
    GoodTime,
    MonkeyRunRestart,
    MergeWelcome,
    CarRaceStart,
    VillaFirstClearGuide,
    TournamentResult,
    MergeMain,
    ShellGame,
    MonopolyBoard,
    JackpotDrop,
    MagicPairStart,
    MonkeyRunStart,
    DreamDash,
    WatchVideoX2Offer,
};
inline constexpr int kAutoPopupCount = 18;

// Where the store tells the home scene's automatic-popup chooser about its popups. A popup nobody
// registered is never due. Wiring, not saved state: a simulated relaunch keeps it.
class HomeFeatureRegistry {
  public:
    struct AutoPopup {
        std::function<bool()> due;
        // Opens the popup over the home scene and records that it was shown.
        std::function<void(engine::Node* home)> show;
    };
    static void registerAutoPopup(EAutoPopup popup, AutoPopup hooks);
    // Shows the popup when it is registered and due; true when it was shown.
    static bool tryAutoPopup(EAutoPopup popup, engine::Node* home);

    // Forgets every registration; for tests that wire their own.
    static void clear();
};
