// The monopoly board's saved values and rules: the conversion of tickets, the automatic opening, a
// roll decided and saved whole at the press, buildings paid and counted together, the treasure box
// and the completion.
#include <gtest/gtest.h>

#include <vector>

#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/Settings.h"
#include "app/Subsystems.h"
#include "dice/monopoly/MonopolyState.h"
#include "engine/Random.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "support/GameTest.h"

namespace {
using State = MonopolyState;

// Keeps the board's event running for the whole test, with its end 300000 s ahead, unless a test
// moves that end itself. Several tests write the settings directly to reach a board state without
// playing up to it.
class MonopolyRules : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        installSubsystems();
        ActivityScheduler::setEndTime(EActivitiesType::MonopolyBoard, nowSeconds() + 300000);
    }
    // Two dice, where they land (each die's shift and height, all 0), then the step draws (as
    // remainders of 30) with what the stop draws before the last step's.
    static void script(int die1, int die2, std::vector<int> rest = {}) {
        // The dice are scripted as zero-based faces, so script(6, 6) queues 5, 5, 0, 0, 0, 0
        // before the extra draws. The order must match the order in which roll() draws, since a
        // draw too many or too few shifts every value after it.
        std::vector<int> draws = {die1 - 1, die2 - 1, 0, 0, 0, 0};
        draws.insert(draws.end(), rest.begin(), rest.end());
        engine::Random::script(draws);
    }
};

TEST_F(MonopolyRules, AFreshInstallHoldsThreeDiceAndResetKeepsTicketsAndShowTime) {
    EXPECT_EQ(State::diceCount(), 3);
    EXPECT_EQ(State::tickets(), 0);
    State::addTickets(7);
    State::markShown();
    // Every stored value is moved off its default first, so the checks below can tell a reset
    // value from one that was never changed.
    setIntSetting("monopoly_dice_count", 9);
    setIntSetting("monopoly_cash_count", 4000);
    setIntSetting("monopoly_user_pos", 5);
    setIntSetting("monopoly_finish_count", 4);
    setIntSetting("monopoly_extra_coin", 5000);
    State::reset();
    EXPECT_EQ(State::diceCount(), 3);
    EXPECT_EQ(State::cash(), 0);
    EXPECT_EQ(State::position(), 0);
    EXPECT_EQ(State::finishCount(), 0);
    EXPECT_EQ(State::extraCoins(), 0);
    EXPECT_EQ(State::tickets(), 7);
    // Exact equality needs nowSeconds() to give the same value here as it did at markShown().
    EXPECT_EQ(State::showTime(), nowSeconds());
}

TEST_F(MonopolyRules, EachTwelveTicketsTurnIntoThreeDice) {
    struct Case {
        int tickets, diceAdded, ticketsLeft;
    };
    // Only full groups of twelve convert: 25 tickets hold two groups, which give 2 * 3 = 6 dice
    // and leave 1 ticket, while 11 hold none and stay as they are.
    for (const Case c : {Case{25, 6, 1}, Case{14, 3, 2}, Case{11, 0, 11}, Case{12, 3, 0}}) {
        State::reset();
        // The count is written after reset(), because reset() leaves tickets alone and the
        // remainder of the previous case would still be there.
        setIntSetting("monopoly_ticket", c.tickets);
        // diceAhead() already counts the dice that the tickets would give, so it must agree with
        // diceCount() after the conversion: 9 for 25 tickets.
        EXPECT_EQ(State::diceAhead(), 3 + c.diceAdded) << c.tickets;
        State::convertTickets();
        EXPECT_EQ(State::diceCount(), 3 + c.diceAdded) << c.tickets;
        EXPECT_EQ(getIntSetting("monopoly_ticket", -1), c.ticketsLeft) << c.tickets;
    }
}

TEST_F(MonopolyRules, OpensByItselfEarlyInARunOrOnExactlyTwelveTickets) {
    struct Case {
        int secondsLeft, tickets, shownAgo;
        bool due;
    };
    // The rows come in pairs around each limit: 259186 against 259185 seconds left, and 720
    // against 721 seconds since the last showing. The last row has the 12 tickets that would open
    // the board, so only the ended run holds it back.
    const Case cases[] = {
        {259186, 0, -1, true},    // early in the run, never shown
        {259185, 0, -1, false},   // later: only on 12 tickets
        {100000, 12, -1, true},   // exactly 12
        {100000, 14, -1, false},  // 12 or more does not count
        {259186, 0, 720, false},  // shown 720 s ago
        {259186, 0, 721, true},   //
        {-1, 12, -1, false},      // not running
    };
    for (const Case& c : cases) {
        // A negative secondsLeft puts the end 5 s in the past.
        ActivityScheduler::setEndTime(EActivitiesType::MonopolyBoard,
                                      c.secondsLeft < 0 ? nowSeconds() - 5 : nowSeconds() + c.secondsLeft);
        setIntSetting("monopoly_ticket", c.tickets);
        // A stored show time of 0 stands for never shown, which the table writes as -1.
        setIntSetting("monopoly_showtime", c.shownAgo < 0 ? 0 : nowSeconds() - c.shownAgo);
        EXPECT_EQ(State::shouldAutoShow(), c.due) << c.secondsLeft << " " << c.tickets << " " << c.shownAgo;
    }
}

TEST_F(MonopolyRules, ARollOfTwelveFromTheLastSquareStopsOnElevenWithTwelveStepAmounts) {
    // The board has squares 0 to 23, so the first step wraps to 0 and the stop is (23 + 12) - 24 =
    // 11.
    setIntSetting("monopoly_user_pos", 23);
    std::vector<int> steps(12, 0);
    // A step pays 185 plus its draw: 29 gives 214 for the first step and 0 gives 185 for the other
    // eleven.
    steps[0] = 29;
    script(6, 6, steps);
    const auto roll = State::roll();
    ASSERT_TRUE(roll);
    EXPECT_EQ(roll->stop, 11);
    ASSERT_EQ(roll->stepCash.size(), 12u);
    EXPECT_EQ(roll->stepCash[0], 214);
    EXPECT_EQ(roll->stepCash[1], 185);
    // Passing the start pays only the step; square 11 pays a wild booster.
    EXPECT_EQ(State::cash(), 214 + 11 * 185);
    // The raw setting is read here, which shows that roll() has stored the final square itself and
    // does not leave that to a later step of the move.
    EXPECT_EQ(getIntSetting("monopoly_user_pos", -1), 11);
    EXPECT_EQ(State::diceCount(), 2);
    EXPECT_EQ(roll->stopReward.item, GameItem::WildBooster);
}

TEST_F(MonopolyRules, StopsPayTheirSquare) {
    // From 20, a 4 stops on the start: 3000 more cash.
    setIntSetting("monopoly_user_pos", 20);
    // Four steps at 185 make 740, and stopping on the start brings the total to 3740.
    script(1, 3, {0, 0, 0, 0});
    ASSERT_TRUE(State::roll());
    EXPECT_EQ(State::position(), 0);
    EXPECT_EQ(State::cash(), 4 * 185 + 3000);
    // From 3, a 3 stops on 6: the flight's 12 steps follow and the token stops on 18.
    State::reset();
    // Without the reset above, the 3740 cash from the first part would cover the first building's
    // price of 3000, and the roll would be refused.
    setIntSetting("monopoly_user_pos", 3);
    // Fifteen draws cover the 3 steps of the dice and the 12 of the flight, each paying 185 + 1 =
    // 186.
    script(1, 2, std::vector<int>(15, 1));
    const auto flight = State::roll();
    ASSERT_TRUE(flight);
    EXPECT_TRUE(flight->flight);
    EXPECT_EQ(flight->stop, 18);
    EXPECT_EQ(flight->stepCash.size(), 15u);
    EXPECT_EQ(State::cash(), 15 * 186);
    // Square 9 pays its coins into the wallet at the press.
    State::reset();
    setIntSetting("monopoly_user_pos", 7);
    const int coins = CoinWallet::coins();
    script(1, 1, {0, 0});
    ASSERT_TRUE(State::roll());
    EXPECT_EQ(CoinWallet::coins(), coins + 1000);
}

TEST_F(MonopolyRules, TheRandomRewardIsDrawnBeforeTheLastStepsCashAndSavedAtThePress) {
    struct Case {
        int outcome, cash, dice, extra;
    };
    const int steps = 185 + 190;
    // From two steps worth 375, outcome 0 adds 8000 cash, outcome 1 gives back the die just spent
    // (3 - 1 + 1 = 3) and outcome 2 adds 5000 to the extra coins.
    for (const Case c : {Case{0, steps + 8000, 2, 0}, Case{1, steps, 3, 0}, Case{2, steps, 2, 5000}}) {
        State::reset();
        setIntSetting("monopoly_user_pos", 1);
        // The draws run in this order: 0 for the first step (185), then the outcome, then 5 for
        // the last step (190). Drawing the outcome after the last step would swap the two
        // meanings.
        script(1, 1, {0, c.outcome, 5});
        const auto roll = State::roll();
        ASSERT_TRUE(roll);
        EXPECT_EQ(roll->stop, 3);
        EXPECT_EQ(roll->outcome, c.outcome);
        EXPECT_EQ(roll->stepCash, (std::vector<int>{185, 190}));
        // The checks come after a relaunch, so they pass only if roll() saved the reward before
        // any of it was played out.
        relaunch();
        EXPECT_EQ(State::cash(), c.cash) << c.outcome;
        EXPECT_EQ(State::diceCount(), c.dice) << c.outcome;
        EXPECT_EQ(State::extraCoins(), c.extra) << c.outcome;
    }
}

TEST_F(MonopolyRules, NoRollWithoutADieOrWhileABuildingCanBePaid) {
    setIntSetting("monopoly_dice_count", 0);
    EXPECT_FALSE(State::roll());
    setIntSetting("monopoly_dice_count", 2);
    setIntSetting("monopoly_cash_count", 3000);
    EXPECT_FALSE(State::rollOffered());
    EXPECT_FALSE(State::roll());
    // A refused roll must not spend a die.
    EXPECT_EQ(State::diceCount(), 2);
    // The limit is exactly the first price: 3000 cash blocks the roll, 2999 does not.
    setIntSetting("monopoly_cash_count", 2999);
    EXPECT_TRUE(State::rollOffered());
}

TEST_F(MonopolyRules, ABuildingIsPaidAndCountedInOneStepWithItsRewardPending) {
    setIntSetting("monopoly_cash_count", 2999);
    EXPECT_FALSE(State::build());
    EXPECT_EQ(State::cash(), 2999);
    setIntSetting("monopoly_cash_count", 3500);
    // The scripted draw decides the booster in the second slot of the reward, checked below as
    // Qualifier.
    engine::Random::script({4});
    ASSERT_TRUE(State::build());
    // A relaunch right after the press loses nothing: the building and its reward are saved.
    relaunch();
    EXPECT_EQ(State::cash(), 500);
    EXPECT_EQ(State::finishCount(), 1);
    const auto reward = State::pendingBuildingReward();
    ASSERT_TRUE(reward);
    EXPECT_EQ((*reward)[1].item, GameItem::Qualifier);
    // Dice are left, yet no roll is offered while the building's reward waits to be collected.
    EXPECT_FALSE(State::rollOffered());
    const int coins = CoinWallet::coins();
    const int boosters = InventoryManager::itemCount(GameItem::Qualifier);
    State::collectBuildingReward();
    EXPECT_FALSE(State::pendingBuildingReward());
    EXPECT_EQ(CoinWallet::coins(), coins + 2000);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Qualifier), boosters + 1);
    // Building spends no die, so the fresh 3 dice plus the reward's one make 4.
    EXPECT_EQ(State::diceCount(), 4);
    // A second collect pays nothing more.
    State::collectBuildingReward();
    EXPECT_EQ(CoinWallet::coins(), coins + 2000);
}

TEST_F(MonopolyRules, TheTwelfthBuildingThenTheCompletionStartsOver) {
    setIntSetting("monopoly_finish_count", 11);
    setIntSetting("monopoly_cash_count", 25000);
    setIntSetting("monopoly_extra_coin", 10000);
    setIntSetting("monopoly_dice_count", 7);
    ASSERT_TRUE(State::build());
    EXPECT_TRUE(State::isComplete());
    // After the twelfth building there is no next price, so callers must handle an empty result.
    EXPECT_FALSE(State::nextPrice());
    EXPECT_FALSE(State::rollOffered());
    EXPECT_FALSE(State::canBuild());
    // The completion waits for the building's reward.
    EXPECT_EQ(State::collectCompletion(), 0);
    State::collectBuildingReward();
    // The balance is read after the building's reward is collected, so the difference below holds
    // the completion's coins alone.
    const int coins = CoinWallet::coins();
    EXPECT_EQ(State::collectCompletion(), 50000);
    EXPECT_EQ(CoinWallet::coins(), coins + 50000);
    // The dice go back to 3 whatever was held before; the 7 set above are not carried into the new
    // board.
    EXPECT_EQ(State::diceCount(), 3);
    EXPECT_EQ(State::finishCount(), 0);
    EXPECT_EQ(State::extraCoins(), 0);
    EXPECT_EQ(State::collectCompletion(), 0);
}

TEST_F(MonopolyRules, TheTreasureBoxOpensThreeOfFourAndPaysOnlyThose) {
    setIntSetting("monopoly_user_pos", 10);
    // The boxes: 2100 coins, a light, a die, 12 minutes of unlimited qualifier.
    script(1, 1, {0, 11, 100, 3, 14, 8, 2, 7});
    const auto roll = State::roll();
    ASSERT_TRUE(roll);
    EXPECT_TRUE(roll->box);
    EXPECT_EQ(roll->stepCash, (std::vector<int>{185, 192}));
    relaunch();
    auto box = State::pendingBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->rewards[0].count, 2100);
    EXPECT_EQ(box->rewards[2].item, GameItem::MonopolyDice);
    EXPECT_EQ(box->rewards[3].count, 12);
    EXPECT_TRUE(State::openBox(0));
    // Opening the same box again is refused and does not use up one of the three openings, as
    // boxes 2 and 3 still open after it.
    EXPECT_FALSE(State::openBox(0));
    EXPECT_TRUE(State::openBox(2));
    EXPECT_TRUE(State::openBox(3));
    EXPECT_FALSE(State::openBox(1));
    const int coins = CoinWallet::coins();
    const int lights = InventoryManager::itemCount(GameItem::Light);
    const int dice = State::diceCount();
    const auto paid = State::collectBox();
    EXPECT_EQ(paid.size(), 3u);
    EXPECT_EQ(CoinWallet::coins(), coins + 2100);
    // Box 1 held the light and was the one left closed, so the inventory must not change.
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Light), lights);
    EXPECT_EQ(State::diceCount(), dice + 1);
    EXPECT_FALSE(State::pendingBox());
}

TEST_F(MonopolyRules, StoredSquaresAndCountsOffTheBoardFallBack) {
    struct Case {
        int pos, finish, wantPos, wantFinish;
    };
    // A bad square goes to the start and is not wrapped: -1 gives 0, not 23. The building count is
    // clamped to 0 to 12 instead, so 13 gives 12 and -4 gives 0.
    for (const Case c : {Case{24, 13, 0, 12}, Case{-1, -4, 0, 0}, Case{23, 12, 23, 12}}) {
        setIntSetting("monopoly_user_pos", c.pos);
        setIntSetting("monopoly_finish_count", c.finish);
        EXPECT_EQ(State::position(), c.wantPos);
        EXPECT_EQ(State::finishCount(), c.wantFinish);
    }
}
}  // namespace
