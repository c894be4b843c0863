#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "play/HudLinks.h"

// The panda home's boards on the saved state: the hidden item's footprint templates, where the item
// lies, and opening a block. Finding the item is decided and saved whole in the tap that uncovers its
// last cell: the prize (doubled or not), the next board, a chapter's end and its rewards and, after
// the last chapter, the grand reward and a new cycle. The popups only show it.
namespace PandaHomeRules {
// A 6 x 6 grid, row-major; a template's row 0 is its first.
using Grid = std::array<int, 36>;

// The footprint templates of the 30 boards, read once from the game's data. A template is kept only
// when its cells fill the rows and columns from its top left corner without a gap and fit its board
// wherever the item may lie; any other is refused and its board's item covers the target cell only.
const std::array<Grid, 30>& targetItems();
// Whether the template of the board is one that stays inside the board.
bool isPlaceable(const Grid& grid, int boardIndex);
// The board cells (board row x 6 + column, row 0 at the bottom) the item covers on the board with
// the target cell; cells that would fall outside the board are left out.
Grid placeFootprint(int boardIndex, int targetRow, int targetColumn);
// The stored item's cells that are still covered.
Grid footprint();
bool isFound(const Grid& footprint);

// The cells where an item picture of that size may lie on the current board.
std::vector<std::pair<int, int>> candidateCells(float width, float height);
// Chooses and stores the target when there is none; where the picture goes.
engine::Vec2 placeItemPicture(engine::Size picture);

struct FindOutcome {
    int boardIndex = 0;  // of the board the item was found on
    int amount = 0;
    bool doubled = false;
    int collectedBefore = 0;
    bool chapterEnded = false;
    int endedChapter = -1;
    bool cycleEnded = false;
    // The coins the prize paid.
    int prize() const { return doubled ? 2 * amount : amount; }
};
// The item of the current board is found: grants its prize (twice with the double), moves to the
// next board and chapter, pays an ended chapter and, after the last, the grand reward and a new
// cycle; all saved.
FindOutcome decideFind();

// A board laid out with its item's cells all lifted already (a save from before the find was kept
// with the open) has its item found at once.
std::optional<FindOutcome> findAtBuild();

struct OpenOutcome {
    bool opened = false;
    int coins = 0;  // the coin pop, granted already
    bool found = false;
    FindOutcome find;
};
// Pays a ticket to lift the covered block (board row x N + column), with the chance of a coin pop;
// when it was the item's last covered cell, the find. Nothing without a ticket.
OpenOutcome openBlock(int block);

// A reward as it is paid: the large coin pile (item 21) as coins.
ShownReward paidAs(const ShownReward& reward);
// Grants a reward as it is paid.
void grant(const ShownReward& reward);
}  // namespace PandaHomeRules
