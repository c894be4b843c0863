/*
 * Shows five cells in a horizontal scroll view and passes the tapped one to the screen beneath.
 * init() opens the layout, moves its edge parts on wide screens, scrolls to the selected page and
 * creates the cells under the names cell() later looks up. onScroll() resizes the cells by their
 * distance from the scroll position. onButton() closes the popup, then uses the button's tag as
 * the page for the island map or the building screen, depending on the season variant.
 */
#include "merge/build/LayerMergeItemList.h"

#include <cmath>
#include <string>

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "engine/ui/ScrollView.h"
#include "merge/build/LayerMergeBuild.h"
#include "merge/build/LayerMergeBuildV2.h"
#include "merge/model/MergeConfigManager.h"
#include "play/HudItem.h"

namespace {

constexpr int kLayoutSlots[] = {4810, 4812};
constexpr int kCellSlot = 4811;
constexpr int kOpenTo = 69;
constexpr int kCloseFrom = 169;
constexpr int kCloseTo = 236;
constexpr float kCloseSeconds = 1.1166667f;
constexpr const char* kSound = "everyonebl_exp_ancient";
// Must stay outside 0..4, because the cells use their index as tag and share onButton() with the
// close button.
constexpr int kTagClose = 6;
constexpr float kWideShift = 80;
constexpr float kSmallScale = 0.8f;

std::string panelPath(std::initializer_list<int> slots) {
    return nameFromTable(3) + "/" + slotPath(slots);
}

}  // namespace

bool LayerMergeItemList::init() {
    setCloseSound(kSound);
    if (!openLayout(kLayoutSlots[MergeConfigManager::seasonVariant() == 1 ? 1 : 0], kOpenTo, kSound))
        return false;
    const float shift = isWideLayout() ? kWideShift : 0;
    if (auto* side = child<engine::Node>(panelPath({104})))
        side->setPositionX(-shift);
    if (auto* top = child<engine::Node>(panelPath({106})))
        top->setPositionX(shift);
    if (auto* close = wire(child<engine::ui::Widget>(panelPath({12})), kTagClose))
        close->setPositionX(close->getPositionX() + shift);
    scroll_ = child<engine::Node>(panelPath({4819}));
    auto* view = dynamic_cast<engine::ui::ScrollView*>(scroll_);
    engine::Node* content = view ? view->findChild(nameFromTable(21)) : nullptr;
    // Without the scroll content the popup still opens, with its close button already wired but no
    // cells.
    if (!content)
        return true;
    const int selected = LayerMergeBuild::selectedPageClamped();
    view->setScrollBarWidth(0);
    // The content moves left by one cell width per page: page 2 starts at -1148.86.
    view->setInnerContainerPosition({-kCellWidth * static_cast<float>(selected), 0});
    view->addEventListener([this](engine::Ref*, engine::ui::ScrollView::EventType) { onScroll(); });
    // The island map builds its stages in place of the buildings.
    const int building = MergeConfigManager::seasonVariant() == 1
                             ? LayerMergeBuildV2::stage()
                             : getIntSetting(LayerMergeBuild::kIndexKey, 0);
    // One cell per building, side by side in the scrolled content.
    for (int i = 0; i < kBuildings; ++i) {
        engine::Node* item = engine::LayoutLoader::instance().createNode(nameFromTable(kCellSlot));
        if (!item)
            continue;
        // Centres the cell in its own strip, so cell 1 sits at 574.43 x 1.5 = 861.645.
        item->setPosition(
            {kCellWidth * (static_cast<float>(i) + 0.5f), content->getContentSize().height / 2});
        item->setScale(i == selected ? 1.0f : kSmallScale);
        content->addChild(item, 0, "Item_" + std::to_string(i));
        // The mark belongs to the building in progress, which may differ from the selected page
        // that decides the scale.
        if (engine::Node* mark = showIf(item->findChild(nameFromTable(1403)), i == building))
            setLabelTextById(mark->findChild("Text"), 433);
        wire(engine::findChild<engine::ui::Widget>(item, nameFromTable(95)), i);
    }
    return true;
}

engine::Node* LayerMergeItemList::cell(int index) const {
    return scroll_ ? scroll_->findChild("Item_" + std::to_string(index)) : nullptr;
}

void LayerMergeItemList::onScroll() {
    auto* view = dynamic_cast<engine::ui::ScrollView*>(scroll_);
    if (!view)
        return;
    const float x = std::trunc(view->getInnerContainerPosition().x);
    // The scroll position in cell widths: 0 is the first cell, 1.5 is halfway between the second
    // and third.
    const float c = std::fabs(x) / kCellWidth;
    for (int k = 0; k < kBuildings; ++k)
        if (engine::Node* item = cell(k)) {
            // At distance 0 the scale is 1, at 0.5 it is 0.9, and from 1 on it stays 0.8. At
            // scroll position 1.5, cells 1 and 2 are both 0.9.
            const float d = std::fabs(static_cast<float>(k) - c);
            item->setScale(d <= 1 ? kSmallScale + 0.2f * (1 - d) : kSmallScale);
        }
}

void LayerMergeItemList::onButton(engine::ui::Widget*, int tag) {
    // Fetched and held before closing starts, so the screen can still be reached however the popup
    // leaves its parent.
    engine::RefPtr<engine::Node> parent(getParent());
    closeWith(kCloseFrom, kCloseTo, false, kCloseSeconds);
    if (tag == kTagClose || !parent)
        return;
    if (MergeConfigManager::seasonVariant() == 1) {
        if (auto* map = dynamic_cast<LayerMergeBuildV2*>(
                parent->getChildByName(nameFromTable(LayerMergeBuildV2::kNameSlot)))) {
            LayerMergeBuild::selectPage(tag);
            map->focusStage(tag);
        }
        return;
    }
    if (auto* build = dynamic_cast<LayerMergeBuild*>(
            parent->getChildByName(nameFromTable(LayerMergeBuild::kScreenSlot))))
        build->showPage(tag, false);
}
