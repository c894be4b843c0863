/*
 * Works out lives and the refill countdown on demand from three stored integers and the game
 * clock; nothing here ticks. Refilled lives are added when secondsToNextLife runs, so getLives
 * alone can lag behind the clock. Unlimited time is kept apart from the count, as an end second
 * compared with now.
 */
#include "app/LivesManager.h"

#include <algorithm>
#include <cstdint>

#include "app/GameClock.h"
#include "app/Settings.h"
#include "play/InventoryManager.h"
#include "play/Saturating.h"

namespace {
constexpr const char* kLivesKey = "livesNum";
constexpr const char* kClockKey = "lose_lives_time";
constexpr const char* kUnlimitedKey = "unlimitied_live_end_time";
constexpr int kBasePeriod = 1800;

int unlimitedEnd() {
    return getIntSetting(kUnlimitedKey, 0);
}
}  // namespace

int LivesManager::getLives() {
    const int lives = getIntSetting(kLivesKey, kMaxLives);
    return lives >= 0 && lives <= kMaxLives ? lives : kMaxLives;
}

void LivesManager::setLives(int lives) {
    const int old = getLives();
    const int stored = std::clamp(lives, 0, kMaxLives);
    setIntSetting(kLivesKey, stored);
    // Holds for a drop from 5 to 4; a further loss from 4 to 3 leaves the running period
    // untouched.
    if (stored < old && stored == kMaxLives - 1)
        setIntSetting(kClockKey, nowSeconds());
}

int LivesManager::refillPeriod() {
    const int perk = InventoryManager::itemCount(GameItem::PerkLifeRefill);
    if (perk < 1)
        return kBasePeriod;
    // A perk of 50 gives 1800 / 1.5 = 1200 seconds; fractions are cut off.
    return std::max(1, static_cast<int>(kBasePeriod / (1 + perk / 100.0)));
}

int LivesManager::secondsToNextLife() {
    const int period = refillPeriod();
    const int now = nowSeconds();
    std::int64_t start = getIntSetting(kClockKey, 0);
    if (start > 0 && now - start >= period) {
        // With a period of 1800, 4000 elapsed seconds add two lives, and setLives cuts off what
        // exceeds 5.
        setLives(saturatingAdd(getLives(), (now - start) / period));
        start = getLives() == kMaxLives ? 0 : now;
        setIntSetting(kClockKey, static_cast<int>(start));
    }
    const std::int64_t elapsed = now - start;
    // A start later than now makes elapsed negative, which also gives -1.
    if (start > 0 && elapsed >= 0 && elapsed < period)
        return static_cast<int>(period - elapsed);
    return -1;
}

void LivesManager::addUnlimitedTime(int seconds) {
    const int now = nowSeconds();
    const int end = unlimitedEnd();
    setIntSetting(kUnlimitedKey, saturatingAdd(end > now ? end : now, seconds));
    setLives(kMaxLives);
}

bool LivesManager::isUnlimited() {
    return nowSeconds() < unlimitedEnd();
}

int LivesManager::unlimitedSecondsLeft() {
    return isUnlimited() ? clampToInt(std::int64_t{unlimitedEnd()} - nowSeconds()) : 0;
}
