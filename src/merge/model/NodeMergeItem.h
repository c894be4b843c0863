#pragma once

#include <string>

#include "merge/model/MergeItemData.h"

// The board's item. Here: the fixed catalogue every merge screen reads, which follows the season
// variant (and, for the chains in play, the build progress).
class NodeMergeItem {
  public:
    static constexpr int kCoinKind = 22;

    // The sprite-frame name; "and/healthy/null.png" for no item or a kind without a picture.
    static std::string pictureName(MergeItemType type, int level);
    // The kind's display name in the current language.
    static std::string displayName(MergeItemType type);
    // The highest level of the kind; 0 for a kind outside the catalogue.
    static int maxLevel(MergeItemType type);
    static bool isValidItem(MergeItemType type, int level);

    static const MergeProducerData* producerData(MergeItemType type, int level);
    static const MergeDropTable* dropTable(MergeItemType type, int level);
    static const MergePutInData* putInData(MergeItemType type, int level);
    static bool isBubbleItem(MergeItemType type, int level);
    // Whether an item of the kind, at the top of its chain, may turn into another chain.
    static bool canCrossUp(MergeItemType type);

    // The chains the player has opened by building.
    static int chainsInPlay();
    // Random market and order items are drawn from kinds 1..itemTypeRange().
    static int itemTypeRange();

    // The merge item a reward item stands for; none for any other item.
    static MergeItemData mergeItemForGameItem(int gameItem);

    // Coins a coin item pays, by level; 0 outside levels 1..6.
    static int coinValue(int level);
    // Coin prices by item level (0..16; 0 outside).
    static int sellValue(int level);
    static int buyPrice(int level);
};
