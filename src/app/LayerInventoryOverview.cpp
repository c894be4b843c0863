/*
 * Builds a popup that shows the player's items as a grid of icons inside a scrolling list. All the
 * work happens in init: it opens the layout, wires the close button, then makes an icon for each
 * item with its count or, for timed items, the time left. Those texts are set once, while the
 * popup is built. Node names come from the name table, apart from the list and its contents.
 */
#include "app/LayerInventoryOverview.h"

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LivesManager.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "play/InventoryManager.h"
#include "play/RewardIcons.h"

namespace {
constexpr int kLayoutSlot = 4533;
constexpr int kBackdropSlot = 1;
constexpr int kGroupSlot = 3;
constexpr int kPanelSlot = 4;
constexpr int kCloseSlot = 12;
constexpr int kOpenTo = 20;
constexpr int kIconYOffset = 5;
constexpr float kIconScale = 0.6f;
constexpr const char* kListName = "item_list";
constexpr const char* kItemsName = "items";

bool isTimedBooster(int item) {
    // Depends on the numeric order of GameItem: the values 7 to 10 must stay timed boosters.
    return (item >= 7 && item <= 10) || item == toInt(GameItem::CoinBonus);
}

// The time left of a timed item as a clock; empty for the others.
std::string timeText(int item) {
    if (isTimedBooster(item))
        return formatClockShort(InventoryManager::unlimitedSecondsLeft(static_cast<GameItem>(item)));
    if (item == toInt(GameItem::UnlimitedLives))
        return formatClockShort(LivesManager::unlimitedSecondsLeft());
    return {};
}
}  // namespace

engine::Vec2 LayerInventoryOverview::itemPosition(int item) {
    // Item 0 stands at (80, 333); each column is 90 further right and each row 100 lower. The
    // fifth row is already at y = -67, below the origin of the items node.
    return {static_cast<float>(item % kColumns * 90 + 80), static_cast<float>(333 - item / kColumns * 100)};
}

bool LayerInventoryOverview::init() {
    if (!engine::Layer::init())
        return false;
    playEffect(kSoundPopupOpen);
    const PopupLayout popup = openPopupLayout(this, nameFromTable(kLayoutSlot), kOpenTo);
    if (!popup.root)
        return false;
    // Kept because closePopup needs it when the player closes the popup.
    timeline_ = popup.timeline;
    addPopupBackdrop(engine::findChild<engine::Node>(popup.root, nameFromTable(kBackdropSlot)));

    auto* panel = engine::findChild<engine::Node>(
        popup.root, nameFromTable(kGroupSlot) + "/" + nameFromTable(kPanelSlot));
    // Only a missing layout root makes init fail. Without the panel the popup still opens, but
    // with no items and no close button wired here.
    if (!panel)
        return true;
    if (auto* close = engine::findChild<engine::ui::Widget>(panel, nameFromTable(kCloseSlot))) {
        close->setTag(0);
        close->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
    }
    // Eleven rows do not fit the panel: the items stand in a list the player scrolls, where each
    // keeps its place in the grid.
    auto* list = engine::findChild<engine::ui::ScrollView>(panel, kListName);
    engine::Node* items = list ? engine::findChild<engine::Node>(list, kItemsName) : nullptr;
    if (list)
        list->jumpToTop();
    // The test of items ends the loop at once when the layout lacks the list or its inner node.
    for (int i = 0; i < kItems && items; ++i) {
        const auto item = static_cast<GameItem>(i);
        engine::Node* icon =
            RewardIcons::createItemIcon(item, InventoryManager::itemCount(item), kIconYOffset, false);
        // The position comes from the item number, so an item without an icon leaves a gap and the
        // others keep their places.
        if (!icon)
            continue;
        icon->setScale(kIconScale);
        // Replaces the text of the icon with the clock. A timed item with no time left shows
        // "00:00", since timeText is empty only for items that are not timed.
        if (const std::string time = timeText(i); !time.empty())
            setLabelText(engine::findChild<engine::ui::Text>(icon, "Text"), time);
        icon->setPosition(itemPosition(i));
        items->addChild(icon, 0, "item");
    }
    return true;
}

void LayerInventoryOverview::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    // applyPressStyle sees every touch event of the button, and the popup closes only on one it
    // answers with true.
    if (!applyPressStyle(dynamic_cast<engine::Node*>(sender), type))
        return;
    closePopup(this, timeline_.get());
    playEffect(kSoundPopupClose);
}
