#pragma once

#include <functional>

#include "merge/model/MergeItemData.h"

class LayerMergeBoard;

// What the board and its items ask of the build screens' record of deliverable items: whether an
// item can build or upgrade a piece (its cell's mark), and the board's report of the items it holds.
// Inert until the build screens fill it: no marks, and the report goes nowhere.
struct MergeBuildMarks {
    std::function<bool(MergeItemType, int)> canBuildItem;
    std::function<bool(MergeItemType, int)> canUpgradeItem;
    // The record forgets the items it was told of, then hears of each held item again: the board's
    // (through addFinishedItem), then the storage's; the board's marks are redrawn after.
    std::function<void(const LayerMergeBoard&)> rescan;
    std::function<void(MergeItemType, int)> addFinishedItem;

    bool canBuild(MergeItemType type, int level) const { return canBuildItem && canBuildItem(type, level); }
    bool canUpgrade(MergeItemType type, int level) const {
        return canUpgradeItem && canUpgradeItem(type, level);
    }
};
MergeBuildMarks& mergeBuildMarks();
