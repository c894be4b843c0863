// The saved state and the pack rules of the flower sale, apart from its screen.
#include <algorithm>
#include <cstdint>
#include <string>

#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "engine/NotificationCenter.h"
#include "play/InventoryManager.h"
#include "play/Saturating.h"
#include "store/LayerFlowerSale.h"

namespace {
constexpr const char* kConfigKey = "flower_sale_config";
constexpr int kChoiceSlots = LayerFlowerSale::kPacks * LayerFlowerSale::kItemSlots;
constexpr int kPurchaseFirst = kChoiceSlots;
constexpr int kShownSlot = kPurchaseFirst + LayerFlowerSale::kPacks;
constexpr int kSlotCount = kShownSlot + 1;
constexpr int kMaxPurchases = 2;
constexpr int kLastDay = 86400;
constexpr int kHour = 3600;
constexpr int kLastHourSlot = 23;

std::vector<int> startValues() {
    std::vector<int> values(kSlotCount, 0);
    std::fill_n(values.begin(), kChoiceSlots, LayerFlowerSale::kNoChoice);
    return values;
}

struct State {
    std::vector<int> slots;
    bool loaded = false;
};

State& state() {
    static State s;
    return s;
}

[[maybe_unused]] const bool registered = ProcessState::registerReset([] { state() = State{}; });

// Slots the saved text lacks keep their start values: an unchosen slot reads -1, not 0.
std::vector<int>& slots() {
    State& s = state();
    if (!s.loaded) {
        s.slots = startValues();
        const std::string text = getStringSetting(kConfigKey, "");
        if (!text.empty()) {
            const size_t saved = static_cast<size_t>(std::count(text.begin(), text.end(), '*')) + 1;
            const std::vector<int> read = getIntListSetting(kConfigKey, kSlotCount);
            std::copy_n(read.begin(), std::min<size_t>(saved, kSlotCount), s.slots.begin());
        }
        s.loaded = true;
    }
    return s.slots;
}

void save() {
    setIntListSetting(kConfigKey, slots());
    engine::NotificationCenter::instance().postNotification(LayerFlowerSale::kChangedNotification);
}

bool isPack(int pack) {
    return pack >= 0 && pack < LayerFlowerSale::kPacks;
}

bool isItemSlot(int slot) {
    return slot >= 0 && slot < LayerFlowerSale::kItemSlots;
}

int hoursLeft(int secondsLeft) {
    return secondsLeft / kHour;
}
}  // namespace

int LayerFlowerSale::secondsLeft() {
    const std::int64_t left =
        std::int64_t{ActivityScheduler::getEndTime(EActivitiesType::FlowerSale)} - nowSeconds();
    return left > 0 && left <= kLastDay ? static_cast<int>(left) : -1;
}

bool LayerFlowerSale::canAutoShow() {
    const int left = secondsLeft();
    if (left < 0)
        return false;
    // Each hour of the last day has one showing; one that was missed may still show, once.
    return slots()[kShownSlot] <= kLastHourSlot - hoursLeft(left);
}

void LayerFlowerSale::markShown() {
    int& shown = slots()[kShownSlot];
    const int left = secondsLeft();
    // Catches up with the current hour, so that a missed hour gives no second showing within this one.
    const int next = saturatingAdd(shown, 1);
    shown = left < 0 ? next : std::max(next, kLastHourSlot + 1 - hoursLeft(left));
    save();
}

void LayerFlowerSale::reset() {
    slots() = startValues();
    save();
}

int LayerFlowerSale::choice(int pack, int slot) {
    if (!isPack(pack) || !isItemSlot(slot))
        return kNoChoice;
    return std::clamp(slots()[pack * kItemSlots + slot], kNoChoice, kChoices - 1);
}

void LayerFlowerSale::setChoice(int pack, int slot, int value) {
    if (!isPack(pack) || !isItemSlot(slot) || value < kNoChoice || value >= kChoices)
        return;
    slots()[pack * kItemSlots + slot] = value;
    save();
}

bool LayerFlowerSale::hasAnyChoice() {
    for (int pack = 0; pack < kPacks; ++pack) {
        for (int slot = 0; slot < kItemSlots; ++slot) {
            if (choice(pack, slot) != kNoChoice)
                return true;
        }
    }
    return false;
}

ShownReward LayerFlowerSale::selectEntry(int pack, int slot, int choiceIndex) {
    if (!isPack(pack) || !isItemSlot(slot) || choiceIndex < 0 || choiceIndex >= kChoices)
        return {};
    const size_t entry = static_cast<size_t>((pack * kItemSlots + slot) * kChoices + choiceIndex);
    if (selectItemsCounts[entry] <= 0)
        return {};
    return {static_cast<GameItem>(selectItems[entry]), selectItemsCounts[entry]};
}

ShownReward LayerFlowerSale::packReward(int pack, int position) {
    if (!isPack(pack))
        return {};
    if (position == 0)
        return {GameItem::Coins, rewardCoins[static_cast<size_t>(pack)]};
    // An unchosen slot (-1) gives nothing rather than a neighbouring entry of the table.
    const int slot = position - 1;
    return selectEntry(pack, slot, choice(pack, slot));
}

std::vector<ShownReward> LayerFlowerSale::packRewards(int pack) {
    std::vector<ShownReward> rewards;
    for (int position = 0; position <= neededSlots(pack); ++position) {
        const ShownReward reward = packReward(pack, position);
        if (reward.item != GameItem::None)
            rewards.push_back(reward);
    }
    return rewards;
}

int LayerFlowerSale::neededSlots(int pack) {
    if (!isPack(pack))
        return 0;
    return pack == kPacks - 1 ? kItemSlots : kItemSlots - 1;
}

int LayerFlowerSale::firstMissingChoice(int pack) {
    for (int slot = 0; slot < neededSlots(pack); ++slot) {
        if (choice(pack, slot) == kNoChoice)
            return slot;
    }
    return -1;
}

void LayerFlowerSale::addPurchase(int pack) {
    if (!isPack(pack))
        return;
    int& bought = slots()[kPurchaseFirst + pack];
    bought = saturatingAdd(std::max(bought, 0), 1);
    save();
}

int LayerFlowerSale::purchases(int pack) {
    return isPack(pack) ? std::clamp(slots()[kPurchaseFirst + pack], 0, kMaxPurchases) : 0;
}

std::vector<ShownReward> LayerFlowerSale::grantPack(int pack) {
    if (!isPack(pack))
        return {};
    const std::vector<ShownReward> rewards = packRewards(pack);
    for (const ShownReward& reward : rewards)
        InventoryManager::addItem(reward.item, reward.count);
    addPurchase(pack);
    return rewards;
}
