// The watch allowance and the reward roll of LayerFreeCoins, apart from its screen.
#include <algorithm>
#include <cstdint>

#include "app/GameClock.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "engine/Random.h"
#include "play/LevelDataManager.h"
#include "store/LayerFreeCoins.h"

std::array<GameItem, LayerFreeCoins::kRewardSlots> LayerFreeCoins::items{GameItem::None, GameItem::None,
                                                                         GameItem::None};
std::array<int, LayerFreeCoins::kRewardSlots> LayerFreeCoins::counts{};

namespace {
constexpr const char* kWatchesKey = "free_coins_w_times";
constexpr const char* kStartKey = "free_coins_add_start_time";
constexpr int kAutoShowAboveLevel = 30;

constexpr int kBaseCoins = 1000;
constexpr int kCoinsStep = 50;
constexpr int kCoinSteps = 4;
constexpr int kBoosterChance = 80;  // in 100
constexpr std::array<GameItem, 3> kBoosters = {GameItem::Light, GameItem::Qualifier, GameItem::Undo};
constexpr int kDoubleUndoBelow = 28;  // in 100, by the clock

void clearSlots() {
    LayerFreeCoins::items.fill(GameItem::None);
    LayerFreeCoins::counts.fill(0);
}

// Exists for the side effect of its initializer, which registers the clearing at startup. After a
// reset the slots hold nothing until the next roll.
[[maybe_unused]] const bool registered = ProcessState::registerReset([] { clearSlots(); });
}  // namespace

int LayerFreeCoins::watchesLeft() {
    return std::clamp(getIntSetting(kWatchesKey, kWatches), 0, kWatches);
}

int LayerFreeCoins::windowStart() {
    // A damaged negative start would stop the refill for good; it reads as "none running".
    return std::max(getIntSetting(kStartKey, 0), 0);
}

void LayerFreeCoins::changeWatches(int delta) {
    // Summed in 64 bits, so an extreme delta cannot overflow before the clamp. From 1 left, -1
    // gives 0, which starts the clock now and stores 0.
    const std::int64_t sum = std::int64_t{watchesLeft()} + delta;
    if (sum < 1)
        setIntSetting(kStartKey, nowSeconds());
    setIntSetting(kWatchesKey, static_cast<int>(std::clamp<std::int64_t>(sum, 0, kWatches)));
}

void LayerFreeCoins::refillWatches() {
    const int start = windowStart();
    const int left = watchesLeft();
    const int now = nowSeconds();
    // No clock is running: one is started if the watches are used up, as otherwise none would ever
    // come back.
    if (start == 0) {
        if (left == 0)
            setIntSetting(kStartKey, now);
        return;
    }
    if (now < start) {  // the clock was set back
        setIntSetting(kStartKey, left == 0 ? now : 0);
        return;
    }
    if (left >= kWatches)
        return;
    const int hours = (now - start) / kRefillSeconds;
    // Under an hour nothing is due; giving back 0 watches would restart the clock at every refresh.
    if (hours == 0)
        return;
    const int missing = kWatches - left;
    // With 0 left, start 1000 and now 10000, 2 full hours have passed: 2 watches return and the
    // start moves to 8200, so the 1800 seconds already run still count. After 4 hours or more all
    // are back and the clock stops.
    if (hours < missing) {
        changeWatches(hours);
        setIntSetting(kStartKey, start + hours * kRefillSeconds);
    } else {
        changeWatches(missing);
        setIntSetting(kStartKey, 0);
    }
}

bool LayerFreeCoins::canAutoShow() {
    return LevelDataManager::level() > kAutoShowAboveLevel;
}

void LayerFreeCoins::rollRewardSlots() {
    for (int i = 0; i < kRewardSlots; ++i) {
        items[i] = GameItem::Coins;
        counts[i] = kBaseCoins + kCoinsStep * (engine::Random::next() % kCoinSteps);
    }
    // One number decides both chance and kind: 245 passes (45 < 80) and picks entry 2, Undo.
    const int r = engine::Random::next();
    if (r % 100 >= kBoosterChance)
        return;
    const int now = nowSeconds();
    // The slot follows the clock: second 1000 gives slot 1. Adding the divisor before the second
    // remainder keeps the index from going negative for a negative clock.
    const size_t slot = static_cast<size_t>((now % kRewardSlots + kRewardSlots) % kRewardSlots);
    const size_t booster = static_cast<size_t>(r % static_cast<int>(kBoosters.size()));
    items[slot] = kBoosters[booster];
    // Only Undo can come twice, when the last two digits of the clock are below 28: second 1000
    // gives 2, second 1050 gives 1.
    counts[slot] = kBoosters[booster] == GameItem::Undo && (now % 100 + 100) % 100 < kDoubleUndoBelow ? 2 : 1;
}
