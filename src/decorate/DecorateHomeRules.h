#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/Geometry.h"
#include "events/EventState.h"
#include "play/HudLinks.h"

// The decorate-home board and its reward chain on the saved state. Everything a tap or a claim
// earns is decided and saved in that tap: a block's bonus coins are paid as it breaks; the item found
// is marked (slot 6) with its coin prize kept as pending; placing it in its room advances the
// counters and keeps a finished chapter's and room's rewards as pending; each claim pays its
// pending reward and clears it. The screens only show what is saved, and a relaunch offers what is
// still pending when the main layer next opens.
//
// Draws, in order: a tap's bonus test (mod 100) and, with the bonus, its size (two low bits); when
// the tap finds the item, the prize (mod 51, from the third item on) and its double (mod 100); a
// board's target cell (mod the candidates).
namespace DecorateHomeRules {
// A 6 x 6 grid of cells, row-major: cell (row, column) is entry row x 6 + column.
using Grid = std::array<int, 36>;

// The shape of the room's item, as its mask rows from the top; all 0 past the room's items.
const Grid& targetItems(int room, int item);
// F, the most cells of any mask column, and G, the most cells of any mask row.
struct Extent {
    int rows = 0;
    int columns = 0;
};
Extent maskExtent(const Grid& mask);
// The item's cells on an N x N board around the target cell; cells that would fall off the board
// are left out. In canting the second item's shape starts at row 1, column 0.
Grid placeItemShape(int room, int item, int targetRow, int targetColumn, int n);
// The current item's cells still covered on the board.
Grid targetGrid();
bool isEmpty(const Grid& grid);

// Board geometry: the picture area of 572 x 474, cells of 286 x 237 at scale 2 / N.
float cellScale(int n);
engine::Vec2 cellCentre(int row, int column, int n);
// The cells where a picture of that size lies inside the picture area.
std::vector<std::pair<int, int>> candidateCells(engine::Size picture, int n);
// Where the current item's picture lies: a fixed place for the first items of a room, else the
// centre of the target cell, chosen (and saved) among the candidates when none is stored.
engine::Vec2 chooseTargetCell(engine::Size picture);

// What waits for a claim, under "decorate_home_pending".
struct Pending {
    int foundAmount = 0;  // the item found's prize; 0 when none waits
    bool foundBonus = false;
    int chapterRoom = -1;  // a finished chapter's reward: its room and chapter, -1 when none
    int chapter = -1;
    int roomRewardRoom = -1;  // a finished room's reward, -1 when none
    int foundPrize() const { return foundBonus ? 2 * foundAmount : foundAmount; }
};
EventState& pendingState();
Pending pending();

struct OpenOutcome {
    bool opened = false;
    int bonusCoins = 0;  // paid already
    bool found = false;
};
// Pays a ticket to break the covered block (row x N + column), with the chance of bonus coins; when
// the item's last covered cell goes, the item is found. Nothing without an opening paid for, on a
// block already broken or off the board, or while a found item waits to be placed.
OpenOutcome openBlock(int block);
// Marks the current item found, its prize drawn and kept for the claim.
void decideFind();
// A board built with none of its item's cells left covered (an empty shape, or an older save) has
// its item found at once; whether it was.
bool findAtBuild();

// Pays the item found's prize and clears it; the coins paid, 0 when none waited.
int claimFoundPrize();

struct PlaceOutcome {
    bool placed = false;
    int item = 0;  // the item now shown in the room
    bool chapterChanged = false;
};
// Places the found item in the room when that is the current room: the next item, the room's placed
// count, the chapter; a finished chapter's reward (and, after its last, the room's) waits for claims.
PlaceOutcome placeFoundItem(int room);

struct ChapterClaim {
    bool claimed = false;
    int room = 0;
    int chapter = 0;  // the chapter paid
    bool lastChapter = false;
};
// Pays the finished chapter's reward and clears it; after the room's last chapter the event moves on
// to the other room (unless a relaunch already did).
ChapterClaim claimChapterReward();
// Pays the finished room's reward and clears it; the room, -1 when none waited.
int claimRoomReward();

// A reward as it is paid: the large coin amount (item 21) as coins.
ShownReward paidAs(const ShownReward& reward);
void grant(const ShownReward& reward);

struct ShopClaim {
    bool claimed = false;
    bool restarted = false;  // both free offers claimed: the row is for sale again
};
// A free offer (1 or 2) of the shop, once the paid one is bought: marked, paid, and the row restarted
// after both. Nothing when it is locked or claimed already.
ShopClaim claimShopOffer(int offer);
// The shop's paid offer: its goods, and the free offers unlocked.
void grantShopPack();
}  // namespace DecorateHomeRules
