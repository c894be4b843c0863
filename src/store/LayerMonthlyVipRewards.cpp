/*
 * Sums the VIP track's constant reward tables into totals per item and lays them out twice, once
 * for the whole month and once for the stages not yet open. The sums come from vipTotals, and init
 * hands them to showTotals, which fills the places the layout provides. Both sums are taken once,
 * while the popup is built. The buy button merely requests the purchase, and nothing here grants a
 * reward.
 */
#include "store/LayerMonthlyVipRewards.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PurchaseRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "play/HudItem.h"
#include "play/RewardIcons.h"
#include "store/LayerMonthlyVip.h"

namespace {
constexpr int kLayoutSlot = 3007;
constexpr int kOpenTo = 26;
constexpr int kCloseTag = 0;
constexpr int kBuyTag = 1;
constexpr int kFirstItemTag = 100;
constexpr int kEntryNodes = 12;
constexpr float kEntryScale = 0.43f;
constexpr int kCoins = 11;
constexpr int kAmountTextSlot = 194;

void addEntry(engine::Node* node, int item, int amount) {
    if (!node)
        return;
    if (engine::Node* reward =
            RewardIcons::createItemCountNode(static_cast<GameItem>(item), amount, 0, true)) {
        if (auto* amountText = engine::findChild<engine::Node>(reward, nameFromTable(kAmountTextSlot))) {
            // Anchored at its left edge, the amount grows to the right from x 60, so short and
            // long numbers start at the same spot.
            amountText->setAnchorPoint({0, 0.5f});
            amountText->setPositionX(60);
            amountText->setScale(1.7f);
        }
        node->addChild(reward);
    }
}
}  // namespace

LayerMonthlyVipRewards::Totals LayerMonthlyVipRewards::vipTotals(int firstStage) {
    Totals totals;
    // A negative start counts as 0, and a start of 30 or more skips the loop and gives an empty
    // map.
    for (int i = std::max(firstStage, 0); i < LayerMonthlyVip::kStages; ++i) {
        const int item = LayerMonthlyVip::vipRewards[static_cast<size_t>(i)];
        const int count = LayerMonthlyVip::vipCounts[static_cast<size_t>(i)];
        // Stage 0 holds item 30 with count 5, so items 26, 27, 28 and 29 gain 5 each and no total
        // is kept under 30 itself. Over the whole month item 26 reaches 5 + 15 + 35 = 55.
        if (item == LayerMonthlyVip::kAllPerks) {
            for (int perk = 26; perk <= 29; ++perk)
                totals[perk] += count;
        } else if (item >= 0) {
            totals[item] += count;
        }
    }
    return totals;
}

bool LayerMonthlyVipRewards::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    engine::Node* sheet = child<engine::Node>(nameFromTable(3));
    engine::Node* panel = engine::findChild<engine::Node>(sheet, nameFromTable(4));
    wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(12)), kCloseTag);
    auto* buy = wire(engine::findChild<engine::ui::Widget>(sheet, nameFromTable(44)), kBuyTag);
    setLabelText(engine::findChild<engine::ui::Text>(buy, "Text"), LayerMonthlyVip::priceCaption());
    setLabelTextByIdWrapped(engine::findChild<engine::ui::Text>(panel, nameFromTable(243)), 70, 2);
    setLabelTextByIdWrapped(engine::findChild<engine::ui::Text>(panel, nameFromTable(71)), 71, 2);
    setLabelTextById(engine::findChild<engine::ui::Text>(panel, nameFromTable(6)), 72);
    const bool firstLanguage = currentLanguage() == 0;
    // Both texts are filled, but one alone is visible: slot 3018 for language 0, slot 3021 for the
    // others.
    for (const auto& [slot, id, shown] :
         {std::tuple{3018, 68, firstLanguage}, std::tuple{3021, 69, !firstLanguage}}) {
        auto* text = engine::findChild<engine::ui::Text>(panel, nameFromTable(slot));
        setLabelTextById(text, id);
        if (text)
            text->setVisible(shown);
    }
    showTotals(engine::findChild<engine::Node>(panel, nameFromTable(104)), vipTotals(0));
    // Stage indexes start at 0, so with 3 stages open this sums indexes 3 to 29. Claims play no
    // part: an open stage is left out whether or not it was collected.
    showTotals(engine::findChild<engine::Node>(panel, nameFromTable(106)),
               vipTotals(LayerMonthlyVip::openStages()));
    return true;
}

// The items fill the numbered places in ascending order; the coins have their own place.
void LayerMonthlyVipRewards::showTotals(engine::Node* holder, const Totals& totals) {
    if (!holder)
        return;
    engine::Node* coinsNode = engine::findChild<engine::Node>(holder, "Node");
    if (coinsNode)
        coinsNode->setScale(kEntryScale);
    for (int k = 0; k < kEntryNodes; ++k)
        if (auto* node = engine::findChild<engine::Node>(holder, "Node_" + std::to_string(k)))
            node->setScale(kEntryScale);
    int next = 0;
    for (const auto& [item, amount] : totals) {
        // Skipped entries do not advance `next`, so the places fill without gaps. The full month
        // has 11 kinds besides coins, which fit the 12 places.
        if (item == kCoins || amount < 1 || next >= kEntryNodes)
            continue;
        engine::Node* node = engine::findChild<engine::Node>(holder, "Node_" + std::to_string(next++));
        addEntry(node, item, amount);
        // addEntry accepts a missing place, but the button below needs a real parent. The place
        // number is already used up, so the next item moves on to the following one.
        if (!node)
            continue;
        auto* button = engine::ui::Button::create("unlucky/mang_loop.png");
        button->setScale(2);
        node->addChild(button);
        // The offset keeps item buttons clear of tags 0 and 1: item 0 gets 100 and item 26 gets
        // 126. Touches are not swallowed, so what lies beneath can still receive them.
        wire(button, kFirstItemTag + item)->setSwallowTouches(false);
    }
    const auto coins = totals.find(kCoins);
    if (coins != totals.end() && coins->second >= 1)
        addEntry(coinsNode, kCoins, coins->second);
}

void LayerMonthlyVipRewards::onButton(engine::ui::Widget*, int tag) {
    if (tag == kCloseTag)
        closeWith(kPopupCloseFrom, kPopupCloseTo, false);
    else if (tag == kBuyTag)
        PurchaseRegistry::requestPurchase(LayerMonthlyVip::kProduct);
    else
        playEffect(kSoundButton);
}
