// Magic pair's saved state and rules: tickets, the window, the automatic opening, the boards the
// tickets pay for, and the completion of a level with its chest.
#include <string>

#include "ArcadeTest.h"
#include "app/ActivityRegistry.h"
#include "app/RewardRegistry.h"
#include "app/Settings.h"
#include "arcade/magic_pair/LayerMagicPairStart.h"
#include "engine/Random.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"

namespace {

using MagicPair = LayerMagicPairStart;

// Checks the rules behind the screens without opening one: each test stores values, calls the
// static functions and reads the results back from settings, wallet and inventory. SetUp leaves
// the activity running with 100000 seconds to go, which is inside its window but past its first
// seconds. Tests about time run it again with another remainder or advance the clock.
class MagicPairRules : public ArcadeTest {
  protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        runActivity(EActivitiesType::MagicPair, 100000);
    }
    // Reads the raw setting, past the range limits of the getters; the -99 default makes a key
    // that was not written stand out.
    static int stored(const char* key) { return getIntSetting(key, -99); }
};

TEST_F(MagicPairRules, TicketsStartAtThirtyAndANegativeStoreReadsZero) {
    EXPECT_EQ(MagicPair::ticketCount(), 30);
    EXPECT_TRUE(MagicPair::hasTicketsForLevel());
    MagicPair::addTickets(5);
    EXPECT_EQ(stored("magicpair_run_ticket"), 35);

    setIntSetting("magicpair_run_ticket", -4);
    EXPECT_EQ(MagicPair::ticketCount(), 0);
    EXPECT_FALSE(MagicPair::hasTicketsForLevel());
    EXPECT_EQ(MagicPair::playableLevels().left, 0);
    // Adding starts from the limited reading, not the raw store: -4 counts as 0, so 10 more give
    // 10 and not 6.
    MagicPair::addTickets(10);
    EXPECT_EQ(stored("magicpair_run_ticket"), 10);
}

TEST_F(MagicPairRules, TicketsHandedToItsRewardItemAreAdded) {
    setIntSetting("magicpair_run_ticket", 3);
    EXPECT_TRUE(RewardRegistry::forward(65, 7));
    EXPECT_EQ(MagicPair::ticketCount(), 10);
    EXPECT_EQ(RewardRegistry::count(65), 10);
}

// 172800 seconds are two days. One second more, or nothing left, reads as -1, and the registry has
// to agree with the class.
TEST_F(MagicPairRules, TheWindowIsTwoDaysAtMost) {
    for (const auto& [ahead, left] : {std::pair{172800, 172800}, {172801, -1}, {1, 1}, {0, -1}, {-5, -1}}) {
        runActivity(EActivitiesType::MagicPair, ahead);
        EXPECT_EQ(MagicPair::secondsLeft(), left) << ahead;
        EXPECT_EQ(ActivityRegistry::secondsLeft(EActivitiesType::MagicPair), left) << ahead;
    }
}

TEST_F(MagicPairRules, ItOpensByItselfInItsFirstSecondsOrWithTicketsEveryFifteenMinutes) {
    setIntSetting("magicpair_run_ticket", 0);
    // Ten seconds into the two-day window it may open even without tickets, until it is marked as
    // shown.
    runActivity(EActivitiesType::MagicPair, 172790);
    EXPECT_TRUE(MagicPair::canAutoShow());
    MagicPair::markShown();
    EXPECT_FALSE(MagicPair::canAutoShow());

    engine::Clock::advance(900);
    // Running it again with 100000 s left takes it out of the first seconds, so from here on
    // tickets and the time since the last opening decide.
    runActivity(EActivitiesType::MagicPair, 100000);
    EXPECT_FALSE(MagicPair::canAutoShow());
    MagicPair::addTickets(30);
    EXPECT_FALSE(MagicPair::canAutoShow());  // exactly 900 s after the last opening
    engine::Clock::advance(1);
    EXPECT_TRUE(MagicPair::canAutoShow());

    runActivity(EActivitiesType::MagicPair, 0);
    EXPECT_FALSE(MagicPair::canAutoShow());
}

// Costs run on from the current level and wrap to level one after level 8. With 100 tickets at
// level 1, 30 + 32 + 34 = 96 pay three boards, leaving 4 towards the next cost of 36. The last
// case pays level 8 (38), a full round of eight (282) and level 1 again (30): ten boards, 1 ticket
// left, 32 next.
TEST_F(MagicPairRules, PlayableLevelsCountTheBoardsFromTheLevelOnAndThenAgainFromLevelOne) {
    struct Case {
        int level, tickets, plays, left, next;
    };
    for (const Case c : {Case{1, 0, 0, 0, 30}, Case{1, 100, 3, 4, 36}, Case{7, 200, 5, 28, 36},
                         Case{1, 282, 8, 0, 30}, Case{3, 4, 0, 4, 34}, Case{8, 38 + 282 + 31, 10, 1, 32}}) {
        setIntSetting("magicpair_level", c.level);
        setIntSetting("magicpair_run_ticket", c.tickets);
        const PlaysAffordable plays = MagicPair::playableLevels();
        EXPECT_EQ(plays.plays, c.plays) << c.level << " " << c.tickets;
        EXPECT_EQ(plays.left, c.left) << c.level << " " << c.tickets;
        EXPECT_EQ(plays.nextCost, c.next) << c.level << " " << c.tickets;
    }
}

// The cost follows the limited level: a stored 9 reads as level 8 and costs 38.
TEST_F(MagicPairRules, AStoredLevelOutsideOneToEightReadsInRange) {
    for (const auto& [stored, level, cost] : {std::tuple{9, 8, 38}, {0, 1, 30}, {-3, 1, 30}, {4, 4, 36}}) {
        setIntSetting("magicpair_level", stored);
        EXPECT_EQ(MagicPair::level(), level) << stored;
        EXPECT_EQ(MagicPair::levelTicketCost(), cost) << stored;
    }
}

TEST_F(MagicPairRules, CompletingALevelRaisesItAndPaysAnEvenLevelsChestAtOnce) {
    setIntSetting("gold_count", 0);
    setIntSetting("magicpair_level", 7);
    MagicPair::setLevelFinished(true);
    MagicPair::Completion done = MagicPair::completeLevel();
    EXPECT_EQ(done.level, 7);
    // Odd levels have no chest, shown by -1 and an empty reward list.
    EXPECT_EQ(done.chest, -1);
    EXPECT_TRUE(done.rewards.empty());
    EXPECT_EQ(MagicPair::level(), 8);
    EXPECT_FALSE(MagicPair::isLevelFinished());
    EXPECT_EQ(CoinWallet::coins(), 0);

    // The stock is noted beforehand, so the checks hold whatever the inventory starts with.
    const int qualifiers = InventoryManager::itemCount(GameItem::Qualifier);
    const int radios = InventoryManager::itemCount(GameItem::RandomRadio);
    MagicPair::setLevelFinished(true);
    engine::Random::script({3});  // the third item: 3 % 4 + 2
    done = MagicPair::completeLevel();
    EXPECT_EQ(done.chest, 3);
    ASSERT_EQ(done.rewards.size(), 3u);
    EXPECT_EQ(done.rewards[2].item, GameItem::RandomRadio);
    // Level 8 is the last, so completing it pays the chest but leaves the level at 8.
    EXPECT_EQ(MagicPair::level(), 8);
    EXPECT_FALSE(MagicPair::isLevelFinished());
    EXPECT_EQ(CoinWallet::coins(), 10000);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Qualifier), qualifiers + 1);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::RandomRadio), radios + 1);

    setIntSetting("magicpair_level", 2);
    engine::Random::script({1});
    const int addFives = InventoryManager::itemCount(GameItem::AddFive);
    done = MagicPair::completeLevel();
    // Chests count from 0, one for every second level: level 2 gives chest 0 and level 8 gives
    // chest 3. The 3000 coins come on top of the earlier 10000.
    EXPECT_EQ(done.chest, 0);
    EXPECT_EQ(MagicPair::level(), 3);
    EXPECT_EQ(CoinWallet::coins(), 13000);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), addFives + 1);
}

// Starting a round resets the level and the finished flag, while tickets and boosters carry over.
TEST_F(MagicPairRules, ANewRoundStartsAtLevelOneAndKeepsTicketsAndBoosters) {
    setIntSetting("magicpair_level", 5);
    setIntSetting("magicpair_run_ticket", 77);
    setIntSetting("magic_booster_count", 4);
    MagicPair::setLevelFinished(true);
    ActivityRegistry::start(EActivitiesType::MagicPair);
    EXPECT_EQ(MagicPair::level(), 1);
    EXPECT_FALSE(MagicPair::isLevelFinished());
    EXPECT_EQ(MagicPair::ticketCount(), 77);
    EXPECT_EQ(MagicPair::boosterCount(), 4);
}

}  // namespace
