#pragma once

#include <functional>
#include <vector>

#include "engine/Geometry.h"
#include "merge/model/MergeItemData.h"

class LayerMergeBoard;
namespace engine {
class Node;
}

// What the order screens need of the merge screens around them; an unset link answers no.
struct MergeOrderLinks {
    // The collection's mark: the item of that kind and level has been found this season.
    std::function<bool(MergeItemType, int)> itemUnlocked;
    // Takes one item of that kind and level out of the storage; true when one was there.
    std::function<bool(MergeItemType, int)> removeStoredItem;
};
MergeOrderLinks& mergeOrderLinks();
// The order screens read the collection's marks.
void registerMergeOrders();
bool mergeItemUnlocked(MergeItemType type, int level);

// How many records of the held list are of that kind and level.
int heldCount(const std::vector<MergeItemCountData>& held, MergeItemType type, int level);

// Takes every item away, each from the board or, when the board has none, from the storage. The
// holdings are checked first on the board's cells and the storage as they are now (an item asked
// twice needs two): false, and nothing taken, when one is missing. The build's record is rescanned.
bool takeHeldItems(LayerMergeBoard* board, const std::vector<MergeItemData>& items);

// Where order rewards fly: 84 units left of the merge screen's coin counter, shifted by `offset`, in
// world space.
engine::Vec2 orderRewardTarget(float offset = 0);
// Shows a reward that is granted already: its icon flies on the merge screen from the world point to
// the target, shrinking to 0.3 in 1 s, and goes.
void flyOrderReward(int item, int count, engine::Node* mergeScreen, engine::Vec2 fromWorld,
                    engine::Vec2 toWorld);
