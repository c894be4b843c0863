/*
 * Settles the payment for one wild card, from the inventory first and by purchase otherwise,
 * before the table is asked to start the booster at the button's world position.
 */
#include "play/ItemWildButton.h"

#include "app/UiUtilities.h"
#include "play/HudTable.h"
#include "play/InventoryManager.h"
#include "play/LayerGameHud.h"
#include "play/LevelDataManager.h"

namespace {
constexpr int kLayoutSlot = 695;
constexpr int kButtonSlot = 95;
constexpr int kStartFrame = 25;
constexpr int kShowTo = 25;
constexpr int kJumpFrom = 50;
constexpr int kJumpTo = 110;
}  // namespace

ItemWildButton::ItemWildButton()
    : ItemBoosterButton({GameItem::WildBooster, kLayoutSlot, kButtonSlot, kStartFrame, kShowTo}) {}

int ItemWildButton::price() const {
    // The first listed cost is the price; an empty list gives 0.
    const auto& listed = LevelDataManager::data().wildCost;
    return listed.empty() ? 0 : listed.front();
}

void ItemWildButton::jump() {
    if (!isShown())
        return;
    playEffect("everyonebl_you_activate");
    playFrames(kJumpFrom, kJumpTo, false);
}

void ItemWildButton::act(LayerGameHud& hud) {
    if (InventoryManager::itemCount(item()) >= 1) {
        InventoryManager::addItem(item(), -1);
    } else if (!buy()) {
        // A failed purchase ends here, before the table is involved; the button is still redrawn.
        refreshDisplay();
        return;
    }
    if (HudTable* table = hud.table())
        table->useWildBooster(getWidget()->convertToWorldSpaceAR(engine::Vec2()));
    refreshDisplay();
}
