/*
 * Tests the maze's rules without a screen: a test puts PandaMazeState into a known condition,
 * builds a PandaMazeBoard from it, then compares what the board reports with what the state now
 * holds. Both build and move draw random numbers, so the generator is scripted or seeded before
 * the call that consumes them. The state is shared by the tests, the board and the save, which is
 * why it is reset before each run is set up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Settings.h"
#include "engine/Random.h"
#include "panda/maze/PandaMazeBoard.h"
#include "panda/maze/PandaMazeRegistration.h"
#include "panda/maze/PandaMazeState.h"
#include "support/GameTest.h"

namespace {
using S = PandaMazeState;
using B = PandaMazeBoard;

class MazeBoardTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        registerPandaMaze();
        S::reset();
    }
    // A fresh run on the layout, past the tutorial unless told otherwise.
    static void onLayout(int layout, int guideStep = 10) {
        // The reset leaves layout 1 and startNewRun moves one layout on, so layout 1 needs no call
        // and layout 3 needs two. The guide step is set last, on the state the loop leaves.
        S::reset();
        for (int i = 1; i < layout; ++i)
            S::startNewRun();
        S::setGuideStep(guideStep);
    }
    // Scans the whole grid, adding 1 for each match, so a test can prove that a kind occurs
    // exactly once or not at all.
    static int count(const B& board, int kind) {
        int n = 0;
        for (int r = 0; r < S::kRows; ++r)
            for (int c = 0; c < S::kCols; ++c)
                n += board.kind({r, c}) == kind;
        return n;
    }
};

TEST_F(MazeBoardTest, RandomItemsAreLivesOnlyWhenBothDrawsSaySo) {
    onLayout(2);
    // The first five random cells of layout 2, in row order: (0,4) (2,2) (2,6) (2,8) (3,0).
    engine::Random::script({1, 1, 1, 2, 0, 3, 6});
    B board;
    board.build(true);
    EXPECT_EQ(board.kind({0, 4}), B::Lives);
    EXPECT_EQ(board.kind({2, 2}), B::Card);
    EXPECT_EQ(board.kind({2, 6}), B::Coin);
    EXPECT_EQ(board.kind({2, 8}), B::Pumpkin);
    EXPECT_EQ(board.kind({3, 0}), B::Card);
    // Covers the whole grid, not just the five cells above: build must leave no placeholder
    // unresolved.
    EXPECT_EQ(count(board, B::RandomItem), 0);
}

TEST_F(MazeBoardTest, TheTutorialStartsOnTheSameCellAndKeepsTheExitApart) {
    // The start is fixed but the exit is drawn, so many seeds are tried to catch a draw that would
    // put both on one cell.
    for (int layout = 1; layout <= S::kLayouts; ++layout)
        for (bool fresh : {true, false})
            for (unsigned seed = 1; seed <= 12; ++seed) {
                onLayout(layout, 3);
                engine::Random::seed(seed);
                B board;
                board.build(fresh);
                const std::string at =
                    std::to_string(layout) + (fresh ? " fresh " : " again ") + std::to_string(seed);
                EXPECT_EQ(board.panda(), B::kTutorialStart) << at;
                EXPECT_EQ(S::pandaCell(), B::kTutorialStart) << at;
                // Asserted, not just expected, because the cell is passed to kind() below.
                ASSERT_TRUE(board.exit().valid()) << at;
                EXPECT_FALSE(board.exit() == board.panda()) << at;
                EXPECT_EQ(board.kind(board.exit()), B::Exit) << at;
                EXPECT_EQ(count(board, B::Start), 1) << at;
                EXPECT_EQ(count(board, B::Exit), 1) << at;
                EXPECT_EQ(S::cellState(6, 1), S::Revealed) << at;
            }
}

TEST_F(MazeBoardTest, AMoveDecidesAndSavesAllItChanges) {
    onLayout(1);
    engine::Random::script({3, 0});  // start (6,1), exit (0,8)
    B board;
    board.build(true);
    ASSERT_EQ(board.panda(), (MazeCell{6, 1}));
    EXPECT_FALSE(board.canMoveTo({6, 1}));  // its own cell
    EXPECT_FALSE(board.canMoveTo({6, 0}));  // a wall
    EXPECT_FALSE(board.canMoveTo({4, 1}));  // hidden
    EXPECT_TRUE(board.canMoveTo({5, 1}));
    board.clearTicketPaid();
    const MazeMove first = board.move({5, 1});
    EXPECT_TRUE(first.paidTickets);
    EXPECT_EQ(first.direction, NPCMoveType::WalkUp);
    EXPECT_EQ(first.arrival, MazeMove::Arrival::Nothing);
    EXPECT_EQ(S::tickets(), 0);
    // Each move costs one life: 10 becomes 9 here and 8 after the second move.
    EXPECT_EQ(S::lives(), 9);
    EXPECT_TRUE(S::runStarted());
    EXPECT_EQ(S::pandaCell(), (MazeCell{5, 1}));
    EXPECT_EQ(S::exitCell(), (MazeCell{0, 8}));
    EXPECT_EQ(S::pandaFacing(), 10);
    ASSERT_EQ(first.revealed.size(), 3u);
    EXPECT_EQ(S::cellState(5, 2), S::Shown);  // the coin the walk revealed
    // Scripted right before the move because the coin reward is drawn inside it; 7 and 10 give 300
    // coins, which go into the empty slot 0.
    engine::Random::script({7, 10});
    const MazeMove second = board.move({5, 2});
    EXPECT_FALSE(second.paidTickets);
    EXPECT_EQ(second.arrival, MazeMove::Arrival::Coin);
    EXPECT_EQ(second.reward.item, 11);
    EXPECT_EQ(second.reward.count, 300);
    EXPECT_EQ(second.rewardSlot, 0);
    EXPECT_EQ(S::rewardKind(0), 11);
    EXPECT_EQ(S::rewardAmount(0), 300);
    EXPECT_EQ(S::cellState(5, 2), S::Collected);
    EXPECT_EQ(S::lives(), 8);
    EXPECT_EQ(S::pandaFacing(), 9);
}

TEST_F(MazeBoardTest, TheLastBoardsExitPaysItsBonusOnce) {
    onLayout(1);
    S::setRunStarted(1);
    S::goToNextBoard();
    S::goToNextBoard();
    // Layouts come round again, so this ends at layout 1. Any boards passed on the way must leave
    // the phase at 2, which the assertion checks.
    while (S::layoutIndex() != 1)
        S::goToNextBoard();
    ASSERT_EQ(S::phase(), 2);
    S::setRewardKind(0, 11);
    S::addRewardAmount(0, 6000);
    // With both cells set, build takes them from the state instead of drawing new ones.
    S::setPandaCell({1, 7});
    S::setExitCell({1, 8});
    B board;
    board.build(true);
    ASSERT_EQ(board.panda(), (MazeCell{1, 7}));
    ASSERT_EQ(board.exit(), (MazeCell{1, 8}));
    const MazeMove move = board.move({1, 8});
    EXPECT_EQ(move.arrival, MazeMove::Arrival::Exit);
    EXPECT_EQ(move.exitBonus, 8000);
    // 6000 already in the slot plus the bonus of 8000.
    EXPECT_EQ(S::rewardAmount(0), 14000);
    EXPECT_TRUE(S::exitReached());
    // Drops the state in memory, so the second board shows what was saved. Building on a reached
    // exit adds no second bonus, and the exit takes no further move.
    relaunch();
    B again;
    again.build(true);
    EXPECT_EQ(again.panda(), (MazeCell{1, 8}));
    EXPECT_TRUE(again.atReachedExit());
    EXPECT_FALSE(again.canMoveTo({1, 8}));
    EXPECT_EQ(S::rewardAmount(0), 14000);
}

TEST_F(MazeBoardTest, MoveDirectionsFollowRowThenColumn) {
    // A difference in column decides over one in row: from (3,3) to (1,5) is two up and two right
    // and gives WalkRight. Up or down results only when the column stays the same.
    const struct {
        MazeCell from, to;
        NPCMoveType direction;
    } cases[] = {{{3, 3}, {3, 7}, NPCMoveType::WalkRight}, {{3, 3}, {3, 0}, NPCMoveType::WalkLeft},
                 {{3, 3}, {1, 3}, NPCMoveType::WalkUp},    {{3, 3}, {1, 5}, NPCMoveType::WalkRight},
                 {{3, 3}, {6, 3}, NPCMoveType::WalkDown},  {{3, 3}, {6, 2}, NPCMoveType::WalkLeft}};
    for (const auto& c : cases)
        EXPECT_EQ(B::moveDirection(c.from, c.to), c.direction) << c.to.row << "," << c.to.col;
}
}  // namespace
