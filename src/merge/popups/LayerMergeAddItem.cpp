/*
 * Shows the items waiting in the merge config store as a row of icons, then hands them to the
 * board. showPendingItems opens the popup when there is an item to place and a cell for it; init
 * builds the row and starts a timed sequence that calls deliver about 1.67 s later and removes the
 * popup after the closing time. shown_ and icons_ run in parallel, so index i is the same item in
 * both.
 */
#include "merge/popups/LayerMergeAddItem.h"

#include <algorithm>

#include "app/LabelText.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "engine/Actions.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/popups/MergePopupFlights.h"

namespace {

constexpr int kLayoutSlot = 4804;
constexpr int kIconSlot = 4808;
constexpr int kPanelSlot = 3;
constexpr int kPictureSlot = 650;
constexpr int kTextRow = 42;
constexpr int kOpenTo = 120;
constexpr int kSpacing = 180;
constexpr float kBeforeDelivery = 1.6666666f;
constexpr float kLandDelay = 0.5f;
constexpr float kLandSeconds = 0.5f;
// A board item's picture stands at this scale in its cell.
constexpr float kBoardPictureScale = 0.59f;

int freeCells(const MergeBoardCells& board) {
    // An unset callback counts as a full board, and a negative count is raised to 0.
    return board.freeCellCount ? std::max(0, board.freeCellCount()) : 0;
}

// The icon lands on the cell, which shows its item as the icon goes.
void landOn(engine::Node* icon, engine::Node* cellItem) {
    engine::Node* board = cellItem->getParent();
    if (!board) {
        // With no parent there is no space to fly in, so the item that deliver has hidden is shown
        // at once.
        cellItem->setVisible(true);
        return;
    }
    // The world position is read before the icon changes parent; the same point in board space
    // then keeps the icon where it stood on the screen.
    const engine::Vec2 world = icon->convertToWorldSpaceAR({0, 0});
    reparentNode(icon, board);
    icon->setPosition(board->convertToNodeSpace(world));
    // The reference keeps the cell item alive until the flight ends one second later, even if the
    // board drops it meanwhile.
    engine::RefPtr<engine::Node> item(cellItem);
    icon->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kLandDelay),
         engine::Spawn::create({engine::ScaleTo::create(kLandSeconds, kBoardPictureScale),
                                engine::MoveTo::create(kLandSeconds, cellItem->getPosition())}),
         engine::CallFunc::create([item] { item->setVisible(true); }), engine::RemoveSelf::create()}));
}

// The waiting items; a damaged entry that names no item of the catalogue could never be placed and
// leaves the list.
std::vector<MergeItemData> validWaitingItems() {
    std::vector<MergeItemData> valid;
    for (const MergeItemData& item : MergeConfigManager::plateAddItems()) {
        if (NodeMergeItem::isValidItem(item.type, item.level))
            valid.push_back(item);
        else
            MergeConfigManager::removePlateAddItem(item);
    }
    return valid;
}

}  // namespace

engine::Node* LayerMergeAddItem::showPendingItems(engine::Node* mergeScreen, const MergeBoardCells& board) {
    if (freeCells(board) < 1 || validWaitingItems().empty())
        return nullptr;
    return addNamedPopup(mergeScreen, kName, [&board] { return create(board); });
}

bool LayerMergeAddItem::init(const MergeBoardCells& board) {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    board_ = board;
    auto* panel = child<engine::Node>(nameFromTable(kPanelSlot));
    setLabelText(engine::findChild<engine::Node>(panel, "Text"),
                 LocalText::getCell("table_level_merge.csv", kTextRow));
    const std::vector<MergeItemData> waiting = validWaitingItems();
    const int count = static_cast<int>(waiting.size());
    // With 5 items waiting and 3 free cells, the first 3 get icons, in the first 3 slots of a row
    // spaced for 5.
    const int shown = std::min(count, freeCells(board_));
    auto& loader = engine::LayoutLoader::instance();
    // The row is laid out for every waiting item; only those with a free cell are shown.
    for (int i = 0; i < shown && panel; ++i) {
        engine::Node* icon = loader.createNode(nameFromTable(kIconSlot));
        if (!icon)
            continue;
        const MergeItemData item = waiting[static_cast<size_t>(i)];
        icon->setPosition(rowSlotPosition({0, 0}, i, count, kSpacing));
        panel->addChild(icon);
        showMergePicture(engine::findChild<engine::Node>(icon, nameFromTable(kPictureSlot)),
                         NodeMergeItem::pictureName(item.type, item.level), 1);
        // Both lists grow together after the null check, so an icon that fails to load cannot
        // shift their indexes; its item stays in the store.
        shown_.push_back(item);
        icons_.emplace_back(icon);
    }
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kBeforeDelivery), engine::CallFunc::create([this] { deliver(); }),
         engine::DelayTime::create(kPopupCloseSeconds), engine::RemoveSelf::create()}));
    return true;
}

void LayerMergeAddItem::deliver() {
    for (size_t i = 0; i < shown_.size(); ++i) {
        engine::Node* cellItem = board_.placeOnFreeCell ? board_.placeOnFreeCell(shown_[i]) : nullptr;
        if (!cellItem)
            continue;
        // Removed once the board has taken the item; without a cell it is skipped above and goes
        // on waiting.
        MergeConfigManager::removePlateAddItem(shown_[i]);
        cellItem->setVisible(false);
        landOn(icons_[i].get(), cellItem);
    }
}
