// Panda home's rules on its saved state: the cycle, the footprints, opening blocks and the find.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Settings.h"
#include "engine/Random.h"
#include "engine/SpriteFrameCache.h"
#include "panda/PandaBingoAndHome.h"
#include "panda/home/PandaHomeRules.h"
#include "panda/home/PandaHomeState.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "support/GameTest.h"

namespace {
using State = PandaHomeState;
namespace Rules = PandaHomeRules;

// Each test starts from a fresh run kept as a list of 48 numbers. Slot 0 holds the tickets, slot 7
// the chapter, slot 8 the board, slots 10 and 11 the item's target cell, and the last 36 tell
// which blocks are covered. Footprints are grids six cells wide, whatever the size of the board.
class HomeRules : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        registerPandaBingoAndHome();
        State::reset();
    }
    // Moves the run to a board by setting its index, its number, which is one higher, and the
    // items collected so far. The three have to agree, so they are written together and then
    // saved.
    static void setBoardIndex(int b) {
        std::vector<int>& values = State::configs().values();
        values[8] = b;
        values[1] = b + 1;
        values[9] = b;
        State::configs().save();
    }
    // The sheet has to be loaded before its frame is looked up. Frame names count from 1, so board
    // 0 uses the picture ending in 1.
    static engine::Size pictureOf(int board) {
        engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
        frames.addSpriteFramesWithFile("loop/well/farmland/panda_home_phase2x.plist");
        const std::string name = "loop/well/farmland/panda_home_item2x_" + std::to_string(board + 1) + ".png";
        EXPECT_TRUE(frames.hasSpriteFrame(name)) << name;
        return frames.getSpriteFrameByName(name)->getOriginalSize();
    }
    static int count(const Rules::Grid& grid) {
        int n = 0;
        for (int cell : grid)
            n += cell != 0;
        return n;
    }
};

TEST_F(HomeRules, AFreshRunHoldsTwoTicketsBoardOneAndEveryBlockCovered) {
    std::vector<int> expected = {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1};
    // The twelve leading slots are followed by 36 ones, one covered block for each cell of a 6 x 6
    // grid.
    expected.resize(48, 1);
    State::configs().unload();
    EXPECT_EQ(State::configs().values(), expected);
    // Two tickets give two plays, so opening a block costs one ticket.
    EXPECT_EQ(State::playsAffordable().plays, 2);
}

TEST_F(HomeRules, ChaptersEndAtBoardsSevenFourteenTwentyTwoAndThirty) {
    const struct {
        int board;
        bool raises;
    } chapters[] = {{6, false}, {7, true}, {8, false}, {14, true}, {22, true}, {30, true}};
    for (const auto& c : chapters) {
        setBoardIndex(c.board);
        // The chapter is put back to 1 for every case, so a raise reads as 2.
        State::configs().set(7, 1);
        State::advanceChapter();
        EXPECT_EQ(State::chapterIndex(), c.raises ? 2 : 1) << c.board;
    }
    // The third chapter starts at board 14, so 21 gives 7, and the last starts at 22, so 29 gives
    // 7. Index 30 lies past the last board, and the count stays at 7 there.
    const struct { int board, done; } done[] = {{7, 0}, {21, 7}, {29, 7}, {30, 7}};
    for (const auto& c : done) {
        // Only the board slot changes here. The chapter slot still holds 2 from the loop above, so
        // the count follows from the board alone.
        State::configs().values()[8] = c.board;
        EXPECT_EQ(State::boardsDoneInChapter(), c.done) << c.board;
    }
}

TEST_F(HomeRules, EveryFootprintStaysInsideItsBoardWhereverItsItemMayLie) {
    for (int board = 0; board < State::kBoards; ++board) {
        // The board has to be set first, since gridSize() and candidateCells() are not told which
        // one is meant.
        setBoardIndex(board);
        const int n = State::gridSize();
        const engine::Size picture = pictureOf(board);
        std::vector<std::pair<int, int>> targets = Rules::candidateCells(picture.width, picture.height);
        // Index 21 is board 22, whose item starts in row 0, at column 0 or 1, so those two cells
        // replace the candidates.
        if (board == 21)
            targets = {{0, 0}, {0, 1}};
        ASSERT_FALSE(targets.empty()) << board;
        // A 2 x 2 board uses a single cell whatever its template says.
        const int cells = n == 2 ? 1 : count(Rules::targetItems()[static_cast<std::size_t>(board)]);
        for (const auto& [row, column] : targets) {
            const Rules::Grid placed = Rules::placeFootprint(board, row, column);
            EXPECT_EQ(count(placed), cells) << board << " at " << row << "," << column;
            // Index i is row i / 6 and column i % 6, so a 3 x 3 board may use only rows and
            // columns 0 to 2. The equal count above shows that no cell was lost at an edge.
            for (int i = 0; i < 36; ++i)
                EXPECT_TRUE(placed[static_cast<std::size_t>(i)] == 0 || (i / 6 < n && i % 6 < n)) << board;
        }
        EXPECT_GT(cells, 0);
    }
}

TEST_F(HomeRules, TheFirstGuidesBlockNeverHidesTheItemAndBoardTwentyTwoLiesBottomLeft) {
    State::setGuideStep(1);
    const engine::Size picture = pictureOf(0);
    for (const auto& [row, column] : Rules::candidateCells(picture.width, picture.height))
        EXPECT_FALSE(row == 0 && column == 1);
    setBoardIndex(21);
    for (int draw : {0, 1}) {
        // Without a target the next call has to choose one, and the scripted draw then decides the
        // column.
        State::clearTargetCell();
        engine::Random::script({draw});
        const engine::Vec2 at = Rules::placeItemPicture(pictureOf(21));
        EXPECT_EQ(State::targetRow(), 0);
        EXPECT_EQ(State::targetColumn(), draw);
        // One column to the right moves the picture by 67, from 233 to 300, at the same height.
        EXPECT_EQ(at, draw ? engine::Vec2(300, 245) : engine::Vec2(233, 245));
    }
}

TEST_F(HomeRules, TheLastCellsTicketDecidesThePrizeTheDoubleAndTheNextBoard) {
    setBoardIndex(2);  // 3 x 3, the item covers its target only when the template is one cell
    // With the two tickets of a fresh run this makes seven, enough to open the footprint block by
    // block.
    State::addTickets(5);
    engine::Random::script({0});
    Rules::placeItemPicture(pictureOf(2));
    const Rules::Grid cells = Rules::footprint();
    std::vector<int> blocks;
    // Footprint cells are numbered in rows of six but blocks in rows of three: grid index 7 is row
    // 1, column 1, which is block 4.
    for (int i = 0; i < 36; ++i)
        if (cells[static_cast<std::size_t>(i)] != 0)
            blocks.push_back(i / 6 * 3 + i % 6);
    ASSERT_FALSE(blocks.empty());
    const int coins = CoinWallet::coins();
    // Opens every block of the footprint but the last. The item must not count as found while one
    // of its cells is still covered.
    for (std::size_t k = 0; k + 1 < blocks.size(); ++k) {
        engine::Random::script({0});  // no coin pop
        EXPECT_FALSE(Rules::openBlock(blocks[k]).found);
    }
    // The last cell: no pop (0), prize 1000 + 100 x 20, and the double (95 > 90).
    engine::Random::script({0, 20, 95});
    const Rules::OpenOutcome last = Rules::openBlock(blocks.back());
    ASSERT_TRUE(last.found);
    EXPECT_EQ(last.find.amount, 3000);
    EXPECT_TRUE(last.find.doubled);
    // The outcome reports the prize before doubling, while the wallet gets 3000 twice.
    EXPECT_EQ(CoinWallet::coins(), coins + 6000);
    State::configs().unload();
    EXPECT_EQ(State::boardIndex(), 3);
    EXPECT_EQ(State::itemsCollected(), 3);
    EXPECT_FALSE(State::hasTarget());
    // The block opened last is covered again, because the state now describes the next board.
    EXPECT_TRUE(State::isBlockCovered(blocks.back()));
}

TEST_F(HomeRules, TheLastItemOfTheCycleFinishesItInTheSameStep) {
    setBoardIndex(29);
    State::configs().set(7, 3);
    State::setTargetCell(2, 2);
    const int tickets = State::tickets();
    const int coins = CoinWallet::coins();
    const int undo = InventoryManager::itemCount(GameItem::Undo);
    std::vector<int>& values = State::configs().values();
    // Every block is open, as it would be once the whole item has been uncovered.
    std::fill(values.begin() + 12, values.end(), 0);
    State::configs().save();
    // decideFind() is called directly, so no coin pop is drawn. The first 0 gives the lowest
    // prize, 1000, and the second means no double.
    engine::Random::script({0, 0});
    const Rules::FindOutcome find = Rules::decideFind();
    EXPECT_TRUE(find.chapterEnded);
    EXPECT_TRUE(find.cycleEnded);
    EXPECT_EQ(find.endedChapter, 3);
    // The 1000 is the item's prize and the 30000 is what finishing the cycle pays, as in the next
    // test. The 100000 comes with the end of the chapter.
    EXPECT_EQ(CoinWallet::coins(), coins + 1000 + 30000 + 100000);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Undo), undo + 5);
    EXPECT_EQ(State::tickets(), tickets + 2);
    State::configs().unload();
    EXPECT_EQ(State::boardIndex(), 0);
    EXPECT_EQ(State::chapterIndex(), 0);
    EXPECT_EQ(State::boardNumber(), 1);
}

TEST_F(HomeRules, ASaveLeftAtTheCyclesEndIsFinishedOnLoadOnce) {
    std::vector<int> values = State::configs().values();
    // Board index 30 with chapter 4 is a run whose last item has been found and whose last chapter
    // is closed, but whose cycle has not been finished.
    values[8] = 30;
    values[7] = 4;
    values[1] = 31;
    std::string text;
    for (int v : values)
        text += (text.empty() ? "" : "*") + std::to_string(v);
    setStringSetting("panda_home_config", text);
    relaunch();
    // Read before any call to State, because the first one pays the 30000.
    const int coins = CoinWallet::coins();
    EXPECT_EQ(State::boardIndex(), 0);  // the first read finishes the cycle
    EXPECT_EQ(State::chapterIndex(), 0);
    EXPECT_EQ(CoinWallet::coins(), coins + 30000);
    relaunch();
    EXPECT_EQ(State::boardIndex(), 0);
    // The finished cycle was saved by the first load, so a second launch pays nothing more.
    EXPECT_EQ(CoinWallet::coins(), coins + 30000);
}
TEST_F(HomeRules, ATemplateThatCouldLeaveItsBoardIsRefused) {
    // Builds a template from indexes in the six-wide grid: 0, 1, 6 and 7 are the first two columns
    // of the first two rows.
    const auto grid = [](std::initializer_list<int> cells) {
        Rules::Grid g{};
        for (int cell : cells)
            g[static_cast<std::size_t>(cell)] = 1;
        return g;
    };
    // A template has to start in the corner and have no empty row between its cells. On board 22
    // the item may start in column 1, so five cells reach column 5, the last one, and six would
    // reach past it.
    const struct {
        const char* what;
        Rules::Grid cells;
        int board;
        bool placeable;
    } cases[] = {
        {"two by two on a 3 x 3 board", grid({0, 1, 6, 7}), 2, true},
        {"three wide on a 3 x 3 board", grid({0, 1, 2}), 2, false},
        {"a gap between its rows", grid({0, 12}), 4, false},
        {"not from the corner", grid({7}), 4, false},
        {"empty", grid({}), 4, false},
        {"anything on a 2 x 2 board: one cell", grid({0, 1, 2, 3, 4, 5}), 0, true},
        {"board 22 starts at its item, in column 0 or 1: five wide", grid({0, 1, 2, 3, 4}), 21, true},
        {"board 22, six wide", grid({0, 1, 2, 3, 4, 5}), 21, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rules::isPlaceable(c.cells, c.board), c.placeable) << c.what;
}

}  // namespace
