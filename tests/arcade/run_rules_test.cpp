// The monkey run's saved state and rules: tickets, the stages they pay for, the automatic opening,
// a new period, the completion of a stage and the restart after stage 8.
#include <string>
#include <tuple>

#include "ArcadeTest.h"
#include "app/ActivityRegistry.h"
#include "app/RewardRegistry.h"
#include "app/Settings.h"
#include "arcade/run/LayerMonkeyRunStart.h"
#include "play/CoinWallet.h"

namespace {

using MonkeyRun = LayerMonkeyRunStart;

// Each test has the event running with 100000 seconds left and works on the saved settings
// directly, without a scene.
class MonkeyRunRules : public ArcadeTest {
  protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        runActivity(EActivitiesType::MonkeyRun, 100000);
    }
    // The default of -99 keeps a missing key apart from a stored 0.
    static int stored(const char* key) { return getIntSetting(key, -99); }
    static std::tuple<int, int, int> playable() {
        const PlaysAffordable plays = MonkeyRun::playableLevels();
        return {plays.plays, plays.left, plays.nextCost};
    }
};

TEST_F(MonkeyRunRules, TheTicketsPayForStagesInMapOrderAndRoundAgain) {
    EXPECT_EQ(playable(), std::make_tuple(1, 0, 32));  // a new install: stage 1, 30 tickets
    struct Case {
        int stage, tickets, plays, left, next;
    };
    // Stages are paid in order from the current one. From stage 3, 100 tickets pay 34 and 36, and
    // the 30 left fall short of the next 36. A whole round costs 282, so 38 + 282 + 31 pays stage
    // 8, all eight stages and stage 1 again, with 1 left.
    for (const Case& c : {Case{1, 282, 8, 0, 30}, Case{3, 100, 2, 30, 36}, Case{8, 38 + 282 + 31, 10, 1, 32},
                          Case{1, 29, 0, 29, 30}}) {
        setIntSetting("monkey_level", c.stage);
        setIntSetting("monkey_run_ticket", c.tickets);
        EXPECT_EQ(playable(), std::make_tuple(c.plays, c.left, c.next)) << c.stage << " " << c.tickets;
    }
}

TEST_F(MonkeyRunRules, ANegativeStoreReadsZeroAndIsReplacedByTheNextCredit) {
    setIntSetting("monkey_run_ticket", -3);
    EXPECT_EQ(MonkeyRun::ticketCount(), 0);
    EXPECT_FALSE(MonkeyRun::hasTicketsForLevel());
    MonkeyRun::addTickets(50);
    // The credit starts from the 0 that was read, not from the stored -3, so 50 is saved and not
    // 47.
    EXPECT_EQ(stored("monkey_run_ticket"), 50);
    EXPECT_TRUE(RewardRegistry::forward(66, 7));  // the card-ticket item the run owns
    EXPECT_EQ(MonkeyRun::ticketCount(), 57);
}

TEST_F(MonkeyRunRules, ABrokenStageStillReadsAsAStageOfTheMap) {
    // A stage outside the map is pulled to its nearer end, 0 and -4 to stage 1 and 30 to stage 8,
    // and the cost follows the stage as read.
    for (const auto& [stored, read, cost] : {std::tuple{0, 1, 30}, {30, 8, 38}, {-4, 1, 30}, {4, 4, 36}}) {
        setIntSetting("monkey_level", stored);
        EXPECT_EQ(MonkeyRun::level(), read) << stored;
        EXPECT_EQ(MonkeyRun::levelTicketCost(), cost) << stored;
    }
}

TEST_F(MonkeyRunRules, ItRunsForTwoDaysAtMost) {
    // Exactly 172800 seconds still count, but an end further ahead reads as not running, just like
    // one that has passed.
    for (const auto& [ahead, left] : {std::pair{172800, 172800}, {172801, -1}, {1, 1}, {0, -1}, {-5, -1}}) {
        runActivity(EActivitiesType::MonkeyRun, ahead);
        EXPECT_EQ(ActivityRegistry::secondsLeft(EActivitiesType::MonkeyRun), left) << ahead;
    }
}

TEST_F(MonkeyRunRules, ItOpensByItselfInItsFirstSecondsOrWithTicketsEveryEightMinutes) {
    setIntSetting("monkey_run_ticket", 0);
    runActivity(EActivitiesType::MonkeyRun, 172786);  // 14 s into the period
    EXPECT_TRUE(MonkeyRun::canAutoShow());
    MonkeyRun::markShown();
    EXPECT_FALSE(MonkeyRun::canAutoShow());  // shown just now
    runActivity(EActivitiesType::MonkeyRun, 172785);
    // 481 seconds outlast the wait since the last showing, so the wait cannot be what blocks the
    // opening here.
    engine::Clock::advance(481);
    EXPECT_FALSE(MonkeyRun::canAutoShow());  // 15 s on, without tickets
    setIntSetting("monkey_run_ticket", 30);
    EXPECT_TRUE(MonkeyRun::canAutoShow());
    MonkeyRun::markShown();
    // The wait must be exceeded: at exactly 480 seconds the event stays closed, and one second
    // more opens it.
    engine::Clock::advance(480);
    EXPECT_FALSE(MonkeyRun::canAutoShow());
    engine::Clock::advance(1);
    EXPECT_TRUE(MonkeyRun::canAutoShow());
    runActivity(EActivitiesType::MonkeyRun, 0);
    EXPECT_FALSE(MonkeyRun::canAutoShow());
}

TEST_F(MonkeyRunRules, ANewPeriodStartsAtStageOneWithThirtyTickets) {
    // Every saved value is first moved away from its starting value, so a reset that skips one
    // would show.
    setIntSetting("monkey_level", 6);
    setIntSetting("monkey_run_ticket", 3);
    setIntSetting("monkey_restart_times", 2);
    MonkeyRun::setLevelFinished(true);
    ActivityRegistry::start(EActivitiesType::MonkeyRun);
    EXPECT_EQ(stored("monkey_level"), 1);
    EXPECT_EQ(stored("monkey_run_ticket"), 30);
    EXPECT_EQ(stored("monkey_restart_times"), 0);
    EXPECT_EQ(stored("monkey_level_finish"), 0);
    EXPECT_EQ(getDoubleSetting("monkey_run_endtime", 0), nowSeconds() + 172800.0);
}

TEST_F(MonkeyRunRules, PayingNeedsTheWholeCost) {
    setIntSetting("monkey_level", 2);
    setIntSetting("monkey_run_ticket", 31);
    EXPECT_FALSE(MonkeyRun::payLevel());
    // A refused payment takes nothing; the 31 tickets stay until one more makes up the cost of 32.
    EXPECT_EQ(stored("monkey_run_ticket"), 31);
    MonkeyRun::addTickets(1);
    EXPECT_TRUE(MonkeyRun::payLevel());
    EXPECT_EQ(stored("monkey_run_ticket"), 0);
}

TEST_F(MonkeyRunRules, StageEightStaysEightUntilTheRestart) {
    setIntSetting("monkey_level", 8);
    MonkeyRun::setLevelFinished(true);
    // The balance is noted first, so the check sees the chest's 10000 coins whatever the wallet
    // held.
    const int coins = CoinWallet::coins();
    const StageMap::Completion done = MonkeyRun::completeLevel();
    EXPECT_EQ(done.chest, 3);
    EXPECT_EQ(CoinWallet::coins(), coins + 10000);
    // Completing the last stage clears the finished flag but does not wrap the stage; only the
    // restart sets it back to 1 and counts itself.
    EXPECT_EQ(stored("monkey_level"), 8);
    EXPECT_FALSE(MonkeyRun::isLevelFinished());
    LayerMonkeyRunRestart::restart();
    EXPECT_EQ(stored("monkey_level"), 1);
    EXPECT_EQ(LayerMonkeyRunRestart::restartCount(), 1);
    EXPECT_EQ(MonkeyRun::ticketCount(), 30);
}

}  // namespace
