/*
 * Shows one order on a card and hands out its reward. bindWidget attaches the object to a
 * ready-made card and looks up its parts; after that, setOrder stores a copy of the order and
 * redraws, and a null order hides the card. Paying and animating a reward are separate steps that
 * take the order as an argument, so they don't depend on the order the card holds at that moment.
 * The animation does need a bound card, because it starts at the reward's holder.
 */
#include "merge/orders/ItemMergeOrder.h"

#include <string>

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "engine/Sprite.h"
#include "engine/ui/Widget.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/orders/MergeOrderItems.h"
#include "merge/screen/LayerMergeBoard.h"
#include "play/CoinCounter.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "play/RewardIcons.h"

namespace {
constexpr int kCellSlot = 5139;
constexpr int kButtonSlot = 250;
constexpr int kPictureSlots[] = {5083, 5086};
constexpr int kCountSlots[] = {5148, 5149};
constexpr int kRewardHolderSlot = 326;
constexpr int kIconLift = 15;
constexpr int kCoins = 11;
// Reward kinds 35 to 37 become board kinds 23 to 25, which at level 4 are the wild items of
// NodeMergeItem.
constexpr int kMergeItemKindShift = 12;
constexpr int kMergeRewardLevel = 4;
constexpr engine::Color3B kMissing{255, 0, 0};
constexpr engine::Color3B kHeld{0, 65, 255};
constexpr int kDeliverText = 437;
constexpr int kMissingText = 443;

bool isMergeReward(int kind) {
    return kind >= 35 && kind <= 37;
}
}  // namespace

void ItemMergeOrder::bindWidget(engine::Node* node, const MergeOrderData* order) {
    if (!node)
        return;
    widget_ = node;
    node->addChild(this, 0, nameFromTable(kCellSlot));
    const auto at = [node](int slot) { return engine::findChild<engine::Node>(node, nameFromTable(slot)); };
    button_ = engine::findChild<engine::ui::Widget>(node, nameFromTable(kButtonSlot));
    buttonLabel_ = button_ ? button_->getChildByName("Text") : nullptr;
    for (int i = 0; i < 2; ++i) {
        pictures_[i] = at(kPictureSlots[i]);
        counts_[i] = at(kCountSlots[i]);
    }
    rewardHolder_ = at(kRewardHolderSlot);
    setOrder(order);
}

void ItemMergeOrder::setOrder(const MergeOrderData* order) {
    // The copy includes the held counts, so a change in them shows only after another setOrder.
    order_ = order ? std::optional<MergeOrderData>(*order) : std::nullopt;
    refreshDisplay();
}

void ItemMergeOrder::refreshDisplay() {
    if (!widget_)
        return;
    widget_->setVisible(order_.has_value());
    if (!order_)
        return;
    const MergeOrderData& o = *order_;
    const int held[] = {o.heldCount1, o.heldCount2};
    const MergeItemData items[] = {{o.itemType1, o.itemLevel1}, {o.itemType2, o.itemLevel2}};
    for (int i = 0; i < 2; ++i) {
        setLabelText(counts_[i], std::to_string(held[i]));
        if (counts_[i])
            counts_[i]->setColor(held[i] < 1 ? kMissing : kHeld);
        if (auto* picture = dynamic_cast<engine::Sprite*>(pictures_[i]))
            picture->setSpriteFrame(NodeMergeItem::pictureName(items[i].type, items[i].level));
    }
    setLabelTextById(buttonLabel_, o.deliverable() ? kDeliverText : kMissingText);
    if (rewardHolder_) {
        // The old icon goes first, as each redraw adds a new one.
        rewardHolder_->removeAllChildren();
        if (engine::Node* icon = RewardIcons::createItemIcon(static_cast<GameItem>(o.rewardItem),
                                                             o.rewardCount, kIconLift, true))
            rewardHolder_->addChild(icon);
    }
}

// Coins go to the wallet and nowhere else. Merge rewards are placed one by one when a board is
// given, and like the other kinds they are also entered in the inventory.
void ItemMergeOrder::payReward(const MergeOrderData& order, LayerMergeBoard* board) {
    if (order.rewardItem == kCoins) {
        CoinWallet::addCoins(order.rewardCount);
        return;
    }
    if (isMergeReward(order.rewardItem) && board)
        for (int i = 0; i < order.rewardCount; ++i)
            board->placeInFirstFree(order.rewardItem - kMergeItemKindShift, kMergeRewardLevel);
    InventoryManager::addItem(static_cast<GameItem>(order.rewardItem), order.rewardCount);
}

// Pays nothing and only shows the flight. The coin effect gets points in the merge screen's space,
// while flyOrderReward gets world points, so only the coin branch converts.
void ItemMergeOrder::playReward(const MergeOrderData& order, engine::Node* mergeScreen) {
    if (!rewardHolder_ || !mergeScreen)
        return;
    const engine::Vec2 from = rewardHolder_->convertToWorldSpace({0, 0});
    const engine::Vec2 to = orderRewardTarget();
    if (order.rewardItem == kCoins)
        CoinCounter::showPaidCoinsEffect(mergeScreen, mergeScreen->convertToNodeSpace(from),
                                         mergeScreen->convertToNodeSpace(to), order.rewardCount);
    else
        flyOrderReward(order.rewardItem, order.rewardCount, mergeScreen, from, to);
}
