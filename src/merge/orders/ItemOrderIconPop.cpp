/*
 * Loads the order board's list, recounts its items for the mark and, on a tap, toggles the board,
 * which is created on first use.
 */
#include "merge/orders/ItemOrderIconPop.h"

#include "app/NameTable.h"
#include "merge/orders/LayerMergePopOrders.h"
#include "merge/orders/MergeOrderItems.h"
#include "merge/screen/LayerMergeBoard.h"

namespace {
constexpr int kBoardSlot = 5274;
}  // namespace

bool ItemOrderIconPop::countHeldItems() {
    bool any = false;
    for (MergeOrderPopData& order : LayerMergePopOrders::datas) {
        for (MergeItemCountData& item : order.items)
            item.count = heldCount(LayerMergeBoard::itemDatas, item.type, item.level);
        // An order without items never marks the icon.
        any = any || (!order.items.empty() && order.deliverable());
    }
    return any;
}

void ItemOrderIconPop::refreshDisplay() {
    LayerMergePopOrders::loadOrders();
    showState(true, countHeldItems());
}

void ItemOrderIconPop::tapped() {
    const std::string name = nameFromTable(kBoardSlot);
    // The name given to addChild lets later taps find the same board instead of stacking another;
    // a new board is toggled too.
    auto* board = dynamic_cast<LayerMergePopOrders*>(host()->getChildByName(name));
    if (!board) {
        board = LayerMergePopOrders::create();
        if (!board)
            return;
        host()->addChild(board, 0, name);
    }
    board->toggle();
}
