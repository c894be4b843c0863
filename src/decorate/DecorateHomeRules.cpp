/*
 * Turns taps and claims into changes of the saved state. openBlock() breaks blocks until
 * targetGrid() is empty; decideFind() then stores a prize and sets the collect flag, which blocks
 * further opening until placeFoundItem() clears it and advances the counters. Prizes and rewards
 * wait in five pending slots, and each claim empties its slots before it grants, so a repeated
 * claim pays nothing. The shop offers work apart from this, on flags of the main state.
 */
#include "decorate/DecorateHomeRules.h"

#include <algorithm>
#include <string_view>

#include "decorate/DecorateHomeState.h"
#include "engine/Random.h"
#include "play/InventoryManager.h"

namespace DecorateHomeRules {
namespace {
using State = DecorateHomeState;
constexpr int kSide = State::kGrid;
constexpr float kAreaWidth = 572;
constexpr float kAreaHeight = 474;
// A cell at scale 1 is half the area each way, the size it has on a 2 x 2 board.
constexpr float kCellWidth = 286;
constexpr float kCellHeight = 237;
constexpr engine::Vec2 kNoCandidate{267, 239};
constexpr int kBigCoins = 21;

// Gives 0 to below - 1. A bound of zero or less gives 0 without using up a random number or
// dividing by zero.
int draw(int below) {
    return below > 0 ? engine::Random::next() % below : 0;
}

// The masks as written down, rows top to bottom, "#" a cell of the item.
using MaskRows = std::array<std::string_view, kSide>;
// The position in the list is the item number, so the order must not change. Rows left out at the
// bottom are empty.
constexpr std::array<MaskRows, 21> kKetingMasks = {{
    {"##....", "##...."},
    {".##...", "###...", "###..."},
    {".##...", "###...", "###..."},
    {"###..."},
    {".##...", ".##...", ".##..."},
    {"#....."},
    {"##....", "###...", ".##..."},
    {".##...", ".##...", ".#...."},
    {"#####.", "#####.", ".###.."},
    {"#.....", "#.....", "#....."},
    {"###...", "###...", "###..."},
    {"###...", "###...", "###..."},
    {"#....."},
    {"#####."},
    {"##....", "##....", "###..."},
    {"##....", ".#....", "###...", "###...", "##...."},
    {"###...", "###...", "###..."},
    {"###...", "###...", "###..."},
    {".#....", "###...", ".##..."},
    {".##...", "###...", ".#...."},
    {".##...", "###...", ".#...."},
}};
constexpr std::array<MaskRows, 14> kCantingMasks = {{
    {"##....", "##...."},
    {"###...", "###..."},
    {"###...", "###...", "###..."},
    {"###...", "###...", "###...", "###...", "###..."},
    {"###...", "###...", ".#...."},
    {"###...", "###...", "###..."},
    {"####..", "####..", ".#.#.."},
    {"#.....", "#####.", "...##."},
    {"###...", "###...", "###..."},
    {"#####.", "#####.", "#####."},
    {"###...", "###...", "###..."},
    {"###...", "###...", "#.#..."},
    {"..##..", "#####.", ".###.."},
    {"###...", "###...", "###..."},
}};

Grid gridOf(const MaskRows& rows) {
    Grid grid{};
    // The size check lets an omitted row, which is an empty view, leave its cells at 0.
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide && c < static_cast<int>(rows[r].size()); ++c)
            grid[static_cast<std::size_t>(r * kSide + c)] = rows[r][c] == '#' ? 1 : 0;
    return grid;
}

// Room 0 takes the keting masks and room 1 the canting ones; entries past either list stay all 0.
std::array<std::array<Grid, State::kItemEntries>, State::kRooms> buildMasks() {
    std::array<std::array<Grid, State::kItemEntries>, State::kRooms> masks{};
    for (std::size_t i = 0; i < kKetingMasks.size(); ++i)
        masks[0][i] = gridOf(kKetingMasks[i]);
    for (std::size_t i = 0; i < kCantingMasks.size(); ++i)
        masks[1][i] = gridOf(kCantingMasks[i]);
    return masks;
}

bool inRoom(int room, int item) {
    return room >= 0 && room < State::kRooms && item >= 0 && item < State::kItemEntries;
}

// The first items of a room lie at fixed places of the picture, chosen by their board size.
bool hasFixedPicture(int room, int n) {
    // A board of side 2 is fixed in both rooms, one of side 3 only in room 1.
    return n == 2 || (n == 3 && room == 1);
}

engine::Vec2 fixedPicture(int room, int item) {
    if (room == 1)
        return item == 0 ? engine::Vec2(222, 190) : engine::Vec2(267, 300);
    return {267, 239};
}

// Pending slots: 0 the item found's prize, 1 its double, 2 the finished chapter's room + 1 and 3 its
// chapter + 1, 4 the finished room + 1; 0 everywhere when nothing waits.
std::vector<EventState::SlotRange> pendingRanges() {
    // The 6000 is the largest prize decideFind() can draw, 1000 + 100 * 50. The double is a
    // separate flag, so the stored amount never exceeds it; a larger prize needs a wider range.
    return {{0, {0, 6000}}, {1, {0, 1}}, {2, {0, State::kRooms}}, {3, {0, 4}}, {4, {0, State::kRooms}}};
}

void grantAll(const std::array<ShownReward, 4>& rewards) {
    for (const ShownReward& reward : rewards)
        grant(reward);
}
}  // namespace

const Grid& targetItems(int room, int item) {
    // Built on the first call and kept, so the returned reference stays valid.
    static const auto masks = buildMasks();
    static const Grid none{};
    return inRoom(room, item) ? masks[static_cast<std::size_t>(room)][static_cast<std::size_t>(item)] : none;
}

Extent maskExtent(const Grid& mask) {
    // This counts filled cells, not the span between the outer ones: a row "#.#..." counts as 2.
    // One pass of i handles row i and column i together.
    Extent extent;
    for (int i = 0; i < kSide; ++i) {
        int inRow = 0;
        int inColumn = 0;
        for (int j = 0; j < kSide; ++j) {
            inRow += mask[static_cast<std::size_t>(i * kSide + j)] != 0;
            inColumn += mask[static_cast<std::size_t>(j * kSide + i)] != 0;
        }
        extent.columns = std::max(extent.columns, inRow);
        extent.rows = std::max(extent.rows, inColumn);
    }
    return extent;
}

Grid placeItemShape(int room, int item, int targetRow, int targetColumn, int n) {
    Grid placed{};
    const Grid& mask = targetItems(room, item);
    const Extent extent = maskExtent(mask);
    // Centres the shape on the target: a 3 x 3 shape at target (2, 2) starts at (1, 1). Near the
    // top or left edge the start is held at 0, which shifts the shape, while cells past the right
    // or bottom edge are dropped.
    int row = std::max(0, targetRow - extent.rows / 2);
    int column = std::max(0, targetColumn - extent.columns / 2);
    if (room == 1 && item == 1) {
        row = 1;
        column = 0;
    }
    // Keeps row and column below 6, so the index into the 36 entries stays in range.
    n = std::clamp(n, 0, kSide);
    for (int r = 0; r < kSide && row < n && column < n; ++r) {
        bool holdsCells = false;
        for (int c = 0; c < kSide; ++c) {
            if (mask[static_cast<std::size_t>(r * kSide + c)] == 0)
                continue;
            holdsCells = true;
            // A cell beside the board has no block over it: it is left out.
            if (column + c < n)
                placed[static_cast<std::size_t>(row * kSide + column + c)] = 1;
        }
        // Empty mask rows take up no board row, whereas empty columns keep their place because c
        // is added as it stands.
        row += holdsCells ? 1 : 0;
    }
    return placed;
}

Grid targetGrid() {
    const int n = State::gridSize();
    // The number of items found is also the index of the item now being looked for.
    Grid cells =
        placeItemShape(State::roomIndex(), State::foundCount(), State::targetRow(), State::targetColumn(), n);
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column)
            if (!State::isBlockCovered(row * n + column))
                cells[static_cast<std::size_t>(row * kSide + column)] = 0;
    return cells;
}

bool isEmpty(const Grid& grid) {
    return std::all_of(grid.begin(), grid.end(), [](int cell) { return cell == 0; });
}

float cellScale(int n) {
    return n > 0 ? 2.0f / static_cast<float>(n) : 1.0f;
}

engine::Vec2 cellCentre(int row, int column, int n) {
    const float s = cellScale(n);
    // The scale makes n cells fill the area. For n = 4, cell (0, 1) has its centre at x = 1.5 *
    // 286 * 0.5 - 3 = 211.5 and y = 0.5 * 237 * 0.5 - 3 = 56.25.
    return {(static_cast<float>(column) + 0.5f) * kCellWidth * s - 3,
            (static_cast<float>(row) + 0.5f) * kCellHeight * s - 3};
}

std::vector<std::pair<int, int>> candidateCells(engine::Size picture, int n) {
    std::vector<std::pair<int, int>> cells;
    const float w = picture.width / 2;
    const float h = picture.height / 2;
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            const engine::Vec2 centre = cellCentre(row, column, n);
            // The margins allow for the shift of 3 in cellCentre(). A 286 x 237 picture on a 2 x 2
            // board fits all four cells: the left centre is 140 against a minimum of 140, the
            // right one 426 against a maximum of 427.
            if (centre.x >= w - 3 && centre.x <= kAreaWidth - 2 - w && centre.y >= h - 3 &&
                centre.y <= kAreaHeight - 2 - h)
                cells.emplace_back(row, column);
        }
    }
    return cells;
}

engine::Vec2 chooseTargetCell(engine::Size picture) {
    const int room = State::roomIndex();
    const int n = State::gridSize();
    // A fixed place returns before any cell is drawn or stored.
    if (hasFixedPicture(room, n))
        return fixedPicture(room, State::foundCount());
    // A stored cell off this board (a damaged save) is chosen again.
    if (State::targetRow() >= n || State::targetColumn() >= n)
        State::setTargetCell(-1, -1);
    if (!State::hasTargetCell()) {
        const auto cells = candidateCells(picture, n);
        if (cells.empty()) {
            State::setTargetCell(0, 0);
            return kNoCandidate;
        }
        const auto& [row, column] = cells[static_cast<std::size_t>(draw(static_cast<int>(cells.size())))];
        // Storing the cell keeps the picture and targetGrid() on the same place when the board is
        // built again.
        State::setTargetCell(row, column);
    }
    return cellCentre(State::targetRow(), State::targetColumn(), n);
}

EventState& pendingState() {
    // The five slots must keep the order and number of pendingRanges().
    static EventState state("decorate_home_pending", std::vector<int>(5, 0), pendingRanges());
    return state;
}

Pending pending() {
    EventState& state = pendingState();
    Pending p;
    p.foundAmount = state.get(0);
    p.foundBonus = state.get(1) != 0;
    // Room and chapter are stored plus one so that 0 can mean none: room 1, chapter 3 is kept as 2
    // and 4. Both must be set to count.
    if (state.get(2) > 0 && state.get(3) > 0) {
        p.chapterRoom = state.get(2) - 1;
        p.chapter = state.get(3) - 1;
    }
    p.roomRewardRoom = state.get(4) - 1;
    return p;
}

OpenOutcome openBlock(int block) {
    OpenOutcome outcome;
    const int n = State::gridSize();
    if (State::bCollectBlock() || State::affordableOpens().plays <= 0 || block < 0 || block >= n * n ||
        !State::isBlockCovered(block))
        return outcome;
    outcome.opened = true;
    // The ticket is spent and the block broken before anything is drawn or paid.
    State::addTickets(-1);
    State::breakBlock(block);
    // Values 91 to 99 pass, 9 in 100. The draw comes first in the test, so it uses a random number
    // even at guide step 2, where no bonus is given.
    if (draw(100) > 90 && State::guideStep() != 2) {
        // Both low bits are 0 one time in four, which gives 2000; otherwise it is 1000.
        outcome.bonusCoins = (engine::Random::next() & 3) == 0 ? 2000 : 1000;
        grant({GameItem::Coins, outcome.bonusCoins});
    }
    // Must follow breakBlock(), since the grid counts only blocks still covered.
    if (isEmpty(targetGrid())) {
        outcome.found = true;
        decideFind();
    }
    return outcome;
}

void decideFind() {
    // The first two items pay 1000 with no draw; later ones pay 1000 to 6000 in steps of 100.
    const int amount = State::foundCount() <= 1 ? 1000 : 1000 + 100 * draw(51);
    const bool bonus = draw(100) > 90;
    std::vector<int>& values = pendingState().values();
    values[0] = amount;
    values[1] = bonus ? 1 : 0;
    // The prize is saved before the flag is set, so a marked item has its prize. If the flag were
    // not reached, findAtBuild() would find the grid empty and decide again.
    pendingState().save();
    State::setCollectBlock(true);
}

bool findAtBuild() {
    // The size check matters because a board of side 0 also gives an empty grid.
    if (State::bCollectBlock() || State::gridSize() <= 0 || !isEmpty(targetGrid()))
        return false;
    decideFind();
    return true;
}

int claimFoundPrize() {
    // A copy, so the amount survives the clearing below: 1500 with the double still pays 3000.
    const Pending waiting = pending();
    if (waiting.foundAmount <= 0)
        return 0;
    std::vector<int>& values = pendingState().values();
    values[0] = values[1] = 0;
    pendingState().save();
    grant({GameItem::Coins, waiting.foundPrize()});
    return waiting.foundPrize();
}

PlaceOutcome placeFoundItem(int room) {
    PlaceOutcome outcome;
    if (!State::bCollectBlock() || room != State::roomIndex())
        return outcome;
    outcome.placed = true;
    // Read before the count is raised, so it is the index of the item being placed.
    outcome.item = room == 0 ? State::placedKeting() : State::placedCanting();
    // Kept from before advanceChapter(), both to notice a change and to store the finished chapter
    // rather than the new one.
    const int chapter = State::chapterIndex();
    State::nextItem();
    if (room == 0)
        State::raisePlacedKeting(1);
    else
        State::raisePlacedCanting(1);
    State::advanceChapter();
    outcome.chapterChanged = State::chapterIndex() != chapter;
    if (outcome.chapterChanged) {
        std::vector<int>& values = pendingState().values();
        values[2] = room + 1;
        values[3] = chapter + 1;
        if (State::isLastChapter(room, chapter))
            values[4] = room + 1;
        pendingState().save();
    }
    // Cleared last, once the counters and pending rewards are stored; from here blocks can be
    // opened and a second call places nothing.
    State::setCollectBlock(false);
    return outcome;
}

ChapterClaim claimChapterReward() {
    ChapterClaim claim;
    const Pending waiting = pending();
    // The upper bound guards the index into the reward table below.
    if (waiting.chapterRoom < 0 || waiting.chapter >= State::kChapterEntries)
        return claim;
    claim = {true, waiting.chapterRoom, waiting.chapter,
             State::isLastChapter(waiting.chapterRoom, waiting.chapter)};
    std::vector<int>& values = pendingState().values();
    values[2] = values[3] = 0;
    pendingState().save();
    grantAll(State::chapterRewardItems[static_cast<std::size_t>(claim.room)]
                                      [static_cast<std::size_t>(claim.chapter)]);
    // The room is compared again because the event may already have moved on, and a second switch
    // would leave the new room.
    if (claim.lastChapter && State::roomIndex() == claim.room && State::roomItemsAllFound())
        State::switchRoom();
    return claim;
}

int claimRoomReward() {
    const int room = pending().roomRewardRoom;
    if (room < 0)
        return -1;
    // This slot is separate from the chapter's, so either reward can be claimed without the other.
    pendingState().set(4, 0);
    for (const ShownReward& reward : State::topRewardItems[static_cast<std::size_t>(room)])
        grant(reward);
    return room;
}

ShownReward paidAs(const ShownReward& reward) {
    return toInt(reward.item) == kBigCoins ? ShownReward{GameItem::Coins, reward.count} : reward;
}

void grant(const ShownReward& reward) {
    const ShownReward paid = paidAs(reward);
    // Blank entries in the fixed-size reward arrays are skipped here, so callers can pass whole
    // arrays.
    if (paid.item != GameItem::None && paid.count != 0)
        InventoryManager::grantReward(paid.item, paid.count);
}

ShopClaim claimShopOffer(int offer) {
    ShopClaim claim;
    // Slot 3 marks the paid offer as bought, and offers 1 and 2 use slots 4 and 5. The offer
    // number is tested before its slot is read.
    const int flag = 3 + offer;
    if ((offer != 1 && offer != 2) || !State::slotIsSet(3) || State::slotIsSet(flag))
        return claim;
    claim.claimed = true;
    State::markStateSlot(flag);
    grantAll(State::shopRewardItems[static_cast<std::size_t>(offer)]);
    // Tested after this offer is marked, so the second claim of the pair, in either order,
    // restarts the row.
    claim.restarted = State::slotIsSet(4) && State::slotIsSet(5);
    if (claim.restarted)
        State::clearShopFlags();
    return claim;
}

void grantShopPack() {
    grantAll(State::shopRewardItems[0]);
    // This is the flag claimShopOffer() requires before it gives a free offer.
    State::markStateSlot(3);
}
}  // namespace DecorateHomeRules
