// The shell game's rules: the draw, prices, the automatic opening, saved winnings and the payout.
#include <string>
#include <vector>

#include "ArcadeTest.h"
#include "app/GameClock.h"
#include "app/LivesManager.h"
#include "app/Settings.h"
#include "arcade/shell/LayerShellGame.h"
#include "engine/Random.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"

namespace {

using Shell = LayerShellGame;

class ShellRules : public ArcadeTest {
  protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        runActivity(EActivitiesType::ShellGame, 100000);
    }
    // Writes the stored run directly, so a test can stand on any floor without playing up to it. A
    // ghost floor of -1 means that no ghost has been met.
    static void atFloor(int floor, int ghost) {
        setIntSetting("shell_floor", floor);
        setIntSetting("ghost_floor", ghost);
    }
    // Four plain shells (kind 1 each, two draws a shell), then the threshold draw.
    static void scriptPlainShells(int thresholdDraw) {
        // Nine numbers in all. The order is fixed by the code under test: a draw more or less for
        // one shell would shift the meaning of the numbers after it.
        std::vector<int> draws;
        for (int k = 0; k < 4; ++k)
            draws.insert(draws.end(), {1, 99});
        draws.push_back(thresholdDraw);
        engine::Random::script(draws);
    }
};

TEST_F(ShellRules, ContentsAreDrawnInOrderWithTheClockTest) {
    clockAt(40, 2);  // mod 10 is 2, so the clock test passes; the ghost's first shell is 2
    atFloor(10, 6);  // distance 4: below a threshold of 6
    // The groups belong to shells 0 to 3 and then to the threshold. Shell 2 uses up its two draws
    // although the ghost then takes its place. The last draw of 2 makes the threshold 6.
    engine::Random::script({25, 10, 3, 30, 5, /**/ 7, 50, 60, /**/ 1, 99, /**/ 14, 0, 2, /**/ 2});
    const Shell::Pick pick = Shell::drawPick(0);
    // Nothing left over proves that exactly these fourteen draws were made.
    EXPECT_FALSE(engine::Random::hasScripted());
    EXPECT_EQ(pick.ghostShell, 2);
    EXPECT_EQ(pick.contents, (std::array<int, 4>{3, 7, Shell::kGhost, 11}));
    EXPECT_EQ(Shell::ghostFloor(), 6);
}

TEST_F(ShellRules, ClockTestFailingSkipsTheHighKinds) {
    clockAt(40, 7);  // mod 10 is 7, mod 4 is 3
    atFloor(10, 6);
    // The pair 14, 0 led to kind 11 above, after a third draw. With the clock test failing it ends
    // at kind 1 and asks for no third number, so two draws a shell are enough.
    engine::Random::script({14, 0, /**/ 14, 0, /**/ 14, 0, /**/ 14, 0, /**/ 2});
    const Shell::Pick pick = Shell::drawPick(0);
    EXPECT_FALSE(engine::Random::hasScripted());
    EXPECT_EQ(pick.contents, (std::array<int, 4>{1, 1, 1, Shell::kGhost}));
}

TEST_F(ShellRules, GhostNeverUnderTheTouchedShellLowOrRightAfterIt) {
    struct Case {
        int floor, ghost, threshold;
    };
    // The first four rows are the low floors before any ghost; the others stand on the ghost's
    // last floor or one above it.
    for (const Case c : {Case{0, -1, 0}, Case{1, -1, 0}, Case{2, -1, 0}, Case{3, -1, 0}, Case{12, 12, 0},
                         Case{26, 26, 0}, Case{27, 26, 0}}) {
        for (int touched = 0; touched < 4; ++touched) {
            clockAt(4, touched);  // the clock puts the ghost under the touched shell
            atFloor(c.floor, c.ghost);
            scriptPlainShells(c.threshold);
            const Shell::Pick pick = Shell::drawPick(touched);
            // The clock chose the touched shell, so the ghost must have been moved to another one.
            EXPECT_NE(pick.ghostShell, touched) << c.floor << " after " << c.ghost;
            EXPECT_EQ(pick.prize(), 1);
            EXPECT_EQ(Shell::ghostFloor(), c.ghost);
        }
    }
}

TEST_F(ShellRules, GhostIsCertainOnceTheDistanceReachesTheThreshold) {
    clockAt(4, 1);
    for (const auto& [draw, ghostMet] : {std::pair{0, true}, {1, true}, {2, false}}) {
        // The distance is 25 - 22 = 3. It reaches the thresholds 2 and 3 but not 4, so the first
        // two draws force the ghost under the touched shell 3, although the clock points to shell
        // 1.
        atFloor(25, 22);  // thresholds 2, 3, 4
        scriptPlainShells(draw);
        const Shell::Pick pick = Shell::drawPick(3);
        EXPECT_EQ(pick.prize() == Shell::kGhost, ghostMet) << draw;
        // The stored floor moves up when the ghost is met and stays put otherwise, since the next
        // distance is counted from it.
        EXPECT_EQ(Shell::ghostFloor(), ghostMet ? 25 : 22);
    }
}

TEST_F(ShellRules, PricesOfStartAndTreats) {
    setIntSetting("shell_ticket", 7);
    // One coin below the price of 6000: the start is refused, the coin store is asked for, and
    // neither coins nor floor change.
    setIntSetting("gold_count", 5999);
    EXPECT_FALSE(Shell::startRun());
    EXPECT_EQ(notifications(), std::vector<std::string>{"show_coins_store"});
    EXPECT_EQ(Shell::storedFloor(), -1);
    EXPECT_EQ(CoinWallet::coins(), 5999);
    setIntSetting("gold_count", 6000);
    EXPECT_TRUE(Shell::startRun());
    EXPECT_EQ(CoinWallet::coins(), 0);
    EXPECT_EQ(Shell::storedFloor(), 0);
    // A started run uses up the tickets, all 7 of them.
    EXPECT_EQ(getIntSetting("shell_ticket", -1), 0);

    // Indexes past the last price keep that price, and a negative one counts as 0.
    for (const auto& [stored, price] :
         {std::pair{0, 0}, {1, 15000}, {2, 15000}, {3, 35000}, {40, 35000}, {-3, 0}}) {
        setIntSetting("treat_idx", stored);
        EXPECT_EQ(Shell::treatPrice(), price) << stored;
    }
    setIntSetting("treat_idx", 1);
    setIntSetting("gold_count", 14999);
    // The refused start above left the same notification, which would otherwise be counted again.
    clearNotifications();
    EXPECT_FALSE(Shell::buyTreat());
    EXPECT_EQ(notifications(), std::vector<std::string>{"show_coins_store"});
    EXPECT_EQ(getIntSetting("treat_idx", -1), 1);
    setIntSetting("gold_count", 15000);
    EXPECT_TRUE(Shell::buyTreat());
    // Buying moves on to the next treat, so the index has to change together with the coins.
    EXPECT_EQ(getIntSetting("treat_idx", -1), 2);
    EXPECT_EQ(CoinWallet::coins(), 0);
}

TEST_F(ShellRules, TicketsAreCappedWhereTheRulesSay) {
    EXPECT_EQ(Shell::ticketCount(), 10);  // nothing stored yet
    // Too many stored tickets are cut back when one is added: 14 becomes 11, not 15, and the count
    // still reads 10.
    setIntSetting("shell_ticket", 14);
    Shell::addTicketsCapped(1);
    EXPECT_EQ(getIntSetting("shell_ticket", -1), 11);
    EXPECT_EQ(Shell::ticketCount(), 10);
    Shell::resetData();
    EXPECT_EQ(getIntSetting("shell_ticket", -1), 0);
}

TEST_F(ShellRules, AutomaticOpening) {
    const int start = nowSeconds();
    ActivityScheduler::setEndTime(EActivitiesType::ShellGame, start + Shell::kWindow);
    // With the window open, 0 tickets and 10 tickets allow the opening, while 9, a ticket short of
    // the full count, does not.
    setIntSetting("shell_ticket", 0);
    engine::Clock::advance(10);
    EXPECT_TRUE(Shell::canAutoShow());
    setIntSetting("shell_ticket", 9);
    engine::Clock::advance(10);
    EXPECT_FALSE(Shell::canAutoShow());
    setIntSetting("shell_ticket", 10);
    EXPECT_TRUE(Shell::canAutoShow());
    Shell::markShown();
    // The pause after a showing must be exceeded, not just reached: 900 seconds is too soon and
    // 901 is enough.
    engine::Clock::advance(900);
    EXPECT_FALSE(Shell::canAutoShow());
    engine::Clock::advance(1);
    EXPECT_TRUE(Shell::canAutoShow());
    // The window ends now, which blocks the opening although tickets and pause would allow it.
    Shell::endTime = nowSeconds();  // as the scheduler writes it
    EXPECT_FALSE(Shell::canAutoShow());
}

TEST_F(ShellRules, SecondsLeftOfTheWindow) {
    // 259200 seconds is three days, the longest time that counts. One second more reads as -1, the
    // same as a window that has run out.
    for (const auto& [ahead, left] : {std::pair{259200, 259200}, {259201, -1}, {1, 1}, {0, -1}, {-5, -1}}) {
        ActivityScheduler::setEndTime(EActivitiesType::ShellGame, nowSeconds() + ahead);
        // Clears the value kept in the class, so that the time left comes from the end just given
        // to the scheduler.
        Shell::endTime = -1;
        EXPECT_EQ(Shell::secondsLeft(), left) << ahead;
    }
}

TEST_F(ShellRules, SavedWinningsReadOnlyWhenWhole) {
    // There must be 13 numbers. Each of these has fewer, even the one with a star at its end, and
    // then no part of it is used.
    for (const std::string damaged : {"1*2*3", "0*0*0*0*0*0*0*0*0*0*1*", "1*2*3*4*5*6*7*8*9*10*11*12"}) {
        setStringSetting("shell_rewards", damaged);
        EXPECT_EQ(Shell::loadRewards(), Shell::Counts{}) << damaged;
    }
    // Once there are enough places, a part that is not a number costs just its own kind, and a
    // fourteenth is ignored.
    setStringSetting("shell_rewards", "1*2*3*4*5*6*7*8*9*10*11*x*13*99");
    EXPECT_EQ(Shell::loadRewards(), (Shell::Counts{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 13}));
    Shell::saveRewards({3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    EXPECT_EQ(getStringSetting("shell_rewards", ""), "3*0*0*0*0*0*0*0*0*0*0*0*1");
}

TEST_F(ShellRules, PayoutPaysEveryKindAndEndsTheRun) {
    setIntSetting("gold_count", 0);
    atFloor(12, 5);
    setIntSetting("treat_idx", 2);
    // Two of kind 0 pay 2 * 1500 = 3000 coins, one of kind 1 gives 30 minutes of lives, or 1800
    // seconds, and one of kind 8 gives 600 seconds of light.
    Shell::saveRewards({2, 1, 1, 0, 0, 0, 0, 3, 1, 0, 0, 0, 2});
    // Items are compared with their count before the payout, so the test does not depend on what a
    // player starts with.
    const int wildBefore = InventoryManager::itemCount(GameItem::WildBooster);
    const int addFiveBefore = InventoryManager::itemCount(GameItem::AddFive);
    const int undoBefore = InventoryManager::itemCount(GameItem::Undo);
    Shell::payOut();
    EXPECT_EQ(CoinWallet::coins(), 3000);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::WildBooster), wildBefore + 3);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), addFiveBefore + 2);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Undo), undoBefore + 1);
    EXPECT_EQ(InventoryManager::unlimitedSecondsLeft(GameItem::UnlimitedLight), 600);
    EXPECT_EQ(LivesManager::unlimitedSecondsLeft(), 1800);
    // From here on the run has to be forgotten, or the same winnings could be paid a second time.
    EXPECT_EQ(Shell::loadRewards(), Shell::Counts{});
    EXPECT_EQ(Shell::storedFloor(), -1);
    EXPECT_EQ(Shell::ghostFloor(), -1);
    EXPECT_EQ(getIntSetting("treat_idx", -1), 0);
    EXPECT_EQ(getIntSetting("shell_ticket", -1), 0);
}

TEST_F(ShellRules, TheTopWithoutCoinsPaysTheBonus) {
    setIntSetting("gold_count", 0);
    atFloor(29, 27);
    Shell::saveRewards({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    // The amount shown has to match the coins paid below, although the winnings hold nothing of
    // the coin kind.
    EXPECT_EQ(Shell::amountText(0, Shell::loadRewards(), true), "101500");
    Shell::payOut();
    EXPECT_EQ(CoinWallet::coins(), 101500);
}

TEST_F(ShellRules, AmountTexts) {
    // The texts multiply by the worth of a kind: two of kind 1 read 2 * 30 = 60 minutes, while
    // kind 2 shows its bare count.
    const Shell::Counts counts{2, 2, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    EXPECT_EQ(Shell::amountText(0, counts, false), "3000");
    EXPECT_EQ(Shell::amountText(1, counts, false), "60min");
    EXPECT_EQ(Shell::amountText(2, counts, false), "x2");
    EXPECT_EQ(Shell::amountText(8, counts, false), "10min");
}

TEST_F(ShellRules, RewardPositions) {
    // Half of 85 is rounded down to 42, so four items start at -170 + 42 = -128 and the row sits
    // half a unit left of the centre.
    for (const auto& [index, x] : {std::pair{0, -128}, {1, -43}, {2, 42}, {3, 127}})
        EXPECT_EQ(Shell::rewardItemPos(index, 85, 0, 4), engine::Vec2(static_cast<float>(x), -150));
    // Seven kinds: six in the first row, the seventh alone and centred.
    EXPECT_EQ(Shell::rewardItemPos(0, 85, 0, 7), engine::Vec2(-255 + 42, -115));
    EXPECT_EQ(Shell::rewardItemPos(5, 85, 0, 7), engine::Vec2(170 + 42, -115));
    // Two rows lie evenly around the height of a single one: -115 and -185 have -150 as their
    // middle.
    EXPECT_EQ(Shell::rewardItemPos(6, 85, 0, 7), engine::Vec2(0, -185));
    // Nine kinds in the popup (moved up by 170): rows at 75 and -35.
    EXPECT_EQ(Shell::rewardItemPos(0, 100, 20, 9).y + 170, 75);
    // Index 8 falls in the second row. The wider spacing puts the rows 110 apart here instead of
    // 70.
    EXPECT_EQ(Shell::rewardItemPos(8, 100, 20, 9).y + 170, -35);
}

}  // namespace
