/*
 * Takes a life and records the loss as soon as the lose screen opens, so the buttons only decide
 * where the player goes next. init builds the dialog first and returns early if that fails, which
 * leaves lives, counters and analytics untouched. After that it fills in the coin values and
 * records the loss from the static state of the level that just ended. Retry opens the start popup
 * in the same parent, while quit and close both lead home through a notification.
 */
#include "flow/LayerLose.h"

#include <string>

#include "app/GameClock.h"
#include "app/JavaCalls.h"
#include "app/LabelText.h"
#include "app/LevelAnalytics.h"
#include "app/LivesManager.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "flow/LayerLevelStart.h"
#include "flow/LayerLevelWin.h"
#include "flow/LevelOutcome.h"
#include "flow/SceneHome.h"
#include "play/GameConfigStore.h"
#include "play/ItemLevelScore.h"
#include "play/ItemQuest.h"
#include "play/LayerGameTable.h"
#include "play/LevelDataManager.h"

namespace {
constexpr const char* kLayout = "level_lose.csb";
constexpr int kOpenTo = 20;
constexpr int kTitleSlot = 6;
constexpr int kCloseSlot = 12;

constexpr int kCloseTag = 0;
constexpr int kQuitTag = 1;
constexpr int kRetryTag = 2;

constexpr int kTitleId = 77;
constexpr int kMessageId = 78;
constexpr int kLevelCoinsId = 79;
constexpr int kStreakCoinsId = 80;
constexpr int kTotalId = 81;
constexpr int kRetryId = 83;
constexpr int kQuitId = 741;

// Both limits are inclusive: a loss at level 16 after 21 seconds can count, one after 20 seconds
// or at level 15 can't.
constexpr int kCountedFromLevel = 16;
constexpr int kCountedAfterSeconds = 21;
}  // namespace

bool LayerLose::init() {
    if (!engine::Layer::init() || !openDialog(kLayout, kOpenTo))
        return false;
    engine::Node* popup = panel();
    wireButton(popup, nameFromTable(kCloseSlot), kCloseTag);
    auto* quit = wireButton(popup, "quit_button", kQuitTag);
    auto* retry = wireButton(popup, "retry_button", kRetryTag);
    setTextAt(popup, "level_coins_caption", kLevelCoinsId);
    setTextAt(popup, "streak_coins_caption", kStreakCoinsId);
    setTextAt(popup, "total_caption", kTotalId);
    setTextAt(popup, nameFromTable(kTitleSlot) + "/Text", kTitleId);
    setTextAt(popup, "message", kMessageId);
    setTextAt(retry, "Text", kRetryId);
    setTextAt(quit, "Text", kQuitId);

    LivesManager::setLives(LivesManager::getLives() - 1);
    refreshDisplay();
    recordLoss();
    return true;
}

void LayerLose::refreshDisplay() {
    const std::string streakCoins = std::to_string(LayerGameTable::streakCoinsCount);
    // The level itself pays 0 on a loss, so the total is the streak coins alone and both labels
    // take the same string.
    setLabelText(engine::findChild<engine::ui::Text>(panel(), "streak_coins_value"), streakCoins);
    setLabelText(engine::findChild<engine::ui::Text>(panel(), "total_value"), streakCoins);
    setLabelText(engine::findChild<engine::ui::Text>(panel(), "level_coins_value"), "0");
    playEffect("everyonebl_ser_steer");
}

// The loss is recorded with the screen: analytics, difficulty counter, streak, and what the level
// would have brought home.
void LayerLose::recordLoss() {
    const int level = LevelDataManager::level();
    // The table may be gone by now, in which case the analytics get 0 cards.
    const LayerGameTable* table = LayerGameTable::getInstance();
    const int played = nowSeconds() - LayerGameTable::startTime;
    const LevelPlayStats stats{table ? static_cast<int>(table->tableCards().size()) : 0, 0,
                               ItemLevelScore::score, GameConfigStore::get(EGameConfig::LevelPlays), played};
    logLevelLost(level, stats);
    // Only the difficulty counter depends on these conditions. The analytics above and the resets
    // below happen for each loss.
    if (GameConfigStore::get(EGameConfig::CarriedShift) < 1 && level >= kCountedFromLevel &&
        played >= kCountedAfterSeconds)
        GameConfigStore::change(EGameConfig::LossCount, 1);
    LayerLevelWin::resetWinStreak();
    // Nothing of a lost level reaches the home scene: no quest points, no stars to fly.
    ItemQuest::tempCount = 0;
    ItemLevelScore::starsCount = 0;
    LevelOutcome::reportLost(level);
}

void LayerLose::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    engine::Node* button = releasedButton(sender, type);
    if (!button)
        return;
    playEffect("itemtaped");
    if (button->getTag() == kRetryTag) {
        // The start popup goes up without waiting for the closing animation, unlike the way home
        // below.
        closeDialog(kPopupCloseFrom, kPopupCloseTo);
        sendMessageToJava(kMessageInterstitial);
        addNamedPopup(getParent(), nameFromTable(SceneHome::kLevelStartNameSlot),
                      [] { return LayerLevelStart::create(true); });
        return;
    }
    // Reached by quit and close alike, since only the retry tag is tested. The work waits in the
    // callback until the dialog has closed, and the callback captures nothing, so it doesn't rely
    // on this dialog still existing.
    closeDialog(kPopupCloseFrom, kPopupCloseTo, [] {
        sendMessageToJava(kMessageInterstitial);
        // Set before the post, so that whoever handles the notification already finds the reason
        // for leaving.
        SceneHome::fromType = EnterLevelFromType::LevelLeft;
        engine::NotificationCenter::instance().postNotification("go_to_level");
    });
}
