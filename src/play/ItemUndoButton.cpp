/*
 * Pays for one undo and then has the table take the last move back, in that order.
 */
#include "play/ItemUndoButton.h"

#include "app/UiUtilities.h"
#include "play/HudTable.h"
#include "play/InventoryManager.h"
#include "play/LayerGameHud.h"
#include "play/LevelDataManager.h"

namespace {
constexpr int kLayoutSlot = 689;
constexpr int kButtonSlot = 691;
constexpr int kShowTo = 15;
}  // namespace

ItemUndoButton::ItemUndoButton()
    : ItemBoosterButton({GameItem::Undo, kLayoutSlot, kButtonSlot, 0, kShowTo}) {}

int ItemUndoButton::price() const {
    return LevelDataManager::undoCost(purchaseCount());
}

void ItemUndoButton::act(LayerGameHud& hud) {
    playEffect(kSoundButton);
    HudTable* table = hud.table();
    // Asked before any payment, so a tap with nothing to undo uses no booster and starts no
    // purchase.
    if (!table || !table->canUndo())
        return;
    // An owned booster goes first; when there is none and buy() fails, the move stays.
    if (InventoryManager::itemCount(item()) >= 1)
        InventoryManager::addItem(item(), -1);
    else if (!buy())
        return;
    table->undo();
    refreshDisplay();
}
