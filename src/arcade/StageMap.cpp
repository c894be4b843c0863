/*
 * Works out what the stages of the map cost, how far a number of tickets reaches and what a chest
 * gives. The functions keep no state of their own: callers pass in the tickets and the stage, and
 * grantChest alone changes anything lasting, through the inventory.
 */
#include "arcade/StageMap.h"

#include <algorithm>
#include <numeric>

#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "engine/Random.h"
#include "play/InventoryManager.h"

namespace StageMap {
namespace {
// Every stage once: what a full pass over the map costs.
constexpr int kPassCost = std::accumulate(kCosts.begin(), kCosts.end(), 0);
}  // namespace

int stageCost(int stage) {
    return kCosts[static_cast<size_t>(std::clamp(stage, 1, kStages) - 1)];
}

PlaysAffordable playableStages(int tickets, int stage) {
    PlaysAffordable result;
    int n = std::max(0, tickets);
    for (int s = std::clamp(stage, 1, kStages); s <= kStages; ++s) {
        const int cost = stageCost(s);
        if (n < cost) {
            result.nextCost = cost;
            break;
        }
        ++result.plays;
        n -= cost;
    }
    // A nextCost still at 0 means the current pass was paid up to stage 8. Whole passes of 282
    // tickets are then taken by division: 600 tickets from stage 7 pay 38 + 38 and leave 524, one
    // pass adds 8 plays and leaves 242, stages 1 to 6 take 206 and leave 36. That is 16 plays,
    // with 38 as the next cost.
    if (result.nextCost == 0) {
        result.plays += n / kPassCost * kStages;
        n %= kPassCost;
        // The remainder is below a full pass, so this loop ends in the break and nextCost is set.
        for (int cost : kCosts) {
            if (n < cost) {
                result.nextCost = cost;
                break;
            }
            ++result.plays;
            n -= cost;
        }
    }
    result.left = n;
    return result;
}

std::vector<ShownReward> grantChest(int stage) {
    using engine::Random;
    std::vector<ShownReward> rewards;
    switch (stage) {
        case 2:
            rewards = {{GameItem::Coins, 3000}, {static_cast<GameItem>(Random::next() % 2), 1}};
            break;
        case 4:
            rewards = {{GameItem::Coins, 5000}, {GameItem::RandomRadio, 2}};
            break;
        case 6:
            rewards = {{GameItem::Coins, 7500}, {GameItem::AddFive, 1}};
            break;
        case 8:
            rewards = {{GameItem::Coins, 10000},
                       {GameItem::Qualifier, 1},
                       {static_cast<GameItem>(Random::next() % 4 + 2), 1}};
            break;
        default:
            return rewards;
    }
    // The random item is drawn once, into the list, so what is granted here and what the popup
    // shows are the same. Callers must only display the result; granting it again would double it.
    for (const ShownReward& reward : rewards)
        InventoryManager::grantReward(reward.item, reward.count);
    return rewards;
}

engine::RefPtr<engine::Timeline> holdTimeline(engine::Node* node, int layoutSlot) {
    engine::RefPtr<engine::Timeline> timeline(
        playLayoutTimeline(node, nameFromTable(layoutSlot), 0, 0, false));
    if (timeline)
        timeline->gotoFrameAndPause(0);
    return timeline;
}
}  // namespace StageMap
