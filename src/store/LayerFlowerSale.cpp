/*
 * Runs the sale's main popup, where item cells open a choice popup and buy buttons either ask for
 * a missing choice or request the purchase. Button tags carry the pack and slot from init to
 * onButton, which decodes them. A change notification redraws the packs from the stored choices,
 * while a one-second schedule redraws only the countdown.
 */
#include "store/LayerFlowerSale.h"

#include <string>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/PurchaseRegistry.h"
#include "app/UiUtilities.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "play/RewardIcons.h"
#include "store/LayerFlowerSaleSelect.h"
#include "store/SalesTexts.h"

namespace {
constexpr const char* kLayout = "flower_sale.csb";
constexpr int kTagClose = 0;
constexpr int kTagFirstBuy = 1;
constexpr int kTagInfo = 4;
// Tags run 0 for close, 1..3 for the buy buttons, 4 for info and 5..13 for the nine choices, so a
// fourth pack would collide with the info tag.
constexpr int kTagFirstChoice = 5;
constexpr float kFirstPromptDelay = 0.5f;
constexpr float kChoiceIconScale = 0.6f;
constexpr int kTitleRow = 43;

std::string packPath(int pack) {
    return "panel/pack" + std::to_string(pack);
}

std::string choicePath(int pack, int slot) {
    return packPath(pack) + "/choice" + std::to_string(slot);
}
}  // namespace

bool LayerFlowerSale::init() {
    if (!initPopup(kLayout))
        return false;
    setLabelText(child<engine::ui::Text>("panel/title"), salesText(kTitleRow));
    wireButton("panel/close_button", kTagClose);
    wireButton("panel/info_button", kTagInfo);
    for (int pack = 0; pack < kPacks; ++pack) {
        wireButton(packPath(pack) + "/buy_button", kTagFirstBuy + pack);
        for (int slot = 0; slot < kItemSlots; ++slot)
            wireButton(choicePath(pack, slot), kTagFirstChoice + pack * kItemSlots + slot);
    }
    engine::NotificationCenter::instance().addObserver(this, kChangedNotification,
                                                       [this](engine::Ref*) { refreshDisplay(); });
    refreshDisplay();
    schedule([this](float) { refreshTime(); }, 1.0f, "refresh_time");
    // openSelect needs a parent, which this layer does not have yet during init, so the first
    // prompt has to wait.
    if (!hasAnyChoice())
        callAfterDelay(
            this, [this] { openSelect(0, 0); }, kFirstPromptDelay);
    return true;
}

// The observer's lambda captures this layer, so a notification sent after its destruction would
// call into a dead object if the observer stayed registered.
LayerFlowerSale::~LayerFlowerSale() {
    engine::NotificationCenter::instance().removeAllObservers(this);
}

void LayerFlowerSale::refreshTime() {
    setLabelText(child<engine::ui::Text>("panel/time_label"),
                 formatCountdownLong(std::max(secondsLeft(), 0)));
}

void LayerFlowerSale::refreshDisplay() {
    refreshTime();
    for (int pack = 0; pack < kPacks; ++pack) {
        setLabelText(child<engine::ui::Text>(packPath(pack) + "/coins"),
                     LocalText::formatThousands(rewardCoins[static_cast<size_t>(pack)]));
        for (int slot = 0; slot < kItemSlots; ++slot)
            showChoiceCell(pack, slot);
    }
}

void LayerFlowerSale::showChoiceCell(int pack, int slot) {
    auto* cell = child<engine::ui::Widget>(choicePath(pack, slot));
    if (!cell)
        return;
    // Packs 0 and 1 have no third item.
    cell->setVisible(slot < neededSlots(pack));
    // Position 0 is the pack's coins, so slot 0 is read at position 1.
    const ShownReward chosen = packReward(pack, slot + 1);
    if (auto* plus = engine::findChild<engine::Node>(cell, "plus"))
        plus->setVisible(chosen.item == GameItem::None);
    auto* holder = engine::findChild<engine::Node>(cell, "icon");
    if (!holder)
        return;
    // Refreshes repeat, so the old icon goes before a new one is added; clearing ahead of the None
    // check also empties a cell that has no choice.
    holder->removeAllChildren();
    if (chosen.item == GameItem::None)
        return;
    if (engine::Node* icon = RewardIcons::createItemIcon(chosen.item, chosen.count, 0, false)) {
        icon->setScale(kChoiceIconScale);
        RewardIcons::placeOnHolder(icon, holder);
    }
}

void LayerFlowerSale::onButton(int tag) {
    if (tag == kTagClose) {
        close();
        return;
    }
    if (tag == kTagInfo)
        return;
    playEffect(kSoundButton);
    // Close and info have returned by now, so one comparison tells buy buttons from cells. Tag 12
    // gives 12 - 5 = 7, which is pack 2, slot 1.
    if (tag < kTagFirstChoice)
        buy(tag - kTagFirstBuy);
    else
        openSelect((tag - kTagFirstChoice) / kItemSlots, (tag - kTagFirstChoice) % kItemSlots);
}

// Opens the first gap in the pack's choices instead of buying, so a request goes out only when the
// needed slots are filled; pack 2 then asks for product 34 + 2 = 36.
void LayerFlowerSale::buy(int pack) {
    const int missing = firstMissingChoice(pack);
    if (missing >= 0)
        openSelect(pack, missing);
    else
        PurchaseRegistry::requestPurchase(kFirstProduct + pack);
}

void LayerFlowerSale::openSelect(int pack, int slot) {
    engine::Node* parent = getParent();
    // The child name doubles as the guard against a second popup, for instance when the delayed
    // first prompt fires after the player has already tapped a cell.
    if (isClosing() || !parent || parent->getChildByName(LayerFlowerSaleSelect::kChildName))
        return;
    if (auto* select = LayerFlowerSaleSelect::create(pack, slot))
        parent->addChild(select, getLocalZOrder() + 1, LayerFlowerSaleSelect::kChildName);
}
