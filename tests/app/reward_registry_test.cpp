// Rewards of items whose owner is not built yet wait for it, saved, and reach it once it registers.
#include <string>
#include <utility>
#include <vector>

#include "app/RewardRegistry.h"
#include "app/Settings.h"
#include "play/GameItem.h"
#include "play/InventoryManager.h"
#include "support/GameTest.h"

namespace {

class RewardRegistryTest : public GameTest {
  protected:
    void own(GameItem item) {
        RewardRegistry::registerOwner(toInt(item), [this](int i, int n) { granted.emplace_back(i, n); });
    }
    std::vector<std::pair<int, int>> granted;
};

TEST_F(RewardRegistryTest, ARewardWithoutItsOwnerIsKeptUntilTheOwnerRegisters) {
    const int tickets = toInt(GameItem::PandaHomeTickets);
    EXPECT_FALSE(InventoryManager::canReachOwner(GameItem::PandaHomeTickets));
    InventoryManager::grantReward(GameItem::PandaHomeTickets, 3);
    InventoryManager::grantReward(GameItem::PandaHomeTickets, 4);
    // A spend of an item nobody owns is nothing to keep.
    InventoryManager::addItem(GameItem::PandaHomeTickets, -1);
    EXPECT_EQ(RewardRegistry::keptCount(tickets), 7);
    relaunch();
    EXPECT_EQ(RewardRegistry::keptCount(tickets), 7);

    own(GameItem::PandaHomeTickets);
    EXPECT_TRUE(InventoryManager::canReachOwner(GameItem::PandaHomeTickets));
    EXPECT_EQ(granted, (std::vector<std::pair<int, int>>{{tickets, 7}}));
    EXPECT_EQ(RewardRegistry::keptCount(tickets), 0);
    // Handed over once: a second registration finds nothing kept; grants go straight to the owner.
    own(GameItem::PandaHomeTickets);
    InventoryManager::grantReward(GameItem::PandaHomeTickets, 2);
    EXPECT_EQ(granted, (std::vector<std::pair<int, int>>{{tickets, 7}, {tickets, 2}}));
    // Items the inventory counts itself never wait for an owner.
    EXPECT_TRUE(InventoryManager::canReachOwner(GameItem::Undo));
}

TEST_F(RewardRegistryTest, KeptCountsHoldAtTheIntegerLimitAndADamagedOneIsNothing) {
    const int item = toInt(GameItem::MergeRubies);
    setIntSetting("reward_kept" + std::to_string(item), 2147483000);
    RewardRegistry::forward(item, 1000);
    EXPECT_EQ(RewardRegistry::keptCount(item), 2147483647);
    setIntSetting("reward_kept" + std::to_string(item), -5);
    own(GameItem::MergeRubies);
    EXPECT_TRUE(granted.empty());
}

}  // namespace
