#pragma once

#include <functional>

#include "merge/model/MergeItemData.h"

// What both builds need of the storage; each unset link leaves the storage out (the board alone then
// pays for pieces).
struct MergeBuildStorageLinks {
    // The storage tells the build record (recordDeliverable) of every item it holds.
    std::function<void()> reportItems;
    // How many of the item the storage holds.
    std::function<int(MergeItemType, int)> count;
    // Takes one such item out of the storage; false when it holds none.
    std::function<bool(MergeItemType, int)> removeItem;
};
MergeBuildStorageLinks& mergeBuildStorageLinks();
