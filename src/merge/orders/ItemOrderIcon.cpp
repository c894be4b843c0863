/*
 * Brings the shared order list up to date, writes the held counts into it and sets the icon's
 * state from the result; a tap opens the order screen as a named popup.
 */
#include "merge/orders/ItemOrderIcon.h"

#include "app/Popup.h"
#include "flow/LayerGuide.h"
#include "merge/orders/LayerMergeOrders.h"
#include "merge/orders/MergeOrderItems.h"
#include "merge/screen/LayerMergeBoard.h"

namespace {
constexpr int kLeastOrders = 3;
}  // namespace

bool ItemOrderIcon::countHeldItems() {
    const std::vector<MergeItemCountData>& held = LayerMergeBoard::itemDatas;
    bool any = false;
    for (MergeOrderData& order : LayerMergeOrders::datas) {
        // Both counts are written for every order, even once one is deliverable, because the cells
        // read them later.
        order.heldCount1 = heldCount(held, order.itemType1, order.itemLevel1);
        order.heldCount2 = heldCount(held, order.itemType2, order.itemLevel2);
        any = any || order.deliverable();
    }
    return any;
}

void ItemOrderIcon::refreshDisplay() {
    LayerMergeOrders::loadOrders();
    const bool deliverable = countHeldItems();
    // orderCount gives 0, 3, 4, 5 or 7, so the icon is locked exactly when it gives 0.
    const bool open = LayerMergeOrders::orderCount() >= kLeastOrders;
    showState(open, deliverable);
    if (LayerGuide* guide = LayerGuide::instance; guide && open)
        guide->showKeyGuide(KeyGuide::MergeOrderGuide1, getWidget());
}

void ItemOrderIcon::tapped() {
    addNamedPopup(host(), kPopupName, [] { return LayerMergeOrders::create(); });
}
