/*
 * Binds a ready-made layout node to one order and redraws it as either waiting or ready to
 * deliver. bindWidget has to come first, since refreshDisplay does nothing without widget_;
 * setOrder then stores a copy of the order and redraws from it. Children are looked up once and
 * kept as plain pointers, null where the layout lacks them. payReward is static and works on the
 * order passed to it, so granting needs no cell, while playReward only animates.
 */
#include "merge/orders/ItemMergePopOrder.h"

#include <string>

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "engine/Sprite.h"
#include "engine/ui/Widget.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/orders/MergeOrderItems.h"
#include "merge/popups/LayerMergePlateAdd.h"
#include "merge/popups/MergePopupTexts.h"
#include "merge/screen/LayerMergeBoard.h"
#include "play/CoinCounter.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "play/RewardIcons.h"

namespace {
constexpr int kCellSlot = 5268;
constexpr int kBodySlot = 507;
constexpr int kWaitingLookSlot = 5276;
constexpr int kReadyLookSlot = 5277;
constexpr int kItemSlot = 829;
constexpr int kPictureSlot = 650;
constexpr int kMissingSlot = 10;
constexpr int kCheckSlot = 527;
constexpr int kItemWaitingSlot = 5279;
constexpr int kItemReadySlot = 5280;
constexpr int kButtonSlot = 250;
constexpr int kWaitingLabelSlot = 2257;
constexpr int kReadyTextSlot = 30;
constexpr int kWaitingTextSlot = 5289;
constexpr int kRewardHolderSlot = 5290;
constexpr int kRewardButtonSlot = 45;
constexpr int kItemButtonSlot = 45;
constexpr int kRewardInfoTag = 1;
constexpr int kFirstItemInfoTag = 2;
constexpr int kButtonRow = 45;
constexpr int kDeliverText = 437;
constexpr int kIconTag = 101;
constexpr int kIconLift = 15;
constexpr float kIconScale = 0.39f;
constexpr int kCoins = 11;
constexpr int kFirstChest = 45;
constexpr int kLastChest = 47;
constexpr int kRubies = 48;
// From the usual target (84 left of the coin counter) to 146 right of it, where the rubies are.
constexpr float kRubyShift = 230;

// Pairs a reward kind with its text row for mergeText and tells whether the reward's information
// button shows.
struct RewardLook {
    int kind;
    int row;
    bool button;
};
constexpr RewardLook kLooks[] = {{38, 30, true},  {42, 32, true},  {49, 31, true},
                                 {45, 46, false}, {46, 47, false}, {48, 48, false}};

// Kinds without an entry get row 46 and a visible button: kind 11 gives {11, 46, true}, while kind
// 46 is listed and gives row 47 with the button hidden.
RewardLook lookOf(int kind) {
    for (const RewardLook& look : kLooks)
        if (look.kind == kind)
            return look;
    return {kind, 46, true};
}

// Passes a null parent on as a null result, so bindWidget can chain lookups and a missing body
// just leaves everything below it null.
engine::Node* childAt(engine::Node* parent, int slot) {
    return parent ? engine::findChild<engine::Node>(parent, nameFromTable(slot)) : nullptr;
}
}  // namespace

void ItemMergePopOrder::bindWidget(engine::Node* node) {
    if (!node)
        return;
    widget_ = node;
    // The cell becomes a child of the node it controls, so widget_ is its parent. The touch
    // listeners set below capture this cell and sit on nodes under that same parent.
    node->addChild(this, 0, nameFromTable(kCellSlot));
    engine::Node* body = childAt(node, kBodySlot);
    waitingLook_ = childAt(body, kWaitingLookSlot);
    readyLook_ = childAt(body, kReadyLookSlot);
    for (size_t j = 0; j < slots_.size(); ++j) {
        Slot& slot = slots_[j];
        slot.node = body ? engine::findChild<engine::Node>(body, nameFromTable(kItemSlot) + std::to_string(j))
                         : nullptr;
        slot.picture = childAt(slot.node, kPictureSlot);
        slot.missing = childAt(slot.node, kMissingSlot);
        slot.check = childAt(slot.node, kCheckSlot);
        slot.waiting = childAt(slot.node, kItemWaitingSlot);
        slot.ready = childAt(slot.node, kItemReadySlot);
        wireInfo(childAt(slot.node, kItemButtonSlot), kFirstItemInfoTag + static_cast<int>(j));
    }
    button_ = dynamic_cast<engine::ui::Widget*>(childAt(body, kButtonSlot));
    readyLabel_ = button_ ? button_->getChildByName("Text") : nullptr;
    waitingLabel_ = childAt(button_, kWaitingLabelSlot);
    for (engine::Node* label : {readyLabel_, waitingLabel_})
        setLabelText(label, mergeText(kButtonRow));
    readyText_ = childAt(body, kReadyTextSlot);
    waitingText_ = childAt(body, kWaitingTextSlot);
    rewardHolder_ = childAt(body, kRewardHolderSlot);
    rewardButton_ = childAt(rewardHolder_, kRewardButtonSlot);
    wireInfo(rewardButton_, kRewardInfoTag);
}

// A node that is absent or no widget stays unwired. The tag is read back when the touch comes, so
// it must stay as set here for onButtonTouched to find the right target.
void ItemMergePopOrder::wireInfo(engine::Node* node, int tag) {
    auto* button = dynamic_cast<engine::ui::Widget*>(node);
    if (!button)
        return;
    button->setTag(tag);
    button->setTouchEnabled(true);
    button->addTouchEventListener([this, button](engine::Ref*, engine::ui::TouchEventType type) {
        if (applyPressStyle(button, type))
            onButtonTouched(button->getTag());
    });
}

// Reads the order held at the moment of the touch, so the listeners need no rewiring when setOrder
// replaces it.
void ItemMergePopOrder::onButtonTouched(int tag) {
    LayerMergeBoard* board = LayerMergeBoard::instance;
    if (!order_ || !board)
        return;
    if (tag == kRewardInfoTag) {
        // A reward that maps to no merge item has no chain to open, and the tap does nothing.
        if (const MergeItemData item = NodeMergeItem::mergeItemForGameItem(order_->rewardItem); !item.none())
            board->showItemInfo(item.type, item.level);
        return;
    }
    // Tag 3 gives j = 1, the second item. A tag below 2 would wrap to a huge index, hence the test
    // on the tag beside the one on the size.
    const size_t j = static_cast<size_t>(tag - kFirstItemInfoTag);
    if (tag >= kFirstItemInfoTag && j < order_->items.size())
        board->showItemInfo(order_->items[j].type, order_->items[j].level);
}

// The order is copied, so the caller's list may be redrawn or freed afterwards. Null empties the
// cell, which hides the whole widget.
void ItemMergePopOrder::setOrder(const MergeOrderPopData* order) {
    order_ = order ? std::optional<MergeOrderPopData>(*order) : std::nullopt;
    refreshDisplay();
}

void ItemMergePopOrder::refreshDisplay() {
    if (!widget_)
        return;
    widget_->setVisible(order_.has_value());
    if (!order_)
        return;
    const MergeOrderPopData& o = *order_;
    const bool ready = o.deliverable();
    for (size_t j = 0; j < slots_.size(); ++j) {
        const Slot& slot = slots_[j];
        setNodeVisible(slot.node, j < o.items.size());
        // These two follow the order as a whole, while the missing text and the check mark below
        // follow the single item: a held item in an unfinished order shows its check on the
        // waiting look.
        setNodeVisible(slot.waiting, !ready);
        setNodeVisible(slot.ready, ready);
        // With two items, slots 0 and 1 show and slot 2 is hidden; it must be skipped before
        // items[2] is read.
        if (j >= o.items.size())
            continue;
        const MergeItemCountData& item = o.items[j];
        if (auto* picture = dynamic_cast<engine::Sprite*>(slot.picture))
            picture->setSpriteFrame(NodeMergeItem::pictureName(item.type, item.level));
        setNodeVisible(slot.missing, item.count < 1);
        setLabelText(slot.missing, "0/1");
        setNodeVisible(slot.check, item.count >= 1);
    }
    if (button_)
        button_->setEnabled(ready);
    setNodeVisible(readyLook_, ready);
    setNodeVisible(waitingLook_, !ready);
    setNodeVisible(readyLabel_, ready);
    setNodeVisible(waitingLabel_, !ready);
    setNodeVisible(readyText_, ready);
    setNodeVisible(waitingText_, !ready);
    setLabelTextById(ready ? readyLabel_ : waitingLabel_, kDeliverText);
    if (rewardHolder_) {
        // The old icon goes first, since every refresh adds a new one under the same tag and they
        // would pile up.
        rewardHolder_->removeChildByTag(kIconTag);
        if (engine::Node* icon = RewardIcons::createItemIcon(static_cast<GameItem>(o.rewardItem),
                                                             o.rewardCount, kIconLift, false)) {
            icon->setPosition({50, 50});
            icon->setScale(kIconScale);
            if (engine::Node* amount = icon->getChildByName("Text"))
                amount->setPosition({35, -33});
            rewardHolder_->addChild(icon, 0, kIconTag);
        }
    }
    const RewardLook look = lookOf(o.rewardItem);
    setNodeVisible(rewardButton_, look.button);
    for (engine::Node* text : {readyText_, waitingText_})
        setLabelText(text, mergeText(look.row));
}

// The first matching branch wins, and the inventory takes whatever is left. Neither the held
// counts nor the items are touched here, so the caller must have taken the items before paying.
void ItemMergePopOrder::payReward(const MergeOrderPopData& order, engine::Node* mergeScreen) {
    const int kind = order.rewardItem;
    if (kind == kCoins) {
        CoinWallet::addCoins(order.rewardCount);
    } else if (kind >= kFirstChest && kind <= kLastChest) {
        // Relies on the pending chest entries being consecutive and in the order of the kinds: 45
        // adds to PendingChest0 and 47 to the entry two after it.
        MergeConfigManager::add(static_cast<int>(EMergeConfig::PendingChest0) + kind - kFirstChest,
                                order.rewardCount);
        LayerMergePlateAdd::showPendingChests(mergeScreen);
    } else if (const MergeItemData item = NodeMergeItem::mergeItemForGameItem(kind); !item.none()) {
        // One queue entry per item, then a single popup for them all. Without a board the items
        // simply stay queued.
        for (int i = 0; i < order.rewardCount; ++i)
            MergeConfigManager::queueAddItem(item.type, item.level);
        if (LayerMergeBoard* board = LayerMergeBoard::instance)
            board->showPendingItemsPopup();
    } else {
        InventoryManager::addItem(static_cast<GameItem>(kind), order.rewardCount);
    }
}

void ItemMergePopOrder::playReward(const MergeOrderPopData& order, engine::Node* mergeScreen) {
    // Stays off until the next refreshDisplay sets it again from the order's state.
    if (button_)
        button_->setEnabled(false);
    if (!rewardHolder_ || !mergeScreen)
        return;
    const int kind = order.rewardItem;
    const engine::Vec2 from = rewardHolder_->convertToWorldSpace({0, 0});
    const engine::Vec2 to = orderRewardTarget(kind == kRubies ? kRubyShift : 0);
    // The coin effect takes points in mergeScreen's own space, while flyOrderReward gets the world
    // points. Chests and merge items get no flight here, as payReward has its own popups for them.
    if (kind == kCoins)
        CoinCounter::showPaidCoinsEffect(mergeScreen, mergeScreen->convertToNodeSpace(from),
                                         mergeScreen->convertToNodeSpace(to), order.rewardCount);
    else if ((kind < kFirstChest || kind > kLastChest) && NodeMergeItem::mergeItemForGameItem(kind).none())
        flyOrderReward(kind, order.rewardCount, mergeScreen, from, to);
}
