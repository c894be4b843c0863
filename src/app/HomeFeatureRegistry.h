#pragma once

#include <functional>

#include "engine/Geometry.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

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

// A view of the home scene that takes the scene's own touches, those no widget took (the villa
// view): locations in world space, the move with its touch for the delta.
class HomeTouchTarget {
  public:
    virtual ~HomeTouchTarget() = default;
    virtual void onTouchBegin(engine::Vec2 world) = 0;
    virtual void onTouchMove(const engine::Touch& touch) = 0;
    virtual void onTouchEnd(engine::Vec2 world) = 0;
};

// Where the features that are no activity reach the home scene and the level flow: the store's
// automatic popups, the rewarded videos watched on the home scene, the merge game (which runs in
// seasons of its own) and the decorate-home villa. Anything nobody registered is absent: a popup
// is never due, a video grants nothing, no entry, panel or view is made, and the villa on display
// is the first. Wiring, not saved state: a simulated relaunch keeps it.
class HomeFeatureRegistry {
  public:
    struct AutoPopup {
        std::function<bool()> due;
        // Opens the popup over the home scene and records that it was shown; true when it opened.
        std::function<bool(engine::Node* home)> show;
    };
    static void registerAutoPopup(EAutoPopup popup, AutoPopup hooks);
    // Shows the popup when it is registered and due; true when it opened. A due popup that could
    // not open answers false, so the chooser goes on to the next.
    static bool tryAutoPopup(EAutoPopup popup, engine::Node* home);

    // Grants a rewarded video watched for its request type (a VideoRequestType) over the home scene.
    using VideoReward = std::function<void(engine::Node* home)>;
    static void registerVideoReward(int videoRequestType, VideoReward reward);
    // Runs the reward registered for the type; false when there is none.
    static bool grantVideoReward(int videoRequestType, engine::Node* home);

    // The merge game's pieces. The home scene and the level-won dialog ask for them only while the
    // merge season has a second left (eventSecondsLeft of the merge tickets).
    struct MergeHooks {
        // The entry button of the home scene's top panel.
        std::function<engine::Node*()> createHomeEntry;
        // The merge row of the level-won dialog; it credits the level's merge tickets.
        std::function<engine::Node*()> createWinPanel;
    };
    static void registerMerge(MergeHooks hooks);
    static engine::Node* createMergeEntry();
    static engine::Node* createMergeWinPanel();

    // The decorate-home villa behind the home scene's interface.
    struct VillaHooks {
        // Loads the villa's saved state and makes its view, shown, when the villa is on display;
        // null when it is not. The view may implement HomeTouchTarget.
        std::function<engine::Node*()> createView;
        // The villa on display, 0..4, whose furniture the home scene's villa bar counts.
        std::function<int()> villaOnDisplay;
    };
    static void registerVilla(VillaHooks hooks);
    static engine::Node* createVillaView();
    // Asked after createVillaView; a value outside 0..4 falls back to 0.
    static int villaOnDisplay();

    // Forgets every registration; for tests that wire their own.
    static void clear();
};
