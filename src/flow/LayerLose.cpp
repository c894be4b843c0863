#include "flow/LayerLose.h"

#include <string>

#include "app/GameClock.h"
#include "app/JavaCalls.h"
#include "app/LabelText.h"
#include "app/LevelAnalytics.h"
#include "app/LivesManager.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "flow/FlowDialog.h"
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
constexpr int kBackdropSlot = 1;
constexpr int kPanelPath[] = {3, 4};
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

constexpr int kCountedFromLevel = 16;
constexpr int kCountedAfterSeconds = 21;
}  // namespace

bool LayerLose::init() {
    if (!engine::Layer::init())
        return false;
    const PopupLayout layout = openPopupLayout(this, kLayout, kOpenTo);
    if (!layout.root)
        return false;
    timeline_ = layout.timeline;
    if (auto* backdrop = engine::findChild<engine::ui::Widget>(layout.root, nameFromTable(kBackdropSlot))) {
        addPopupBackdrop(backdrop);
        backdrop->setTouchEnabled(true);  // the level below takes no touch any more
    }
    panel_ = engine::findChild<engine::Node>(
        layout.root, nameFromTable(kPanelPath[0]) + "/" + nameFromTable(kPanelPath[1]));
    const auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) {
        onButtonTouch(sender, type);
    };
    wireTaggedButton(engine::findChild<engine::ui::Button>(panel_, nameFromTable(kCloseSlot)), kCloseTag,
                     handler);
    auto* quit =
        wireTaggedButton(engine::findChild<engine::ui::Button>(panel_, "quit_button"), kQuitTag, handler);
    auto* retry =
        wireTaggedButton(engine::findChild<engine::ui::Button>(panel_, "retry_button"), kRetryTag, handler);

    setLabelTextById(engine::findChild<engine::ui::Text>(panel_, "level_coins_caption"), kLevelCoinsId);
    setLabelTextById(engine::findChild<engine::ui::Text>(panel_, "streak_coins_caption"), kStreakCoinsId);
    setLabelTextById(engine::findChild<engine::ui::Text>(panel_, "total_caption"), kTotalId);
    setLabelTextById(engine::findChild<engine::ui::Text>(panel_, nameFromTable(kTitleSlot) + "/Text"),
                     kTitleId);
    setLabelTextById(engine::findChild<engine::ui::Text>(panel_, "message"), kMessageId);
    setLabelTextById(engine::findChild<engine::ui::Text>(retry, "Text"), kRetryId);
    setLabelTextById(engine::findChild<engine::ui::Text>(quit, "Text"), kQuitId);

    LivesManager::setLives(LivesManager::getLives() - 1);
    refreshDisplay();
    recordLoss();
    return true;
}

void LayerLose::refreshDisplay() {
    const std::string streakCoins = std::to_string(LayerGameTable::streakCoinsCount);
    setLabelText(engine::findChild<engine::ui::Text>(panel_, "streak_coins_value"), streakCoins);
    setLabelText(engine::findChild<engine::ui::Text>(panel_, "total_value"), streakCoins);
    setLabelText(engine::findChild<engine::ui::Text>(panel_, "level_coins_value"), "0");
    playEffect("everyonebl_ser_steer");
}

// The loss is recorded with the screen: analytics, difficulty counter, streak, and what the level
// would have brought home.
void LayerLose::recordLoss() {
    const int level = LevelDataManager::level();
    const LayerGameTable* table = LayerGameTable::getInstance();
    const int played = nowSeconds() - LayerGameTable::startTime;
    const LevelPlayStats stats{table ? static_cast<int>(table->tableCards().size()) : 0, 0,
                               ItemLevelScore::score, GameConfigStore::get(EGameConfig::LevelPlays), played};
    logLevelLost(level, stats);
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
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!applyPressStyle(button, type) || closing_)
        return;
    closing_ = true;
    playEffect("itemtaped");
    if (button->getTag() == kRetryTag) {
        closeDialogThen(this, timeline_.get(), kPopupCloseFrom, kPopupCloseTo);
        sendMessageToJava(kMessageInterstitial);
        addNamedPopup(getParent(), nameFromTable(SceneHome::kLevelStartNameSlot),
                      [] { return LayerLevelStart::create(true); });
        return;
    }
    closeDialogThen(this, timeline_.get(), kPopupCloseFrom, kPopupCloseTo, [] {
        sendMessageToJava(kMessageInterstitial);
        SceneHome::fromType = EnterLevelFromType::LevelLeft;
        engine::NotificationCenter::instance().postNotification("go_to_level");
    });
}
