// The item catalogue of the two season variants.
#include <set>
#include <string>

#include "app/Settings.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/NodeMergeItem.h"
#include "support/GameTest.h"

namespace {

// The fixture checks what NodeMergeItem and MergeConfigManager answer for the two season variants.
// A test picks a variant through useVariant and then compares names, levels, ranges and prices
// with literal values, so a change to the catalogue tables has to be repeated here. The variant,
// BuildStage and merge_build_index stay as set until the same test changes them, so the order of
// the lines inside a test matters.
class MergeCatalogueTest : public GameTest {
  protected:
    // Slot 124 odd is variant 0 (the first season), even is variant 1.
    void useVariant(int variant) {
        // Anything but 0 writes 2, so an argument such as 5 ends up as variant 1 and fails the
        // check on the next line.
        MergeConfigManager::set(EMergeConfig::SeasonCounter, variant == 0 ? 1 : 2);
        // A fatal assertion returns from this helper only: the calling test is marked as failed
        // but carries on with its next line.
        ASSERT_EQ(MergeConfigManager::seasonVariant(), variant);
    }
};

TEST_F(MergeCatalogueTest, PictureNamesFollowTheVariantAndWildsKeepTheirs) {
    struct Case {
        int variant;
        MergeItemType type;
        int level;
        const char* picture;
    };
    // A picture name ends in the kind, the chain's name and the level: kind 24 at level 2 gives
    // 24_wild22, which is wild2 followed by 2. Kinds 23, 24 and 26 keep the blow folder even in
    // variant 0, and an empty item uses the and folder even in variant 1.
    const Case cases[] = {
        {1, 1, 3, "blow/healthy/1_kitchenutensils3.png"},
        {0, 1, 3, "and/healthy/1_sand3.png"},
        {0, 3, 2, "and/healthy/3_coconut2.png"},
        {0, 24, 2, "blow/healthy/24_wild22.png"},
        {1, 23, 4, "blow/healthy/23_wild14.png"},
        {0, 26, 1, "blow/healthy/26_coins_box1.png"},
        {1, 0, 1, "and/healthy/null.png"},
        {0, 5, 0, "and/healthy/null.png"},
        // Saved kinds or levels outside the catalogue read as no item.
        {1, 30, 1, "and/healthy/null.png"},
        {1, -4, 1, "and/healthy/null.png"},
        {1, 1, 7, "and/healthy/null.png"},
        {0, 15, 4, "and/healthy/null.png"},
    };
    for (const Case& c : cases) {
        useVariant(c.variant);
        EXPECT_EQ(NodeMergeItem::pictureName(c.type, c.level), c.picture)
            << "variant " << c.variant << " kind " << c.type << " level " << c.level;
    }
}

TEST_F(MergeCatalogueTest, MaximumLevelsAndTableSizesFollowTheVariant) {
    useVariant(1);
    EXPECT_EQ(NodeMergeItem::maxLevel(10), 15);
    EXPECT_EQ(NodeMergeItem::maxLevel(29), 3);
    // The table size counts the empty kind 0, so 30 entries end at kind 29. Kind 30 is the first
    // one outside and reads as level 0.
    EXPECT_EQ(NodeMergeItem::maxLevel(30), 0);
    EXPECT_EQ(MergeConfigManager::typeTableSize(), 30);
    useVariant(0);
    EXPECT_EQ(NodeMergeItem::maxLevel(14), 16);
    // Kind 15 is the last of the 16 entries here. Its top level of 3 is why level 4 of it has no
    // picture in the test above.
    EXPECT_EQ(NodeMergeItem::maxLevel(15), 3);
    EXPECT_EQ(NodeMergeItem::maxLevel(0), 0);
    EXPECT_EQ(MergeConfigManager::typeTableSize(), 16);
}

TEST_F(MergeCatalogueTest, RewardItemsBridgeToMergeItems) {
    struct Case {
        int gameItem;
        MergeItemData item;
    };
    // Levels rise with the game item: 38 and 41 are levels 1 and 4 of kind 26, 42 and 44 are
    // levels 1 and 3 of kind 28. 45, 48 and 52 lie just beside such runs and must give the default
    // item, not a level 4 or 0 of the neighbouring kind.
    const Case cases[] = {{35, {23, 4}}, {37, {25, 4}}, {38, {26, 1}}, {41, {26, 4}},
                          {42, {28, 1}}, {44, {28, 3}}, {49, {27, 1}}, {51, {27, 3}},
                          {45, {}},      {48, {}},      {52, {}},      {0, {}}};
    for (const Case& c : cases)
        EXPECT_EQ(NodeMergeItem::mergeItemForGameItem(c.gameItem), c.item) << "item " << c.gameItem;
}

TEST_F(MergeCatalogueTest, CrossingUpNeedsAHigherChainInPlay) {
    useVariant(0);
    // Eight chains in play: chain 2 tops out at 8, above chain 1's 7.
    EXPECT_EQ(NodeMergeItem::chainsInPlay(), 8);
    EXPECT_TRUE(NodeMergeItem::canCrossUp(1));
    // Nothing among the first eight chains goes above 14.
    EXPECT_FALSE(NodeMergeItem::canCrossUp(7));
    // Of these kinds only 13 lies within variant 0's table of 16 entries; the larger ones must
    // still be answered with false.
    for (MergeItemType never : {13, 17, 22, 23, 26, 28})
        EXPECT_FALSE(NodeMergeItem::canCrossUp(never)) << never;
    // Going from 8 to 14 chains brings in kind 14, which reaches level 16 in this variant. That is
    // enough to turn the answer for chain 7.
    setIntSetting("merge_build_index", 3);
    EXPECT_EQ(NodeMergeItem::chainsInPlay(), 14);
    EXPECT_TRUE(NodeMergeItem::canCrossUp(7));

    useVariant(1);
    EXPECT_EQ(NodeMergeItem::chainsInPlay(), 15);
    // The build index is still 3 from above, so the fall from 15 chains to 10 comes from
    // BuildStage alone. Kind 10 is then the last chain in play and reaches 15, with nothing higher
    // to cross to.
    MergeConfigManager::set(EMergeConfig::BuildStage, 1);
    EXPECT_EQ(NodeMergeItem::chainsInPlay(), 10);
    EXPECT_FALSE(NodeMergeItem::canCrossUp(10));
}

TEST_F(MergeCatalogueTest, ItemRangeOfRandomItems) {
    useVariant(1);
    // The range does not simply grow with the index: 2 and 3 share 9, and 5 falls back to 8. A
    // negative index, tried below, must also give 8.
    const int expected[] = {6, 8, 9, 9, 10, 8};
    for (int index = 0; index < 6; ++index) {
        setIntSetting("merge_build_index", index);
        EXPECT_EQ(NodeMergeItem::itemTypeRange(), expected[index]) << index;
    }
    setIntSetting("merge_build_index", -1);
    EXPECT_EQ(NodeMergeItem::itemTypeRange(), 8);
    useVariant(0);
    setIntSetting("merge_build_index", 2);
    // The same index 2 gives 9 in variant 1, so the range depends on both settings.
    EXPECT_EQ(NodeMergeItem::itemTypeRange(), 12);
}

TEST_F(MergeCatalogueTest, ProducersDropsPutInAndBubbles) {
    // No variant is chosen before the bubble checks, so the producer, drop and put-in lookups run
    // on the one the fixture starts with.
    const MergeProducerData* mix = NodeMergeItem::producerData(28, 2);
    ASSERT_NE(mix, nullptr);
    EXPECT_EQ(mix->uses, 20);
    EXPECT_EQ(mix->rechargeSeconds, 1500);
    EXPECT_FALSE(mix->startsReady);
    EXPECT_TRUE(NodeMergeItem::producerData(19, 1)->recharges);
    // Null is the normal answer for an item that produces nothing, so a caller has to test the
    // pointer before reading it.
    EXPECT_EQ(NodeMergeItem::producerData(13, 5), nullptr);

    const MergeDropTable* coins = NodeMergeItem::dropTable(26, 1);
    ASSERT_NE(coins, nullptr);
    int total = 0;
    for (int i = 0; i < coins->count; ++i)
        total += coins->drops[i].weight;
    // Pinning the sum catches a changed weight even when the number of drops stays the same,
    // unless another weight offsets it.
    EXPECT_EQ(total, 99);
    EXPECT_EQ(NodeMergeItem::dropTable(28, 3)->count, 7);
    EXPECT_EQ(NodeMergeItem::dropTable(22, 1), nullptr);

    ASSERT_NE(NodeMergeItem::putInData(13, 6), nullptr);
    EXPECT_EQ(NodeMergeItem::putInData(13, 6)->needs[0].type, 29);
    EXPECT_EQ(NodeMergeItem::putInData(29, 3), nullptr);

    useVariant(1);
    // Each of the two items is tried in both variants with opposite answers, so one list shared by
    // the variants would fail.
    EXPECT_TRUE(NodeMergeItem::isBubbleItem(8, 11));
    EXPECT_FALSE(NodeMergeItem::isBubbleItem(13, 14));
    useVariant(0);
    EXPECT_TRUE(NodeMergeItem::isBubbleItem(13, 14));
    EXPECT_FALSE(NodeMergeItem::isBubbleItem(8, 11));
}

TEST_F(MergeCatalogueTest, PricesByLevel) {
    EXPECT_EQ(NodeMergeItem::coinValue(1), 10);
    EXPECT_EQ(NodeMergeItem::coinValue(6), 1200);
    // Coin values end at level 6. Past the end of a price table, or below it as with -1, the price
    // is 0.
    EXPECT_EQ(NodeMergeItem::coinValue(7), 0);
    EXPECT_EQ(NodeMergeItem::sellValue(16), 50000);
    EXPECT_EQ(NodeMergeItem::buyPrice(5), 4000);
    EXPECT_EQ(NodeMergeItem::buyPrice(17), 0);
    EXPECT_EQ(NodeMergeItem::sellValue(-1), 0);
}

TEST_F(MergeCatalogueTest, ItemsOrderByKindThenLevel) {
    // The items go in out of order. {3, 9} must come first although its level is the highest,
    // because the kind is compared before the level.
    const std::set<MergeItemData> items{{4, 2}, {4, 1}, {3, 9}};
    EXPECT_EQ(std::vector<MergeItemData>(items.begin(), items.end()),
              (std::vector<MergeItemData>{{3, 9}, {4, 1}, {4, 2}}));
    EXPECT_NE(MergeItemData(3, 9), MergeItemData(3, 8));
    EXPECT_TRUE(MergeItemData().none());
}

}  // namespace
