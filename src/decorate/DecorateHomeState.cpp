/*
 * Keeps the event's progress in one saved list of integers and answers the questions the screens
 * ask of it: the current room, chapter, board size, target cell and covered blocks. Reads and
 * writes go through configs(), which builds the list on first use and moves a finished room on.
 * Methods that change several slots write to values() directly and finish with save(); single
 * changes go through set(). The number of items found is the main index: it picks the board size
 * and tells where a chapter ends. The constant tables are indexed by room first, so their rows
 * must agree with each other.
 */
#include "decorate/DecorateHomeState.h"

#include <algorithm>
#include <vector>

#include "app/ProcessState.h"

namespace {
using State = DecorateHomeState;
constexpr std::size_t kFirstBlock = State::kFirstBlock;

bool repairedOnLoad = false;
// Clears the flag on a process reset, so the next configs() call makes the finished-room check
// again.
[[maybe_unused]] const bool registered = ProcessState::registerReset([] { repairedOnLoad = false; });

constexpr GameItem item(int value) {
    return static_cast<GameItem>(value);
}

std::vector<int> resetValues() {
    // Starting from all ones leaves the 36 block slots covered; the 13 slots before them are then
    // zeroed and the tickets and target set.
    std::vector<int> values(State::kSlots, 1);
    std::fill(values.begin(), values.begin() + kFirstBlock, 0);
    values[0] = 2;
    values[11] = -1;
    values[12] = -1;
    return values;
}

// Tickets, the flags and blocks, and the slots that index the tables; the chapter may stand one past
// a room's last while its reward waits, and the found count at 21 once keting is complete.
std::vector<EventState::SlotRange> ranges() {
    // Slots 1 and 2 have no range here; roomIndex() deals with odd room values itself.
    std::vector<EventState::SlotRange> result = {{0, {0, EventState::Range{}.max}},
                                                 {3, {0, 1}},
                                                 {4, {0, 1}},
                                                 {5, {0, 1}},
                                                 {State::kFoundSlot, {0, 1}},
                                                 {7, {0, State::kChapterEntries}},
                                                 {8, {0, State::kItemEntries}},
                                                 {9, {0, State::kItemEntries}},
                                                 {10, {0, State::kItemEntries}},
                                                 {11, {-1, State::kGrid - 1}},
                                                 {12, {-1, State::kGrid - 1}}};
    for (std::size_t slot = kFirstBlock; slot < State::kSlots; ++slot)
        result.push_back({slot, {0, 1}});
    return result;
}

// A target cell off the board of the item being uncovered, or half of one, is none: the board
// chooses it again rather than find the item under no block.
bool holdTargetOnBoard(std::vector<int>& v) {
    // Room and found count are read from v, since roomIndex() and gridSize() would call back into
    // configs().
    const int room = v[1] == 1 ? 1 : 0;
    const int found = v[8];
    const int n = found < State::kItemEntries
                      ? State::blockRowCol[static_cast<std::size_t>(room)][static_cast<std::size_t>(found)]
                      : 0;
    // With nothing found the board is 2 by 2, so a target at row 1, column 2 is dropped and both
    // slots become -1. Once 21 items are found n is 0 and no target can stay.
    if (v[11] < 0 || v[12] < 0 || v[11] >= n || v[12] >= n)
        v[11] = v[12] = -1;
    return false;
}
}  // namespace

// Board size by room and number of items found. Canting has 14 items, so its remaining entries are
// 0, which gridSize() returns as no board.
const std::array<State::RoomTable, State::kRooms> DecorateHomeState::blockRowCol = {{
    {2, 3, 4, 4, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
    {2, 3, 4, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 0, 0, 0, 0, 0, 0, 0},
}};
// Each row adds up to the room's total: 5 + 5 + 5 + 6 = 21 and 4 + 5 + 5 = 14. The closing 0
// stands for the chapter canting does not have.
const std::array<std::array<int, State::kChapterEntries>, State::kRooms>
    DecorateHomeState::chapterItemCounts = {{{5, 5, 5, 6}, {4, 5, 5, 0}}};
const std::array<int, 4> DecorateHomeState::roomItemTotals = {21, 14, 21, 14};
const std::array<int, 8> DecorateHomeState::stepTicketCost = {1, 1, 1, 1, 1, 1, 1, 1};

const std::array<std::array<std::array<ShownReward, 4>, State::kChapterEntries>, State::kRooms>
    DecorateHomeState::chapterRewardItems = {{
        {{
            {{{GameItem::Coins, 16000}, {item(0), 1}, {item(3), 1}, {item(2), 1}}},
            {{{GameItem::Coins, 18000}, {item(1), 1}, {item(4), 1}, {item(2), 1}}},
            {{{GameItem::Coins, 19000}, {item(0), 1}, {item(5), 1}, {item(2), 1}}},
            {{{GameItem::Coins, 20000}, {item(1), 1}, {item(6), 1}, {item(2), 1}}},
        }},
        {{
            {{{GameItem::Coins, 21000}, {item(0), 1}, {item(4), 1}, {item(2), 1}}},
            {{{GameItem::Coins, 22000}, {item(1), 1}, {item(5), 1}, {item(2), 1}}},
            {{{GameItem::Coins, 24000}, {item(0), 1}, {item(6), 1}, {item(2), 1}}},
            {{{GameItem::None, 0}, {GameItem::None, 0}, {GameItem::None, 0}, {GameItem::None, 0}}},
        }},
    }};
const std::array<std::array<ShownReward, 3>, State::kRooms> DecorateHomeState::topRewardItems = {{
    {{{item(21), 70000}, {item(1), 2}, {item(0), 2}}},
    {{{item(21), 90000}, {item(0), 2}, {item(1), 2}}},
}};
// Row 0 is the paid pack and rows 1 and 2 the free ones. Coins must stay first in a row, because
// the shop passes entry 0 to the coin effect without looking at its item.
const std::array<std::array<ShownReward, 4>, 3> DecorateHomeState::shopRewardItems = {{
    {{{GameItem::Coins, 30000}, {GameItem::DecorateHomeTickets, 5}, {item(1), 2}, {GameItem::None, 0}}},
    {{{GameItem::Coins, 10000}, {GameItem::DecorateHomeTickets, 10}, {item(0), 2}, {item(5), 2}}},
    {{{GameItem::Coins, 20000}, {GameItem::DecorateHomeTickets, 8}, {item(1), 1}, {item(6), 1}}},
}};

EventState& DecorateHomeState::configs() {
    static EventState state("decorate_home_config", resetValues(), ranges(), holdTargetOnBoard);
    // The flag is set before the check because roomItemsAllFound() and switchRoom() call configs()
    // themselves; set afterwards, they would recurse without end.
    if (!repairedOnLoad) {
        repairedOnLoad = true;
        // A room whose items are all found waits only for its last chapter's claim to move on; the
        // claim's reward is kept apart, so the room moves on now.
        if (roomItemsAllFound())
            switchRoom();
    }
    return state;
}

EventClock& DecorateHomeState::clock() {
    static EventClock clock(EActivitiesType::DecorateHome, kSpan);
    return clock;
}

int DecorateHomeState::tickets() {
    return std::max(configs().get(0), 0);
}

int DecorateHomeState::ticketCost() {
    return stepCost(roomIndex() + 1, {stepTicketCost.begin(), stepTicketCost.end()}, 1);
}

PlaysAffordable DecorateHomeState::affordableOpens() {
    const PlaysAffordable plays =
        playsAffordable(tickets(), roomIndex() + 1, {stepTicketCost.begin(), stepTicketCost.end()}, 1);
    return {plays.plays, 1, plays.nextCost};
}

// Reading everything but 1 as 0 keeps the result a valid row of the two-room tables.
int DecorateHomeState::roomIndex() {
    const int room = configs().get(1);
    return room == 1 ? 1 : 0;
}

void DecorateHomeState::setRoomIndex(int n) {
    configs().set(1, std::max(n, 0));
}

// The lower bound matters as much as the upper: a negative n would turn into a huge index in the
// cast.
void DecorateHomeState::markStateSlot(int n) {
    if (n >= 0 && n < kSlots)
        configs().set(static_cast<std::size_t>(n), 1);
}

// With these three at 0 the shop's packDone() answers false for each pack.
void DecorateHomeState::clearShopFlags() {
    std::vector<int>& values = configs().values();
    values[3] = values[4] = values[5] = 0;
    configs().save();
}

bool DecorateHomeState::slotIsSet(int n) {
    return n >= 0 && n < kSlots && configs().get(static_cast<std::size_t>(n)) != 0;
}

// Moves the chapter on when the found count stands exactly on a chapter's end. In keting the ends
// are 5, 10, 15 and 21, so 10 advances and 12 does not. It looks at the count alone, so a second
// call at the same count would advance again.
void DecorateHomeState::advanceChapter() {
    const auto& counts = chapterItemCounts[static_cast<std::size_t>(roomIndex())];
    const int f = foundCount();
    int boundary = 0;
    bool complete = false;
    for (const int count : counts) {
        boundary += count;
        complete = complete || f - (boundary - count) == count;
    }
    if (complete)
        configs().values()[7] = std::clamp(chapterIndex() + 1, 0, kChapterEntries);
    configs().save();
}

// Prepares the board for the next item: the count stops at 21, the target is unset and all 36
// blocks are covered, even if the next board is smaller.
void DecorateHomeState::nextItem() {
    std::vector<int>& values = configs().values();
    values[8] = std::min(values[8] + 1, kItemEntries);
    values[11] = values[12] = -1;
    std::fill(values.begin() + kFirstBlock, values.begin() + kSlots, 1);
    configs().save();
}

// The size of n is not used: a negative n puts the count back to 0, and any other raises it by
// one.
void DecorateHomeState::raisePlaced(std::size_t slot, int n) {
    const int raised = configs().get(slot) + 1;
    configs().set(slot, n < 0 || raised < 0 ? 0 : raised);
}

int DecorateHomeState::roomItemTotal() {
    return roomItemTotals[static_cast<std::size_t>(roomIndex())];
}

int DecorateHomeState::chapterItemTotal() {
    const int chapter = chapterIndex();
    // The chapter can stand at 4 while the last reward waits, which is past the table.
    if (chapter < 0 || chapter >= kChapterEntries)
        return 0;
    return chapterItemCounts[static_cast<std::size_t>(roomIndex())][static_cast<std::size_t>(chapter)];
}

// Takes whole chapters off the found count until one does not fit. In keting 12 found leaves 12 -
// 5 - 5 = 2, and exactly 10 leaves 0, the start of the third chapter.
int DecorateHomeState::chapterProgress() {
    int left = foundCount();
    for (const int count : chapterItemCounts[static_cast<std::size_t>(roomIndex())]) {
        if (left - count < 0)
            break;
        left -= count;
    }
    return left;
}

bool DecorateHomeState::isLastChapter(int room, int chapter) {
    return chapter == chapterCount(room) - 1;
}

int DecorateHomeState::gridSize() {
    const int found = foundCount();
    if (found < 0 || found >= kItemEntries)
        return 0;
    return blockRowCol[static_cast<std::size_t>(roomIndex())][static_cast<std::size_t>(found)];
}

// Limits the cell to the largest board, so row 7 is stored as 5; the current item's smaller board
// is not considered here. Minus one unsets it.
void DecorateHomeState::setTargetCell(int row, int column) {
    std::vector<int>& values = configs().values();
    values[11] = std::clamp(row, -1, kGrid - 1);
    values[12] = std::clamp(column, -1, kGrid - 1);
    configs().save();
}

// Block b lives in slot 13 + b, so 35 is the last, in slot 48. Numbers outside the grid read as
// uncovered.
bool DecorateHomeState::isBlockCovered(int b) {
    return b >= 0 && b < kGrid * kGrid && configs().get(kFirstBlock + static_cast<std::size_t>(b)) != 0;
}

void DecorateHomeState::breakBlock(int b) {
    if (b >= 0 && b < kGrid * kGrid)
        configs().set(kFirstBlock + static_cast<std::size_t>(b), 0);
}

// Clears what belongs to the room being played. Tickets, shop flags, the room number and the
// placed counts stay.
void DecorateHomeState::startRoom() {
    std::vector<int>& values = configs().values();
    values[6] = values[7] = values[8] = 0;
    values[11] = values[12] = -1;
    std::fill(values.begin() + kFirstBlock, values.begin() + kSlots, 1);
    configs().save();
}

void DecorateHomeState::switchRoom() {
    startRoom();
    std::vector<int>& values = configs().values();
    // Leaving canting ends a round of both rooms, so both placed counts are cleared. Leaving
    // keting keeps its count while canting is played.
    if (roomIndex() == 1) {
        values[1] = 0;
        values[9] = values[10] = 0;
    } else {
        values[1] = 1;
    }
    configs().save();
}
