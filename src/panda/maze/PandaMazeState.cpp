/*
 * Keeps the maze's progress in one list of integers, where each value has a fixed slot, and offers
 * typed access to it. The list is clamped to valid ranges when it is read, and setters clamp or
 * check their input again, so readers can use the values as indexes. Two operations rewrite
 * several slots together: startNewRun drops the run, and goToNextBoard keeps the run's rewards
 * while replacing the board. The event's end time lives in a separate clock.
 */
#include "panda/maze/PandaMazeState.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "app/GameClock.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "events/EventClock.h"
#include "play/Saturating.h"

namespace {
// Positions in the saved list, so renumbering one would make existing saves read wrongly. Reward
// kinds take 8..13 and amounts 14..19, one per reward slot. The cells fill 28..97, seven rows of
// ten, which ends exactly at kSlots. Each column slot must directly follow its row slot, as
// holdInRanges relies on it.
enum Slot : int {
    kTickets = 0,
    kRunStarted = 1,
    kLayout = 2,
    kPandaRow = 3,
    kPandaCol = 4,
    kFacing = 5,
    kExitRow = 6,
    kExitCol = 7,
    kRewardKinds = 8,
    kRewardAmounts = 14,
    kBought = 20,
    kGuide = 21,
    kLives = 22,
    kPumpkins = 23,
    kPhase = 24,
    kStash = 25,
    kBuildPoints = 26,
    kBuildLevel = 27,
    kCells = 28,
};

// Also the starting ticket balance in resetValues, so a fresh state can afford one run.
constexpr int kTicketCost = 30;
constexpr int kLastGuideStep = 10;
constexpr int kAutoShowLeft = 172785;
constexpr int kAutoShowPause = 900;
constexpr const char* kShowTimeKey = "PandaMaze_run_showtime";

constexpr int kBuildCost[PandaMazeState::kBuilds] = {
    20,  40,  70,  100, 130, 160,  190,  240,  290,  340,  390,  440,  500,  560,  620,
    680, 740, 810, 880, 950, 1020, 1090, 1170, 1250, 1330, 1410, 1530, 1650, 1770, 1890};
constexpr int kPhasePrize[] = {2000, 4000, 8000};

// Slots not named here start at 0. Positions and reward kinds start at -1 instead, because 0 is a
// real row, column or item number for them.
std::vector<int> resetValues() {
    std::vector<int> v(PandaMazeState::kSlots, 0);
    v[kTickets] = kTicketCost;
    v[kLayout] = 1;
    v[kPandaRow] = v[kPandaCol] = v[kExitRow] = v[kExitCol] = -1;
    v[kFacing] = PandaMazeState::kFacingIdleDown;
    std::fill(v.begin() + kRewardKinds, v.begin() + kRewardAmounts, -1);
    v[kLives] = PandaMazeState::kLivesPerBoard;
    return v;
}

void holdInRanges(std::vector<int>& v);

EventState& state() {
    // Held to its ranges as it is read; nothing is saved until the state next changes.
    static EventState s("panda_maze_config", resetValues(), {}, [](std::vector<int>& v) {
        holdInRanges(v);
        return false;
    });
    return s;
}
EventClock& clock() {
    static EventClock c(EActivitiesType::PandaMaze, PandaMazeState::kSpan);
    return c;
}

// The pending stash count is not part of the saved list, so resetting the state does not clear it;
// this hook does. The constant exists only so that the registration runs during static
// initialisation.
[[maybe_unused]] const bool kRegistered =
    ProcessState::registerReset([] { PandaMazeState::s_pumpkinStashCount = 0; });

struct SlotRange {
    int first;
    int last;
    int min;
    int max;
};
// Inclusive slot spans with their inclusive limits. The panda and exit positions are absent
// because a row and column are only meaningful as a pair; holdInRanges checks them separately.
constexpr SlotRange kRanges[] = {
    {kTickets, kTickets, 0, INT_MAX},
    {kRunStarted, kRunStarted, 0, 1},
    {kLayout, kLayout, 1, PandaMazeState::kLayouts},
    {kFacing, kFacing, 4, PandaMazeState::kFacingIdleDown},
    {kRewardKinds, kRewardAmounts - 1, -1, INT_MAX},
    {kRewardAmounts, kBought - 1, 0, INT_MAX},
    {kBought, kBought, 0, 1},
    {kGuide, kGuide, 0, kLastGuideStep},
    {kLives, kPumpkins, 0, INT_MAX},
    {kPhase, kPhase, 0, PandaMazeState::kLastPhase},
    {kStash, kStash, 0, PandaMazeState::kMaxStash},
    {kBuildPoints, kBuildPoints, 0, INT_MAX},
    {kBuildLevel, kBuildLevel, 0, PandaMazeState::kBuilds},
    {kCells, PandaMazeState::kSlots - 1, 0, PandaMazeState::Collected},
};

bool onBoard(int row, int col) {
    return row >= 0 && row < PandaMazeState::kRows && col >= 0 && col < PandaMazeState::kCols;
}

// Expects a list of at least kSlots entries, since it indexes without checking the size. Clamping
// a position would move it to a wrong cell, so a bad one is dropped whole: row 3 with column -1
// becomes -1, -1.
void holdInRanges(std::vector<int>& v) {
    for (const SlotRange& r : kRanges)
        for (int slot = r.first; slot <= r.last; ++slot)
            v[slot] = std::clamp(v[slot], r.min, r.max);
    // A cell off the board, or half of one, is none.
    for (int row : {kPandaRow, kExitRow})
        if (!onBoard(v[row], v[row + 1]))
            v[row] = v[row + 1] = -1;
}

// Cells are stored row by row: row 2, column 3 is slot 28 + 20 + 3 = 51. The caller must check
// onBoard first, or the result may fall on another slot.
int slotOfCell(int row, int col) {
    return kCells + row * PandaMazeState::kCols + col;
}

// Layouts count from 1, so 5 is followed by 1.
int nextLayout(int layout) {
    return layout >= PandaMazeState::kLayouts ? 1 : layout + 1;
}

// The board's cells hidden, the panda and the exit on none, lives and facing as on a new board,
// and the next layout; the run's own slots are the caller's.
void clearBoard(std::vector<int>& v) {
    v[kLayout] = nextLayout(v[kLayout]);
    v[kPandaRow] = v[kPandaCol] = v[kExitRow] = v[kExitCol] = -1;
    v[kFacing] = PandaMazeState::kFacingIdleDown;
    v[kLives] = PandaMazeState::kLivesPerBoard;
    std::fill(v.begin() + kCells, v.begin() + PandaMazeState::kSlots, 0);
}

void addFloored(int slot, int n) {
    state().add(static_cast<std::size_t>(slot), n);
}
}  // namespace

std::vector<int>& PandaMazeState::values() {
    return state().values();
}

void PandaMazeState::reset() {
    state().reset();
}

// Tickets, pumpkins, the stash, build progress and the guide step survive; the run's rewards are
// dropped, so they must be granted before this call.
void PandaMazeState::startNewRun() {
    std::vector<int>& v = values();
    clearBoard(v);
    v[kRunStarted] = 0;
    std::fill(v.begin() + kRewardKinds, v.begin() + kRewardAmounts, -1);
    // The span runs up to kGuide, so it clears the bought flag in slot 20 along with the six
    // amounts.
    std::fill(v.begin() + kRewardAmounts, v.begin() + kGuide, 0);
    v[kPhase] = 0;
    state().save();
}

// The started flag, reward slots and bought flag stay as they are, which lets rewards build up
// across boards. The phase stops at kLastPhase.
void PandaMazeState::goToNextBoard() {
    std::vector<int>& v = values();
    clearBoard(v);
    v[kPhase] = std::min(v[kPhase] + 1, kLastPhase);
    state().save();
}

int PandaMazeState::secondsLeft() {
    return clock().secondsLeft();
}
void PandaMazeState::cacheEndTime(int end) {
    clock().cacheEndTime(end);
}
int PandaMazeState::endTime() {
    return clock().endTime();
}

// Late in the event the player needs tickets for a run: with 172785 seconds left and 20 tickets
// the answer is false. A stored time of 0 counts as not shown yet. The subtraction is done in 64
// bits so it cannot overflow, and the show time is only read here, not updated.
bool PandaMazeState::canAutoShow() {
    const int left = secondsLeft();
    if (left <= 0 || (left <= kAutoShowLeft && !hasTicketsForRun()))
        return false;
    const int shown = getIntSetting(kShowTimeKey, 0);
    return shown == 0 || std::int64_t{nowSeconds()} - shown > kAutoShowPause;
}

int PandaMazeState::tickets() {
    return values()[kTickets];
}
void PandaMazeState::addTickets(int n) {
    values();
    addFloored(kTickets, n);
}
int PandaMazeState::ticketCost() {
    return kTicketCost;
}
PlaysAffordable PandaMazeState::playsAffordable() {
    static const std::vector<int> costs(8, kTicketCost);
    // The leading :: picks the free function; without it the name would find this member.
    return ::playsAffordable(tickets(), layoutIndex(), costs, kTicketCost);
}

int PandaMazeState::lives() {
    return values()[kLives];
}
void PandaMazeState::addLives(int n) {
    values();
    addFloored(kLives, n);
}
int PandaMazeState::pumpkins() {
    return values()[kPumpkins];
}
void PandaMazeState::addPumpkins(int n) {
    values();
    addFloored(kPumpkins, n);
}
int PandaMazeState::stashCount() {
    return values()[kStash];
}
void PandaMazeState::addStashCount(int n) {
    std::vector<int>& v = values();
    // The sum saturates before the clamp, so a huge n cannot overflow. A stash of 11 plus 3
    // becomes 12.
    v[kStash] = std::clamp(saturatingAdd(v[kStash], n), 0, kMaxStash);
    state().save();
}
int PandaMazeState::buildPoints() {
    return values()[kBuildPoints];
}
void PandaMazeState::addBuildPoints(int n) {
    values();
    addFloored(kBuildPoints, n);
}
int PandaMazeState::buildLevel() {
    return values()[kBuildLevel];
}
void PandaMazeState::addBuildLevel(int n) {
    std::vector<int>& v = values();
    // A negative n is a reset, not a subtraction: level 30 with n = -1 becomes 0, not 29.
    v[kBuildLevel] = n < 0 ? 0 : std::clamp(saturatingAdd(v[kBuildLevel], n), 0, kBuilds);
    state().save();
}
// Takes the number of builds already done: 0 gives 20 and 29 gives 1890. Larger counts also give
// the last price.
int PandaMazeState::buildCost(int builds) {
    return kBuildCost[std::clamp(builds, 0, kBuilds - 1)];
}

bool PandaMazeState::runStarted() {
    return values()[kRunStarted] != 0;
}
void PandaMazeState::setRunStarted(int v) {
    values()[kRunStarted] = v > 0 ? 1 : 0;
    state().save();
}
int PandaMazeState::layoutIndex() {
    return values()[kLayout];
}
int PandaMazeState::phase() {
    return values()[kPhase];
}
void PandaMazeState::addPhase() {
    std::vector<int>& v = values();
    v[kPhase] = std::min(v[kPhase] + 1, kLastPhase);
    state().save();
}
int PandaMazeState::phasePrize(int phase) {
    return kPhasePrize[std::clamp(phase, 0, kLastPhase)];
}

MazeCell PandaMazeState::pandaCell() {
    const std::vector<int>& v = values();
    return {v[kPandaRow], v[kPandaCol]};
}
// A cell with either coordinate off the board stores none in both slots, which keeps the pair
// consistent.
void PandaMazeState::setPandaCell(MazeCell cell) {
    std::vector<int>& v = values();
    const bool valid = onBoard(cell.row, cell.col);
    v[kPandaRow] = valid ? cell.row : -1;
    v[kPandaCol] = valid ? cell.col : -1;
    state().save();
}
MazeCell PandaMazeState::exitCell() {
    const std::vector<int>& v = values();
    return {v[kExitRow], v[kExitCol]};
}
void PandaMazeState::setExitCell(MazeCell cell) {
    std::vector<int>& v = values();
    const bool valid = onBoard(cell.row, cell.col);
    v[kExitRow] = valid ? cell.row : -1;
    v[kExitCol] = valid ? cell.col : -1;
    state().save();
}
int PandaMazeState::pandaFacing() {
    return values()[kFacing];
}
void PandaMazeState::setPandaFacing(int v) {
    values()[kFacing] = std::clamp(v, 4, kFacingIdleDown);
    state().save();
}

int PandaMazeState::cellState(int row, int col) {
    return onBoard(row, col) ? values()[slotOfCell(row, col)] : Hidden;
}
void PandaMazeState::setCellState(int row, int col, int v) {
    std::vector<int>& values = PandaMazeState::values();
    // This test comes first, so row and col are ignored when hiding the whole board. Other
    // negative values fall to the clamp and hide just the one cell.
    if (v == -1)
        std::fill(values.begin() + kCells, values.begin() + kSlots, 0);
    else if (onBoard(row, col))
        values[slotOfCell(row, col)] = std::clamp(v, 0, static_cast<int>(Collected));
    state().save();
}

// Gives -1 both for an empty slot and for an index outside the six.
int PandaMazeState::rewardKind(int i) {
    return i >= 0 && i < kRewardSlots ? values()[kRewardKinds + i] : -1;
}
int PandaMazeState::rewardAmount(int i) {
    return i >= 0 && i < kRewardSlots ? values()[kRewardAmounts + i] : 0;
}
void PandaMazeState::setRewardKind(int i, int kind) {
    if (i < 0 || i >= kRewardSlots)
        return;
    // Kinds below 0 are raised to 0, so this setter cannot mark a slot empty; starting a new run
    // or resetting the state does that.
    values()[kRewardKinds + i] = std::max(kind, 0);
    state().save();
}
void PandaMazeState::addRewardAmount(int i, int n) {
    if (i < 0 || i >= kRewardSlots)
        return;
    values();
    addFloored(kRewardAmounts + i, n);
}
// Returns slot indexes, not item kinds; pass them to rewardKind and rewardAmount.
std::vector<int> PandaMazeState::filledRewardSlots() {
    std::vector<int> slots;
    for (int i = 0; i < kRewardSlots; ++i)
        if (rewardKind(i) != -1)
            slots.push_back(i);
    return slots;
}
// The valid check matters because a new board has both the panda and the exit at -1, -1, and those
// compare equal. Standing on the exit is not enough either: its cell must already be Collected.
bool PandaMazeState::exitReached() {
    const MazeCell exit = exitCell();
    return runStarted() && exit.valid() && pandaCell() == exit && cellState(exit.row, exit.col) == Collected;
}
bool PandaMazeState::isBought() {
    return values()[kBought] != 0;
}
void PandaMazeState::markBought() {
    values()[kBought] = 1;
    state().save();
}

int PandaMazeState::guideStep() {
    return values()[kGuide];
}
void PandaMazeState::setGuideStep(int step) {
    values()[kGuide] = std::clamp(step, 0, kLastGuideStep);
    state().save();
}
