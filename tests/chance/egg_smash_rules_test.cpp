// The egg smash's saved state and rules: the board's reveal order, what a smash pays and saves, the
// reward rows of the boards, the box draws, the shop chain and the checks of a loaded state.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/Settings.h"
#include "app/Subsystems.h"
#include "chance/egg/EggSmashState.h"
#include "engine/Random.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "support/GameTest.h"

namespace {
using State = EggSmashState;

// Exercises the rules through static calls, without a screen. The run lives in one list of 40
// numbers under egg_smash_config, so a test can set a slot directly, script the draws, smash, and
// relaunch to see what was stored. In that list slot 0 holds the hammers, 1 the board number, 2
// the reward row, 3 the reveals done and 4 to 13 the reveal order. The collected cells start at
// 14, the payment is at 35, the tutorial step at 36 and the shop chain at 37. A smash needs a
// board laid out and a set paid first.
class EggSmashRules : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        installSubsystems();
        // The state is static, so without this reset a test would start from the run the previous
        // one left.
        State::reset();
    }
    // Saves the list as the settings store would hold it and reads it back as after a relaunch.
    void load(const std::vector<int>& values) {
        setIntListSetting("egg_smash_config", values);
        // Writing the setting does not touch the state in memory. The relaunch makes it read the
        // list again and run its checks on it.
        relaunch();
    }
    // The codes in the order they will be revealed, by the number of the smash and not by the egg.
    static std::vector<int> order() {
        std::vector<int> codes;
        for (int k = 0; k < State::kCells; ++k)
            codes.push_back(State::revealCode(k));
        return codes;
    }
    // Lays out a board whose nine distinct draws are 1..9 in the order given, r last.
    static void layOut(std::vector<int> draws, int r) {
        // The vector is taken by value, so r is added to a copy and the caller's draws can be
        // reused, as the loop over the cases does.
        draws.push_back(r);
        engine::Random::script(draws);
        State::layOutBoard();
    }
    // Pays one set and smashes the lowest egg still whole. Each call costs 10 hammers, so the
    // caller must have put enough into slot 0 and laid out the board.
    static State::Smash smashNext() {
        State::Smash smash;
        EXPECT_TRUE(State::paySmash());
        for (int egg = 0; egg < State::kEggs; ++egg)
            if (!State::isEggBroken(egg) && State::smash(egg, smash))
                return smash;
        ADD_FAILURE() << "no egg could be smashed";
        return smash;
    }
};

TEST_F(EggSmashRules, AResetRunHasTenHammersAndABoardNotLaidOut) {
    EXPECT_EQ(State::tickets(), 10);
    EXPECT_EQ(State::boardNumber(), 1);
    EXPECT_FALSE(State::isLaidOut());
    // Hammers 10, board 1, row 0, no reveals, and -1 as the first code, which marks a board that
    // is not laid out.
    EXPECT_EQ(getStringSetting("egg_smash_config", "").substr(0, 12), "10*1*0*0*-1*");
}

TEST_F(EggSmashRules, TheLastRewardComesTenthUnlessTheDrawIsAMultipleOfFour) {
    const std::vector<int> draws = {3, 5, 1, 9, 2, 8, 4, 7, 6};
    struct Case {
        int r;
        std::vector<int> codes;
    };
    // Code 0 is the last reward. For r = 5 and 7 it stays tenth, while for r = 4 and 0 it changes
    // places with the ninth draw, here the 6.
    const Case cases[] = {
        {5, {3, 5, 1, 9, 2, 8, 4, 7, 6, 0}},
        {7, {3, 5, 1, 9, 2, 8, 4, 7, 6, 0}},
        {4, {3, 5, 1, 9, 2, 8, 4, 7, 0, 6}},
        {0, {3, 5, 1, 9, 2, 8, 4, 7, 0, 6}},
    };
    for (const Case& c : cases) {
        // Needed on each pass, because a board already laid out ignores new draws.
        State::reset();
        layOut(draws, c.r);
        EXPECT_EQ(order(), c.codes) << "r = " << c.r;
    }
    // A board already laid out keeps its order.
    layOut({1, 2, 3, 4, 5, 6, 7, 8, 9}, 1);
    EXPECT_EQ(order(), cases[3].codes);
}

TEST_F(EggSmashRules, TheFirstEightRevealsAreDistinctAtAnyDraw) {
    for (unsigned seed = 1; seed < 40; ++seed) {
        State::reset();
        // Real seeded draws are used here instead of a script, so repeated values have to be dealt
        // with by the layout itself.
        engine::Random::seed(seed);
        State::layOutBoard();
        const std::vector<int> codes = order();
        const std::set<int> firstEight(codes.begin(), codes.begin() + 8);
        EXPECT_EQ(firstEight.size(), 8U);
        // Code 0 sits in the ninth or tenth place, so it can never be among the first eight.
        EXPECT_FALSE(firstEight.contains(0));
        EXPECT_EQ(std::set<int>(codes.begin(), codes.end()).size(), 10U);
    }
}

TEST_F(EggSmashRules, TheKthSmashRevealsItsSlotWhateverTheEgg) {
    State::configs().set(0, 100);
    layOut({3, 5, 1, 9, 2, 8, 4, 7, 6}, 1);
    const int eggs[] = {9, 0, 4};
    const int expected[] = {3, 5, 1};
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(State::paySmash());
        State::Smash smash;
        ASSERT_TRUE(State::smash(eggs[k], smash));
        // The code comes from the reveal order alone. The egg chosen decides just which egg is
        // marked as broken.
        EXPECT_EQ(smash.code, expected[k]);
        EXPECT_EQ(smash.egg, eggs[k]);
        EXPECT_TRUE(State::isEggBroken(eggs[k]));
        EXPECT_TRUE(State::isCellCollected(expected[k]));
        EXPECT_EQ(State::revealsDone(), k + 1);
        // A payment covers a single smash, so the next one needs paySmash() again.
        EXPECT_FALSE(State::isArmed());
    }
    // Three sets of 10 were taken from 100.
    EXPECT_EQ(State::tickets(), 70);
    // Not armed, or a broken egg: no smash.
    State::Smash smash;
    EXPECT_FALSE(State::smash(1, smash));
    ASSERT_TRUE(State::paySmash());
    // A set already paid and not used blocks a second payment, which would otherwise take another
    // 10 hammers for nothing.
    EXPECT_FALSE(State::paySmash());
    // Egg 9 was the first to be broken. The refusal leaves the number of reveals at 3.
    EXPECT_FALSE(State::smash(9, smash));
    EXPECT_EQ(State::revealsDone(), 3);
}

TEST_F(EggSmashRules, ASmashPaysItsRewardAndIsSavedBeforeAnythingShows) {
    State::configs().set(0, 20);
    layOut({1, 3, 5, 9, 2, 8, 4, 7, 6}, 1);  // coins 500 first, then coins 1000
    const int coins = CoinWallet::coins();
    State::Smash first = smashNext();
    // Item 11 stands for coins: the wallet grows by exactly the count of 500.
    EXPECT_EQ(first.reward.item, 11);
    EXPECT_EQ(first.reward.count, 500);
    EXPECT_TRUE(first.boxes.empty());
    EXPECT_EQ(CoinWallet::coins(), coins + 500);
    relaunch();
    EXPECT_EQ(State::revealsDone(), 1);
    EXPECT_EQ(State::tickets(), 10);
    EXPECT_EQ(CoinWallet::coins(), coins + 500);
}

TEST_F(EggSmashRules, TheLastRewardOpensThreeBoxesAndLaysTheNextBoardInTheSameStep) {
    State::configs().set(0, 100);
    layOut({1, 3, 5, 9, 2, 8, 4, 7, 6}, 0);  // code 0 is the ninth reveal
    for (int k = 0; k < 8; ++k)
        smashNext();
    // Read after the eight smashes, since those pay rewards too and would blur the difference
    // checked below.
    const int coins = CoinWallet::coins();
    const int wild = InventoryManager::itemCount(GameItem::WildBooster);
    const int light = InventoryManager::itemCount(GameItem::Light);
    // Boosters 2 + 4 and 1 + 2, neither replaced, coins (3 mod 4) x 1000 + 2000.
    engine::Random::script({4, 1, 50, 50, 3});
    State::Smash last = smashNext();
    EXPECT_EQ(last.code, 0);
    EXPECT_TRUE(last.boardDone);
    ASSERT_EQ(last.boxes.size(), 3U);
    EXPECT_EQ(last.boxes[0].item, 6);
    EXPECT_EQ(last.boxes[1].item, 3);
    EXPECT_EQ(last.boxes[2].count, 5000);
    EXPECT_EQ(CoinWallet::coins(), coins + 5000);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Light), light + 1);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::WildBooster), wild);
    // The board is the next one already; the box items are never stored.
    EXPECT_EQ(State::boardNumber(), 2);
    EXPECT_FALSE(State::isLaidOut());
    EXPECT_EQ(State::revealsDone(), 0);
    for (int egg = 0; egg < State::kEggs; ++egg)
        EXPECT_FALSE(State::isEggBroken(egg));
    EXPECT_EQ(getIntSetting("booster_count54", -1), -1);
    EXPECT_EQ(getIntSetting("booster_count55", -1), -1);
}

TEST_F(EggSmashRules, BoxDrawsFollowTheirOdds) {
    // Two boxes: 2000 coins and a booster 2..6, replaced by 0 or 1 when r mod 100 <= 19.
    struct TwoCase {
        std::vector<int> draws;
        int booster;
    };
    // Two cases traced: {3, 20} gives 3 + 2 = 5 and keeps it, because 20 is above 19. {3, 119}
    // also draws 5, but 119 mod 100 is 19, so the next draw, 0, takes its place.
    const TwoCase two[] = {{{3, 20}, 5}, {{3, 119}, 0}, {{4, 7}, 1}, {{0, 20}, 2}, {{4, 99}, 6}};
    for (const TwoCase& c : two) {
        State::reset();
        State::configs().set(0, 100);
        layOut({2, 1, 3, 4, 5, 6, 7, 8, 9}, 1);  // the first reveal is cell 2, two boxes
        std::vector<int> draws = c.draws;
        // The replacement takes a third number, which is itself the booster, so it is added to the
        // script only for the cases that use it.
        if (draws[1] % 100 <= 19)
            draws.push_back(c.booster);
        engine::Random::script(draws);
        State::Smash smash = smashNext();
        ASSERT_EQ(smash.boxes.size(), 2U);
        EXPECT_EQ(smash.boxes[0].item, 11);
        EXPECT_EQ(smash.boxes[0].count, 2000);
        EXPECT_EQ(smash.boxes[1].item, c.booster);
        EXPECT_EQ(smash.boxes[1].count, 1);
        EXPECT_FALSE(smash.boardDone);
    }
    // Three boxes: the coins are 2000..5000 by the last draw mod 4, both boosters may be replaced.
    for (int r = 0; r < 4; ++r) {
        State::reset();
        State::configs().set(0, 100);
        layOut({1, 2, 3, 4, 5, 6, 7, 8, 9}, 0);
        for (int k = 0; k < 8; ++k)
            smashNext();
        // Each draw that causes a replacement is followed at once by the replacement. After the
        // base draws 0 and 1, 5 brings booster 1 and 10 brings booster 0. Since 100 divides by 4,
        // the last number leaves r: for r = 3 the coins are 5000.
        engine::Random::script({0, 1, 5, 1, 10, 0, 100 + r});
        State::Smash last = smashNext();
        ASSERT_EQ(last.boxes.size(), 3U);
        EXPECT_EQ(last.boxes[0].item, 1);
        EXPECT_EQ(last.boxes[1].item, 0);
        EXPECT_EQ(last.boxes[2].count, r * 1000 + 2000);
    }
}

TEST_F(EggSmashRules, EveryFifthBoardUsesRowOne) {
    std::vector<int> rows;
    for (int board = 1; board <= 11; ++board) {
        EXPECT_EQ(State::boardNumber(), board);
        // The row is noted before the board is played, as finishing it moves on to the next.
        // Boards 5 and 10 give the two ones.
        rows.push_back(State::rewardRow());
        State::configs().set(0, 100);
        // With r = 0 the last reward comes ninth, so nine smashes finish a board, and the 100
        // hammers cover their 90.
        layOut({1, 2, 3, 4, 5, 6, 7, 8, 9}, 0);
        for (int k = 0; k < 9; ++k)
            smashNext();
    }
    EXPECT_EQ(rows, (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}));
}

TEST_F(EggSmashRules, HammerSetsOfTheBadgeAndPanel) {
    struct Case {
        int hammers;
        int sets;
        int left;
    };
    for (const Case& c : {Case{19, 1, 9}, Case{0, 0, 0}, Case{10, 1, 0}, Case{95, 9, 5}}) {
        State::configs().set(0, c.hammers);
        const PlaysAffordable plays = State::playsAffordable();
        EXPECT_EQ(plays.plays, c.sets) << c.hammers;
        EXPECT_EQ(plays.left, c.left) << c.hammers;
        EXPECT_EQ(plays.nextCost, 10);
        EXPECT_EQ(State::canAffordSmash(), c.hammers >= 10);
    }
    // The last case left 95 hammers. Taking 500 stops at zero and does not go negative.
    State::addTickets(-500);
    EXPECT_EQ(State::tickets(), 0);
}

TEST_F(EggSmashRules, TheShopChainSwitchesToTheLoopTableAfterRowTwentyOne) {
    State::configs().set(37, 21);
    EXPECT_EQ(State::offerEntry(21, 1), 699);
    EXPECT_EQ(State::offerEntry(22, 0), 4);
    EXPECT_EQ(State::offerEntry(24, 3), 5000);
    // From index 21 the chain does not go on to 22 but to index 1 of the loop table, whose first
    // offers repeat the end of the main one.
    State::advanceOffer();
    EXPECT_TRUE(State::usesLoopTable());
    EXPECT_EQ(State::offerIndex(), 1);
    // Loop rows 1, 2, 3, 0: the first equals main row 22.
    for (int column = 0; column < 10; ++column)
        EXPECT_EQ(State::offerEntry(1, column), State::offerEntryIn(false, 22, column));
    // Index 4 wraps round to loop row 0, the offer at 699 cents. In the next check column 10 lies
    // past the ten columns and reads as 0.
    EXPECT_EQ(State::offerEntry(4, 1), 699);
    EXPECT_EQ(State::offerEntry(1, 10), 0);
    // The loop table cycles on without starting again.
    for (int k = 0; k < 30; ++k)
        State::advanceOffer();
    // The stored index is not wrapped: 1 + 30 steps gives 31, and only the lookup of a row cycles.
    EXPECT_EQ(State::offerIndex(), 31);
    EXPECT_TRUE(State::usesLoopTable());
    relaunch();
    EXPECT_EQ(State::offerIndex(), 31);
}

TEST_F(EggSmashRules, ALoadedStateIsCheckedAndADamagedBoardReplaced) {
    std::vector<int> saved(40, 0);
    saved[0] = 37;
    // A board number of 0 is raised to 1 without throwing the board away, so the two reveals and
    // the order survive.
    saved[1] = 0;
    saved[2] = 0;
    saved[3] = 2;
    const std::vector<int> laidOut = {3, 5, 1, 9, 2, 8, 4, 7, 6, 0};
    std::copy(laidOut.begin(), laidOut.end(), saved.begin() + 4);
    saved[36] = 3;
    saved[37] = 9;
    load(saved);
    EXPECT_EQ(State::boardNumber(), 1);
    EXPECT_EQ(State::revealsDone(), 2);
    EXPECT_EQ(order(), laidOut);

    // Reveals past the board, a code outside 0..9, a row outside 0..1, a repeated code: a fresh board
    // with the hammers, the payment, the tutorial and the chain kept.
    struct Case {
        int slot;
        int value;
    };
    // Slot 8 set to 3 repeats the code already in slot 4. Slot 4 set to -1 looks like a board not
    // laid out, but two reveals are recorded, so that is damage too.
    for (const Case& c : {Case{3, 12}, Case{7, 15}, Case{2, 3}, Case{8, 3}, Case{4, -1}}) {
        std::vector<int> damaged = saved;
        damaged[1] = 4;
        // Marks cell 3 as collected. The fresh board must lose this mark while the payment in slot
        // 35 stays.
        damaged[14 + 3] = 1;
        damaged[35] = 1;
        damaged[c.slot] = c.value;
        load(damaged);
        EXPECT_EQ(State::tickets(), 37) << c.slot;
        EXPECT_EQ(State::boardNumber(), 4);
        EXPECT_FALSE(State::isLaidOut());
        EXPECT_EQ(State::revealsDone(), 0);
        EXPECT_FALSE(State::isCellCollected(3));
        EXPECT_TRUE(State::isArmed());
        EXPECT_EQ(State::guideStep(), 3);
        EXPECT_EQ(State::offerIndex(), 9);
        EXPECT_TRUE(State::rewardRow() == 0 || State::rewardRow() == 1);
        // The repair was saved.
        EXPECT_EQ(getIntListSetting("egg_smash_config", 40)[3], 0);
    }

    // A single saved number is ignored: 40 zeros, read as board 1 not laid out, no hammers.
    setStringSetting("egg_smash_config", "55");
    relaunch();
    EXPECT_EQ(State::tickets(), 0);
    EXPECT_EQ(State::boardNumber(), 1);
    EXPECT_FALSE(State::isLaidOut());
    EXPECT_EQ(State::smashCost(), 10);
}

TEST_F(EggSmashRules, TheAutoShowTestWantsARunningEventAndAQuietSpell) {
    // No end time has been set yet, so ten hammers alone are not enough.
    EXPECT_FALSE(State::canAutoShow());
    ActivityScheduler::setEndTime(EActivitiesType::EggSmash, nowSeconds() + 200000);
    EXPECT_TRUE(State::canAutoShow());
    ActivityScheduler::setEndTime(EActivitiesType::EggSmash, nowSeconds() + 100000);
    State::configs().set(0, 9);
    EXPECT_FALSE(State::canAutoShow());
    State::configs().set(0, 10);
    EXPECT_TRUE(State::canAutoShow());
    // A show 900 seconds ago is still too recent and 901 is enough, so the quiet spell has to be
    // longer than 900 seconds.
    setIntSetting("EggSmash_run_showtime", nowSeconds() - 900);
    EXPECT_FALSE(State::canAutoShow());
    setIntSetting("EggSmash_run_showtime", nowSeconds() - 901);
    EXPECT_TRUE(State::canAutoShow());
}
}  // namespace
