/*
 * Shows or hides the free-chest cell and opens the reward popup from its button. bindNode wires
 * the button, the count label and the observer, and later redraws go through refreshDisplay, which
 * asks canShow and then the chest counts. The state sits in MergeConfigManager slots, and canShow
 * also writes them: it starts the wait and rolls the day over. The observed notice restarts the
 * wait before it redraws.
 */
#include "merge/model/ItemMergeDailyReward.h"

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "app/VideoAdManager.h"
#include "engine/NotificationCenter.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/popups/LayerMergeItemReward.h"

namespace {
constexpr int kTimelineSlot = 5413;
constexpr int kButtonSlot = 5414;
constexpr int kCountSlot = 516;
constexpr int kButtonRow = 63;
constexpr int kCountRow = 66;
constexpr const char* kMergeTable = "table_level_merge.csv";
}  // namespace

bool ItemMergeDailyReward::canShow() {
    const int now = nowSeconds();
    const int today = localDayOfYear();
    int watched = MergeConfigManager::get(EMergeConfig::ChestVideosToday);
    int changed = MergeConfigManager::get(EMergeConfig::DailyChestChange);
    // An unset stamp starts the wait now: elapsed is then 0, so the cell stays hidden at first.
    if (changed == 0) {
        changed = now;
        MergeConfigManager::set(EMergeConfig::DailyChestChange, now);
    }
    const long long elapsed = static_cast<long long>(now) - changed;
    if (MergeConfigManager::get(EMergeConfig::ChestVideosDay) != today) {
        // Clearing a non-zero count posts the change notice, which can lead back here through the
        // observer. The inner call finds the count already 0, posts nothing more and returns, so
        // the nesting ends there.
        MergeConfigManager::set(EMergeConfig::ChestVideosToday, 0);
        MergeConfigManager::set(EMergeConfig::DailyChestChange, now);
        MergeConfigManager::set(EMergeConfig::ChestVideosDay, today);
        watched = 0;
    }
    return elapsed > kWaitSeconds && watched < kVideosPerDay && VideoAdManager::isReady &&
           ItemMergeChest::count(0) == 0;
}

void ItemMergeDailyReward::bindNode(engine::Node* node, engine::Node* parent) {
    if (!attach(node, parent, kTimelineSlot))
        return;
    auto* button = child<engine::ui::Widget>(nameFromTable(kButtonSlot));
    listenTo(button);
    setLabelText(engine::findChild<engine::Node>(button, "Text"),
                 LocalText::getCell(kMergeTable, kButtonRow));
    label_ = child<engine::Node>(nameFromTable(kCountSlot));
    observe("daily_merge_reward_chest_times_change", [this] {
        MergeConfigManager::set(EMergeConfig::DailyChestChange, nowSeconds());
        refreshDisplay();
    });
    refreshEverySecond();
    refreshDisplay();
}

void ItemMergeDailyReward::refreshDisplay() {
    bool shown = canShow();
    for (int kind = 0; kind < ItemMergeChest::kKinds; ++kind)
        shown = shown && ItemMergeChest::count(kind) == 0;
    setNodeVisible(getWidget(), shown);
    if (!shown)
        return;
    setLabelText(label_, LocalText::getCell(kMergeTable, kCountRow) + " " +
                             std::to_string(MergeConfigManager::get(EMergeConfig::ChestVideosToday)) + "/10");
    if (!ItemMergeChest::updatePending) {
        // Raised before the post, so a redraw set off by the notice does not post it again.
        ItemMergeChest::updatePending = true;
        engine::NotificationCenter::instance().postNotification("merge_chest_changed");
    }
}

void ItemMergeDailyReward::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    if (applyPressStyle(button, type))
        LayerMergeItemReward::open(getParent());
}
