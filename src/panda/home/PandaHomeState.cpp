/*
 * Keeps the panda home event in one list of integers: slots 0 to 11 hold counters, flags and the
 * target cell, and slots 12 to 47 hold the cover flags of 36 blocks. The state is reached through
 * configs(), which builds it on first use and finishes a cycle that was saved after its last
 * board. Progress moves by nextBoard() and then advanceChapter(), which looks at the index the
 * first has just raised. Code that writes through values() has to call save() itself.
 */
#include "panda/home/PandaHomeState.h"

#include <algorithm>

#include "app/ProcessState.h"
#include "play/InventoryManager.h"

namespace {
constexpr std::size_t kFirstBlock = 12;
bool finishedOnLoad = false;
// A process reset lowers the flag, so the next configs() call looks again for a cycle left
// unfinished.
[[maybe_unused]] const bool registered = ProcessState::registerReset([] { finishedOnLoad = false; });

constexpr GameItem item(int value) {
    return static_cast<GameItem>(value);
}

std::vector<int> resetValues() {
    // The list starts as all ones and the fill zeroes just slots 0 to 11, so what stays at 1 is
    // the 36 cover flags.
    std::vector<int> values(PandaHomeState::kSlots, 1);
    std::fill(values.begin(), values.begin() + kFirstBlock, 0);
    values[0] = 2;
    values[1] = 1;
    values[10] = -1;
    values[11] = -1;
    return values;
}

// Slots that index the tables, and the flags; board index 30 and chapter 4 are read so that an
// interrupted cycle can be finished.
std::vector<EventState::SlotRange> ranges() {
    std::vector<EventState::SlotRange> result = {{0, {0, EventState::Range{}.max}},
                                                 {1, {1, PandaHomeState::kBoards + 1}},
                                                 {2, {0, 4}},
                                                 {3, {0, 1}},
                                                 {4, {0, 1}},
                                                 {5, {0, 1}},
                                                 {7, {0, PandaHomeState::kChapters}},
                                                 {8, {0, PandaHomeState::kBoards}},
                                                 {9, {0, PandaHomeState::kBoards}},
                                                 {10, {-1, PandaHomeState::kGrid - 1}},
                                                 {11, {-1, PandaHomeState::kGrid - 1}}};
    for (std::size_t slot = kFirstBlock; slot < PandaHomeState::kSlots; ++slot)
        result.push_back({slot, {0, 1}});
    return result;
}
// A target cell off its board, or half of one, is none: the board chooses it again rather than find
// the item under no block.
bool holdTargetOnBoard(std::vector<int>& v) {
    // Board index 30 passes the range check but has no size in the table, so n becomes 0 and any
    // saved target is dropped. On board 0, which is 2 x 2, row 2 is dropped and row 1 with column
    // 0 is kept.
    const int board = v[8];
    const int n =
        board < PandaHomeState::kBoards ? PandaHomeState::blockRowCol[static_cast<std::size_t>(board)] : 0;
    if (v[10] < 0 || v[11] < 0 || v[10] >= n || v[11] >= n)
        v[10] = v[11] = -1;
    return false;
}
}  // namespace

const std::array<int, PandaHomeState::kBoards> PandaHomeState::blockRowCol = {
    2, 2, 3, 3, 4, 4, 5, 5, 4, 4, 5, 5, 6, 6, 4, 4, 5, 5, 6, 6, 6, 6, 6, 5, 6, 5, 6, 6, 6, 6};
const std::array<int, PandaHomeState::kChapters> PandaHomeState::chapterBoardCounts = {7, 7, 8, 8};
const std::array<std::array<ShownReward, 4>, PandaHomeState::kChapters> PandaHomeState::chapterRewardItems = {
    {
        {{{GameItem::Coins, 20000}, {item(2), 5}, {item(3), 1}, {item(1), 1}}},
        {{{GameItem::Coins, 20000}, {GameItem::PandaHomeTickets, 2}, {item(4), 1}, {item(0), 1}}},
        {{{GameItem::Coins, 30000}, {item(2), 5}, {item(5), 1}, {item(1), 1}}},
        {{{GameItem::Coins, 30000}, {GameItem::PandaHomeTickets, 2}, {item(6), 1}, {item(0), 1}}},
    }};
const std::array<ShownReward, 3> PandaHomeState::topRewardItems = {
    {{item(21), 100000}, {item(2), 5}, {item(1), 3}}};
const std::array<std::array<ShownReward, 3>, 3> PandaHomeState::shopRewardItems = {{
    {{{GameItem::Coins, 20000}, {GameItem::PandaHomeTickets, 1}, {item(3), 2}}},
    {{{GameItem::Coins, 3000}, {item(4), 2}, {item(2), 2}}},
    {{{GameItem::PandaHomeTickets, 10}, {GameItem::Coins, 2000}, {item(5), 1}}},
}};

EventState& PandaHomeState::configs() {
    static EventState state("panda_home_config", resetValues(), ranges(), holdTargetOnBoard);
    if (!finishedOnLoad) {
        // The flag goes up before the work because restartCycle() calls configs() again; raised
        // later, the nested call would still see the old index and enter this branch without end.
        finishedOnLoad = true;
        if (state.get(8) >= kBoards || state.get(7) >= kChapters) {
            // The last chapter is named outright because chapterIndex() can still be 3 or already
            // be 4 here.
            for (const ShownReward& reward : chapterRewardItems[kChapters - 1])
                InventoryManager::grantReward(reward.item, reward.count);
            restartCycle();
        }
    }
    return state;
}

EventClock& PandaHomeState::clock() {
    static EventClock clock(EActivitiesType::PandaHome, 604800);
    return clock;
}

void PandaHomeState::resetShopPacks() {
    std::vector<int>& values = configs().values();
    values[3] = values[4] = values[5] = 0;
    configs().save();
}

// Subtracts the first board index of the chapter (0, 7, 14 or 22), so index 16 gives 2. It goes by
// the board index alone: at index 7 it answers 0 even before advanceChapter() has run.
int PandaHomeState::boardsDoneInChapter() {
    const int b = boardIndex();
    if (b < 7)
        return b;
    if (b <= 13)
        return b - 7;
    if (b <= 21)
        return b - 14;
    if (b <= 29)
        return b - 22;
    return b - 23;
}

// Board number and board index rise together, which keeps the number one above the index. All 36
// blocks are covered again, whatever the size of the next board.
void PandaHomeState::nextBoard() {
    std::vector<int>& values = configs().values();
    ++values[1];
    ++values[8];
    ++values[9];
    values[10] = values[11] = -1;
    std::fill(values.begin() + kFirstBlock, values.begin() + kSlots, 1);
    configs().save();
}

// Call this once after each nextBoard(). The step is relative, so a second call at index 7 would
// move the chapter from 1 to 2. At index 30 the chapter becomes 4, which has no table entry, and
// restartCycle() brings both back to 0.
void PandaHomeState::advanceChapter() {
    const int b = boardIndex();
    if (b == 7 || b == 14 || b == 22 || b == 30)
        configs().values()[7] = std::max(0, chapterIndex() + 1);
    configs().save();
}

// Tickets, the guide step and the shop flags (slots 0 and 2 to 5) carry over into the new cycle.
void PandaHomeState::restartCycle() {
    std::vector<int>& values = configs().values();
    values[1] = 1;
    values[6] = values[7] = values[8] = values[9] = 0;
    values[10] = values[11] = -1;
    std::fill(values.begin() + kFirstBlock, values.begin() + kSlots, 1);
    configs().save();
}

void PandaHomeState::setTargetCell(int row, int column) {
    std::vector<int>& values = configs().values();
    values[10] = row;
    values[11] = column;
    configs().save();
}

// An index outside 0 to 35 counts as not covered.
bool PandaHomeState::isBlockCovered(int i) {
    return i >= 0 && i < kGrid * kGrid && configs().get(kFirstBlock + static_cast<std::size_t>(i)) != 0;
}

void PandaHomeState::uncoverBlock(int i) {
    if (i >= 0 && i < kGrid * kGrid)
        configs().set(kFirstBlock + static_cast<std::size_t>(i), 0);
}

PlaysAffordable PandaHomeState::playsAffordable() {
    static const std::vector<int> costs(8, 1);
    // The leading :: picks the free function; without it the name would find this member.
    return ::playsAffordable(tickets(), boardNumber(), costs, 1);
}
