/*
 * Settles spins, refreshes and bought loads on one saved list of integers, held by configs() and
 * reached through values(), which makes sure that all slots exist. spin, refresh and grantLoad
 * check what they need, change the list and save it before they return, so callers only show a
 * result that already stands. The loaded count tells which wagon slots mean something, since an
 * emptied slot holds 0 and cell 0 is a prize too.
 */
#include "chance/express/TreasureExpressState.h"

#include <algorithm>

#include "engine/Random.h"
#include "play/CoinWallet.h"
#include "play/GameItem.h"
#include "play/InventoryManager.h"
#include "play/Saturating.h"

namespace {
// Positions in the saved list. Lists already saved rely on them, and the header's getters use the
// same numbers.
constexpr std::size_t kTickets = 0;
constexpr std::size_t kRefreshes = 1;
constexpr std::size_t kMarker = 2;
constexpr std::size_t kLoaded = 3;
constexpr std::size_t kWagonCells = 4;
constexpr std::size_t kRun = 8;
constexpr int kNoCell = -1;

std::vector<int> resetValues(int run) {
    return {10, 1, TreasureExpressState::kStartCell, 0, 0, 0, 0, 0, run};
}

bool validCell(int cell) {
    return cell >= 0 && cell < TreasureExpressState::kCells;
}

// The saved list is checked as it is read: a marker off the ring goes back to its start cell, and a
// train whose count or loaded cells cannot be is emptied. The tickets stay.
bool repair(std::vector<int>& v) {
    bool changed = false;
    if (v[kTickets] < 0) {
        v[kTickets] = 0;
        changed = true;
    }
    if (!validCell(v[kMarker])) {
        v[kMarker] = TreasureExpressState::kStartCell;
        changed = true;
    }
    const int loaded = v[kLoaded];
    bool sound = loaded >= 0 && loaded <= TreasureExpressState::kWagons;
    // Only loaded wagons are checked, and the first bad cell ends the loop.
    for (int w = 0; sound && w < loaded; ++w)
        sound = validCell(v[kWagonCells + static_cast<std::size_t>(w)]);
    if (!sound) {
        v[kLoaded] = 0;
        changed = true;
    }
    return changed;
}

// No wagon loaded, and none holding a cell a later purchase report could grant again.
void emptyTrain(std::vector<int>& v) {
    v[kLoaded] = 0;
    std::fill_n(v.begin() + kWagonCells, TreasureExpressState::kWagons, 0);
}

// Gives 0 to below - 1; below must not be 0.
int draw(int below) {
    return engine::Random::next() % below;
}
}  // namespace

// The three tables share the cell index: cell 2 is item 11, with 20000 in an even run and 50000 in
// an odd one. The item 11 entries have to stay at 2 and 8, which isCoinCell and the steering in
// spin take for granted.
const std::array<int, TreasureExpressState::kCells> TreasureExpressState::rewardItems = {1, 3, 11, 4, 0, 2,
                                                                                         0, 5, 11, 6, 1, 2};
const std::array<int, TreasureExpressState::kCells> TreasureExpressState::rewardCount0 = {
    1, 2, 20000, 2, 1, 5, 3, 2, 10000, 2, 3, 5};
const std::array<int, TreasureExpressState::kCells> TreasureExpressState::rewardCount1 = {
    3, 4, 50000, 4, 3, 10, 5, 4, 30000, 4, 5, 10};

EventState& TreasureExpressState::configs() {
    // Built on the first call and shared from then on. The first run is number 1, so it uses the
    // odd table.
    static EventState state("treasure_express_config", resetValues(1), {}, repair);
    return state;
}

EventClock& TreasureExpressState::clock() {
    static EventClock clock(EActivitiesType::TreasureExpress, kSpan);
    return clock;
}

std::vector<int>& TreasureExpressState::values() {
    std::vector<int>& v = configs().values();
    // A shorter list is padded with zeros, so the slot constants can index it without a test.
    if (v.size() < static_cast<std::size_t>(kSlots))
        v.resize(kSlots, 0);
    return v;
}

int TreasureExpressState::get(int slot) {
    const std::vector<int>& v = values();
    return slot >= 0 && slot < kSlots ? v[static_cast<std::size_t>(slot)] : 0;
}

void TreasureExpressState::reset() {
    std::vector<int>& v = values();
    // The old run number is read before the list is replaced; the saturating add keeps it from
    // overflowing.
    v = resetValues(saturatingAdd(v[kRun], 1));
    configs().save();
}

void TreasureExpressState::addTickets(int n) {
    // Called for its padding, so that the ticket slot exists before add reaches for it.
    values();
    configs().add(kTickets, n);
}

// Gives -1 for a wagon number out of range, but 0 for an empty wagon, so compare with wagonsFilled
// first.
int TreasureExpressState::wagonCell(int wagon) {
    return wagon >= 0 && wagon < kWagons ? get(static_cast<int>(kWagonCells) + wagon) : kNoCell;
}

int TreasureExpressState::cellRewardCount(int cell) {
    if (!validCell(cell))
        return 0;
    const auto& counts = isOddRun() ? rewardCount1 : rewardCount0;
    return counts[static_cast<std::size_t>(cell)];
}

bool TreasureExpressState::spin(Spin& out) {
    std::vector<int>& v = values();
    const int loaded = v[kLoaded];
    if (loaded >= kWagons || v[kTickets] < kSpinCost)
        return false;
    const int p = v[kMarker];
    int a = draw(kCells);
    // A train without coins is steered onto a coin cell: on its third spin half of the time, on its
    // fourth always.
    const auto hasCoins = [&v](int wagons) {
        for (int w = 0; w < wagons; ++w)
            if (isCoinCell(v[kWagonCells + static_cast<std::size_t>(w)]))
                return true;
        return false;
    };
    // Of draw(100), 0 to 49 is half. The formula cancels the start cell: p + a + 25 is 38 or 44,
    // which is cell 2 or 8 on the ring. From p = 5 with draw(2) = 1, a is 14, steps are 39 and 44
    // % 12 = 8.
    if ((loaded == 2 && !hasCoins(2) && draw(100) <= 49) || (loaded == 3 && !hasCoins(3)))
        a = 6 * draw(2) + 13 - p;
    out.from = p;
    // At least 25 steps, so an unsteered marker passes two whole rounds before it stops.
    out.steps = a + 25;
    out.landing = ((p + out.steps) % kCells + kCells) % kCells;
    out.wagon = std::min(loaded, kWagons - 1);
    v[kTickets] -= kSpinCost;
    v[kMarker] = out.landing;
    v[kWagonCells + static_cast<std::size_t>(out.wagon)] = out.landing;
    v[kLoaded] = loaded + 1;
    configs().save();
    return true;
}

TreasureExpressState::Refresh TreasureExpressState::refresh() {
    std::vector<int>& v = values();
    const bool free = v[kRefreshes] >= 1;
    // Checked before anything is touched, so a refusal leaves coins and train as they were.
    if (!free && CoinWallet::coins() < kRefreshCoins)
        return Refresh::NoCoins;
    if (!free)
        CoinWallet::addCoins(-kRefreshCoins);
    emptyTrain(v);
    // Counts down on paid refreshes too, from 1 to 0 to -1, which is why free is tested as 1 or
    // more.
    v[kRefreshes] = saturatingAdd(v[kRefreshes], -1);
    configs().save();
    return free ? Refresh::Free : Refresh::Paid;
}

std::array<int, TreasureExpressState::kWagons> TreasureExpressState::loadCells() {
    std::array<int, kWagons> cells{};
    cells.fill(kNoCell);
    for (int w = 0; w < std::min(wagonsFilled(), static_cast<int>(kWagons)); ++w) {
        const int cell = wagonCell(w);
        cells[static_cast<std::size_t>(w)] = validCell(cell) ? cell : kNoCell;
    }
    return cells;
}

std::array<int, TreasureExpressState::kWagons> TreasureExpressState::grantLoad() {
    const std::array<int, kWagons> cells = loadCells();
    // The cells were copied above, so the train can be emptied and saved before the items are
    // added; a repeated report then finds no cells.
    emptyTrain(values());
    configs().save();
    for (int cell : cells)
        if (validCell(cell))
            InventoryManager::addItem(static_cast<GameItem>(rewardItems[static_cast<std::size_t>(cell)]),
                                      cellRewardCount(cell));
    return cells;
}
