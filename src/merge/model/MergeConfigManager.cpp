/*
 * Keeps the merge season's numbers in one saved list of slots and builds the ruby purse, the
 * season variant, the season reset and the market on it. Reads and writes go through slotRef; a
 * write reaches the saved state only with save, so the methods here change their slots first and
 * save once they are done. set also tells the screens about the video counts. The queue of items
 * to add is separate: it lives in a string setting and is parsed and rewritten whole at each
 * change.
 */
#include "merge/model/MergeConfigManager.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "app/GameClock.h"
#include "app/Settings.h"
#include "app/Utilities.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "events/EventState.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/screen/LayerMergeMain.h"

namespace {

constexpr const char* kAddItemsKey = "merge_add_items";
constexpr int kMarketBlockSeconds = 6 * 3600;

EventState& store() {
    static EventState state("merge_config", std::vector<int>(MergeConfigManager::kSlots, 0));
    return state;
}

// A slot outside the list throws from at(). The reference writes straight into the store, without
// saving or posting.
int& slotRef(int slot) {
    return store().values().at(static_cast<size_t>(slot));
}

void post(const char* name) {
    engine::NotificationCenter::instance().postNotification(name);
}

// The leading sign and digits, held in the int range; anything else reads 0.
int readInt(const std::string& piece) {
    const long long value = std::strtoll(piece.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Flattens the items to type, level, type, level, the order in which plateAddItems pairs them up
// again.
void writeAddItems(const std::vector<MergeItemData>& items) {
    std::vector<int> values;
    for (const MergeItemData& item : items) {
        values.push_back(item.type);
        values.push_back(item.level);
    }
    setStringSetting(kAddItemsKey, joinIntList(values));
}

int draw() {
    return engine::Random::next();
}

int marketPrice(int currency, int level) {
    static constexpr int kCoins[] = {8000, 14000, 25000, 45000};
    static constexpr int kRubies[] = {16, 32, 65, 120};
    // Prices exist for levels 3 to 6, the range rollMarket draws. Level 4 costs 14000 in currency
    // 1 and 32 in the other; a level outside the range gives 0 and never reaches the index.
    if (level < 3 || level > 6)
        return 0;
    return currency == 1 ? kCoins[level - 3] : kRubies[level - 3];
}

void writeOffer(int offer, const MergeMarketRecord& r) {
    // Each offer takes six slots in a row, so offer 2 starts 12 after MarketFirst. marketRecords
    // and marketItemBought count on this stride and field order.
    const int base = static_cast<int>(EMergeConfig::MarketFirst) + 6 * offer;
    const int fields[6] = {r.type, r.level, r.stock, r.pricePercent, r.currency, r.price};
    for (int i = 0; i < 6; ++i)
        slotRef(base + i) = fields[i];
}

}  // namespace

void MergeConfigManager::load() {
    store().unload();
    store().values();
}

void MergeConfigManager::save() {
    store().save();
}

int MergeConfigManager::get(EMergeConfig slot) {
    return get(static_cast<int>(slot));
}

int MergeConfigManager::get(int slot) {
    return slotRef(slot);
}

void MergeConfigManager::set(EMergeConfig slot, int value) {
    set(static_cast<int>(slot), value);
}

void MergeConfigManager::set(int slot, int value) {
    // An unchanged value neither saves nor posts. This also ends the loop when an observer sets
    // the same value again.
    if (slotRef(slot) == value)
        return;
    slotRef(slot) = value;
    save();
    if (slot == static_cast<int>(EMergeConfig::ChestVideosToday)) {
        // Cleared before the posts, so the daily chest cell, redrawn by the first one, may
        // announce itself again.
        ItemMergeChest::updatePending = false;
        post("daily_merge_reward_chest_times_change");
        post("merge_chest_changed");
    } else if (slot == static_cast<int>(EMergeConfig::BubbleVideosToday)) {
        post("daily_merge_reward_item_times_change");
    }
}

void MergeConfigManager::add(EMergeConfig slot, int delta) {
    add(static_cast<int>(slot), delta);
}

// Saves even when delta is 0, and posts none of the video notices that set posts.
void MergeConfigManager::add(int slot, int delta) {
    if (slot == static_cast<int>(EMergeConfig::BossDropCount))
        post("merge_miss_boss_drop_count_change");
    else if (slot == static_cast<int>(EMergeConfig::PlanePoints))
        post("merge_plane_count_change");
    slotRef(slot) += delta;
    save();
}

int MergeConfigManager::rubies() {
    return get(EMergeConfig::Rubies);
}

void MergeConfigManager::addRubies(int delta) {
    int& rubies = slotRef(static_cast<int>(EMergeConfig::Rubies));
    // Summed in 64 bits and then held between 0 and INT_MAX: 5 rubies with delta -8 leave 0. A
    // spend that is too large is not refused, so the caller has to compare with rubies() first.
    const long long sum = static_cast<long long>(rubies) + delta;
    rubies = sum < 0 ? 0 : (sum > INT_MAX ? INT_MAX : static_cast<int>(sum));
    post("ruby_count_change");
    save();
}

// Counter 0 gives variant 1, counter 1 gives variant 0, and so on in turn. The added 2 keeps a
// negative counter in 0 to 1, and the 64-bit sum keeps the largest counter from overflowing.
int MergeConfigManager::seasonVariant() {
    const int counter = get(EMergeConfig::SeasonCounter);
    return static_cast<int>((static_cast<long long>(counter) + 1) % 2 + 2) % 2;
}

int MergeConfigManager::typeTableSize() {
    // Must equal the sizes of the two kind tables in the catalogue, filler row included.
    return seasonVariant() == 1 ? 30 : 16;
}

void MergeConfigManager::reset() {
    load();
    const int counter = get(EMergeConfig::SeasonCounter);
    // Stops short of the counter, so only the slots before it are cleared and later ones outlast
    // the season. Raising the counter by one switches the variant.
    for (int slot = 0; slot < static_cast<int>(EMergeConfig::SeasonCounter); ++slot)
        slotRef(slot) = 0;
    slotRef(static_cast<int>(EMergeConfig::SeasonCounter)) = counter + 1;
    save();
}

bool MergeConfigManager::shouldShowWelcome() {
    return get(EMergeConfig::WelcomeShown) == 0 && LayerMergeMain::secondsLeft() > 0 &&
           getIntSetting("merge_guide", 0) > 1;
}

std::vector<MergeItemData> MergeConfigManager::plateAddItems() {
    const std::vector<std::string> pieces = splitString(getStringSetting(kAddItemsKey, ""), "*", false);
    std::vector<MergeItemData> items;
    if (pieces.size() < 2)
        return items;
    // Takes the pieces in twos: "17*1*22*3" gives (17, 1) and (22, 3), and a last piece without a
    // partner is dropped.
    for (size_t i = 0; i < pieces.size() / 2; ++i)
        items.emplace_back(readInt(pieces[2 * i]), readInt(pieces[2 * i + 1]));
    return items;
}

void MergeConfigManager::queueAddItem(MergeItemType type, int level) {
    std::vector<MergeItemData> items = plateAddItems();
    items.emplace_back(type, level);
    writeAddItems(items);
}

void MergeConfigManager::clearPlateAddItems() {
    setStringSetting(kAddItemsKey, "");
}

// Removes only the first equal entry, so an item queued twice stays queued once. False means it
// was not queued, and nothing is written.
bool MergeConfigManager::removePlateAddItem(const MergeItemData& item) {
    std::vector<MergeItemData> items = plateAddItems();
    const auto it = std::find(items.begin(), items.end(), item);
    if (it == items.end())
        return false;
    items.erase(it);
    writeAddItems(items);
    return true;
}

std::array<MergeMarketRecord, MergeConfigManager::kMarketOffers> MergeConfigManager::marketRecords() {
    // Offer 0 is always of kind 26 after a roll, so any other value here means that the market has
    // not been filled yet.
    if (get(EMergeConfig::MarketFirst) != 26)
        rollMarket();
    std::array<MergeMarketRecord, kMarketOffers> offers;
    for (int k = 0; k < kMarketOffers; ++k) {
        const int base = static_cast<int>(EMergeConfig::MarketFirst) + 6 * k;
        offers[static_cast<size_t>(k)] = {get(base),     get(base + 1), get(base + 2),
                                          get(base + 3), get(base + 4), get(base + 5)};
    }
    return offers;
}

// Draws offers with a level of 3 to 6, a stock of 3 to 5 and a percentage of 10 to 60, then saves
// them together.
void MergeConfigManager::rollMarket() {
    const int range = NodeMergeItem::itemTypeRange();
    for (int k = 1; k < kMarketOffers; ++k) {
        MergeMarketRecord r;
        r.type = draw() % range + 1;
        r.level = draw() % 4 + 3;
        r.stock = draw() % 3 + 3;
        r.pricePercent = (draw() % 6) * 10 + 10;
        r.currency = draw() % 2 + 1;
        r.price = marketPrice(r.currency, r.level);
        writeOffer(k, r);
    }
    // Offers 0 and 4 have set items. They are written after the loop, so that nothing drawn there
    // replaces them.
    writeOffer(0, {26, 1, 1, 0, 0, 0});
    writeOffer(4, {27, 1, 2, (draw() % 6) * 10 + 30, 2, 127});
    save();
}

void MergeConfigManager::marketItemBought(MergeItemType type, int level) {
    for (int k = 0; k < kMarketOffers; ++k) {
        const int base = static_cast<int>(EMergeConfig::MarketFirst) + 6 * k;
        // The stock test keeps a sold-out offer at 0.
        if (get(base) == type && get(base + 1) == level && get(base + 2) >= 1)
            --slotRef(base + 2);
    }
    save();
}

// Gives the seconds to the next local 0, 6, 12 or 18 o'clock and rolls the market when the stored
// time has passed. At 13:30:00 the block is 5400 s old, so 16200 s remain.
int MergeConfigManager::marketRefreshSeconds() {
    const int intoBlock = (localHour() % 6) * 3600 + localMinute() * 60 + localSecond();
    // The remainder turns a full block into 0, so exactly on the hour the result is 0 and not
    // 21600.
    const int r = (kMarketBlockSeconds - intoBlock) % kMarketBlockSeconds;
    const int now = nowSeconds();
    const int next = get(EMergeConfig::MarketRefreshTime);
    if (next == 0 || next < now) {
        slotRef(static_cast<int>(EMergeConfig::MarketRefreshTime)) = now + r;
        save();
        rollMarket();
    }
    return r;
}
