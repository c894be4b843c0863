// What the rest of the game hands the merge game: reward items and rewarded videos.
#include <string>
#include <vector>

#include "app/HomeFeatureRegistry.h"
#include "app/Settings.h"
#include "app/VideoAdManager.h"
#include "flow/LayerGuide.h"
#include "merge/MergeRegistration.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/model/MergeConfigManager.h"
#include "play/GameItem.h"
#include "play/InventoryManager.h"
#include "support/GameTest.h"

namespace {

// Registers the merge game, so that rewards given through the general inventory and video calls
// reach its counts, slots and queue.
class MergeHooksTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        registerMerge();
    }
};

TEST_F(MergeHooksTest, ChestAndRubyRewardsReachTheirCounts) {
    InventoryManager::addItem(GameItem::MergeChest0, 2);
    InventoryManager::addItem(GameItem::MergeChest1, 1);
    InventoryManager::addItem(GameItem::MergeChest2, 3);
    InventoryManager::addItem(GameItem::MergeRubies, 40);
    // Chest 0 reads 4 after 2 were added, while chests 1 and 2 read just what was added, so don't
    // take a count for the granted amount.
    EXPECT_EQ(ItemMergeChest::count(0), 4);
    EXPECT_EQ(ItemMergeChest::count(1), 1);
    EXPECT_EQ(ItemMergeChest::count(2), 3);
    EXPECT_EQ(MergeConfigManager::rubies(), 40);
    InventoryManager::addItem(GameItem::MergeRubies, -100);
    EXPECT_EQ(MergeConfigManager::rubies(), 0);
}

TEST_F(MergeHooksTest, MergeItemRewardsQueueOneEntryPerItem) {
    InventoryManager::addItem(static_cast<GameItem>(44), 2);
    InventoryManager::addItem(static_cast<GameItem>(38), 1);
    InventoryManager::addItem(static_cast<GameItem>(49), 1);
    // Two of item 44 become two separate entries, not one with a count, and the queue keeps the
    // order of the grants.
    EXPECT_EQ(MergeConfigManager::plateAddItems(),
              (std::vector<MergeItemData>{{28, 3}, {28, 3}, {26, 1}, {27, 1}}));
    // A spend of a merge item takes nothing off the queue.
    InventoryManager::addItem(static_cast<GameItem>(38), -1);
    EXPECT_EQ(MergeConfigManager::plateAddItems().size(), 4u);
}

TEST_F(MergeHooksTest, VideosSevenAndEightCountAndQueueTheChest) {
    clearNotifications();
    EXPECT_TRUE(HomeFeatureRegistry::grantVideoReward(kVideoMergeRewardChoice, nullptr));
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::BubbleVideosToday), 1);
    EXPECT_EQ(notifications(), (std::vector<std::string>{"daily_merge_reward_item_times_change"}));
    clearNotifications();
    EXPECT_TRUE(HomeFeatureRegistry::grantVideoReward(kVideoMergeReward, nullptr));
    EXPECT_TRUE(HomeFeatureRegistry::grantVideoReward(kVideoMergeReward, nullptr));
    // Each video adds one waiting chest and one to the day's count, so two videos give 2 in both
    // slots.
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::PendingChest0), 2);
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::ChestVideosToday), 2);
    // Checked by the last name alone, since a grant posts several: the change of ChestVideosToday
    // gives two, ending with this one.
    EXPECT_EQ(notifications().back(), "merge_chest_changed");
}

TEST_F(MergeHooksTest, TheGuideReadsTheVariantAndTheStoreStep) {
    MergeConfigManager::set(EMergeConfig::SeasonCounter, 2);
    MergeConfigManager::set(EMergeConfig::StoreGuideStep, 1);
    // The guide reaches the merge state through these links, which must return the slots' present
    // values: counter 2 gives variant 1.
    EXPECT_EQ(mergeGuideLinks().seasonVariant(), 1);
    EXPECT_EQ(mergeGuideLinks().storeGuideStep(), 1);
}

}  // namespace
