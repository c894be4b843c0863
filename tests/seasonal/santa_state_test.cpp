/*
 * Checks the rules of the Santa tower without its screen: tickets, gift heights, bonus coins, the
 * shop door and what a congratulation pays. Most tests write a saved list, relaunch so that it is
 * read afresh, call the static state and compare the result, often after a second relaunch to
 * prove that it was saved. The door's end time is kept under a key of its own, so it is set and
 * tested apart from the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/RewardRegistry.h"
#include "app/Settings.h"
#include "engine/Random.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "seasonal/SnowAndSanta.h"
#include "seasonal/jolly_santa/JollySantaState.h"
#include "support/GameTest.h"

namespace {
using S = JollySantaState;

class SantaStateTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        registerSnowmanRiderAndJollySanta();
    }
    // The relaunch is what makes the new string count: without it the state already in memory
    // would go on being used.
    void store(const std::string& saved) {
        setStringSetting(S::kKey, saved);
        relaunch();
    }
};

// In order the list holds tickets, stage, guide step, gifts, gifts shown, height and bonus coins,
// then one more number. Values out of range are pulled back rather than refused: stage 0 becomes
// 1, guide step 9 becomes 3, 7 gifts become 4, height 44 becomes 30 and -20 coins become 0.
TEST_F(SantaStateTest, ASingleNumberIsIgnoredAndTheStageIsHeldAtOne) {
    store("5");
    EXPECT_EQ(S::state(), (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0}));
    store("5*1");
    EXPECT_EQ(S::state(), (std::vector<int>{5, 1, 0, 0, 0, 0, 0, 0}));
    store("3*0*9*7*5*44*-20*2");
    EXPECT_EQ(S::state(), (std::vector<int>{3, 1, 3, 4, 4, 30, 0, 2}));
    store("x*2*1*2*3");
    EXPECT_EQ(S::state(), (std::vector<int>{0, 2, 1, 2, 2, 0, 0, 0}));  // shown never above reached
}

TEST_F(SantaStateTest, TicketProgressCountsARunATicket) {
    const struct {
        const char* saved;
        int runs;
    } cases[] = {{"3*1", 3}, {"0*1", 0}, {"3*0", 3}, {"0*0", 0}, {"12*3", 12}};
    for (const auto& c : cases) {
        store(c.saved);
        const PlaysAffordable p = S::ticketProgress();
        EXPECT_EQ(p.plays, c.runs) << c.saved;
        EXPECT_EQ(p.left, 1) << c.saved;
        EXPECT_EQ(p.nextCost, 1) << c.saved;
        EXPECT_EQ(S::runCost(), 1) << c.saved;
    }
}

// 259200 seconds are three days, and that end is included. An event ending later than that, or one
// that is over, gives -1, not 0.
TEST_F(SantaStateTest, SecondsLeftCountsOnlyWithinThreeDays) {
    const struct {
        int ahead;
        int left;
    } cases[] = {{259201, -1}, {259200, 259200}, {1, 1}, {0, -1}, {-3, -1}};
    for (const auto& c : cases) {
        ActivityScheduler::setEndTime(EActivitiesType::JollySanta, nowSeconds() + c.ahead);
        EXPECT_EQ(S::secondsLeft(), c.left) << c.ahead;
    }
}

// A reset is a fresh start with two tickets and the guide at 0, while a restart clears the tower
// but keeps the 9 tickets and guide step 3. Neither touches the door.
TEST_F(SantaStateTest, AResetKeepsTheDoorAndARestartKeepsTicketsAndGuide) {
    S::closeDoor();
    store("9*2*3*2*2*14*3000*2");
    S::reset();
    EXPECT_EQ(S::state(), (std::vector<int>{2, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(S::doorRunning());
    store("9*2*3*2*2*14*3000*2");
    S::restartRound();
    relaunch();
    EXPECT_EQ(S::state(), (std::vector<int>{9, 1, 3, 0, 0, 0, 0, 0}));
}

// The two tickets of a reset and the four forwarded make six. Taking away ten stops at 0, and a
// run is refused there without changing the count.
TEST_F(SantaStateTest, TicketsComeFromRewardsAndNeverFallBelowZero) {
    S::reset();
    RewardRegistry::forward(61, 4);
    EXPECT_EQ(S::tickets(), 6);
    S::addTickets(-10);
    EXPECT_EQ(S::tickets(), 0);
    EXPECT_FALSE(S::payRun());
    S::addTickets(1);
    EXPECT_TRUE(S::payRun());
    EXPECT_EQ(S::tickets(), 0);
}

// An end time counts as closed from 1 to 36000 seconds ahead. One further off is treated as open,
// so a door can never stay shut for more than ten hours.
TEST_F(SantaStateTest, TheDoorIsClosedForTenHours) {
    const struct {
        double end;
        bool closed;
    } cases[] = {{0, false}, {1, true}, {36000, true}, {36001, false}, {-1, false}, {1e300, false}};
    for (const auto& c : cases) {
        // The huge value is stored as it is, not as a distance from now.
        setDoubleSetting(S::kDoorKey, c.end >= 1e299 ? c.end : nowSeconds() + c.end);
        EXPECT_EQ(S::doorRunning(), c.closed) << c.end;
    }
    S::closeDoor();
    EXPECT_EQ(S::doorSecondsLeft(), 36000);
    S::openDoor();
    EXPECT_EQ(getDoubleSetting(S::kDoorKey, -1), 0.0);
}

// A first draw of up to 85 pays nothing and takes no second draw. Above it the second decides: the
// even 4 and 8 give 2000, the odd 5 and 3 give 1000. The wins add up to 6000 in the saved state.
TEST_F(SantaStateTest, BonusDrawsAboveEightyFivePay) {
    S::reset();
    const struct {
        std::vector<int> draws;
        int coins;
    } cases[] = {{{85}, 0}, {{86, 4}, 2000}, {{99, 5}, 1000}, {{186, 8}, 2000}, {{0}, 0}, {{90, 3}, 1000}};
    int total = 0;
    for (const auto& c : cases) {
        engine::Random::script(c.draws);
        EXPECT_EQ(S::rollBonusCoins(), c.coins) << c.draws[0];
        EXPECT_FALSE(engine::Random::hasScripted());
        total += c.coins;
    }
    relaunch();
    EXPECT_EQ(S::bonusCoins(), total);
}

TEST_F(SantaStateTest, GiftsAtTheirHeightsAndTheTopHeightSaved) {
    S::reset();
    std::vector<int> reached;
    for (int h = 1; h <= 30; ++h)
        if (S::reachHeight(h))
            reached.push_back(h);
    EXPECT_EQ(reached, (std::vector<int>{6, 13, 21, 30}));
    EXPECT_EQ(S::gifts(), 4);
    EXPECT_EQ(S::height(), 30);
    EXPECT_TRUE(S::towerComplete());
    // The two tickets of the reset are still there, so it is the finished tower that refuses the
    // run.
    EXPECT_FALSE(S::payRun());
    relaunch();
    EXPECT_EQ(S::height(), 30);
}

// Gifts 4 against 3 shown, or 2 against 1, make a congratulation due. Saved coins are paid out and
// set to 0; a booster is added when there are no coins or the tower is complete. Payment and
// marking happen in the same call, so after a relaunch nothing is due any more.
TEST_F(SantaStateTest, ACongratulationPaysCoinsOrABoosterOnceAndMarksTheGiftsShown) {
    const struct {
        const char* saved;
        int rewards;
        int coins;
        bool booster;
    } cases[] = {
        {"0*1*3*4*3*30*3000*0", 2, 3000, true},   // tower complete with coins: both
        {"0*1*3*4*3*30*0*0", 1, 0, true},         // complete without coins: the booster
        {"0*1*3*2*1*14*1000*0", 1, 1000, false},  // a new gift with coins: coins only
        {"0*1*3*2*1*14*0*0", 1, 0, true},         // a new gift alone: the booster
    };
    for (const auto& c : cases) {
        store(c.saved);
        const int coins = CoinWallet::coins();
        const int wild = InventoryManager::itemCount(GameItem::WildBooster);
        engine::Random::script({6});  // booster 0
        const SantaCongrats paid = S::payCongratulation();
        EXPECT_EQ(paid.rewards.size(), static_cast<size_t>(c.rewards)) << c.saved;
        EXPECT_EQ(CoinWallet::coins(), coins + c.coins) << c.saved;
        EXPECT_EQ(InventoryManager::itemCount(GameItem::WildBooster), wild + (c.booster ? 1 : 0)) << c.saved;
        relaunch();
        EXPECT_EQ(S::bonusCoins(), 0) << c.saved;
        EXPECT_EQ(S::giftsShown(), S::gifts()) << c.saved;
        EXPECT_FALSE(S::congratsDue()) << c.saved;
    }
}

}  // namespace
