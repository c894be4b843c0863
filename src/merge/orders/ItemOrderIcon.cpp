#include "merge/orders/ItemOrderIcon.h"

#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "flow/LayerGuide.h"
#include "merge/orders/LayerMergeOrders.h"
#include "merge/orders/MergeOrderItems.h"
#include "merge/screen/LayerMergeBoard.h"

namespace {
constexpr int kLayoutSlot = 5141;
constexpr int kButtonSlot = 95;
constexpr int kMarkSlot = 5143;
constexpr int kLockSlot = 953;
constexpr int kLeastOrders = 3;
}  // namespace

void ItemOrderIcon::bindWidget(engine::Node* node, engine::Node* host) {
    if (!attach(node, host, kLayoutSlot, "ItemOrderIcon"))
        return;
    host_ = host;
    button_ = child<engine::ui::Widget>(nameFromTable(kButtonSlot));
    listenTo(button_);
    mark_ = button_ ? engine::findChild<engine::Node>(button_, nameFromTable(kMarkSlot)) : nullptr;
    lock_ = button_ ? engine::findChild<engine::Node>(button_, nameFromTable(kLockSlot)) : nullptr;
    observe("merge_plate_data_change", [this] { refreshDisplay(); });
    refreshDisplay();
}

bool ItemOrderIcon::countHeldItems() {
    const std::vector<MergeItemCountData>& held = LayerMergeBoard::itemDatas;
    bool any = false;
    for (MergeOrderData& order : LayerMergeOrders::datas) {
        order.heldCount1 = heldCount(held, order.itemType1, order.itemLevel1);
        order.heldCount2 = heldCount(held, order.itemType2, order.itemLevel2);
        any = any || order.deliverable();
    }
    return any;
}

void ItemOrderIcon::refreshDisplay() {
    LayerMergeOrders::loadOrders();
    const bool deliverable = countHeldItems();
    const bool open = LayerMergeOrders::orderCount() >= kLeastOrders;
    if (button_)
        button_->setEnabled(open);
    setNodeVisible(lock_, !open);
    setNodeVisible(mark_, open && deliverable);
    if (LayerGuide* guide = LayerGuide::instance; guide && open)
        guide->showKeyGuide(KeyGuide::MergeOrderGuide1, getWidget());
}

void ItemOrderIcon::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    if (!applyPressStyle(button, type) || !host_)
        return;
    playEffect(kSoundButton);
    addNamedPopup(host_, kPopupName, [] { return LayerMergeOrders::create(); });
}
