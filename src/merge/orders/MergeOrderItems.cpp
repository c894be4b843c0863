/*
 * Connects the order screens with the board, the storage and the collection. Questions to the
 * collection and removals from the storage go through a shared set of links, so a link must be set
 * before it can answer anything but no. A delivery first passes takeHeldItems, which counts and
 * then removes the items, and flyOrderReward afterwards only shows the result.
 */
#include "merge/orders/MergeOrderItems.h"

#include <map>

#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/storage/LayerMergeCollection.h"
#include "play/CoinCounter.h"
#include "play/RewardIcons.h"

namespace {
constexpr int kIconLift = 15;
constexpr int kFlightZOrder = 10;
constexpr float kFlightDelay = 0.01f;
constexpr float kFlightSeconds = 1.0f;
constexpr float kLandedScale = 0.3f;

// The items the board's free cells hold now (a bubbled item is not the player's yet).
int onBoard(const LayerMergeBoard& board, const MergeItemData& item) {
    int n = 0;
    for (int x = 0; x < LayerMergeBoard::kColumns; ++x)
        for (int y = 0; y < LayerMergeBoard::kRows; ++y) {
            const NodeMergeItem* node = board.nodeAt(x, y);
            n += node && !node->empty() && !node->bubbled() && node->type() == item.type &&
                 node->level() == item.level;
        }
    return n;
}
}  // namespace

MergeOrderLinks& mergeOrderLinks() {
    // Created on first use, so links can be set from any place without depending on the order in
    // which static objects are built.
    static MergeOrderLinks links;
    return links;
}

// Until this has run, mergeItemUnlocked answers false for every item, and an order list sized by
// it stays at its smallest.
void registerMergeOrders() {
    mergeOrderLinks().itemUnlocked = [](MergeItemType type, int level) {
        return LayerMergeCollection::isUnlocked(type, level);
    };
}

bool mergeItemUnlocked(MergeItemType type, int level) {
    const MergeOrderLinks& links = mergeOrderLinks();
    return links.itemUnlocked && links.itemUnlocked(type, level);
}

// Each matching record adds one; its own count field is not read.
int heldCount(const std::vector<MergeItemCountData>& held, MergeItemType type, int level) {
    int n = 0;
    for (const MergeItemCountData& record : held)
        n += record.type == type && record.level == level;
    return n;
}

bool takeHeldItems(LayerMergeBoard* board, const std::vector<MergeItemData>& items) {
    if (!board)
        return false;
    // Adds up repeated items so they are checked together: an item asked for twice needs 2, which
    // one on the board and one in the storage satisfy.
    std::map<MergeItemData, int> needed;
    for (const MergeItemData& item : items)
        ++needed[item];
    std::vector<MergeItemCountData> stored;
    if (mergeBoardLinks().appendStoredItems)
        mergeBoardLinks().appendStoredItems(stored);
    // The whole check stays ahead of the removals, so a missing item is noticed while everything
    // is still in place. An empty list passes, which is why deliver tests for that itself.
    for (const auto& [item, n] : needed)
        if (item.none() || onBoard(*board, item) + heldCount(stored, item.type, item.level) < n)
            return false;
    const MergeOrderLinks& links = mergeOrderLinks();
    bool taken = true;
    // The board is tried first and the storage only if the board had none. After a failed removal,
    // no further item is touched.
    for (const MergeItemData& item : items)
        taken = taken && (board->removeItem(item.type, item.level) ||
                          (links.removeStoredItem && links.removeStoredItem(item.type, item.level)));
    // The build's record of held items hears that these are gone.
    board->refreshBuildMarks();
    return taken;
}

engine::Vec2 orderRewardTarget(float offset) {
    return CoinCounter::endPos() + engine::Vec2{offset, 0};
}

void flyOrderReward(int item, int count, engine::Node* mergeScreen, engine::Vec2 fromWorld,
                    engine::Vec2 toWorld) {
    engine::Node* icon =
        mergeScreen ? RewardIcons::createItemIcon(static_cast<GameItem>(item), count, kIconLift, true)
                    : nullptr;
    // The reward is already granted, so without a screen or an icon only the animation is lost.
    if (!icon)
        return;
    // The icon becomes a child of the merge screen, so both world points must be converted to that
    // node's space.
    const engine::Vec2 from = mergeScreen->convertToNodeSpace(fromWorld);
    const engine::Vec2 to = mergeScreen->convertToNodeSpace(toWorld);
    icon->setPosition(from);
    icon->setVisible(false);
    mergeScreen->addChild(icon, kFlightZOrder);
    const engine::Vec2 first = RewardIcons::arcControlPoint(from, to);
    const engine::Vec2 second = RewardIcons::arcControlPoint(from, to);
    // The icon stays hidden through the short delay, then moves and shrinks at the same time.
    // Removing itself must be the last step, since it ends the icon's stay on the screen.
    icon->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kFlightDelay),
         engine::CallFunc::create([] { playEffect("everyonebl_str_lifetime"); }), engine::Show::create(),
         engine::Spawn::create({engine::BezierTo::create(kFlightSeconds, {first, second, to}),
                                engine::ScaleTo::create(kFlightSeconds, kLandedScale)}),
         engine::RemoveSelf::create()}));
}
