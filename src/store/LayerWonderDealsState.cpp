// The saved state, the deal table and the taking of deals of wonder deals, apart from its screen.
#include <algorithm>
#include <cstdint>
#include <string>

#include "app/ActivityRegistry.h"
#include "app/GameClock.h"
#include "app/PriceCaption.h"
#include "app/SavedSlots.h"
#include "app/Settings.h"
#include "play/InventoryManager.h"
#include "play/LevelDataManager.h"
#include "play/Saturating.h"
#include "store/LayerWonderDeals.h"

namespace {
constexpr const char* kConfigKey = "wonderdeals_config";
// Slots 0 to 2 are indexed directly below, so the list must hold at least three values.
constexpr size_t kMinSlots = 3;
constexpr size_t kResetSlot = 0;
constexpr size_t kShownSlot = 1;
constexpr size_t kDealSlot = 2;
constexpr int kAutoShowGap = 1200;
constexpr int kAutoShowFromLevel = 32;
constexpr int kRepeatLength = LayerWonderDeals::kRows - LayerWonderDeals::kRepeatFirst;

// Every slot the text holds is kept, and written back, even those this game does not read.
std::vector<int> readSlots(const std::string& key) {
    return getWholeIntListSetting(key, kMinSlots);
}

// One copy shared by the static functions, so deals can be granted with no popup open.
SavedSlots config{kConfigKey, readSlots, LayerWonderDeals::kChangedNotification};

// Needs a deal of 0 or more. The repeat is 21 rows long: deal 33 gives row 12, deal 53 row 32, and
// deal 54 row 12 again.
int rowOf(int deal) {
    return deal < LayerWonderDeals::kRows
               ? deal
               : LayerWonderDeals::kRepeatFirst + (deal - LayerWonderDeals::kRows) % kRepeatLength;
}

std::vector<ShownReward> grant(int deal) {
    const std::vector<ShownReward> rewards = LayerWonderDeals::dealRewards(deal);
    for (const ShownReward& reward : rewards)
        InventoryManager::addItem(reward.item, reward.count);
    return rewards;
}
}  // namespace

int LayerWonderDeals::dealValue(int deal, int column) {
    // The one place that reads the table, so this check guards rowOf and both indexes.
    if (deal < 0 || column < 0 || column >= kColumns)
        return 0;
    return rewards[static_cast<size_t>(rowOf(deal))][static_cast<size_t>(column)];
}

std::vector<ShownReward> LayerWonderDeals::dealRewards(int deal) {
    std::vector<ShownReward> items;
    // Four pairs fill columns 2 to 9, the last in a row. Deal 11 has count 2 and gives 1000 of
    // item 11 and 20 of item 7.
    const int count = std::clamp(dealValue(deal, 0), 0, kMaxItems);
    for (int i = 0; i < count; ++i)
        items.push_back({static_cast<GameItem>(dealValue(deal, 2 + 2 * i)), dealValue(deal, 3 + 2 * i)});
    return items;
}

std::string LayerWonderDeals::priceText(int deal) {
    // The leading :: reaches the global function; the member of the same name would hide it.
    return ::priceText(dealPrice(deal));
}

int LayerWonderDeals::dealIndex() {
    // A damaged negative index starts the chain again rather than reading before the table.
    return std::max(config.values()[kDealSlot], 0);
}

void LayerWonderDeals::setDealIndex(int deal) {
    config.values()[kDealSlot] = std::max(deal, 0);
    config.save();
}

void LayerWonderDeals::markShown() {
    config.values()[kShownSlot] = nowSeconds();
    config.save();
}

void LayerWonderDeals::reset() {
    auto& values = config.values();
    for (size_t slot : {kResetSlot, kShownSlot, kDealSlot})
        values[slot] = 0;
    config.save();
}

int LayerWonderDeals::secondsLeft() {
    return ActivityRegistry::genericSecondsLeft(EActivitiesType::WonderDeals);
}

bool LayerWonderDeals::canAutoShow() {
    // Widened before subtracting, so an odd saved time cannot overflow. A gap of exactly 1200 s is
    // still refused, 1201 passes.
    const std::int64_t sinceShown = std::int64_t{nowSeconds()} - config.values()[kShownSlot];
    if (sinceShown <= kAutoShowGap || LevelDataManager::level() < kAutoShowFromLevel)
        return false;
    return secondsLeft() > 0;
}

std::vector<ShownReward> LayerWonderDeals::takeFreeDeal(int deal) {
    // The index check also stops a repeated tap: once deal 3 is taken the index is 4, and a second
    // request for 3 gets nothing.
    if (deal != dealIndex() || dealPrice(deal) != 0)
        return {};
    const std::vector<ShownReward> rewards = grant(deal);
    setDealIndex(saturatingAdd(deal, 1));
    return rewards;
}

std::vector<ShownReward> LayerWonderDeals::grantBoughtDeal(const Purchase& purchase) {
    const int deal = purchase.target >= 0 ? purchase.target : dealIndex();
    const std::vector<ShownReward> rewards = grant(deal);
    // The chain never moves back: buying deal 4 with the index at 4 makes it 5, but with the index
    // at 12 it stays 12.
    setDealIndex(std::max(dealIndex(), saturatingAdd(deal, 1)));
    return rewards;
}
