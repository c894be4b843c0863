/*
 * Checks how InventoryManager turns an item and an amount into a change of state: a count kept in
 * the settings, coins, lives, the end time of a timed item, or a call to an owner registered in
 * RewardRegistry. The tests act through addItem and the narrower grantReward, then read the result
 * back through the manager, the wallet and the lives, or straight from the settings keys, so the
 * key names are part of what is checked. Expected numbers start from the counts of a fresh
 * install.
 */
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "LevelFileTest.h"
#include "app/GameClock.h"
#include "app/LivesManager.h"
#include "app/RewardRegistry.h"
#include "app/Settings.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "play/LevelDataManager.h"

namespace {

class Inventory : public LevelFileTest {
  protected:
    // Records what reaches the owners registered by the test.
    std::vector<std::pair<int, int>> forwarded;

    // Has to run before the item is added or granted, since an item without an owner is dropped
    // and leaves no entry in `forwarded`. The callback captures the fixture, so it must not be
    // called once the test object is gone.
    void own(GameItem item) {
        RewardRegistry::registerOwner(toInt(item), [this](int i, int n) { forwarded.emplace_back(i, n); });
    }
};

GameItem item(int value) {
    return GameItem{value};
}

TEST_F(Inventory, AFreshInstallHasTheDefaultCounts) {
    EXPECT_EQ(InventoryManager::itemCount(GameItem::WildBooster), 2);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), 2);
    for (int i = 2; i <= 6; ++i)
        EXPECT_EQ(InventoryManager::itemCount(item(i)), 3) << i;
    for (int i = 26; i <= 30; ++i)
        EXPECT_EQ(InventoryManager::itemCount(item(i)), 0) << i;
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Coins), 5000);
    EXPECT_EQ(InventoryManager::itemCount(item(16)), 3);
    EXPECT_EQ(InventoryManager::itemCount(item(70)), 3);
}

TEST_F(Inventory, StoredCountsNeverLeaveZeroToIntMax) {
    // The default of 2 drops to 0 and the next -1 must leave it there. The fallback -9 shows that
    // a 0 was really written, as a missing key would read -9.
    InventoryManager::addItem(GameItem::AddFive, -2);
    InventoryManager::addItem(GameItem::AddFive, -1);
    EXPECT_EQ(getIntSetting("booster_count1", -9), 0);
    // 3 + INT_MAX does not fit in an int, so the first call already has to saturate; the second
    // checks that a full count stays full.
    InventoryManager::addItem(item(16), INT_MAX);
    InventoryManager::addItem(item(16), INT_MAX);
    EXPECT_EQ(InventoryManager::itemCount(item(16)), INT_MAX);
    InventoryManager::addItem(item(70), -5);
    EXPECT_EQ(getIntSetting("booster_count70", -9), 0);
}

TEST_F(Inventory, CoinsAndUnlimitedLivesGoToTheirOwners) {
    InventoryManager::addItem(GameItem::Coins, -700);
    EXPECT_EQ(CoinWallet::coins(), 4300);
    // Two lives are stored so that the 5 read below comes from the unlimited period. The amount is
    // in minutes: 30 * 60 = 1800 seconds.
    LivesManager::setLives(2);
    InventoryManager::addItem(GameItem::UnlimitedLives, 30);
    EXPECT_EQ(LivesManager::unlimitedSecondsLeft(), 1800);
    EXPECT_EQ(LivesManager::getLives(), 5);
}

TEST_F(Inventory, UnlimitedBoosterTimeExtendsARunningPeriodOrStartsNow) {
    // Writes the key the manager reads, spelled exactly as it is there, to set up a period with
    // 100 seconds left. The 30 minutes granted next extend it: 100 + 1800 = 1900.
    setIntSetting("unlimitied_booster_end_time7", nowSeconds() + 100);
    EXPECT_TRUE(InventoryManager::isUnlimitedActive(GameItem::Light));
    InventoryManager::grantReward(GameItem::UnlimitedLight, 30);
    EXPECT_EQ(InventoryManager::unlimitedSecondsLeft(GameItem::Light), 1900);

    // This passes the end by 100 seconds, and the time left reads 0, not -100. The next grant
    // counts from now and gives 1800; extending the old end would give 1700.
    engine::Clock::advance(2000);
    EXPECT_FALSE(InventoryManager::isUnlimitedActive(GameItem::Light));
    EXPECT_EQ(InventoryManager::unlimitedSecondsLeft(GameItem::Light), 0);
    InventoryManager::addItem(GameItem::UnlimitedLight, 30);
    EXPECT_EQ(InventoryManager::unlimitedSecondsLeft(GameItem::Light), 1800);
    EXPECT_EQ(getIntSetting("unlimitied_booster_end_time7", 0), nowSeconds() + 1800);
}

TEST_F(Inventory, EachTimedItemKeepsItsOwnEndTime) {
    InventoryManager::addItem(GameItem::UnlimitedRobot, 2);
    InventoryManager::addItem(GameItem::CoinBonus, 5);
    EXPECT_EQ(InventoryManager::unlimitedSecondsLeft(GameItem::Robot), 120);
    EXPECT_EQ(InventoryManager::unlimitedSecondsLeft(GameItem::CoinBonus), 300);
    EXPECT_EQ(InventoryManager::unlimitedSecondsLeft(GameItem::Light), 0);
    // Takes seconds, where addItem takes minutes. The sum with the current time would overflow, so
    // the stored end time stops at INT_MAX.
    InventoryManager::addUnlimitedSeconds(GameItem::CoinBonus, INT_MAX);
    EXPECT_EQ(getIntSetting("unlimitied_booster_end_time15", 0), INT_MAX);
}

TEST_F(Inventory, AllPerksRaiseTheFourPerksAndRefreshTheChests) {
    // Anything posted earlier would show up in the list compared below, which must match exactly,
    // order included.
    clearNotifications();
    InventoryManager::addItem(GameItem::AllPerks, 10);
    for (int i = 26; i <= 29; ++i)
        EXPECT_EQ(InventoryManager::itemCount(item(i)), 10) << i;
    EXPECT_EQ(InventoryManager::itemCount(GameItem::AllPerks), 0);
    EXPECT_EQ(notifications(), (std::vector<std::string>{"refresh_level_chest", "refresh_star_chest"}));
}

TEST_F(Inventory, ItemsOfOtherSubsystemsAreForwardedToTheirOwners) {
    const std::vector<GameItem> owned = {GameItem::MonopolyDice,
                                         GameItem::DreamDashDice,
                                         GameItem::FreeDrops,
                                         GameItem::AsiaDice,
                                         item(38),
                                         item(44),
                                         GameItem::MergeChest1,
                                         GameItem::MergeRubies,
                                         item(51),
                                         GameItem::PandaHomeTickets,
                                         GameItem::PandaBingoTickets};
    for (auto i : owned)
        own(i);
    for (auto i : owned)
        InventoryManager::addItem(i, 3);
    // An amount of 0 still reaches the owner, hence the one extra entry. The size is asserted
    // first because the loop below indexes `forwarded` by position.
    InventoryManager::addItem(item(38), 0);
    ASSERT_EQ(forwarded.size(), owned.size() + 1);
    for (size_t k = 0; k < owned.size(); ++k)
        EXPECT_EQ(forwarded[k], std::make_pair(toInt(owned[k]), 3));
    EXPECT_EQ(forwarded.back(), std::make_pair(38, 0));
    for (auto i : owned)
        EXPECT_FALSE(engine::SettingsStore::instance().has("booster_count" + std::to_string(toInt(i))));
}

TEST_F(Inventory, AnItemWithoutOwnerIsDroppedWithALogLine) {
    engine::Log::setQuiet(true);
    engine::Log::setCapture(true);
    InventoryManager::addItem(GameItem::EggSmashTickets, 4);
    ASSERT_EQ(engine::Log::captured().size(), 1u);
    EXPECT_NE(engine::Log::captured()[0].find("item 53 has no owner"), std::string::npos);
    EXPECT_FALSE(engine::SettingsStore::instance().has("booster_count53"));
    // With no owner registered there is nobody to ask for the number of dice, so the count is 0.
    EXPECT_EQ(InventoryManager::itemCount(GameItem::MonopolyDice), 0);
}

TEST_F(Inventory, TheMonopolyDiceAreCountedByTheirOwner) {
    RewardRegistry::registerOwner(
        toInt(GameItem::MonopolyDice), [](int, int) {}, [](int) { return 7; });
    EXPECT_EQ(InventoryManager::itemCount(GameItem::MonopolyDice), 7);
}

TEST_F(Inventory, TheRewardRoadTakesOnlyItsItems) {
    // Items 45 and 48 get an owner although grantReward must ignore them: were they let through,
    // they would appear in `forwarded`.
    for (int i : {52, 53, 56, 57, 58, 60, 61, 62, 63, 14, 38, 49, 18, 32, 45, 48, 20})
        own(item(i));
    engine::Log::setQuiet(true);
    const std::vector<int> granted = {0,  1,  2,  3,  4,  5,  6,  12, 52, 53, 56, 57,
                                      58, 60, 61, 62, 63, 14, 38, 49, 18, 32, 20};
    const std::vector<int> ignored = {16, 17, 21, 26, 30, 45, 48, 70};
    for (int i : granted)
        InventoryManager::grantReward(item(i), 1);
    for (int i : ignored)
        InventoryManager::grantReward(item(i), 1);
    // One granted item on top of the defaults: 2 + 1 for items 0 and 1, 3 + 1 for the next group.
    // The ignored items keep their defaults of 3 and 0.
    for (int i : {0, 1})
        EXPECT_EQ(InventoryManager::itemCount(item(i)), 3) << i;
    for (int i : {2, 3, 4, 5, 6, 12})
        EXPECT_EQ(InventoryManager::itemCount(item(i)), 4) << i;
    for (int i : {16, 17, 21, 70})
        EXPECT_EQ(InventoryManager::itemCount(item(i)), 3) << i;
    for (int i : {26, 30})
        EXPECT_EQ(InventoryManager::itemCount(item(i)), 0) << i;
    std::vector<int> forwardedItems;
    for (auto [i, n] : forwarded)
        forwardedItems.push_back(i);
    EXPECT_EQ(forwardedItems, (std::vector<int>{52, 53, 56, 57, 58, 60, 61, 62, 63, 14, 38, 49, 18, 32, 20}));

    InventoryManager::grantReward(GameItem::Coins, 250);
    InventoryManager::grantReward(GameItem::UnlimitedLives, 1);
    InventoryManager::grantReward(GameItem::CoinBonus, 1);
    EXPECT_EQ(CoinWallet::coins(), 5250);
    EXPECT_EQ(LivesManager::unlimitedSecondsLeft(), 60);
    EXPECT_EQ(InventoryManager::unlimitedSecondsLeft(GameItem::CoinBonus), 60);
}

TEST_F(Inventory, NoItemAndTheShownOnlyItemChangeNothing) {
    InventoryManager::addItem(GameItem::None, 5);
    InventoryManager::addItem(GameItem::CoinsShown, 2500);
    EXPECT_FALSE(engine::SettingsStore::instance().has("booster_count-1"));
    EXPECT_FALSE(engine::SettingsStore::instance().has("booster_count19"));
}

TEST_F(Inventory, BoostersUnlockAtThreeTimesTheirItem) {
    for (auto [booster, level] :
         std::vector<std::pair<int, int>>{{3, 9}, {4, 12}, {5, 15}, {6, 18}, {2, 0}, {7, 0}}) {
        EXPECT_EQ(InventoryManager::boosterUnlockLevel(item(booster)), level) << booster;
        // An unlock level of 0 means the booster cannot be unlocked this way, not that it is open
        // from the start; even the highest level leaves it locked.
        if (level == 0) {
            LevelDataManager::setLevel(4600);
            EXPECT_FALSE(InventoryManager::isBoosterUnlocked(item(booster)));
            continue;
        }
        LevelDataManager::setLevel(level - 1);
        EXPECT_FALSE(InventoryManager::isBoosterUnlocked(item(booster))) << booster;
        LevelDataManager::setLevel(level);
        EXPECT_TRUE(InventoryManager::isBoosterUnlocked(item(booster))) << booster;
    }
}

TEST_F(Inventory, BoosterPricesComeFromTheLevelWhenItListsFour) {
    const std::vector<int> fixed = {2500, 3000, 4000, 4000};
    for (int i = 3; i <= 6; ++i)
        EXPECT_EQ(InventoryManager::boosterPrice(item(i)), fixed[i - 3]);
    writeLevel(1, validKeys());
    ASSERT_TRUE(LevelDataManager::loadLevel(1));
    for (int i = 3; i <= 6; ++i)
        EXPECT_EQ(InventoryManager::boosterPrice(item(i)), 2000 + (i - 3) * 100);
    EXPECT_EQ(InventoryManager::boosterPrice(GameItem::Undo), 0);

    auto keys = validKeys();
    // Three prices cannot serve four boosters. The file still loads, but the whole list is passed
    // over, so item 3 costs 2500 again and not 10.
    keys["boosterCost"] = "[10,20,30]";
    writeLevel(2, keys);
    ASSERT_TRUE(LevelDataManager::loadLevel(2));
    for (int i = 3; i <= 6; ++i)
        EXPECT_EQ(InventoryManager::boosterPrice(item(i)), fixed[i - 3]);
}

}  // namespace
