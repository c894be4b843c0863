/*
 * Keeps the event's progress in one list of 16 integers and enforces the order of a stage: pay,
 * pick up, finish, buy, move on. payRide takes the tickets and empties the ride's slots, storeItem
 * and addRideCoins fill them without saving, and finishRide marks the ride over and saves the
 * list. The pack is then copied to a setting of its own when its purchase is requested, so a
 * purchase that completes after the next stage has begun still pays what was offered. The number
 * of items picked lives outside the list and must be cleared along with it.
 */
#include "seasonal/snowman_rider/SnowmanRiderState.h"

#include <algorithm>
#include <climits>

#include "app/ProcessState.h"
#include "app/PurchaseRegistry.h"
#include "app/Settings.h"
#include "events/EventClock.h"
#include "play/GameItem.h"
#include "play/InventoryManager.h"
#include "play/Saturating.h"

namespace {
using S = SnowmanRiderState;

// Kinds and counts run in parallel, five each: slots 3 to 6 and 8 to 11 hold the four items, 7 and
// 12 the coins. Reward 4 is therefore reached as 3 + 4 and 8 + 4. The positions are the saved
// format, so moving one would misread existing saves.
enum Slot : size_t {
    kTickets = 0,
    kRideOver = 1,
    kStage = 2,
    kKinds = 3,
    kCoinKind = 7,
    kCounts = 8,
    kCoins = 12,
    kLane = 13,
    kBought = 14,
    kGuide = 15,
};

// Equal to the first stage cost, 30.
constexpr int kFirstTickets = 30;
constexpr int kCoinItem = 11;
constexpr int kLastItemKind = 63;
const std::vector<int> kStageCosts = {30, 32, 34, 36, 36, 38, 38, 38};
constexpr int kLaterCost = 38;
// The stage, five kinds and five counts: 11 values.
constexpr size_t kOfferValues = 1 + 2 * RiderPack::kRewards;

std::vector<int> resetValues() {
    std::vector<int> v(S::kSlots, 0);
    v[kTickets] = kFirstTickets;
    v[kStage] = 1;
    std::fill(v.begin() + kKinds, v.begin() + kCoinKind, -1);
    v[kCoinKind] = kCoinItem;
    return v;
}

// Held to its ranges as it is read; nothing is saved until the state next changes.
bool holdLoaded(std::vector<int>& v) {
    S::holdInRanges(v);
    return false;
}

EventState& state() {
    static EventState s(S::kKey, resetValues(), {}, holdLoaded);
    return s;
}
EventClock& clock() {
    static EventClock c(EActivitiesType::SnowmanRider, S::kSpan);
    return c;
}

// The ride's pickups so far, counted in memory until the ride is saved.
int picked = 0;
[[maybe_unused]] const bool kRegistered = ProcessState::registerReset([] { picked = 0; });

// The ride's slots back to empty: nothing picked, no coins, middle lane, not bought.
void clearRide(std::vector<int>& v) {
    std::fill(v.begin() + kKinds, v.begin() + kCoinKind, -1);
    v[kCoinKind] = kCoinItem;
    // Runs from slot 8 up to but not including 15, so it clears counts, coins, lane and the bought
    // flag in one go and leaves the guide step alone. A new slot placed in between would be
    // cleared too.
    std::fill(v.begin() + kCounts, v.begin() + kGuide, 0);
    picked = 0;
}

void save() {
    state().save();
}
}  // namespace

bool RiderPack::empty() const {
    for (int i = 0; i < kRewards; ++i)
        if (kinds[static_cast<size_t>(i)] >= 0 && counts[static_cast<size_t>(i)] > 0)
            return false;
    return true;
}

void SnowmanRiderState::holdInRanges(std::vector<int>& v) {
    v[kTickets] = std::max(v[kTickets], 0);
    v[kRideOver] = std::clamp(v[kRideOver], 0, 1);
    v[kStage] = std::max(v[kStage], 1);
    for (size_t k = kKinds; k < kCoinKind; ++k)
        v[k] = std::clamp(v[k], -1, kLastItemKind);
    // The coin slot's kind is fixed, so whatever was saved there is replaced rather than clamped.
    v[kCoinKind] = kCoinItem;
    for (size_t c = kCounts; c <= kCoins; ++c)
        v[c] = std::max(v[c], 0);
    v[kLane] = std::clamp(v[kLane], -1, 1);
    v[kBought] = std::clamp(v[kBought], 0, 1);
    v[kGuide] = std::clamp(v[kGuide], 0, kLastGuideStep);
}

std::vector<int>& SnowmanRiderState::configs() {
    return state().values();
}

int SnowmanRiderState::endTime() {
    return clock().endTime();
}
int SnowmanRiderState::secondsLeft() {
    return clock().secondsLeft();
}
void SnowmanRiderState::cacheEndTime(int end) {
    clock().cacheEndTime(end);
}

void SnowmanRiderState::reset() {
    state().reset();
    picked = 0;
}

// The kept offer is left in place and only the request flag is dropped, so the new stage can ask
// for its own pack while a late purchase of the old one can still be paid. The stage number stops
// at the integer limit instead of wrapping.
void SnowmanRiderState::startNextStage() {
    std::vector<int>& v = configs();
    v[kRideOver] = 0;
    v[kStage] = saturatingAdd(v[kStage], 1);
    clearRide(v);
    save();
    setBoolSetting(kRequestKey, false);
}

void SnowmanRiderState::setBought() {
    configs()[kBought] = 1;
    save();
}
bool SnowmanRiderState::isBought() {
    return configs()[kBought] != 0;
}
bool SnowmanRiderState::rideOver() {
    return configs()[kRideOver] != 0;
}
int SnowmanRiderState::ticketCount() {
    return configs()[kTickets];
}
int SnowmanRiderState::stage() {
    return configs()[kStage];
}
int SnowmanRiderState::costOf(int stage) {
    return stepCost(stage, kStageCosts, kLaterCost);
}
void SnowmanRiderState::addTickets(int n) {
    // Has the saved list loaded before the tickets are added to it.
    configs();
    state().add(kTickets, n);
}

int SnowmanRiderState::rewardKind(int i) {
    return i >= 0 && i < RiderPack::kRewards ? configs()[kKinds + static_cast<size_t>(i)] : -1;
}
int SnowmanRiderState::rewardCount(int i) {
    return i >= 0 && i < RiderPack::kRewards ? configs()[kCounts + static_cast<size_t>(i)] : 0;
}

int SnowmanRiderState::guideStep() {
    return configs()[kGuide];
}
void SnowmanRiderState::setGuideStep(int step) {
    configs()[kGuide] = std::clamp(step, 0, kLastGuideStep);
    save();
}

PlaysAffordable SnowmanRiderState::ticketProgress() {
    return playsAffordable(ticketCount(), stage(), kStageCosts, kLaterCost);
}

// A finished ride blocks another one until the next stage starts. The ticket check keeps the
// subtraction from going below zero. Pickups of an earlier ride that was never finished are
// dropped here, and the new ride must be paid again.
bool SnowmanRiderState::payRide() {
    if (rideOver() || !hasEnoughTickets())
        return false;
    std::vector<int>& v = configs();
    v[kTickets] -= costForStage();
    clearRide(v);
    save();
    return true;
}

int SnowmanRiderState::lane() {
    return configs()[kLane];
}
void SnowmanRiderState::setLane(int lane) {
    configs()[kLane] = std::clamp(lane, -1, 1);
}

// The count of items picked so far is the next free index: the third item finds 2, writes slots 5
// and 10, and returns 2. A fifth item is refused and changes nothing.
int SnowmanRiderState::storeItem(int kind, int count) {
    if (picked >= kItemsPerRide)
        return -1;
    std::vector<int>& v = configs();
    const auto n = static_cast<size_t>(picked);
    v[kKinds + n] = std::clamp(kind, -1, kLastItemKind);
    v[kCounts + n] = std::max(count, 0);
    return picked++;
}
int SnowmanRiderState::itemsPicked() {
    return picked;
}
// Negative amounts add nothing, and the running total it returns saturates instead of overflowing.
int SnowmanRiderState::addRideCoins(int coins) {
    std::vector<int>& v = configs();
    v[kCoins] = saturatingAdd(v[kCoins], std::max(coins, 0));
    return v[kCoins];
}

void SnowmanRiderState::finishRide() {
    configs()[kRideOver] = 1;
    save();
}

RiderPack SnowmanRiderState::currentPack() {
    RiderPack pack;
    pack.stage = stage();
    for (int i = 0; i < RiderPack::kRewards; ++i) {
        pack.kinds[static_cast<size_t>(i)] = rewardKind(i);
        pack.counts[static_cast<size_t>(i)] = rewardCount(i);
    }
    return pack;
}

bool SnowmanRiderState::requestOnItsWay() {
    return getBoolSetting(kRequestKey, false);
}

bool SnowmanRiderState::requestPack() {
    if (requestOnItsWay())
        return false;
    const RiderPack pack = currentPack();
    // The order must match takeOfferedPack: stage at 0, kinds at 1 to 5, counts at 6 to 10. Pack
    // and flag are stored before the purchase is asked for, so they are in place whenever it comes
    // back.
    std::vector<int> values = {pack.stage};
    values.insert(values.end(), pack.kinds.begin(), pack.kinds.end());
    values.insert(values.end(), pack.counts.begin(), pack.counts.end());
    setIntListSetting(kOfferKey, values);
    setBoolSetting(kRequestKey, true);
    PurchaseRegistry::requestPurchase(kProduct);
    return true;
}

void SnowmanRiderState::grantPack(const RiderPack& pack) {
    for (int i = 0; i < RiderPack::kRewards; ++i) {
        const int kind = pack.kinds[static_cast<size_t>(i)];
        const int count = pack.counts[static_cast<size_t>(i)];
        if (kind >= 0 && count > 0)
            InventoryManager::addItem(static_cast<GameItem>(kind), count);
    }
}

// The kept values are clamped again because they come from a setting, not from the held list. A
// stage below 1 means no pack was kept. The fallback pack carries the current stage, which lets
// onPackBought mark that stage bought; once it is, a further unit without a kept pack gets the
// empty one.
RiderPack SnowmanRiderState::takeOfferedPack() {
    const std::vector<int> kept = getIntListSetting(S::kOfferKey, kOfferValues, 2);
    setBoolSetting(kRequestKey, false);
    RiderPack pack;
    pack.stage = kept[0];
    for (size_t i = 0; i < RiderPack::kRewards; ++i) {
        pack.kinds[i] = std::clamp(kept[1 + i], -1, kLastItemKind);
        pack.counts[i] = std::max(kept[1 + RiderPack::kRewards + i], 0);
    }
    if (pack.stage >= 1)
        return pack;
    if (rideOver() && !isBought())
        return currentPack();
    return {};
}
