/*
 * Decides what happens on a board: which cells the hidden item covers, whether any of them is
 * still covered, and what a tap or a find pays. A target cell has to be stored by placeItemPicture
 * first; openBlock then spends a ticket, uncovers the block and asks footprint what is left of the
 * item. When nothing is left, decideFind pays the prize and moves the saved state to the next
 * board, and past a chapter or cycle if one ended. Apart from the templates, which are read once,
 * everything lives in PandaHomeState, so the order of reads and writes matters.
 */
#include "panda/home/PandaHomeRules.h"

#include <algorithm>
#include <string>

#include <cjson/cJSON.h>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "panda/home/PandaHomeState.h"
#include "play/InventoryManager.h"

namespace PandaHomeRules {
namespace {
using State = PandaHomeState;
constexpr int kSide = State::kGrid;
constexpr int kFixedBoard = 21;  // its item lies at the bottom left, in one of two places
constexpr const char* kTemplatesFile = "panda/panda_home_targets.json";

// A bound of zero or less gives 0 instead of dividing by zero.
int draw(int below) {
    return below > 0 ? engine::Random::next() % below : 0;
}

struct Extent {
    int rows = 0;     // the most cells of any template column
    int columns = 0;  // the most cells of any template row
};

// Counts cells, not the distance they span, and handles row i and column i in one pass by swapping
// the indices. A row with cells only at columns 0 and 2 counts as 2 columns; isPlaceable relies on
// this to notice gaps.
Extent extentOf(const Grid& grid) {
    Extent extent;
    for (int i = 0; i < kSide; ++i) {
        int inRow = 0;
        int inColumn = 0;
        for (int j = 0; j < kSide; ++j) {
            inRow += grid[static_cast<std::size_t>(i * kSide + j)] != 0;
            inColumn += grid[static_cast<std::size_t>(j * kSide + i)] != 0;
        }
        extent.columns = std::max(extent.columns, inRow);
        extent.rows = std::max(extent.rows, inColumn);
    }
    return extent;
}

Grid singleCell() {
    Grid grid{};
    grid[0] = 1;
    return grid;
}

// An entry that is missing or does not have 36 values gives an empty grid, which isPlaceable
// refuses.
Grid readTemplate(const cJSON* entry) {
    Grid grid{};
    if (!cJSON_IsArray(entry) || cJSON_GetArraySize(entry) != kSide * kSide)
        return grid;
    for (int i = 0; i < kSide * kSide; ++i) {
        const cJSON* value = cJSON_GetArrayItem(entry, i);
        grid[static_cast<std::size_t>(i)] = cJSON_IsNumber(value) && value->valueint != 0 ? 1 : 0;
    }
    return grid;
}

std::array<Grid, State::kBoards> readTemplates() {
    std::array<Grid, State::kBoards> grids{};
    const std::string text = engine::FileUtils::instance().readText(kTemplatesFile);
    cJSON* json = cJSON_Parse(text.c_str());
    // cJSON accepts a null list and returns a null entry for it, so text that does not parse or
    // lacks the array ends with a single cell for each board instead of a crash.
    const cJSON* list = json ? cJSON_GetObjectItemCaseSensitive(json, "targetItems") : nullptr;
    for (int board = 0; board < State::kBoards; ++board) {
        Grid grid = readTemplate(cJSON_GetArrayItem(list, board));
        if (!isPlaceable(grid, board)) {
            engine::log("panda_home", "footprint of board %d refused: it does not stay inside the board",
                        board + 1);
            grid = singleCell();
        }
        grids[static_cast<std::size_t>(board)] = grid;
    }
    cJSON_Delete(json);
    return grids;
}

}  // namespace

ShownReward paidAs(const ShownReward& reward) {
    return reward.item == static_cast<GameItem>(21) ? ShownReward{GameItem::Coins, reward.count} : reward;
}

void grant(const ShownReward& reward) {
    const ShownReward shown = paidAs(reward);
    // An empty reward is skipped here, so callers can pass their reward lists without filtering
    // them.
    if (shown.item != GameItem::None && shown.count != 0)
        InventoryManager::grantReward(shown.item, shown.count);
}

bool isPlaceable(const Grid& grid, int boardIndex) {
    const Extent extent = extentOf(grid);
    if (extent.rows == 0)
        return false;
    // Rows 0..rows-1 and columns 0..columns-1 each hold a cell, and no cell lies beyond them.
    for (int i = 0; i < kSide; ++i) {
        bool rowUsed = false;
        bool columnUsed = false;
        for (int j = 0; j < kSide; ++j) {
            rowUsed = rowUsed || grid[static_cast<std::size_t>(i * kSide + j)] != 0;
            columnUsed = columnUsed || grid[static_cast<std::size_t>(j * kSide + i)] != 0;
        }
        if (rowUsed != (i < extent.rows) || columnUsed != (i < extent.columns))
            return false;
    }
    const int n = State::blockRowCol[static_cast<std::size_t>(boardIndex)];
    // placeFootprint ignores the template's shape on a 2 x 2 board and marks the target cell
    // alone, so size does not matter here.
    if (n == 2)
        return true;
    // This item starts at column 0 or 1 of row 0 and is not centred, so it needs one spare column
    // but may fill the full height.
    if (boardIndex == kFixedBoard)
        return extent.columns + 1 <= n && extent.rows <= n;
    return extent.columns < n && extent.rows < n;
}

const std::array<Grid, 30>& targetItems() {
    static const std::array<Grid, State::kBoards> grids = readTemplates();
    return grids;
}

Grid placeFootprint(int boardIndex, int targetRow, int targetColumn) {
    Grid placed{};
    const int n = State::blockRowCol[static_cast<std::size_t>(boardIndex)];
    const Grid& grid = targetItems()[static_cast<std::size_t>(boardIndex)];
    if (targetRow < 0 || targetColumn < 0 || targetRow >= n || targetColumn >= n)
        return placed;
    if (n == 2) {
        placed[static_cast<std::size_t>(targetRow * kSide + targetColumn)] = 1;
        return placed;
    }
    const Extent extent = extentOf(grid);
    // The target is the item's middle, so the start moves back by half the extent, but not below
    // 0. A template of 3 rows and 2 columns with target (2, 2) starts at (1, 1) and covers rows 1
    // to 3 and columns 1 to 2; with target row 0 it starts at row 0, not -1.
    int row = boardIndex == kFixedBoard ? targetRow : std::max(0, targetRow - extent.rows / 2);
    const int column =
        boardIndex == kFixedBoard ? targetColumn : std::max(0, targetColumn - extent.columns / 2);
    for (int r = 0; r < kSide; ++r) {
        bool wrote = false;
        for (int c = 0; c < kSide; ++c) {
            if (grid[static_cast<std::size_t>(r * kSide + c)] == 0)
                continue;
            wrote = true;
            if (row < n && column + c < n)
                placed[static_cast<std::size_t>(row * kSide + column + c)] = 1;
        }
        // The board row moves on only after a template row that held a cell.
        row += wrote ? 1 : 0;
    }
    return placed;
}

// Two numberings meet here: blocks count row x n + column, while a Grid is 6 wide whatever the
// board's size. With n = 4, row 1, column 2 is block 6 but grid cell 8.
Grid footprint() {
    Grid cells = placeFootprint(State::boardIndex(), State::targetRow(), State::targetColumn());
    const int n = State::gridSize();
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column)
            if (!State::isBlockCovered(row * n + column))
                cells[static_cast<std::size_t>(row * kSide + column)] = 0;
    return cells;
}

// An all-zero grid counts as found whatever made it empty, so the callers here first check that a
// target is stored.
bool isFound(const Grid& cells) {
    return std::all_of(cells.begin(), cells.end(), [](int cell) { return cell == 0; });
}

std::vector<std::pair<int, int>> candidateCells(float width, float height) {
    std::vector<std::pair<int, int>> cells;
    const int n = State::gridSize();
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            const float x = State::cellX(column);
            const float y = State::cellY(row);
            // The cell's centre must leave half the picture inside the frame on each side: a
            // picture 100 high needs y between 72 and 390.
            if (y < 22 + height / 2 || y > 440 - height / 2 || x < 24.5f + width / 2 || x > 445 - width / 2)
                continue;
            // The first guide points at the block at (0, 1): the item never lies under it then.
            if (n == 2 && State::guideStep() == 1 && row == 0 && column == 1)
                continue;
            cells.emplace_back(row, column);
        }
    }
    return cells;
}

engine::Vec2 placeItemPicture(engine::Size picture) {
    if (State::boardIndex() == kFixedBoard) {
        // Any stored cell but the corner is the place beside it.
        if (!State::hasTarget())
            State::setTargetCell(0, engine::Random::next() & 1);
        else if (State::targetRow() != 0 || State::targetColumn() != 0)
            State::setTargetCell(0, 1);
        return State::targetColumn() != 0 ? engine::Vec2(300, 245) : engine::Vec2(233, 245);
    }
    // A stored cell off this board (a damaged save) is chosen again.
    if (State::targetRow() >= State::gridSize() || State::targetColumn() >= State::gridSize())
        State::clearTargetCell();
    // A stored cell is kept, so the item stays where it was when the board is laid out again; only
    // without one is a cell drawn and saved.
    if (!State::hasTarget()) {
        const auto cells = candidateCells(picture.width, picture.height);
        // With no candidates draw would return 0, which is no valid index into an empty list.
        if (cells.empty()) {
            // A picture too large for every cell lies in the middle; its item is under the corner.
            State::setTargetCell(0, 0);
            return {275, 250};
        }
        const auto& [row, column] = cells[static_cast<std::size_t>(draw(static_cast<int>(cells.size())))];
        State::setTargetCell(row, column);
    }
    return {State::cellX(State::targetColumn()), State::cellY(State::targetRow())};
}

FindOutcome decideFind() {
    FindOutcome outcome;
    // The board and the count are read before nextBoard changes the state; the popups need the
    // values from before the find.
    outcome.boardIndex = State::boardIndex();
    outcome.collectedBefore = State::itemsCollected();
    // The first two boards pay a fixed 1000; later ones pay up to 1000 + 100 x 60 = 7000, in steps
    // of 100.
    outcome.amount = outcome.boardIndex < 2 ? 1000 : 1000 + 100 * draw(61);
    outcome.doubled = draw(100) > 90;
    grant({GameItem::Coins, outcome.prize()});
    const int chapter = State::chapterIndex();
    State::nextBoard();
    State::advanceChapter();
    // The end of a chapter is seen only by its index changing, so advanceChapter must change it
    // after the last chapter as well, or neither the chapter's rewards nor the grand reward would
    // be paid.
    outcome.chapterEnded = State::chapterIndex() != chapter;
    if (!outcome.chapterEnded)
        return outcome;
    outcome.endedChapter = chapter;
    for (const ShownReward& reward : State::chapterRewardItems[static_cast<std::size_t>(chapter)])
        grant(reward);
    outcome.cycleEnded = chapter == State::kChapters - 1;
    if (outcome.cycleEnded) {
        for (const ShownReward& reward : State::topRewardItems)
            grant(reward);
        State::restartCycle();
    }
    return outcome;
}

std::optional<FindOutcome> findAtBuild() {
    if (!State::hasTarget() || !isFound(footprint()))
        return std::nullopt;
    return decideFind();
}

OpenOutcome openBlock(int block) {
    OpenOutcome outcome;
    const int n = State::gridSize();
    // A refused tap returns before anything is spent or saved, with opened left false.
    if (State::playsAffordable().plays <= 0 || !State::isBlockCovered(block) || block >= n * n)
        return outcome;
    outcome.opened = true;
    State::addTickets(-1);
    State::uncoverBlock(block);
    // Draws 86 to 99 give a coin pop, 14 in 100; guide step 2 gives one regardless of the draw.
    if (draw(100) > 85 || State::guideStep() == 2) {
        // The two low bits are non-zero in three of four cases, which pay 1000; the fourth pays
        // 2000.
        outcome.coins = (engine::Random::next() & 3) != 0 ? 1000 : 2000;
        grant({GameItem::Coins, outcome.coins});
    }
    // This has to follow uncoverBlock, because footprint reads the saved covers. After decideFind
    // the state is already on the next board, so block and n no longer describe it.
    if (State::hasTarget() && isFound(footprint())) {
        outcome.found = true;
        outcome.find = decideFind();
    }
    return outcome;
}
}  // namespace PandaHomeRules
