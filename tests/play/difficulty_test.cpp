/*
 * Checks how hard the dealt cards are made. A level gives a percentage, stored results such as
 * streaks, losses and the last win turn it into a signed shift, and the chooser combines both with
 * the uncovered ranks to pick the next rank. A negative shift favours ranks that fit and a
 * positive one ranks that do not. Scripted draws replace the random source, so the tests fix the
 * number and order of draws as well as the result.
 */
#include <deque>
#include <vector>

#include "app/GameClock.h"
#include "engine/Random.h"
#include "play/DealRank.h"
#include "play/GameConfigStore.h"
#include "support/GameTest.h"

namespace {

using Difficulty = GameTest;

// Draws given in order; the test fails when the rule asks for more.
class Script {
  public:
    explicit Script(std::vector<int> draws) : draws_(draws.begin(), draws.end()) {}
    // The returned function points back to this Script, which must therefore outlive the chooser
    // that uses it.
    DealRankChooser::Draw draw() {
        return [this] {
            EXPECT_FALSE(draws_.empty()) << "one draw too many";
            // The failure is already recorded; returning 0 avoids reading from an empty queue and
            // lets the test run on.
            if (draws_.empty())
                return 0;
            const int next = draws_.front();
            draws_.pop_front();
            return next;
        };
    }
    size_t left() const { return draws_.size(); }

  private:
    std::deque<int> draws_;
};

std::vector<UncoveredRank> ranks(std::initializer_list<int> values) {
    std::vector<UncoveredRank> result;
    for (int v : values)
        result.push_back({v, false});
    return result;
}

TEST_F(Difficulty, LevelPercentByBand) {
    // Inside a band the percentage falls in a straight line, for example 40 - (99 - 20) / 8 =
    // 30.125 at level 99. The pairs sit on both sides of the band edges, where it may jump, as
    // from 48.1 to 40 at level 20.
    const std::vector<std::pair<int, float>> cases = {
        {1, 100},      {3, 100},      {4, 50},          {10, 50},        {11, 48.9f},
        {12, 48.8f},   {19, 48.1f},   {20, 40},         {28, 39},        {99, 30.125f},
        {100, 30},     {199, 25.05f}, {200, 25},        {499, 20.0167f}, {500, 20},
        {999, 15.01f}, {1000, 15},    {2999, 10.0025f}, {3000, 7.7011f}, {4600, 5.8621f}};
    for (auto [level, percent] : cases)
        EXPECT_NEAR(levelPercentFor(level), percent, 1e-3) << level;
}

struct ShiftCase {
    const char* what;
    int level;
    int winStreak, carried, secondsSinceWin, losses;  // secondsSinceWin 0: never won
    int shift;
    int carriedAfter;
};

TEST_F(Difficulty, ShiftCases) {
    // Level 16 has 48.4 percent. A carried shift of -100 lies below -48.4, which switches the
    // carry rule off and lets streak, time and losses decide. One full 12 h period without a win
    // takes off 10 more, hence -58. A streak result is stored as the new carried shift, while the
    // loss rule leaves the stored value alone.
    const std::vector<ShiftCase> cases = {
        {"below level 16", 15, 5, 0, 0, 3, 0, 0},
        {"a fresh player lowers the carried shift", 16, 0, 0, 0, 0, -40, -40},
        {"13 h without a win", 16, 0, -100, 46800, 0, -58, -100},
        {"two 12 h periods and a loss, at most 100", 16, 0, -100, 90000, 1, -100, -100},
        {"exactly 12 h is not more", 16, 0, -100, 43200, 0, -48, -100},
        {"win streak", 16, 3, -100, 0, 0, -34, -34},
        {"win streak at level 60", 60, 10, -100, 0, 0, 55, 55},
        {"win streak capped at 60", 120, 20, -100, 0, 0, 60, 60},
        {"losses", 16, 1, -100, 0, 2, -100, -100},
        {"no streak, no loss", 16, 0, -100, 0, 0, -48, -100},
    };
    for (const ShiftCase& c : cases) {
        GameConfigStore::set(EGameConfig::WinStreak, c.winStreak);
        GameConfigStore::set(EGameConfig::CarriedShift, c.carried);
        GameConfigStore::set(EGameConfig::LastWinTime,
                             c.secondsSinceWin ? nowSeconds() - c.secondsSinceWin : 0);
        GameConfigStore::set(EGameConfig::LossCount, c.losses);
        EXPECT_EQ(updateDifficultyShift(c.level, levelPercentFor(c.level)), c.shift) << c.what;
        EXPECT_EQ(GameConfigStore::get(EGameConfig::CarriedShift), c.carriedAfter) << c.what;
    }
}

TEST_F(Difficulty, ACarriedShiftFallsByTheStepEachAttempt) {
    // The step is 40: 50 gives 10, then -30, then -70. As -70 is below -48.4, the fourth attempt
    // gives -48 and leaves -70 stored.
    GameConfigStore::set(EGameConfig::CarriedShift, 50);
    std::vector<int> shifts;
    for (int attempt = 0; attempt < 4; ++attempt)
        shifts.push_back(updateDifficultyShift(16, 48.4f));
    // Once it is no longer above -48.4 the loss rule takes over and stores nothing.
    EXPECT_EQ(shifts, (std::vector<int>{10, -30, -70, -48}));
    EXPECT_EQ(GameConfigStore::get(EGameConfig::CarriedShift), -70);
}

struct RankCase {
    const char* what;
    int level;
    int shift;
    std::vector<int> poolDraws;
    std::vector<int> plainDraws;
    int rank;
};

TEST_F(Difficulty, DealtRankAgainstAScriptedGenerator) {
    // One uncovered 3: the fitting ranks are 2 and 4. The pool draws are, in order: the random rank,
    // the roll, then for a fitting rank the list choice, the chain start and the coin tosses.
    const std::vector<RankCase> cases = {
        {"level 12 fits for a roll of 48", 12, 0, {20, 48, 0, 4, 99, 99}, {}, 4},
        {"a toss below 50 moves to the later candidate", 12, 0, {20, 48, 0, 4, 99, 10}, {}, 2},
        {"level 12 stays random for a roll of 49", 12, 0, {20, 49}, {}, 7},
        {"level 3 always fits", 3, 0, {20, 99, 0, 4, 99, 99}, {}, 4},
        {"a shift of 0 leaves the rank random", 16, 0, {5, 0}, {}, 5},
        {"a negative shift fits below its size", 16, -30, {5, 29, 0, 4, 99, 99}, {}, 4},
        {"a negative shift stays random above it", 16, -30, {5, 30}, {}, 5},
        {"a positive shift deals a rank that fits nothing", 16, 30, {5, 10}, {2}, 3},
        {"a positive shift stays random above it", 16, 30, {5, 30}, {}, 5},
    };
    for (const RankCase& c : cases) {
        Script pool(c.poolDraws), plain(c.plainDraws);
        // In the first case 20 % 13 = 7 is the random rank. The roll of 48 is under 48.8, so a
        // fitting rank is wanted; the chain start 4 fits the 3, and two tosses of 99 keep it. A
        // roll of 49 would leave the 7.
        DealRankChooser chooser(c.level, levelPercentFor(c.level), c.shift, ranks({3}), pool.draw(),
                                plain.draw());
        EXPECT_EQ(chooser.chooseDealRank(false), c.rank) << c.what;
        // Leftover draws fail the case too, so a rule that skips a draw is caught even when the
        // rank happens to match.
        EXPECT_EQ(pool.left() + plain.left(), 0u) << c.what;
    }
}

TEST_F(Difficulty, WithoutUncoveredCardsTheChainStartIsTheRank) {
    // The first draw picks the list, the second starts the chain and is the result.
    Script pool({7, 22}), plain({});
    DealRankChooser chooser(12, 48.8f, 0, {}, pool.draw(), plain.draw());
    // 22 % 13 = 9. With no candidates there is nothing to toss for, so two draws are all that is
    // used.
    EXPECT_EQ(chooser.chooseFittingRank(false), 22 % 13);
    EXPECT_EQ(pool.left(), 0u);
}

TEST_F(Difficulty, BombRanksWinOnOddListDraws) {
    // Front ranks 3 and 9 (bomb): an odd first draw takes the bombs' list.
    std::vector<UncoveredRank> cards = {{3, false}, {9, true}};
    Script pool({1, 10, 99, 99}), plain({});
    DealRankChooser chooser(12, 48.8f, 0, cards, pool.draw(), plain.draw());
    // The bomb's 9 is fitted by 8 and 10, and the chain start 10 is one of them.
    EXPECT_EQ(chooser.chooseFittingRank(false), 10);
    Script front({1, 4, 99, 99, 99, 99});
    DealRankChooser preferring(12, 48.8f, 0, cards, front.draw(), plain.draw());
    // With true, the same odd first draw no longer shuts out the front 3, so the start 4 is a
    // candidate and stays the answer.
    EXPECT_EQ(preferring.chooseFittingRank(true), 4);
}

TEST_F(Difficulty, ChainLengths) {
    // From 0 the chain runs 1, 2, 3, and from 4 it runs 3, 2, 1. Nothing in the list is next to 5,
    // so that chain is empty.
    EXPECT_EQ(DealRankChooser::chainLength({1, 2, 3}, 0, 0), 3);
    EXPECT_EQ(DealRankChooser::chainLength({1, 2, 3}, 4, 0), 3);
    EXPECT_EQ(DealRankChooser::chainLength({1, 2, 3}, 5, 0), 0);
    // Ranks wrap round: 11 is followed by 12 and then by 0.
    EXPECT_EQ(DealRankChooser::chainLength({0, 12}, 11, 0), 2);
    // The third argument is the length counted so far, returned unchanged when no rank continues
    // the chain.
    EXPECT_EQ(DealRankChooser::chainLength({}, 4, 2), 2);
    // The last adjacent entry decides, not the longest.
    EXPECT_EQ(DealRankChooser::chainLength({3, 4, 6}, 5, 0), 1);
    // From 5, the 4 gives a chain of one, but the later 6 leads on to 7, so 2 is the answer.
    EXPECT_EQ(DealRankChooser::chainLength({4, 6, 7}, 5, 0), 2);
}

TEST_F(Difficulty, RanksFittingNoneCountSevenUncoveredRanks) {
    Script none({});
    // Only the first seven ranks count. The odd ranks fit their even neighbours, and 0 and 12 fit
    // each other across the wrap, which leaves 2 to 10. If the eighth entry, 1, counted as well,
    // the 2 would drop out.
    DealRankChooser chooser(16, 48.4f, 0, ranks({0, 2, 4, 6, 8, 10, 12, 1}), none.draw(), none.draw());
    EXPECT_EQ(chooser.ranksFittingNone(), (std::vector<int>{2, 4, 6, 8, 10}));
    // With no uncovered card there is nothing to fit, so all thirteen ranks remain.
    DealRankChooser empty(16, 48.4f, 0, {}, none.draw(), none.draw());
    EXPECT_EQ(empty.ranksFittingNone().size(), 13u);
}

}  // namespace
