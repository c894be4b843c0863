// The saved state and the pack rules of the flower sale, apart from its screen.
#include <algorithm>
#include <string>

#include "app/ActivityRegistry.h"
#include "app/SavedSlots.h"
#include "app/Settings.h"
#include "play/InventoryManager.h"
#include "play/Saturating.h"
#include "store/LayerFlowerSale.h"

namespace {
constexpr const char* kConfigKey = "flower_sale_config";
constexpr int kChoiceSlots = LayerFlowerSale::kPacks * LayerFlowerSale::kItemSlots;
// The list holds the choices pack by pack, then one purchase count per pack, then the showing
// counter. Saved text has the same order, so moving or resizing a section would make existing
// saves read as something else.
constexpr int kPurchaseFirst = kChoiceSlots;
constexpr int kShownSlot = kPurchaseFirst + LayerFlowerSale::kPacks;
constexpr int kSlotCount = kShownSlot + 1;
constexpr int kMaxPurchases = 2;
constexpr int kHour = 3600;
constexpr int kLastHourSlot = 23;

std::vector<int> startValues() {
    std::vector<int> values(kSlotCount, 0);
    std::fill_n(values.begin(), kChoiceSlots, LayerFlowerSale::kNoChoice);
    return values;
}

// Slots the saved text lacks keep their start values: an unchosen slot reads -1, not 0.
std::vector<int> readSlots(const std::string& key) {
    std::vector<int> values = startValues();
    const std::vector<int> saved = getWholeIntListSetting(key, 0);
    // The smaller size bounds the copy, so entries past kSlotCount in a longer saved list are
    // dropped.
    std::copy_n(saved.begin(), std::min<size_t>(saved.size(), kSlotCount), values.begin());
    return values;
}

SavedSlots config{kConfigKey, readSlots, LayerFlowerSale::kChangedNotification};

bool isPack(int pack) {
    return pack >= 0 && pack < LayerFlowerSale::kPacks;
}

bool isItemSlot(int slot) {
    return slot >= 0 && slot < LayerFlowerSale::kItemSlots;
}

// Rounds down: 7199 seconds are 1 hour, and anything under 3600 is 0, the last hour.
int hoursLeft(int secondsLeft) {
    return secondsLeft / kHour;
}
}  // namespace

int LayerFlowerSale::secondsLeft() {
    return ActivityRegistry::genericSecondsLeft(EActivitiesType::FlowerSale);
}

// The limit rises as the hours run out: with 23 full hours left it is 0, so a counter of 0 may
// show; with 2 left it is 21. With 24 or more it is negative and a counter of 0 fails.
bool LayerFlowerSale::canAutoShow() {
    const int left = secondsLeft();
    if (left < 0)
        return false;
    // Each hour of the last day has one showing; one that was missed may still show, once.
    return config.values()[kShownSlot] <= kLastHourSlot - hoursLeft(left);
}

void LayerFlowerSale::markShown() {
    int& shown = config.values()[kShownSlot];
    const int left = secondsLeft();
    // Catches up with the current hour, so that a missed hour gives no second showing within this one.
    const int next = saturatingAdd(shown, 1);
    // With 2 full hours left and a counter of 5, next is 6 but the hour asks for 24 - 2 = 22, so
    // 22 is stored. canAutoShow then compares 22 with 21 and stays false until the next hour
    // begins.
    shown = left < 0 ? next : std::max(next, kLastHourSlot + 1 - hoursLeft(left));
    config.save();
}

void LayerFlowerSale::reset() {
    config.values() = startValues();
    config.save();
}

int LayerFlowerSale::choice(int pack, int slot) {
    if (!isPack(pack) || !isItemSlot(slot))
        return kNoChoice;
    // A damaged saved value is pulled into the valid range, so it cannot lead selectEntry to
    // another slot's entries.
    return std::clamp(config.values()[pack * kItemSlots + slot], kNoChoice, kChoices - 1);
}

void LayerFlowerSale::setChoice(int pack, int slot, int value) {
    // Out-of-range input is dropped, not clamped; kNoChoice is accepted and clears the slot.
    if (!isPack(pack) || !isItemSlot(slot) || value < kNoChoice || value >= kChoices)
        return;
    config.values()[pack * kItemSlots + slot] = value;
    config.save();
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
    // The table is flat, with kChoices entries per slot and kItemSlots slots per pack: choice 2 of
    // slot 0 in pack 1 is entry kItemSlots * kChoices + 2.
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
    // The bound is inclusive because position 0 is the coins and the item slots follow from
    // position 1.
    for (int position = 0; position <= neededSlots(pack); ++position) {
        const ShownReward reward = packReward(pack, position);
        if (reward.item != GameItem::None)
            rewards.push_back(reward);
    }
    return rewards;
}

// The last pack uses every item slot; the others leave out their last one, so a choice stored
// there adds nothing to their rewards.
int LayerFlowerSale::neededSlots(int pack) {
    if (!isPack(pack))
        return 0;
    return pack == kPacks - 1 ? kItemSlots : kItemSlots - 1;
}

// Gives -1 when nothing is missing, and also for an unknown pack, which needs no slots.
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
    int& bought = config.values()[kPurchaseFirst + pack];
    // A negative saved count is lifted to 0 before the step. The stored count may pass
    // kMaxPurchases; purchases() caps it on reading.
    bought = saturatingAdd(std::max(bought, 0), 1);
    config.save();
}

int LayerFlowerSale::purchases(int pack) {
    return isPack(pack) ? std::clamp(config.values()[kPurchaseFirst + pack], 0, kMaxPurchases) : 0;
}

// Unchosen slots are left out of the grant, and the purchase counts all the same. The returned
// list is exactly what was added to the inventory.
std::vector<ShownReward> LayerFlowerSale::grantPack(int pack) {
    if (!isPack(pack))
        return {};
    const std::vector<ShownReward> rewards = packRewards(pack);
    for (const ShownReward& reward : rewards)
        InventoryManager::addItem(reward.item, reward.count);
    addPurchase(pack);
    return rewards;
}
