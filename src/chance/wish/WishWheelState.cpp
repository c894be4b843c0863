/*
 * Decides the wheel's spins and the size of its pack from three integers in the settings. Nothing
 * is cached, so each reader sees the last saved value. spin() is the step that draws, charges and
 * saves; grantPack() turns the record into items and then calls reset(), which ends that record.
 */
#include "chance/wish/WishWheelState.h"

#include <algorithm>

#include "app/Settings.h"
#include "engine/Random.h"
#include "play/GameItem.h"
#include "play/InventoryManager.h"
#include "play/Saturating.h"

namespace {
using State = WishWheelState;

constexpr const char* kTicketsKey = "wwt";
constexpr const char* kRecordKey = "wwreward";
constexpr const char* kSpinsKey = "ww_spin_times";
constexpr int kFirstTickets = 10;
}  // namespace

const std::array<int, State::kSectors> WishWheelState::wheelPercent = {100, 50, 200, 30, 120, 90, 160, 70};
// Read by the same index as wheelPercent: 100 needs 3 earlier spins, 200 needs 10, 120 needs 5 and
// 160 needs 7, while 50, 30, 90 and 70 can come up at once.
const std::array<int, State::kSectors> WishWheelState::unlockSpins = {3, 0, 10, 0, 5, 0, 7, 0};
const std::array<int, State::kPackEntries> WishWheelState::rewardItems = {11, 0, 2, 1, 5};
const std::array<int, State::kPackEntries> WishWheelState::rewardCount = {18000, 2, 2, 2, 2};

EventClock& WishWheelState::clock() {
    static EventClock clock(EActivitiesType::WishWheel, kSpan);
    return clock;
}

void WishWheelState::reset() {
    setIntSetting(kSpinsKey, 0);
    setIntSetting(kRecordKey, kLowestRecord);
    setIntSetting(kTicketsKey, kFirstTickets);
}

int WishWheelState::ticketCount() {
    return std::max(getIntSetting(kTicketsKey, kFirstTickets), 0);
}

void WishWheelState::addTickets(int n) {
    setIntSetting(kTicketsKey, std::max(saturatingAdd(ticketCount(), n), 0));
}

int WishWheelState::record() {
    // Above the wheel's best a record can only be a damaged save; it would overflow the pack.
    return std::clamp(getIntSetting(kRecordKey, kLowestRecord), kLowestRecord, kHighestRecord);
}

void WishWheelState::setRecord(int percent) {
    setIntSetting(kRecordKey, percent);
}

int WishWheelState::spinTimes() {
    return getIntSetting(kSpinsKey, 0);
}

int WishWheelState::recordAngle() {
    const int r = record();
    const auto at = std::find(wheelPercent.begin(), wheelPercent.end(), r);
    // The index in the table gives the angle: 120 stands at index 4, so the wheel rests at 180
    // degrees.
    return at == wheelPercent.end() ? 0 : 45 * static_cast<int>(at - wheelPercent.begin());
}

bool WishWheelState::isAllowed(int sector, int earlierSpins) {
    return sector >= 0 && sector < kSectors && earlierSpins >= unlockSpins[static_cast<std::size_t>(sector)];
}

int WishWheelState::packAmount(int entry, int record) {
    if (entry < 0 || entry >= kPackEntries)
        return 0;
    const int r = std::clamp(record, kLowestRecord, kHighestRecord);
    // At the record 120 the factor is 2.2. The coins come to 39600 and are cut to 39000; a booster
    // comes to 4.4 and the cast makes it 4.
    const auto amount = static_cast<int>((static_cast<float>(r) / 100 + 1) *
                                         static_cast<float>(rewardCount[static_cast<std::size_t>(entry)]));
    return amount > 1000 ? amount / 1000 * 1000 : amount;
}

std::array<int, State::kPackEntries> WishWheelState::packAmounts() {
    std::array<int, kPackEntries> amounts{};
    const int r = record();
    for (int i = 0; i < kPackEntries; ++i)
        amounts[static_cast<std::size_t>(i)] = packAmount(i, r);
    return amounts;
}

bool WishWheelState::spin(Spin& out) {
    if (ticketCount() < kSpinCost)
        return false;
    // A damaged negative count unlocks what no spins do.
    const int earlier = std::max(spinTimes(), 0);
    // `earlier` leaves out the spin being made, so the sector of 200 can first be drawn on the
    // eleventh spin.
    setIntSetting(kSpinsKey, saturatingAdd(earlier, 1));
    // Draws again until the sector is unlocked. The loop can end even on the first spin, because
    // four sectors need no earlier spins.
    do
        out.sector = engine::Random::next() % kSectors;
    while (!isAllowed(out.sector, earlier));
    out.percent = wheelPercent[static_cast<std::size_t>(out.sector)];
    // Has to be compared before setRecord below. Reaching the same percentage again is not a new
    // record.
    out.newRecord = out.percent > record();
    addTickets(-kSpinCost);
    if (out.newRecord)
        setRecord(out.percent);
    return true;
}

std::array<int, State::kPackEntries> WishWheelState::grantPack() {
    // Taken before reset(), which lowers the record and with it the pack.
    const std::array<int, kPackEntries> amounts = packAmounts();
    for (int i = 0; i < kPackEntries; ++i)
        InventoryManager::addItem(static_cast<GameItem>(rewardItems[static_cast<std::size_t>(i)]),
                                  amounts[static_cast<std::size_t>(i)]);
    reset();
    return amounts;
}
