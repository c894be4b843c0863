// Panda bingo's rules on its saved state: the state, the cards, the lines and the draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "engine/Random.h"
#include "panda/PandaBingoAndHome.h"
#include "panda/bingo/PandaBingoRules.h"
#include "panda/bingo/PandaBingoState.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "support/GameTest.h"

namespace {
using State = PandaBingoState;
namespace Rules = PandaBingoRules;

// Each test starts from a reset state kept as one list of numbers. Slot 0 holds the tickets, slot
// 1 the stage, the drawn numbers start at slot 7, and the cards' numbers and marks follow them.
// Tests write slots or cells, call a rule, and read the result from memory or, through saved(),
// from storage.
class BingoRules : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        registerPandaBingoAndHome();
        State::reset();
    }
    // Dropping the copy in memory makes values() load the stored text again. The result shows what
    // was really saved, after the loading rules have put each slot in range.
    static std::vector<int> saved() {
        State::configs().unload();
        return State::configs().values();
    }
    // A dealable card: column c holds numbers of band c, from `offset` on (1..11).
    static void writeCard(int card, int offset = 1) {
        // Cell 7 is column 2, row 1, so with offset 1 it holds 30 + 1 + 1 = 32. Offset 11 puts 15
        // in the last row of column 0, the end of its band. Offsets 1 and 6 give two cards without
        // a common number.
        for (int cell = 0; cell < State::kCells; ++cell)
            State::setCellNumber(card, cell, cell == State::kCentre ? 0 : cell % 5 * 15 + cell / 5 + offset);
    }
    static void mark(int card, std::initializer_list<int> cells) {
        for (int cell : cells)
            State::setCellMark(card, cell, 1);
    }
};

TEST_F(BingoRules, TicketsBuyWholeDrawsOfTen) {
    // The cost is that of the next draw and stays 10 when the tickets fall short: 9 tickets buy no
    // draw and all 9 are left.
    const struct {
        int tickets;
        int plays, left, cost;
    } cases[] = {{25, 2, 5, 10}, {9, 0, 9, 10}, {10, 1, 0, 10}};
    for (const auto& c : cases) {
        State::configs().set(0, c.tickets);
        const PlaysAffordable plays = State::playsAffordable();
        EXPECT_EQ(plays.plays, c.plays) << c.tickets;
        EXPECT_EQ(plays.left, c.left) << c.tickets;
        EXPECT_EQ(plays.nextCost, c.cost) << c.tickets;
    }
}

TEST_F(BingoRules, TheNextStageKeepsTicketsStepsAndTheDoneFlagAndWrapsAfterTwelve) {
    std::vector<int>& values = State::configs().values();
    // Every slot starts at 1, so a slot that the new stage fails to clear shows up in the
    // comparison.
    for (int slot = 0; slot < State::kSlots; ++slot)
        values[static_cast<std::size_t>(slot)] = 1;
    values[0] = 40;
    values[1] = 3;
    values[4] = 5;
    values[5] = 2;
    // Writing through the reference changes only the list in memory, so it has to be saved by
    // hand.
    State::configs().save();
    State::startNextStage();
    // Slot 1 goes from 3 to 4, slots 0, 4 and 5 keep their values, and slot 3 and everything from
    // slot 7 on is cleared.
    std::vector<int> expected(State::kSlots, 0);
    expected[0] = 40;
    expected[1] = 4;
    expected[2] = 1;
    expected[4] = 5;
    expected[5] = 2;
    expected[6] = 1;
    EXPECT_EQ(saved(), expected);

    State::configs().set(1, 12);
    State::startNextStage();
    EXPECT_EQ(saved()[1], 1);
}

TEST_F(BingoRules, ADamagedSaveKeepsItsTicketsAndHoldsEachSlotInRangeAndABadCardIsDealtAgain) {
    // A stage past the last is the last; the bought tickets, the steps and the done flag are kept.
    setStringSetting("panda_bingo_config", "400*13*0*0*5*3*1");
    // The stored text has only seven numbers, and the slots it lacks are read as 0.
    std::vector<int> expected(State::kSlots, 0);
    expected[0] = 400;
    expected[1] = 12;
    expected[4] = 5;
    expected[5] = 3;
    expected[6] = 1;
    EXPECT_EQ(saved(), expected);

    // A number past 75 is 75, a mark past 1 is 1, negative tickets are none; a drawn number seen
    // before, or after a gap, is dropped from the stage's draws.
    std::vector<int> values = expected;
    values[0] = -5;
    // Slots 7 to 11 hold 76, 75, 30, 0, 44. The 76 becomes 75 first, which makes the next 75 a
    // repeat. The 30 moves up into its place, and the 44 after the gap is dropped, leaving 75, 30
    // and a count of 2.
    values[7] = 76;
    values[8] = 75;
    values[9] = 30;
    values[11] = 44;
    values[90] = 80;
    values[140] = 2;
    std::string text;
    for (int v : values)
        text += (text.empty() ? "" : "*") + std::to_string(v);
    setStringSetting("panda_bingo_config", text);
    const std::vector<int> loaded = saved();
    EXPECT_EQ(loaded[0], 0);
    EXPECT_EQ(std::vector<int>(loaded.begin() + 7, loaded.begin() + 12), (std::vector<int>{75, 30, 0, 0, 0}));
    EXPECT_EQ(State::calledCount(), 2);
    EXPECT_EQ(loaded[90], 75);
    EXPECT_EQ(loaded[140], 1);

    State::reset();
    // A repeated number cannot be a dealt card: the card is dealt again and its marks go with it.
    writeCard(0);
    // Cell 0 already holds 1, so the card now has that number twice.
    State::setCellNumber(0, 3, 1);
    mark(0, {0, 3});
    Rules::buildCard(0);
    const Rules::Card card = Rules::cardNumbers(0);
    EXPECT_EQ(std::set<int>(card.begin(), card.end()).size(), 25u);  // 24 numbers and the centre's 0
    EXPECT_FALSE(State::cellMarked(0, 0));
    EXPECT_FALSE(State::cellMarked(0, 3));
}

TEST_F(BingoRules, CardsHoldTwentyFourNumbersAtMostFivePerBandAndOneBandOfFour) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        engine::Random::seed(seed);
        // The new stage clears the card, so each seed gets a fresh deal.
        State::startNextStage();
        Rules::buildCard(0);
        std::vector<int> numbers;
        std::vector<int> perBand(5, 0);
        for (int cell = 0; cell < State::kCells; ++cell) {
            const int n = State::cellNumber(0, cell);
            if (cell == State::kCentre) {
                EXPECT_EQ(n, 0);
                continue;
            }
            ASSERT_TRUE(n >= 1 && n <= 75) << seed;
            numbers.push_back(n);
            // One is taken off first so that 15 stays in band 0 and 16 starts band 1.
            ++perBand[static_cast<std::size_t>((n - 1) / 15)];
        }
        EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 24u) << seed;
        EXPECT_EQ(*std::max_element(perBand.begin(), perBand.end()), 5) << seed;
        // With at most 5 in a band and exactly one band of 4, the 24 numbers can only split as 5,
        // 5, 5, 5 and 4.
        EXPECT_EQ(std::count(perBand.begin(), perBand.end(), 4), 1) << seed;
        // The draws take the 75 slots from 7 to 81, so card 0 starts at slot 82 and its centre,
        // cell 12, is slot 94.
        EXPECT_EQ(saved()[94], 0);
    }
}

TEST_F(BingoRules, LinesAreRowsColumnsDiagonalsAndTheCorners) {
    // The centre, cell 12, is in none of the marked lists that pass through it, because it counts
    // without a mark. The last case has four cells of row 0 and four of row 1 and still completes
    // nothing.
    const struct {
        const char* name;
        std::vector<int> marked;
        bool complete;
    } cases[] = {
        {"corners", {0, 4, 20, 24}, true},      {"row 2 through the centre", {10, 11, 13, 14}, true},
        {"diagonal", {0, 6, 18, 24}, true},     {"anti-diagonal", {4, 8, 16, 20}, true},
        {"column 0", {0, 5, 10, 15, 20}, true}, {"none", {0, 1, 2, 3, 5, 6, 7, 9, 13}, false},
    };
    for (const auto& c : cases) {
        // Clears the marks of the case before.
        State::startNextStage();
        writeCard(0);
        for (int cell : c.marked)
            State::setCellMark(0, cell, 1);
        Rules::LineFlags flags{};
        EXPECT_EQ(Rules::checkLines(0, &flags), c.complete) << c.name;
        for (int cell : c.marked) {
            EXPECT_EQ(flags[static_cast<std::size_t>(cell)], c.complete) << c.name << " " << cell;
        }
    }
}

TEST_F(BingoRules, ADrawOnTwoCardsLeavesACompleteCardAlone) {
    // Two cards are in play at stage 9. Card 0 is already complete, but the stage goes on until
    // card 1 has a line too.
    State::configs().set(1, 9);
    State::configs().set(0, 20);
    writeCard(0, 1);
    writeCard(1, 6);
    State::setCellNumber(1, 0, 2);    // 2 stands on card 0 (cell 5) and on card 1 (cell 0)
    mark(0, {0, 4, 20, 24});          // card 0 is complete by its corners
    engine::Random::script({2 - 1});  // the pool is 1..75: index 1 draws 2
    const Rules::DrawOutcome outcome = Rules::decideDraw();
    ASSERT_TRUE(outcome.drawn);
    EXPECT_EQ(outcome.number, 2);
    // Card 0 holds the 2 as well, yet reports -1 and gets no mark.
    EXPECT_EQ(outcome.cells[0], -1);
    EXPECT_FALSE(State::cellMarked(0, 5));
    EXPECT_EQ(outcome.cells[1], 0);
    EXPECT_TRUE(State::cellMarked(1, 0));
    EXPECT_EQ(State::tickets(), 10);
    EXPECT_EQ(State::calledNumber(0), 2);
    EXPECT_FALSE(outcome.stageEnded);
}

TEST_F(BingoRules, TheWinningDrawPaysTheStageAndAfterStageTwelveTheGrandPrizeOnce) {
    const struct {
        int stage;
        int coins;
        int itemCount;  // of the stage's second reward
        bool grand;
    } cases[] = {{10, 6000, 0, false}, {12, 20000 + 77777, 1 + 5, true}};
    for (const auto& c : cases) {
        State::reset();
        State::configs().set(1, c.stage);
        writeCard(0, 1);
        writeCard(1, 6);
        // Cell 24 is column 4, row 4: 60 + 4 + 1 = 65. Nothing has been drawn yet, so index 64 of
        // the pool is that number. Card 1 is complete already, and this one mark ends the stage.
        mark(0, {0, 4, 20});  // the last corner of card 0 holds 65
        mark(1, {0, 4, 20, 24});
        // Coins and items are read before the draw, because the payment happens inside
        // decideDraw().
        const int coins = CoinWallet::coins();
        const GameItem second = State::rewardItems[static_cast<std::size_t>(c.stage - 1)][1].item;
        const int items = InventoryManager::itemCount(second);
        engine::Random::script({65 - 1});
        const Rules::DrawOutcome outcome = Rules::decideDraw();
        ASSERT_TRUE(outcome.stageEnded) << c.stage;
        EXPECT_EQ(outcome.grandPrize, c.grand);
        EXPECT_EQ(CoinWallet::coins(), coins + c.coins) << c.stage;
        EXPECT_EQ(InventoryManager::itemCount(second), items + c.itemCount) << c.stage;
        // The same call has already moved on to the next stage and saved it: stage 12 goes back to
        // 1, and the draws, cards and marks are empty.
        const std::vector<int> after = saved();
        EXPECT_EQ(after[1], c.stage == 12 ? 1 : c.stage + 1);
        EXPECT_EQ(after[6], 1);
        EXPECT_TRUE(std::all_of(after.begin() + 7, after.end(), [](int v) { return v == 0; }));
    }
}

TEST_F(BingoRules, NoDrawWithEveryNumberDrawnOrTheStageWon) {
    writeCard(0);
    // The numbers 75 down to 1 are each drawn once, which leaves the pool empty.
    for (int i = 0; i < 75; ++i)
        State::setCalledNumber(i, 75 - i);
    State::configs().set(0, 50);
    EXPECT_FALSE(Rules::decideDraw().drawn);
    State::startNextStage();
    writeCard(0);
    mark(0, {0, 4, 20, 24});
    EXPECT_FALSE(Rules::decideDraw().drawn);
    // Checked after both refusals, so neither of them took the price of a draw.
    EXPECT_EQ(State::tickets(), 50);
    EXPECT_EQ(State::calledNumber(0), 0);
}
}  // namespace
