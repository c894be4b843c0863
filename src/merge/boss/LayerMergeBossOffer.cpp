/*
 * Shows the pass rewards of the tiers already reached, read from the boss track's tables, and
 * sends the purchase request. The cells exist in the layout; fillCells gives them icons, places
 * them by the number reached and hides the rest, once, when the popup opens.
 */
#include "merge/boss/LayerMergeBossOffer.h"

#include <string>

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PurchaseRegistry.h"
#include "engine/ui/ScrollView.h"
#include "merge/boss/LayerMergeBoss.h"
#include "merge/popups/MergePopupTexts.h"
#include "play/HudItem.h"
#include "play/RewardIcons.h"

namespace {
constexpr int kLayoutSlot = 5215;
constexpr int kOpenTo = 20;
enum Tag { kCloseTag = 0, kBuyTag = 1 };

constexpr const char* kPriceText = " $9.99";
constexpr int kCentredBelow = 6;
constexpr float kCellWidth = 120;
constexpr float kFirstCellX = 325;
constexpr float kWideCellWidth = 119.39f;
constexpr engine::Vec2 kIconAt{50, 54};
constexpr float kIconScale = 0.5f;
constexpr float kIconTextScale = 1.5f;
constexpr int kIconLift = 5;
}  // namespace

bool LayerMergeBossOffer::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    auto* panel = child<engine::Node>(slotPath({3, 4}));
    if (!panel)
        return false;
    // Pairs of a label's name slot and its text row.
    const struct { int slot, row; } texts[] = {{243, 74}, {71, 73}, {30, 72}};
    for (const auto& t : texts)
        setLabelText(panel->getChildByName(nameFromTable(t.slot)), mergeText(t.row));
    wire(panel->getChildByName<engine::ui::Widget>(nameFromTable(12)), kCloseTag);
    auto* buy = wire(panel->getChildByName<engine::ui::Widget>(nameFromTable(972)), kBuyTag);
    setLabelText(engine::findChild<engine::Node>(buy, "Text"), mergeText(75) + kPriceText);
    fillCells(panel);
    return true;
}

void LayerMergeBossOffer::fillCells(engine::Node* panel) {
    auto* list = panel->getChildByName<engine::ui::ScrollView>(nameFromTable(21));
    if (!list)
        return;
    list->setScrollBarWidth(0);
    const int reached = LayerMergeBoss::reachedTiers();
    // Three cases: above 6 the scroll area grows with the tiers, so 10 make it 1193.9 wide; below
    // 6 the cells are centred in the loop; at exactly 6 the layout's own width and positions
    // stand.
    if (reached > kCentredBelow)
        list->setInnerContainerSize(
            {static_cast<float>(reached) * kWideCellWidth, list->getInnerContainerSize().height});
    for (int i = 0; i < kCells; ++i) {
        auto* cell = engine::findChild<engine::Node>(list, "Item_" + std::to_string(i));
        if (!cell)
            continue;
        // Centres the row on 325: with 3 reached the shift is (360 - 120) * 0.5 = 120, which puts
        // the cells at 205, 325 and 445.
        if (reached < kCentredBelow)
            cell->setPositionX(kFirstCellX + kCellWidth * static_cast<float>(i) -
                               (kCellWidth * static_cast<float>(reached) - kCellWidth) * 0.5f);
        const auto tier = static_cast<size_t>(i);
        if (engine::Node* icon =
                RewardIcons::createItemIcon(static_cast<GameItem>(LayerMergeBoss::vipRewards[tier]),
                                            LayerMergeBoss::vipRewardsCount[tier], kIconLift, false)) {
            icon->setPosition(kIconAt);
            icon->setScale(kIconScale);
            // The text is enlarged against the halved icon, and the two factors together give
            // 0.75.
            if (engine::Node* text = icon->findChild("Text"))
                text->setScale(kIconTextScale);
            cell->addChild(icon);
        }
        // Cells past the reached tiers keep their icon but are hidden, so with nothing reached the
        // list is empty.
        cell->setVisible(i < reached);
    }
}

void LayerMergeBossOffer::onButton(engine::ui::Widget*, int tag) {
    // Buying just sends the request: the pass is not marked as owned here and the popup stays
    // open.
    if (tag == kBuyTag)
        PurchaseRegistry::requestPurchase(LayerMergeBoss::kProduct);
    else if (tag == kCloseTag)
        closeWith(kPopupCloseFrom, kPopupCloseTo, false);
}
