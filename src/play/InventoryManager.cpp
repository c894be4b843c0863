/*
 * Counts, grants and spends items by first sorting each one into a road that says who keeps its
 * amount. Stored items live in the settings store, timed items as end times in seconds; coins,
 * unlimited lives and owner items are passed on to other classes. A reward enters through
 * `grantReward`, which filters by item and then joins `addItem`, the path that spending takes
 * directly. Nothing is cached here, so a read reflects what the settings or the owning class hold
 * at that moment.
 */
#include "play/InventoryManager.h"

#include <array>
#include <cstdint>
#include <string>

#include "app/GameClock.h"
#include "app/LivesManager.h"
#include "app/RewardRegistry.h"
#include "app/Settings.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "play/CoinWallet.h"
#include "play/LevelDataManager.h"
#include "play/Saturating.h"

namespace {

// The tickets and state items of the panda, egg-smash, jolly-Santa and decorate-home events.
bool isEventItem(GameItem item) {
    switch (item) {
        case GameItem::PandaHomeTickets:
        case GameItem::EggSmashTickets:
        case GameItem::PandaMazeTickets:
        case GameItem::PandaMazeLives:
        case GameItem::PandaMazeSlot23:
        case GameItem::PandaMazeSlot26:
        case GameItem::JollySantaTickets:
        case GameItem::DecorateHomeTickets:
        case GameItem::PandaBingoTickets:
            return true;
        default:
            return false;
    }
}

// How `addItem` applies a count.
enum class Road { Nothing, Stored, Timed, Coins, UnlimitedLives, AllPerks, Owner };

// The order matters: negative numbers drop out first, then merge and event items go to their
// owners, and the switch sees only the rest. A number that no case names ends as Stored, so a new
// item that needs an owner or a timer must be listed here.
Road roadOf(GameItem item) {
    const int v = toInt(item);
    if (v < 0)
        return Road::Nothing;
    if (isMergeItem(item) || isEventItem(item))
        return Road::Owner;
    switch (item) {
        case GameItem::UnlimitedLight:
        case GameItem::UnlimitedQualifier:
        case GameItem::UnlimitedRandomRadio:
        case GameItem::UnlimitedRobot:
        case GameItem::CoinBonus:
            return Road::Timed;
        case GameItem::Coins:
            return Road::Coins;
        case GameItem::UnlimitedLives:
            return Road::UnlimitedLives;
        case GameItem::CoinsShown:
            return Road::Nothing;
        case GameItem::AllPerks:
            return Road::AllPerks;
        case GameItem::MonopolyDice:
        case GameItem::DreamDashDice:
        case GameItem::FreeDrops:
        case GameItem::AsiaDice:
        case GameItem::MergeChest0:
        case GameItem::MergeChest1:
        case GameItem::MergeChest2:
        case GameItem::MergeRubies:
            return Road::Owner;
        default:
            return Road::Stored;
    }
}

bool onGrantRoad(GameItem item) {
    const int v = toInt(item);
    return (v >= toInt(GameItem::WildBooster) && v <= toInt(GameItem::CoinBonus)) || isMergeItem(item) ||
           isEventItem(item) || item == GameItem::DreamDashDice || item == GameItem::FreeDrops ||
           item == GameItem::AsiaDice;
}

std::string countKey(GameItem item) {
    return "booster_count" + std::to_string(toInt(item));
}

// This start amount is not written when it is read. It reaches the settings with the first change:
// spending one of an item that starts at 3 stores 2.
int defaultCount(GameItem item) {
    const int v = toInt(item);
    if (item == GameItem::WildBooster || item == GameItem::AddFive)
        return 2;
    if (v >= toInt(GameItem::PerkWinCoins) && v <= toInt(GameItem::AllPerks))
        return 0;
    return 3;
}

bool isPreLevelBooster(GameItem item) {
    return toInt(item) >= toInt(GameItem::Light) && toInt(item) <= toInt(GameItem::Robot);
}

// Saved end times are found by this exact text, so changing its spelling would lose them.
std::string endTimeKey(int number) {
    return "unlimitied_booster_end_time" + std::to_string(number);
}

// Boosters 3..6 read the end time that their unlimited items 7..10 extend.
int endTimeNumber(GameItem item) {
    return isPreLevelBooster(item) ? toInt(item) + 4 : toInt(item);
}

int endTime(GameItem item) {
    return getIntSetting(endTimeKey(endTimeNumber(item)), 0);
}

// Multiplies in 64 bits because 40,000,000 minutes already make 2,400,000,000 seconds, more than a
// 32-bit int holds.
int minutesToSeconds(int minutes) {
    return clampToInt(std::int64_t{minutes} * 60);
}

// Adds to the count `itemCount` reports, start amount included. The notifications follow the write
// so that a chest refreshing on them computes its requirement from the new perk count.
void addStored(GameItem item, int n) {
    setIntSetting(countKey(item), std::max(0, saturatingAdd(InventoryManager::itemCount(item), n)));
    if (item == GameItem::PerkLevelChest)
        engine::NotificationCenter::instance().postNotification("refresh_level_chest");
    if (item == GameItem::PerkStarChest)
        engine::NotificationCenter::instance().postNotification("refresh_star_chest");
}

// Indexed by the item's distance from Light, so the order must follow the item numbers.
constexpr std::array<int, 4> kBoosterPrices = {2500, 3000, 4000, 4000};

}  // namespace

int InventoryManager::itemCount(GameItem item) {
    if (item == GameItem::Coins)
        return CoinWallet::coins();
    if (item == GameItem::MonopolyDice)
        return RewardRegistry::count(toInt(item)).value_or(0);
    return getIntSetting(countKey(item), defaultCount(item));
}

// The sign of n carries through: a negative n lowers a stored count or pulls an end time back. For
// timed items and unlimited lives n is in minutes.
void InventoryManager::addItem(GameItem item, int n) {
    switch (roadOf(item)) {
        case Road::Nothing:
            return;
        case Road::Stored:
            return addStored(item, n);
        case Road::Timed:
            return addUnlimitedSeconds(item, minutesToSeconds(n));
        case Road::Coins:
            return CoinWallet::addCoins(n);
        case Road::UnlimitedLives:
            return LivesManager::addUnlimitedTime(minutesToSeconds(n));
        case Road::AllPerks:
            // Each perk passes through `addItem` again, so the two chest perks still send their
            // refresh.
            for (auto perk : {GameItem::PerkWinCoins, GameItem::PerkLifeRefill, GameItem::PerkLevelChest,
                              GameItem::PerkStarChest})
                addItem(perk, n);
            return;
        case Road::Owner:
            RewardRegistry::forward(toInt(item), n);
            return;
    }
}

void InventoryManager::grantReward(GameItem item, int n) {
    if (!onGrantRoad(item)) {
        engine::log("reward", "item %d is not granted as a reward: %d ignored", toInt(item), n);
        return;
    }
    addItem(item, n);
}

// Looks only at whether an owner is registered. An item that needs none gives true, even one that
// `addItem` ignores.
bool InventoryManager::canReachOwner(GameItem item) {
    return roadOf(item) != Road::Owner || RewardRegistry::hasOwner(toInt(item));
}

// An end of 1000 gives 60 seconds at time 940 and 0 at time 1060, never a negative rest.
int InventoryManager::unlimitedSecondsLeft(GameItem item) {
    return clampToInt(std::max<std::int64_t>(0, std::int64_t{endTime(item)} - nowSeconds()));
}

// The end second itself no longer counts as active, which agrees with `unlimitedSecondsLeft`
// giving 0 there.
bool InventoryManager::isUnlimitedActive(GameItem item) {
    return nowSeconds() < endTime(item);
}

void InventoryManager::addUnlimitedSeconds(GameItem item, int seconds) {
    // Uses the item's own number, without the +4 of the reading side. To extend booster 3, pass
    // item 7; time written under 3 would not be read for it.
    const std::string key = endTimeKey(toInt(item));
    const int now = nowSeconds();
    const int end = getIntSetting(key, 0);
    // At time 1000, adding 600 turns an end of 1300 into 1900, while a passed end of 900 gives
    // 1600.
    setIntSetting(key, saturatingAdd(end > now ? end : now, seconds));
}

bool InventoryManager::isBoosterUnlocked(GameItem item) {
    // The type check is needed because other items have unlock level 0, which the level comparison
    // alone would accept.
    return isPreLevelBooster(item) && LevelDataManager::level() >= boosterUnlockLevel(item);
}

int InventoryManager::boosterUnlockLevel(GameItem item) {
    return isPreLevelBooster(item) ? toInt(item) * 3 : 0;
}

int InventoryManager::boosterPrice(GameItem item) {
    if (!isPreLevelBooster(item))
        return 0;
    const auto& listed = LevelDataManager::data().boosterCost;
    const size_t index = toInt(item) - toInt(GameItem::Light);
    // A level's list is used whole or not at all: with three entries, all four boosters take the
    // built-in prices. The size check also keeps the index, 0 to 3, inside the list.
    return listed.size() >= kBoosterPrices.size() ? listed[index] : kBoosterPrices[index];
}
