// Chest counts, banked tickets and tickets turned into chests.
#include <string>
#include <vector>

#include "app/Settings.h"
#include "app/VideoAdManager.h"
#include "engine/Clock.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/model/ItemMergeDailyReward.h"
#include "merge/model/MergeConfigManager.h"
#include "support/GameTest.h"

namespace {

using MergeChestTest = GameTest;

// With nothing stored yet, these are the starting values. Kinds 4 and -1 lie just outside 0..3 and
// read as 0.
TEST_F(MergeChestTest, AFreshInstallHasTwoChestsOfKindZero) {
    EXPECT_EQ(ItemMergeChest::count(0), 2);
    for (int kind : {1, 2, 3})
        EXPECT_EQ(ItemMergeChest::count(kind), 0);
    EXPECT_EQ(ItemMergeChest::count(4), 0);
    EXPECT_EQ(ItemMergeChest::count(-1), 0);
}

TEST_F(MergeChestTest, CountsStackNeverGoBelowZeroAndPostInOrder) {
    // The flag is raised by hand so that the check below can show addChests clearing it.
    ItemMergeChest::updatePending = true;
    ItemMergeChest::addChests(3, 1);
    ItemMergeChest::addChests(2, 1);
    EXPECT_FALSE(ItemMergeChest::updatePending);
    EXPECT_EQ(ItemMergeChest::count(1), 5);
    clearNotifications();
    ItemMergeChest::addChests(-9, 1);
    EXPECT_EQ(ItemMergeChest::count(1), 0);
    // The clamp from 5 - 9 = -4 to 0 is also what gets stored. The default of -1 would give away a
    // missing key.
    EXPECT_EQ(getIntSetting("merge_chest_count1", -1), 0);
    EXPECT_EQ(notifications(),
              (std::vector<std::string>{"daily_merge_reward_chest_times_change", "merge_chest_changed"}));
    // A damaged negative count reads as none.
    setIntSetting("merge_chest_count2", -4);
    EXPECT_EQ(ItemMergeChest::count(2), 0);
    // Adding starts from the count as read, so a stored -4 plus 1 gives 1 and not -3.
    ItemMergeChest::addChests(1, 2);
    EXPECT_EQ(ItemMergeChest::count(2), 1);
    // A kind outside 0..3 changes and posts nothing.
    clearNotifications();
    ItemMergeChest::addChests(1, 7);
    EXPECT_TRUE(notifications().empty());
}

TEST_F(MergeChestTest, ANewSeasonResetsTheCountsButKeepsTheTickets) {
    ItemMergeChest::addChests(5, 0);
    ItemMergeChest::addChests(1, 3);
    ItemMergeChest::addTickets(9);
    // The additions above have posted their own notifications; clearing them leaves only what
    // reset posts, which must be nothing.
    clearNotifications();
    ItemMergeChest::reset();
    EXPECT_EQ(ItemMergeChest::count(0), 2);
    EXPECT_EQ(ItemMergeChest::count(3), 0);
    EXPECT_EQ(ItemMergeChest::ticket(), 9);
    EXPECT_TRUE(notifications().empty());
}

TEST_F(MergeChestTest, TicketsBankAndADamagedNegativeStoreReadsAsNone) {
    setIntSetting("merge_ticket", -3);
    EXPECT_EQ(ItemMergeChest::ticket(), 0);
    // The damaged -3 counts as 0 before the addition, so 5 is stored, not 2.
    ItemMergeChest::addTickets(5);
    EXPECT_EQ(getIntSetting("merge_ticket", 0), 5);
    ItemMergeChest::addTickets(7);
    EXPECT_EQ(ItemMergeChest::ticket(), 12);
}

TEST_F(MergeChestTest, EveryFifteenTicketsBecomeAChestAtOnce) {
    struct Case {
        int tickets;
        int chests;
        int left;
    };
    // 32 tickets make two chests for 30 and leave 2. A negative store makes no chest and reads as
    // 0 afterwards.
    const Case cases[] = {{14, 0, 14}, {15, 1, 0}, {32, 2, 2}, {0, 0, 0}, {-5, 0, 0}};
    for (const Case& c : cases) {
        setIntSetting("merge_ticket", c.tickets);
        // Each case starts again from one chest, since the chests made by the case before would
        // otherwise add up.
        setIntSetting("merge_chest_count0", 1);
        EXPECT_EQ(ItemMergeChest::ticketsToChests(), c.chests) << c.tickets;
        EXPECT_EQ(ItemMergeChest::ticket(), c.left) << c.tickets;
        EXPECT_EQ(ItemMergeChest::count(0), 1 + c.chests) << c.tickets;
    }
    // Done once: a second call finds only the remainder.
    setIntSetting("merge_ticket", 32);
    ItemMergeChest::ticketsToChests();
    EXPECT_EQ(ItemMergeChest::ticketsToChests(), 0);
    // The last case left one chest, the first call added two, and the second call added none.
    EXPECT_EQ(ItemMergeChest::count(0), 3);
}

// The free daily chest: no kind-0 chest left, a video ready, under 10 today, more than 20 s after
// the last change; a new day counts again.
TEST_F(MergeChestTest, TheDailyChestRule) {
    engine::Clock::setFixed(2026, 3, 10, 9, 0, 0);
    VideoAdManager::isReady = true;
    // A fresh install holds two chests of kind 0, so taking two away meets the first condition.
    ItemMergeChest::addChests(-2, 0);
    // The first look stores the change time: nothing to show for 20 s.
    EXPECT_FALSE(ItemMergeDailyReward::canShow());
    const int first = MergeConfigManager::get(EMergeConfig::DailyChestChange);
    EXPECT_NE(first, 0);
    engine::Clock::setFixed(2026, 3, 10, 9, 0, 20);
    // Exactly 20 seconds is still too early; the wait has to be exceeded, so 21 is the first
    // second that passes.
    EXPECT_FALSE(ItemMergeDailyReward::canShow());
    engine::Clock::setFixed(2026, 3, 10, 9, 0, 21);
    EXPECT_TRUE(ItemMergeDailyReward::canShow());

    VideoAdManager::isReady = false;
    EXPECT_FALSE(ItemMergeDailyReward::canShow());
    VideoAdManager::isReady = true;
    ItemMergeChest::addChests(1, 0);
    EXPECT_FALSE(ItemMergeDailyReward::canShow());
    ItemMergeChest::addChests(-1, 0);
    // The limit is exclusive: nine videos would still be allowed, ten are not.
    MergeConfigManager::set(EMergeConfig::ChestVideosToday, 10);
    EXPECT_FALSE(ItemMergeDailyReward::canShow());

    // The next day: the count starts again and the wait with it.
    engine::Clock::setFixed(2026, 3, 11, 9, 0, 0);
    clearNotifications();
    // The stored change is a day old, so the wait is over and the answer is true. The same call
    // sets the day's count to 0, posts both notifications and restarts the wait, which is why the
    // repeated call below, at the same clock time, answers false.
    EXPECT_TRUE(ItemMergeDailyReward::canShow());
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::ChestVideosToday), 0);
    EXPECT_EQ(notifications(),
              (std::vector<std::string>{"daily_merge_reward_chest_times_change", "merge_chest_changed"}));
    EXPECT_FALSE(ItemMergeDailyReward::canShow());
    // The flag is static and outlives the test object, so it is put back to false at the end.
    VideoAdManager::isReady = false;
}

}  // namespace
