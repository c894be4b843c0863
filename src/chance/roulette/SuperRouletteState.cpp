/*
 * Keeps the super roulette's saved numbers and carries out its spins. Both spin functions draw a
 * sector, write it and the meter into the list held by configs(), save once and then grant the
 * prize, so a caller has only the result to show. The event clock is separate from the list and
 * decides just how long the run lasts.
 */
#include "chance/roulette/SuperRouletteState.h"

#include <algorithm>
#include <cstdint>

#include "app/GameClock.h"
#include "engine/Random.h"
#include "play/GameItem.h"
#include "play/InventoryManager.h"

namespace {
using State = SuperRouletteState;

constexpr std::size_t kTickets = 0;
constexpr std::size_t kFreeSector = 1;
constexpr std::size_t kMeter = 2;
constexpr std::size_t kPaidSector = 3;
constexpr std::size_t kShownAt = 4;
constexpr std::size_t kGuide = 5;

constexpr EventState::Range kSectorRange{0, State::kSectors - 1};

// The result is used directly as an index into the three reward arrays, which have kSectors
// entries each.
int drawSector() {
    return engine::Random::next() % State::kSectors;
}

void grant(int sector, const std::array<int, State::kSectors>& counts) {
    const auto s = static_cast<std::size_t>(sector);
    InventoryManager::addItem(static_cast<GameItem>(State::rewardItems[s]), counts[s]);
}
}  // namespace

const std::array<int, State::kSectors> SuperRouletteState::rewardItems = {11, 1, 11, 3, 11, 0, 2, 4};
const std::array<int, State::kSectors> SuperRouletteState::rewardCount = {50000, 1, 4000, 2, 10000, 1, 3, 2};
const std::array<int, State::kSectors> SuperRouletteState::paidRewardCount = {500000, 10, 40000, 20,
                                                                              100000, 10, 30,    20};

EventState& SuperRouletteState::configs() {
    // A damaged sector or meter is held in its range; the spins and the shown time are kept.
    static EventState state(
        "super_roulette_config", {kSpinCost, 0, 0, 0, 0, 0},
        {{kFreeSector, kSectorRange}, {kMeter, {0, kMeterFull}}, {kPaidSector, kSectorRange}});
    return state;
}

EventClock& SuperRouletteState::clock() {
    static EventClock clock(EActivitiesType::SuperRoulette, kSpan);
    return clock;
}

int SuperRouletteState::get(int slot) {
    // A slot outside the list reads as 0 instead of reaching past its end.
    return slot >= 0 && slot < kSlots ? configs().get(static_cast<std::size_t>(slot)) : 0;
}

void SuperRouletteState::reset() {
    configs().reset();
}

bool SuperRouletteState::canAutoShow() {
    // Subtracted in 64 bits so that no pair of stored and current times can overflow an int. A
    // stored 0, meaning not shown yet, gives a very large difference and passes.
    const std::int64_t sinceShown = std::int64_t{nowSeconds()} - get(kShownAt);
    return secondsLeft() > 0 && sinceShown > kAutoShowPause && ticketCount() >= kSpinCost;
}

void SuperRouletteState::markShown() {
    configs().set(kShownAt, nowSeconds());
}

void SuperRouletteState::setGuideStep(int step) {
    configs().set(kGuide, step);
}

void SuperRouletteState::addTickets(int n) {
    configs().add(kTickets, n);
}

void SuperRouletteState::setMeterCount(int n) {
    configs().set(kMeter, std::clamp(n, 0, kMeterFull));
}

bool SuperRouletteState::spinFree(FreeSpin& out) {
    // A reference to the live list: the writes below change the state in place, and a single save
    // stores them together.
    std::vector<int>& v = configs().values();
    // Checked before anything is drawn or written, so a refused spin leaves both the list and
    // `out` as they were.
    if (v[kTickets] < kSpinCost)
        return false;
    out.sector = drawSector();
    out.meterBefore = v[kMeter];
    // Goes 0 to 1, 1 to 2, and then stays at 2 until a bought spin or giving up empties it.
    out.meterAfter = std::min(out.meterBefore + 1, kMeterFull);
    v[kTickets] -= kSpinCost;
    v[kFreeSector] = out.sector;
    v[kMeter] = out.meterAfter;
    configs().save();
    grant(out.sector, rewardCount);
    return true;
}

int SuperRouletteState::spinPaid() {
    const int sector = drawSector();
    std::vector<int>& v = configs().values();
    v[kPaidSector] = sector;
    // Emptied whatever it held, as this function does not check that the meter was full.
    v[kMeter] = 0;
    configs().save();
    grant(sector, paidRewardCount);
    return sector;
}
