/*
 * Shows the VIP rewards that match the levels already won and hands a tap on the buy button to the
 * purchase registry. init fills the texts and then the reward list, which is laid out once from
 * the level offset and the reward table of LayerFarmPass. Nothing here grants a reward or marks
 * the row as bought.
 */
#include "store/LayerFarmPassUnlock.h"

#include <algorithm>
#include <string>

#include "app/LabelText.h"
#include "app/Popup.h"
#include "app/PurchaseRegistry.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "store/LayerFarmPass.h"

namespace {
constexpr int kLayoutSlot = 966;
constexpr int kOpenTo = 20;
constexpr int kCloseTag = 0;
constexpr int kBuyTag = 1;
constexpr float kCellWidth = 113;
constexpr float kCentre = 375;
constexpr int kWideListOffset = 69;
}  // namespace

bool LayerFarmPassUnlock::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    wire(child<engine::ui::Widget>("panel/close_button"), kCloseTag);
    wire(child<engine::ui::Widget>("panel/buy_button"), kBuyTag);
    setLabelText(child<engine::ui::Text>("panel/buy_button/Text"), LayerFarmPass::priceCaption());
    setLabelTextById(child<engine::ui::Text>("panel/title"), 136);
    setLabelTextById(child<engine::ui::Text>("panel/message"), 137);
    setLabelTextById(child<engine::ui::Text>("panel/list_title"), 135);
    showPassedRewards();
    return true;
}

// Only the steps passed show, centred while they fit the view and from the start once they do not.
void LayerFarmPassUnlock::showPassedRewards() {
    auto* list = child<engine::ui::ScrollView>("panel/reward_list");
    if (!list)
        return;
    list->setScrollBarEnabled(false);
    const int offset = LayerFarmPass::levelOffset();
    // Integer division drops the unfinished step and the clamp keeps the count in 0..20: an offset
    // of 57 gives 5 steps, and 230 still gives 20.
    const int passed = std::clamp(offset / LayerFarmPass::kStepLevels, 0, LayerFarmPass::kSteps);
    // An offset of 69 is the last with 6 steps passed; from 70 on, the content is sized to at
    // least 7 cells, 7 * 113 = 791 wide.
    if (offset > kWideListOffset)
        list->setInnerContainerSize(
            {kCellWidth * static_cast<float>(passed), list->getInnerContainerSize().height});
    for (int i = 0; i < LayerFarmPass::kSteps; ++i) {
        auto* cell = engine::findChild<engine::Node>(list, "Item_" + std::to_string(i));
        if (!cell)
            continue;
        const int item = LayerFarmPass::vipRewards[static_cast<size_t>(i)];
        LayerFarmPass::addStepIcon(cell, item, {48.5f, 54.5f});
        cell->setVisible(item >= 0 && i < passed);
        // Centres the passed cells on x = 375: with 3 passed the shift is (339 - 113) / 2 = 113,
        // so cells 0, 1 and 2 stand at 262, 375 and 488.
        if (offset <= kWideListOffset)
            cell->setPositionX(kCellWidth * static_cast<float>(i) + kCentre -
                               (static_cast<float>(passed) * kCellWidth - kCellWidth) * 0.5f);
    }
}

void LayerFarmPassUnlock::onButton(engine::ui::Widget*, int tag) {
    if (tag == kCloseTag)
        closeWith(kPopupCloseFrom, kPopupCloseTo, false);
    else if (tag == kBuyTag)
        PurchaseRegistry::requestPurchase(LayerFarmPass::kProduct);
}
