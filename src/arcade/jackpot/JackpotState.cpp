// The jackpot's saved state and its rules: tickets, free drops, the automatic opening, the bonus
// meter, the guest and the prize table.
#include <algorithm>
#include <cstdint>

#include "app/GameClock.h"
#include "app/LayoutGeometry.h"
#include "app/LivesManager.h"
#include "app/Settings.h"
#include "arcade/jackpot/SceneJackpotDrop.h"
#include "engine/Random.h"
#include "events/EventClock.h"
#include "play/CoinWallet.h"
#include "play/GameItem.h"
#include "play/InventoryManager.h"
#include "play/Saturating.h"

namespace {
// These names are the link to values already saved on the device. After a rename the old value is
// no longer found and the default given at the read takes its place.
constexpr const char* kFreeDropsKey = "dropFreeCount";
constexpr const char* kTicketsKey = "jackpot_ticket";
constexpr const char* kShownKey = "last_jack_showtime";
constexpr const char* kMeterTimeKey = "JackpotGoodTime";
constexpr const char* kMeterPressesKey = "goodPercentIndex";
constexpr const char* kGuestKey = "guestIndex";
constexpr const char* kInFlightKey = "jackpot_drop_in_flight";
constexpr float kWideShift = 80;
constexpr int kPrizeCoins = 2800;
constexpr int kLongLives = 7200;
constexpr int kShortLives = 1800;

// Built on first use, so it does not depend on the order in which static objects are set up.
EventClock& clock() {
    static EventClock clock(EActivitiesType::JackpotDrop, SceneJackpotDrop::kSpan);
    return clock;
}

// The landing rectangles of slots 0..8 on the narrow layout.
const engine::Rect kLandings[] = {
    {510, 203, 32, 32}, {538, 168, 32, 32}, {567, 148, 32, 32}, {596, 138, 32, 32}, {623, 64, 32, 50},
    {653, 138, 32, 32}, {682, 148, 32, 32}, {710, 168, 32, 32}, {740, 203, 32, 32},
};

// What the drop in flight was paid with.
enum InFlight { kNoDrop = 0, kFreeDrop = 1, kCoinDrop = 2 };

enum class Prize { Item, Lives, Coins, RandomBooster, FreeDrop };
struct PrizeRow {
    Prize kind;
    int amount;
    GameItem item = GameItem::None;
};
// The row number is the slot number. Landing rectangles exist for slots 0..8 only, so landingSlot
// never returns the last row, 9.
const PrizeRow kPrizes[SceneJackpotDrop::kPrizeSlots] = {
    {Prize::Item, 1, GameItem::Light},   {Prize::Lives, kLongLives},
    {Prize::Coins, kPrizeCoins},         {Prize::RandomBooster, 1},
    {Prize::Item, 1, GameItem::AddFive}, {Prize::RandomBooster, 1},
    {Prize::Coins, kPrizeCoins},         {Prize::Lives, kShortLives},
    {Prize::Item, 1, GameItem::Undo},    {Prize::FreeDrop, 1},
};
constexpr GameItem kBoosters[] = {GameItem::Light, GameItem::Qualifier, GameItem::RandomRadio,
                                  GameItem::Robot};

// The subtraction is done in 64 bits and then clamped, so an extreme saved time cannot overflow. A
// saved time ahead of the clock gives a negative result.
int elapsedSince(int time) {
    return clampToInt(std::int64_t{nowSeconds()} - time);
}
}  // namespace

int SceneJackpotDrop::secondsLeft() {
    return clock().secondsLeft();
}

int SceneJackpotDrop::ticketCount() {
    // The clamp keeps a damaged saved value from showing as a negative count or as more than a
    // full set.
    return std::clamp(getIntSetting(kTicketsKey, 0), 0, kTicketsPerDrop);
}

int SceneJackpotDrop::addTicketsCapped(int n) {
    // The result is the count before the conversion: the ticket that completes a set returns the
    // full count, although convertTickets has by then put the saved count back to 0.
    const int tickets = saturatingAdd(ticketCount(), n);
    setIntSetting(kTicketsKey, tickets);
    convertTickets();
    return tickets;
}

bool SceneJackpotDrop::convertTickets() {
    if (ticketCount() < kTicketsPerDrop)
        return false;
    addFreeDrops(1);
    setIntSetting(kTicketsKey, 0);
    return true;
}

void SceneJackpotDrop::addFreeDrops(int n) {
    // n may be negative, as payDrop passes -1. The sum saturates and the saved count does not go
    // below 0.
    setIntSetting(kFreeDropsKey, std::max(0, saturatingAdd(freeDrops(), n)));
}

int SceneJackpotDrop::freeDrops() {
    return std::max(0, getIntSetting(kFreeDropsKey, 0));
}

bool SceneJackpotDrop::canAutoShow() {
    const int shown = getIntSetting(kShownKey, 0);
    // A saved time of 0 stands for never shown and skips the wait.
    return secondsLeft() > 0 && freeDrops() >= 2 && (shown == 0 || elapsedSince(shown) > kAutoShowGap);
}

void SceneJackpotDrop::markShown() {
    setIntSetting(kShownKey, nowSeconds());
}

bool SceneJackpotDrop::meterReady() {
    const int pressed = getIntSetting(kMeterTimeKey, 0);
    return pressed == 0 || elapsedSince(pressed) >= kMeterGap;
}

int SceneJackpotDrop::meterPresses() {
    const int presses = getIntSetting(kMeterPressesKey, 0);
    // The saved count stays below the number of steps; a value outside that range is read as no
    // presses.
    return presses >= 0 && presses < static_cast<int>(kMeterSteps.size()) ? presses : 0;
}

int SceneJackpotDrop::pressMeter() {
    const int presses = meterPresses() + 1;
    const int full = static_cast<int>(kMeterSteps.size());
    // The press that fills the meter saves 0, so the next round starts empty, but it still returns
    // the full number of steps, which meterPercent accepts.
    setIntSetting(kMeterPressesKey, presses < full ? presses : 0);
    setIntSetting(kMeterTimeKey, nowSeconds());
    return presses;
}

float SceneJackpotDrop::meterPercent(int presses) {
    const int n = std::clamp(presses, 0, static_cast<int>(kMeterSteps.size()));
    int sum = 0;
    for (int k = 0; k < n; ++k)
        sum += kMeterSteps[static_cast<size_t>(k)];
    // The cast comes before the division, which would otherwise drop the fraction if both sides
    // were integers.
    return static_cast<float>(sum) / kMeterTotal * 100;
}

int SceneJackpotDrop::guestIndex() {
    // The guest is drawn once and then kept. The default of -1 is outside the valid range, so a
    // missing value and an invalid one both lead to a new draw.
    const int stored = getIntSetting(kGuestKey, -1);
    if (stored >= 0 && stored < kGuests)
        return stored;
    const int drawn = engine::Random::next() % kGuests;
    setIntSetting(kGuestKey, drawn);
    return drawn;
}

std::optional<int> SceneJackpotDrop::landingSlot(engine::Vec2 layerPoint) {
    const float shift = isWideLayout() ? kWideShift : 0;
    // The table is for the narrow layout; on the wide one slot 0 starts at x 510 + 80 = 590. Some
    // neighbours overlap slightly, such as slots 1 and 2 between x 567 and 570, and there the
    // lower slot wins because it is tested first.
    for (int slot = 0; slot < static_cast<int>(std::size(kLandings)); ++slot) {
        // A point inside the exit's rectangle is not reported from that rectangle.
        if (slot == kExitSlot)
            continue;
        engine::Rect rect = kLandings[slot];
        rect.origin.x += shift;
        if (rect.containsPoint(layerPoint))
            return slot;
    }
    return std::nullopt;
}

void SceneJackpotDrop::grantPrize(int slot) {
    // A slot outside the table grants nothing.
    if (slot < 0 || slot >= kPrizeSlots)
        return;
    const PrizeRow& prize = kPrizes[slot];
    switch (prize.kind) {
        case Prize::Item:
            return InventoryManager::grantReward(prize.item, prize.amount);
        case Prize::Lives:
            return LivesManager::addUnlimitedTime(prize.amount);
        case Prize::Coins:
            return CoinWallet::addCoins(prize.amount);
        case Prize::RandomBooster:
            // The booster is drawn at the moment of the grant and is not reported back to the
            // caller.
            return InventoryManager::grantReward(kBoosters[engine::Random::next() % std::size(kBoosters)],
                                                 prize.amount);
        case Prize::FreeDrop:
            return addFreeDrops(prize.amount);
    }
}

bool SceneJackpotDrop::payDrop() {
    // Free drops are used up before coins. When neither is enough the method returns false with
    // nothing changed.
    if (freeDrops() > 0) {
        addFreeDrops(-1);
        // Records what the drop was paid with, so that giveBackDropInFlight can return the same
        // thing if the drop is never settled.
        setIntSetting(kInFlightKey, kFreeDrop);
        return true;
    }
    if (CoinWallet::coins() < kPrice)
        return false;
    CoinWallet::addCoins(-kPrice);
    setIntSetting(kInFlightKey, kCoinDrop);
    return true;
}

void SceneJackpotDrop::settleDrop() {
    // Has to be called once a drop has had its result; while the mark stands, giveBackDropInFlight
    // would return the payment on top of the prize.
    setIntSetting(kInFlightKey, kNoDrop);
}

void SceneJackpotDrop::giveBackDropInFlight() {
    const int paid = getIntSetting(kInFlightKey, kNoDrop);
    if (paid == kFreeDrop)
        addFreeDrops(1);
    else if (paid == kCoinDrop)
        CoinWallet::addCoins(kPrice);
    // Clearing the mark makes a repeated call harmless: the second one finds no drop and gives
    // nothing back.
    settleDrop();
}
