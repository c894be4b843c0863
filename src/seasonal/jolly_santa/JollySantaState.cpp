/*
 * Keeps the event's progress as one saved list of eight integers and applies the rules for
 * changing it. The readers, setters and payout steps all work on that same list through state(),
 * and a method that changes it saves before it returns, so a stopped app resumes from the last
 * completed step. A run goes through payRun, then rollBonusCoins and reachHeight for a landing,
 * then endRunAt, with payCongratulation settling what is owed. claimPack depends on the gift count
 * and the stage together. The door's end time is a separate setting.
 */
#include "seasonal/jolly_santa/JollySantaState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/GameClock.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "engine/Random.h"
#include "events/EventClock.h"
#include "play/InventoryManager.h"
#include "play/Saturating.h"

namespace {
using S = JollySantaState;

// These are positions in the saved list, so renumbering one would make an existing save read as
// different values. clearRound also depends on the order: everything from kGiftsSlot onward
// belongs to the current tower.
enum Slot : size_t {
    kTickets = 0,
    kStage = 1,
    kGuide = 2,
    kGiftsSlot = 3,
    kShown = 4,
    kHeight = 5,
    kBonus = 6,
    kBought = 7,
};

constexpr int kFirstTickets = 2;
// The cost of a run by stage 0..8; later stages cost 1.
constexpr std::array<int, 9> kRunCosts = {1, 1, 1, 1, 1, 1, 1, 1, 5};
constexpr int kBonusAbove = 85;
constexpr int kBonusCoins = 1000;
constexpr int kBigBonusCoins = 2000;
constexpr int kRandomBoosters = 6;
constexpr int kLevelRewardBoosters = 2;

std::vector<int> resetValues() {
    std::vector<int> v(S::kSlots, 0);
    v[kTickets] = kFirstTickets;
    v[kStage] = 1;
    return v;
}

// Held to its ranges as it is read; nothing is saved until the state next changes.
bool holdLoaded(std::vector<int>& v) {
    S::holdInRanges(v);
    return false;
}

EventState& saved() {
    static EventState s(S::kKey, resetValues(), {}, holdLoaded);
    return s;
}
EventClock& clock() {
    static EventClock c(EActivitiesType::JollySanta, S::kSpan);
    return c;
}

ShownReward reward(int item, int count) {
    return {static_cast<GameItem>(item), count};
}

const std::array<std::vector<ShownReward>, S::kPacks> kShopPacks = {{
    {reward(11, 15000), reward(0, 2), reward(5, 4)},
    {reward(11, 20000), reward(0, 2), reward(5, 4), reward(1, 3)},
    {reward(11, 35000), reward(0, 2), reward(5, 4), reward(1, 3), reward(6, 3)},
    {reward(11, 15000), reward(0, 2), reward(5, 4), reward(1, 3), reward(6, 3), reward(3, 6)},
    {reward(11, 50000), reward(0, 2), reward(5, 4), reward(1, 4), reward(6, 3), reward(3, 6), reward(4, 3)},
}};

void save() {
    saved().save();
}

// Tickets and the guide step sit outside the cleared range and survive. The purchase count in
// kBought lies inside it and returns to 0.
void clearRound(std::vector<int>& v) {
    v[kStage] = 1;
    std::fill(v.begin() + kGiftsSlot, v.end(), 0);
}
}  // namespace

// The gifts must be clamped before kShown, because the shown count is bounded by them: a list with
// 9 gifts and 7 shown becomes 4 and 4. The list needs all eight slots, since each is indexed
// directly.
void JollySantaState::holdInRanges(std::vector<int>& v) {
    v[kTickets] = std::max(v[kTickets], 0);
    v[kStage] = std::clamp(v[kStage], 1, kLastStage);
    v[kGuide] = std::clamp(v[kGuide], 0, kLastGuideStep);
    v[kGiftsSlot] = std::clamp(v[kGiftsSlot], 0, kGifts);
    v[kShown] = std::clamp(v[kShown], 0, v[kGiftsSlot]);
    v[kHeight] = std::clamp(v[kHeight], 0, kTopHeight);
    v[kBonus] = std::max(v[kBonus], 0);
    v[kBought] = std::max(v[kBought], 0);
}

std::vector<int>& JollySantaState::state() {
    return saved().values();
}

int JollySantaState::secondsLeft() {
    return clock().secondsLeft();
}
int JollySantaState::endTime() {
    return clock().endTime();
}
void JollySantaState::cacheEndTime(int end) {
    clock().cacheEndTime(end);
}

void JollySantaState::reset() {
    saved().reset();
}

void JollySantaState::addTickets(int n) {
    state();
    saved().add(kTickets, n);
}

// A negative n sets the count to 0 instead of subtracting from it.
void JollySantaState::addStoreCount(int n) {
    std::vector<int>& v = state();
    v[kBought] = n < 0 ? 0 : std::max(saturatingAdd(v[kBought], n), 0);
    save();
}

int JollySantaState::guideStep() {
    return state()[kGuide];
}
void JollySantaState::setGuideStep(int step) {
    state()[kGuide] = std::clamp(step, 0, kLastGuideStep);
    save();
}

int JollySantaState::runCost() {
    const int s = stage();
    return s < static_cast<int>(kRunCosts.size()) ? kRunCosts[static_cast<size_t>(s)] : 1;
}

// Spends a copy of the ticket count run by run, leaving the saved one alone. With stage 1 and 2
// tickets, two runs at cost 1 leave nothing, so plays is 2 and nextCost is 1.
PlaysAffordable JollySantaState::ticketProgress() {
    PlaysAffordable p;
    int n = tickets();
    for (int i = stage() - 1; i < static_cast<int>(kRunCosts.size()) - 1; ++i) {
        const int cost = kRunCosts[static_cast<size_t>(i)];
        if (n < cost) {
            p.nextCost = cost;
            break;
        }
        ++p.plays;
        n -= cost;
    }
    // Past the table every ticket is a run.
    if (p.nextCost == 0) {
        p.plays = saturatingAdd(p.plays, n);
        p.nextCost = 1;
    }
    p.left = 1;
    return p;
}

void JollySantaState::restartRound() {
    clearRound(state());
    save();
}

int JollySantaState::tickets() {
    return state()[kTickets];
}
int JollySantaState::stage() {
    return state()[kStage];
}
int JollySantaState::gifts() {
    return state()[kGiftsSlot];
}
int JollySantaState::giftsShown() {
    return state()[kShown];
}
int JollySantaState::height() {
    return state()[kHeight];
}
int JollySantaState::bonusCoins() {
    return state()[kBonus];
}
int JollySantaState::storeCount() {
    return state()[kBought];
}

bool JollySantaState::payRun() {
    const int cost = runCost();
    if (towerComplete() || tickets() < cost)
        return false;
    state()[kTickets] -= cost;
    save();
    return true;
}

int JollySantaState::rollBonusCoins() {
    // Remainders 0 to 85 pay nothing, which leaves 86 to 99 as the 14 winning values.
    if (engine::Random::next() % 100 <= kBonusAbove)
        return 0;
    const int coins = (engine::Random::next() & 3) == 0 ? kBigBonusCoins : kBonusCoins;
    std::vector<int>& v = state();
    v[kBonus] = saturatingAdd(v[kBonus], coins);
    save();
    return coins;
}

// Only an exact match with the next gift's height counts. With one gift held, height 13 gives the
// second, while landing on 6 again gives nothing. The bound on g is tested first because a
// complete tower has no next entry in kGiftHeights.
bool JollySantaState::reachHeight(int height) {
    std::vector<int>& v = state();
    const int g = v[kGiftsSlot];
    if (g >= kGifts || height != kGiftHeights[static_cast<size_t>(g)])
        return false;
    v[kGiftsSlot] = g + 1;
    if (v[kGiftsSlot] == kGifts)
        v[kHeight] = std::clamp(height, 0, kTopHeight);
    save();
    return true;
}

void JollySantaState::endRunAt(int height) {
    state()[kHeight] = std::clamp(height, 0, kTopHeight);
    save();
}

// The amounts are read before the slots are cleared. With 3000 coins owed and 2 gifts it pays just
// the coins; with 4 gifts it adds a booster; with no coins it pays the booster alone. Setting
// kShown to the gift count and kBonus to 0 is what makes congratsDue() false afterwards.
SantaCongrats JollySantaState::payCongratulation() {
    std::vector<int>& v = state();
    SantaCongrats c;
    c.gifts = v[kGiftsSlot];
    c.giftsShownBefore = v[kShown];
    const int coins = v[kBonus];
    const ShownReward booster = reward(engine::Random::next() % kRandomBoosters, 1);
    if (coins > 0)
        c.rewards.push_back(reward(toInt(GameItem::Coins), coins));
    if (coins <= 0 || c.gifts >= kGifts)
        c.rewards.push_back(booster);
    grant(c.rewards);
    v[kBonus] = 0;
    v[kShown] = v[kGiftsSlot];
    save();
    return c;
}

const std::vector<ShownReward>& JollySantaState::shopPack(int pack) {
    return kShopPacks[static_cast<size_t>(std::clamp(pack, 0, kPacks - 1))];
}

std::vector<ShownReward> JollySantaState::levelReward(int bonusCoins) {
    std::vector<ShownReward> rewards = {reward(toInt(GameItem::WildBooster), kLevelRewardBoosters)};
    if (bonusCoins > 0)
        rewards.push_back(reward(toInt(GameItem::Coins), bonusCoins));
    return rewards;
}

// With 2 gifts at stage 1, this pays pack 2 and saves stage 2. At stage 3 the stage reached is 4,
// past kLastStage, so the level reward branch runs.
SantaPackClaim JollySantaState::claimPack() {
    std::vector<int>& v = state();
    SantaPackClaim claim;
    claim.pack = std::clamp(v[kGiftsSlot], 0, kPacks - 1);
    grant(shopPack(claim.pack));
    addStoreCount(1);
    claim.stageReached = v[kStage] + 1;
    if (claim.stageReached <= kLastStage) {
        v[kStage] = claim.stageReached;
        save();
        return claim;
    }
    // The third claim: the level reward, with the bonus coins the new tower would otherwise drop.
    claim.levelReward = true;
    // The owed coins have to be read before clearRound sets their slot to 0.
    claim.bonusCoins = v[kBonus];
    grant(levelReward(claim.bonusCoins));
    closeDoor();
    clearRound(v);
    save();
    return claim;
}

int JollySantaState::doorEnd() {
    // Read truncated to whole seconds; a damaged value reads as an open door.
    const double end = getDoubleSetting(kDoorKey, 0);
    if (!std::isfinite(end))
        return 0;
    // The clamp comes before the cast because converting a double outside the 64-bit range is
    // undefined; clampToInt then narrows the result to an int.
    return clampToInt(static_cast<std::int64_t>(std::clamp(end, -1e12, 1e12)));
}
int JollySantaState::doorSecondsLeft() {
    return secondsLeftOfSpan(doorEnd(), kDoorSeconds);
}
bool JollySantaState::doorRunning() {
    return doorSecondsLeft() > 0;
}
void JollySantaState::closeDoor() {
    setDoubleSetting(kDoorKey, static_cast<double>(nowSeconds()) + kDoorSeconds);
}
void JollySantaState::openDoor() {
    setDoubleSetting(kDoorKey, 0.0);
}

void JollySantaState::grant(const std::vector<ShownReward>& rewards) {
    for (const ShownReward& r : rewards)
        if (r.count > 0 && r.item != GameItem::None)
            InventoryManager::addItem(r.item, r.count);
}
