/*
 * Keeps the car race's rules and its saved state, one vector of int slots for positions, shown
 * positions, speeds, the last advance time and two flags. The player's car moves a step per level
 * won, the computer cars by random draws, one per car for each minute caught up. Finished cars
 * gain a step whenever another car moves, so a plain sort by position also gives the order of
 * arrival.
 */
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

#include "app/GameClock.h"
#include "app/Utilities.h"
#include "events/EventClock.h"
#include "events/EventState.h"
#include "play/InventoryManager.h"
#include "play/Saturating.h"
#include "seasonal/car_race/LayerCarRace.h"
#include "store/LayerMultiReward.h"

namespace {
constexpr const char* kStateKey = "car_real_config";
constexpr int kLastStep = LayerCarRace::kTrackSteps - 1;
constexpr std::array<int, LayerCarRace::kComputerCars> kSpeeds = {100, 70, 40, 20};
constexpr int kJitter = 10;
constexpr int kJitterBelow = 5;
constexpr int kTopSpeed = 100;
constexpr int kMinute = 60;
// A race lasts a day: no more minutes than that can count, whatever the saved time says.
constexpr std::int64_t kMostPasses = LayerCarRace::kSpan / kMinute;
constexpr float kStepWidth = 35.666668f;
constexpr float kTrackStart = 131;
constexpr int kRewardZ = 10;

bool arrived(int position) {
    return position > kLastStep;
}
}  // namespace

// Indexed by podium place. claimReward reads items and counts with one index, so both lists of a
// place must stay equally long.
const std::array<LayerCarRace::Reward, LayerCarRace::kPodium> LayerCarRace::rewards = {{
    {{GameItem::UnlimitedLives, GameItem::Light, GameItem::Qualifier, GameItem::RandomRadio, GameItem::Undo,
      GameItem::WildBooster, GameItem::AddFive, GameItem::Robot},
     {60, 1, 1, 1, 1, 1, 1, 1}},
    {{GameItem::UnlimitedLives, GameItem::WildBooster, GameItem::Light, GameItem::Qualifier,
      GameItem::RandomRadio},
     {30, 1, 1, 1, 1}},
    {{GameItem::AddFive, GameItem::Light, GameItem::Qualifier}, {1, 1, 1}},
}};

EventClock& LayerCarRace::clock() {
    static EventClock clock(EActivitiesType::CarRace, kSpan);
    return clock;
}

EventState& LayerCarRace::state() {
    static EventState state(kStateKey, std::vector<int>(kSlotCount, 0));
    return state;
}

std::vector<int>& LayerCarRace::configs() {
    return state().values();
}

void LayerCarRace::loadState() {
    state().unload();
    state().values();
}

void LayerCarRace::saveState() {
    state().save();
}

int LayerCarRace::secondsLeft() {
    return clock().secondsLeft();
}

void LayerCarRace::cacheEndTime(int end) {
    clock().cacheEndTime(end);
}

void LayerCarRace::reset() {
    std::vector<int>& slots = configs();
    std::fill(slots.begin(), slots.end(), 0);
    // Gives a vector of another length exactly kSlotCount slots, any added ones zero.
    slots.resize(kSlotCount, 0);
    slots[kAdvanceTimeSlot] = nowSeconds();
    std::array<int, kComputerCars> speeds = kSpeeds;
    // Shuffles the speeds among the computer cars by swapping each place with itself or a later
    // one; the last needs no swap.
    for (int i = 0; i + 1 < kComputerCars; ++i)
        std::swap(speeds[static_cast<size_t>(i)],
                  speeds[static_cast<size_t>(i + randomInt() % (kComputerCars - i))]);
    // The jitter runs from -5 to 4: a base of 40 gives 35 to 44, while 100 gives 95 to 100 because
    // of the cap.
    for (int k = 0; k < kComputerCars; ++k)
        slots[kSpeedSlot + k] =
            std::min(speeds[static_cast<size_t>(k)] + randomInt() % kJitter - kJitterBelow, kTopSpeed);
    saveState();
}

int LayerCarRace::position(int car) {
    return configs()[static_cast<size_t>(kPositionSlot + car)];
}

int LayerCarRace::shownPosition(int car) {
    return std::max(configs()[static_cast<size_t>(kShownSlot + car)], 0);
}

int LayerCarRace::aiPosition(int k) {
    return std::clamp(position(k + 1), 0, kTrackSteps);
}

int LayerCarRace::aiSpeed(int k) {
    return std::max(configs()[static_cast<size_t>(kSpeedSlot + k)], 0);
}

bool LayerCarRace::hasPodiumPlaceLeft() {
    int finished = 0;
    for (int car = 0; car < kCars; ++car)
        finished += arrived(position(car)) ? 1 : 0;
    return finished < kPodium;
}

// Must run before the step that may bring in a new car. With T track steps, a car standing at T is
// raised to T + 1 just before the next one reaches T, so it stays ahead. Raising after the step
// would lift both and leave a tie.
void LayerCarRace::raiseArrived() {
    std::vector<int>& slots = configs();
    for (int car = 0; car < kCars; ++car)
        if (arrived(slots[static_cast<size_t>(kPositionSlot + car)]))
            slots[static_cast<size_t>(kPositionSlot + car)] =
                saturatingAdd(slots[static_cast<size_t>(kPositionSlot + car)], 1);
}

void LayerCarRace::onLevelWon() {
    if (hasPodiumPlaceLeft() && !arrived(playerPosition())) {
        raiseArrived();
        configs()[kPositionSlot] += 1;
    }
    saveState();
}

// The draw is 0 to 99, so a speed of 35 moves the car about 35 times in 100. Saving is left to the
// caller.
void LayerCarRace::stepAi(int k) {
    const int draw = randomInt() % 100;
    if (draw < aiSpeed(k) && !arrived(position(k + 1))) {
        raiseArrived();
        configs()[static_cast<size_t>(kPositionSlot + k + 1)] += 1;
    }
}

void LayerCarRace::tryAdvanceAi(int k) {
    stepAi(k);
    saveState();
}

// A stored time of 0 only starts the count. Otherwise 150 seconds give two passes, with up to one
// draw per computer car in each. A clock set back makes the difference negative, so no car moves
// until it is a minute past the stored time again.
void LayerCarRace::advanceByTime() {
    std::vector<int>& slots = configs();
    const int now = nowSeconds();
    const std::int64_t since = std::int64_t{now} - slots[kAdvanceTimeSlot];
    if (slots[kAdvanceTimeSlot] == 0) {
        slots[kAdvanceTimeSlot] = now;
    } else if (secondsLeft() > 0 && since >= kMinute) {
        // The leftover seconds are dropped: the next minute counts from now.
        const std::int64_t passes = std::min(since / kMinute, kMostPasses);
        for (std::int64_t pass = 0; pass < passes; ++pass)
            for (int k = 0; k < kComputerCars; ++k)
                if (hasPodiumPlaceLeft()) {
                    stepAi(k);
                    slots[kAdvanceTimeSlot] = now;
                }
    }
    saveState();
}

bool LayerCarRace::canShowStartPopup() {
    return secondsLeft() > 0 && configs()[kStartShownSlot] == 0;
}

void LayerCarRace::markStartPopupShown() {
    configs()[kStartShownSlot] = 1;
    saveState();
}

// True when some car is at least four steps ahead of what was shown: 6 against 2 counts, 5 against
// 2 does not. Clamping keeps the extra steps of finished cars out of the gap.
bool LayerCarRace::canAutoShow() {
    if (secondsLeft() <= 0)
        return false;
    for (int car = 0; car < kCars; ++car)
        if (std::clamp(position(car), 0, kTrackSteps) - shownPosition(car) > 3)
            return true;
    return false;
}

std::array<int, LayerCarRace::kCars> LayerCarRace::ranking() {
    std::array<int, kCars> cars{};
    std::iota(cars.begin(), cars.end(), 0);
    // Equal positions keep index order, so the player, car 0, wins ties: positions 5, 7, 5 for
    // cars 0, 1, 2 rank them 1, 0, 2.
    std::stable_sort(cars.begin(), cars.end(), [](int a, int b) { return position(a) > position(b); });
    return cars;
}

int LayerCarRace::placeOf(int car) {
    const std::array<int, kCars> order = ranking();
    return static_cast<int>(std::find(order.begin(), order.end(), car) - order.begin());
}

int LayerCarRace::playerPlace() {
    return playerPosition() > 0 ? placeOf(0) : 0;
}

// Tests the shown position, so the reward waits until the arrival is shown as well. That test also
// keeps out a player still at the start, for whom playerPlace gives 0.
bool LayerCarRace::canClaimReward() {
    return playerPlace() < kPodium && configs()[kClaimedSlot] == 0 && arrived(playerShownPosition());
}

// Grants, marks and saves before any popup is made, so the reward holds even without a parent, and
// a second call stops at the claimed flag.
void LayerCarRace::claimReward(engine::Node* layer) {
    if (!canClaimReward())
        return;
    const Reward& reward = rewards[static_cast<size_t>(playerPlace())];
    for (size_t i = 0; i < reward.items.size(); ++i)
        InventoryManager::addItem(reward.items[i], reward.counts[i]);
    configs()[kClaimedSlot] = 1;
    saveState();
    // The popup only shows what is granted already.
    engine::Node* parent = layer ? layer->getParent() : nullptr;
    LayerMultiReward* popup = parent ? LayerMultiReward::create() : nullptr;
    if (!popup)
        return;
    parent->addChild(popup, kRewardZ);
    for (size_t i = 0; i < reward.items.size(); ++i)
        popup->addItem(reward.items[i], reward.counts[i]);
    popup->show();
}

int LayerCarRace::trackX(int step) {
    return static_cast<int>(static_cast<float>(step) * kStepWidth + kTrackStart);
}
