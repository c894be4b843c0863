/*
 * Checks the refill of lives over time, the perk that speeds it up, and spells of unlimited lives.
 * All state lies in integer settings: the count, the moment the refill clock started, and the end
 * of the unlimited time. secondsToNextLife() does more than read: it credits the periods that have
 * passed and restarts or stops the clock, so tests call it before they look at the count. Time
 * moves only through engine::Clock.
 */
#include <climits>
#include <vector>

#include "app/GameClock.h"
#include "app/LivesManager.h"
#include "app/Settings.h"
#include "engine/Clock.h"
#include "play/InventoryManager.h"
#include "support/GameTest.h"

namespace {

class Lives : public GameTest {
  protected:
    // Lives at `lives`, with the refill clock started `ago` seconds before now.
    static void startClock(int lives, int ago) {
        // Written straight to the settings, past setLives(), which would clamp the count and might
        // start the clock itself.
        setIntSetting("livesNum", lives);
        setIntSetting("lose_lives_time", nowSeconds() - ago);
    }
    static int clockAgo() { return nowSeconds() - getIntSetting("lose_lives_time", 0); }
    // The default of -1 tells a clock that was never written from a stopped one, which is stored
    // as 0.
    static int clock() { return getIntSetting("lose_lives_time", -1); }
};

TEST_F(Lives, PassedPeriodsRefillAndTheClockStopsAtFive) {
    startClock(3, 3700);
    EXPECT_EQ(LivesManager::secondsToNextLife(), -1);
    EXPECT_EQ(LivesManager::getLives(), 5);
    EXPECT_EQ(clock(), 0);
}

// 1900 seconds hold one period of 1800; the 100 left over are not carried on, so the next life is
// a full 1800 seconds away, not 1700.
TEST_F(Lives, APartlyRefilledClockRestartsAtNow) {
    startClock(1, 1900);
    EXPECT_EQ(LivesManager::secondsToNextLife(), 1800);
    EXPECT_EQ(LivesManager::getLives(), 2);
    EXPECT_EQ(clockAgo(), 0);
    EXPECT_EQ(LivesManager::secondsToNextLife(), 1800);
}

TEST_F(Lives, APeriodEndsAtExactlyItsLength) {
    struct Case {
        int lives, ago, left, livesAfter;
    };
    const std::vector<Case> cases = {
        {2, 1799, 1, 2},    {2, 1800, 1800, 3}, {4, 1800, -1, 5},
        {2, 3600, 1800, 4}, {2, 0, 1800, 2},    {2, -10, -1, 2},  // a clock in the future runs no refill
    };
    for (const auto& c : cases) {
        startClock(c.lives, c.ago);
        EXPECT_EQ(LivesManager::secondsToNextLife(), c.left) << c.lives << " lives, " << c.ago << " s ago";
        EXPECT_EQ(LivesManager::getLives(), c.livesAfter) << c.lives << " lives, " << c.ago << " s ago";
    }
}

// A screen reads the time left once a second; across every boundary it sees a count, never -1,
// until the lives are full.
TEST_F(Lives, ASecondlyReaderNeverSeesTheClockStop) {
    startClock(2, 0);
    for (int second = 0; LivesManager::getLives() < 5; ++second) {
        // Three lives take 3 * 1800 seconds; the bound makes a refill that never ends fail here
        // instead of looping forever.
        ASSERT_LT(second, 3 * 1800 + 1);
        const int left = LivesManager::secondsToNextLife();
        // The call above may have credited the last life, and then -1 is the right answer, so the
        // count is read again.
        if (LivesManager::getLives() < 5) {
            ASSERT_GE(left, 1) << "second " << second;
        }
        engine::Clock::advance(1);
    }
    EXPECT_EQ(LivesManager::secondsToNextLife(), -1);
}

// With a perk value of 50 the period falls from 1800 to 1200 seconds, and both the credit and the
// new countdown use the shorter one.
TEST_F(Lives, TheRefillPerkShortensThePeriod) {
    EXPECT_EQ(LivesManager::refillPeriod(), 1800);
    InventoryManager::addItem(GameItem::PerkLifeRefill, 50);
    EXPECT_EQ(LivesManager::refillPeriod(), 1200);
    startClock(3, 1200);
    EXPECT_EQ(LivesManager::secondsToNextLife(), 1200);
    EXPECT_EQ(LivesManager::getLives(), 4);
}

// The period never falls below one second, so there is no division by zero. Ten such periods have
// passed here, but the count still stops at 5.
TEST_F(Lives, AHugePerkStillLeavesAPeriod) {
    InventoryManager::addItem(GameItem::PerkLifeRefill, INT_MAX);
    EXPECT_EQ(LivesManager::refillPeriod(), 1);
    startClock(0, 10);
    LivesManager::secondsToNextLife();
    EXPECT_EQ(LivesManager::getLives(), 5);
}

// Counts are clamped to 0 through 5.
TEST_F(Lives, SetLivesClampsAndALossToFourStartsTheClock) {
    for (auto [set, stored] :
         std::vector<std::pair<int, int>>{{7, 5}, {-2, 0}, {0, 0}, {3, 3}, {INT_MIN, 0}}) {
        LivesManager::setLives(set);
        EXPECT_EQ(getIntSetting("livesNum", -1), stored) << set;
    }
    LivesManager::setLives(5);
    // The clock still reads -1 after the counts of 0 and 3 set above, so it is the step down to 4
    // that starts it.
    EXPECT_EQ(clock(), -1);
    LivesManager::setLives(4);
    EXPECT_EQ(clockAgo(), 0);
}

// Reading is not clamped as setting is: a stored -1 reads as 5, while setLives(-2) stores 0.
TEST_F(Lives, ADamagedStoredCountReadsAsFull) {
    for (int stored : {9, -1, INT_MIN}) {
        setIntSetting("livesNum", stored);
        EXPECT_EQ(LivesManager::getLives(), 5) << stored;
    }
}

TEST_F(Lives, UnlimitedLivesFillTheLivesAndExtendWhileTheyRun) {
    LivesManager::setLives(1);
    EXPECT_FALSE(LivesManager::isUnlimited());
    EXPECT_EQ(LivesManager::unlimitedSecondsLeft(), 0);
    LivesManager::addUnlimitedTime(600);
    EXPECT_EQ(LivesManager::getLives(), 5);
    EXPECT_TRUE(LivesManager::isUnlimited());
    engine::Clock::advance(100);
    // Time still running is extended: 600 - 100 + 600 = 1100. Once it has run out, new time counts
    // from now, which is why the 60 added below gives just 60.
    LivesManager::addUnlimitedTime(600);
    EXPECT_EQ(LivesManager::unlimitedSecondsLeft(), 1100);
    engine::Clock::advance(1100);
    EXPECT_FALSE(LivesManager::isUnlimited());
    LivesManager::addUnlimitedTime(60);
    EXPECT_EQ(LivesManager::unlimitedSecondsLeft(), 60);
    // The end is now plus the added time, which would overflow an int; it stops at INT_MAX
    // instead.
    LivesManager::addUnlimitedTime(INT_MAX);
    EXPECT_EQ(getIntSetting("unlimitied_live_end_time", 0), INT_MAX);
}

}  // namespace
