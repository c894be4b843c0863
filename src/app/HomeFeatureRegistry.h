#pragma once

#include <functional>

namespace engine {
class Node;
}

// The home scene's HUD items that later subsystems own, bound to the home layout's widgets.
enum class EHomeItem : int {
    FreeCoinsIcon,
    MonthlyVipIcon,
    FarmPassIcon,
    PiggyBankIcon,
    SalesIcon,
};
inline constexpr int kHomeItemCount = 5;

// The home scene's automatic popups of later subsystems that are not activities (activities
// answer through the activity registry). The home scene fixes the order in which it tries them.
enum class EAutoPopup : int {
    DailyReward,
    Sales,
    FarmPassRewards,
    PiggyBank,
    GoodTime,
};
inline constexpr int kAutoPopupCount = 5;

// Where later subsystems tell the home scene about their HUD items, automatic popups, won levels
// and rewarded videos. Anything nobody registered is absent. Wiring, not saved state: a simulated
// relaunch keeps it.
class HomeFeatureRegistry {
  public:
    // Makes the item for its home-layout widget; the owner is the home scene.
    using BindItem = std::function<engine::Node*(engine::Node* widget, engine::Node* owner)>;
    struct AutoPopup {
        std::function<bool()> due;
        // Opens the popup over the home scene and records that it was shown.
        std::function<void(engine::Node* home)> show;
    };
    // Told the number of every level the player wins.
    using LevelWonListener = std::function<void(int level)>;
    // Handles a watched rewarded video of its request type over the home scene.
    using VideoReward = std::function<void(engine::Node* home)>;

    static void registerItem(EHomeItem item, BindItem bind);
    // The bound item; null when nobody registered the item or the widget is missing.
    static engine::Node* bindItem(EHomeItem item, engine::Node* widget, engine::Node* owner);

    static void registerAutoPopup(EAutoPopup popup, AutoPopup hooks);
    // Shows the popup when it is registered and due; true when it was shown.
    static bool tryAutoPopup(EAutoPopup popup, engine::Node* home);

    static void addLevelWonListener(LevelWonListener listener);
    static void notifyLevelWon(int level);

    static void registerVideoReward(int videoRequestType, VideoReward reward);
    // True when a reward was registered for the request type and has run.
    static bool handleVideoReward(int videoRequestType, engine::Node* home);

    // Forgets every registration; for tests that wire their own.
    static void clear();
};
