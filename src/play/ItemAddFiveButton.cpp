/*
 * Fills in the price, the badge and the action that the shared booster button leaves open. A
 * completed tap either spends an owned booster or pays coins, then adds the cards and redraws the
 * button.
 */
#include "play/ItemAddFiveButton.h"

#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "play/HudTable.h"
#include "play/InventoryManager.h"
#include "play/LayerGameHud.h"
#include "play/LevelDataManager.h"

namespace {
constexpr int kLayoutSlot = 701;
constexpr int kButtonSlot = 95;
constexpr int kShowTo = 15;
constexpr int kCards = 5;
constexpr float kBlinkSeconds = 0.5f;
}  // namespace

ItemAddFiveButton::ItemAddFiveButton()
    : ItemBoosterButton({GameItem::AddFive, kLayoutSlot, kButtonSlot, 0, kShowTo}) {}

int ItemAddFiveButton::price() const {
    // The purchases made so far select the cost, so the first one asks for index 0.
    return LevelDataManager::addFiveCost(purchaseCount());
}

void ItemAddFiveButton::showBadge(engine::Node* badge) {
    // Half a second out and half a second in, repeated for as long as the badge runs its actions.
    badge->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::FadeTo::create(kBlinkSeconds, 0), engine::FadeTo::create(kBlinkSeconds, 255)})));
}

void ItemAddFiveButton::act(LayerGameHud& hud) {
    playEffect(kSoundButton);
    // Remembered before spending, since using the last booster brings the count to 0 and would
    // then look like a purchase.
    const bool owned = InventoryManager::itemCount(item()) >= 1;
    if (owned)
        InventoryManager::addItem(item(), -1);
    else if (!buy())
        return;
    if (HudTable* table = hud.table())
        table->addStockCards(kCards, 0);
    // Only a paid use moves the price on, and it must be counted before the refresh below so that
    // the label shows the next price.
    if (!owned)
        countPurchase();
    hud.setAddFiveAndQuitVisible(false);
    refreshDisplay();
}
