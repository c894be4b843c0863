/*
 * Shows the coin bonus as a looping badge with a countdown and opens the bonus popup on a tap.
 * bindWidget must find the time label before its first refresh, which writes to it; from then on
 * the seconds left in the inventory alone decide at each refresh whether the badge is visible.
 */
#include "play/ItemLevelCoin100Per.h"

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/ui/Text.h"
#include "play/HudLinks.h"
#include "play/InventoryManager.h"

namespace {
constexpr int kLayoutSlot = 751;
constexpr int kButtonSlot = 95;
constexpr int kGroupSlot = 3;
constexpr int kLabelBoxSlot = 96;
constexpr int kLoopEnd = 110;
}  // namespace

void ItemLevelCoin100Per::bindWidget(engine::Node* widget, engine::Node* parent) {
    if (!attach(widget, parent, kLayoutSlot, "ItemLevelCoin100Per"))
        return;
    playFrames(0, kLoopEnd, true);
    listenTo(child<engine::ui::Widget>(nameFromTable(kButtonSlot)));
    timeLabel_ = child<engine::ui::Text>(slotPath({kGroupSlot, kLabelBoxSlot}) + "/Text");
    refreshDisplay();
    refreshEverySecond();
}

void ItemLevelCoin100Per::refreshDisplay() {
    const int left = InventoryManager::unlimitedSecondsLeft(GameItem::CoinBonus);
    // With 0 seconds left the badge is hidden and the label keeps its old text.
    setNodeVisible(getWidget(), left >= 1);
    if (left >= 1)
        setLabelText(timeLabel_, formatClockShort(left));
}

void ItemLevelCoin100Per::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    if (!applyPressStyle(button, type))
        return;
    playEffect(kSoundButton);
    addLinkedPopup(getParent(), hudLinks().coinBonusPopup, "LayerJigsawCoins");
}
