/*
 * Keeps the level chest's count in the settings and its requirement in a static that the perk can
 * lower. `requirement` refreshes that static, and both adding levels and opening the chest then
 * rely on its latest value.
 */
#include "play/ItemLevelChest.h"

#include <algorithm>

#include "app/NameTable.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "play/InventoryManager.h"
#include "play/Saturating.h"

int ItemLevelChest::levelNeeded = 20;

namespace {
constexpr const char* kCountKey = "level_chest_level";
constexpr int kNodeNameSlot = 737;
constexpr int kOldInstallVersions = 3;

int baseRequirement() {
    return getIntSetting("versions", 1) < kOldInstallVersions ? 10 : 20;
}

[[maybe_unused]] const bool registered =
    ProcessState::registerReset([] { ItemLevelChest::levelNeeded = 20; });
}  // namespace

ItemLevelChest::ItemLevelChest()
    : ItemChest({nameFromTable(kNodeNameSlot), "wor_corner/wor_option/chest_blue", 33, 0,
                 "refresh_level_chest", "level_chest_guide", false}) {}

bool ItemLevelChest::init() {
    levelNeeded = baseRequirement();
    return ItemChest::init();
}

int ItemLevelChest::count() {
    return getIntSetting(kCountKey, 0);
}

void ItemLevelChest::addLevels(int n) {
    // Levels beyond the requirement are dropped: 18 plus 5 with 20 needed stores 20.
    setIntSetting(kCountKey, std::clamp(saturatingAdd(count(), n), 0, levelNeeded));
}

void ItemLevelChest::storeCount(int count) const {
    setIntSetting(kCountKey, count);
}

int ItemLevelChest::requirement() const {
    const int perk = InventoryManager::itemCount(GameItem::PerkLevelChest);
    if (perk > 0) {
        // Computed in single precision, as the requirement has always been: perk 60 gives 7 of 20.
        const float lowered = (1 - static_cast<float>(perk) / 100.0f) * static_cast<float>(baseRequirement());
        // However large the perks, a chest needs at least one level.
        levelNeeded = std::max(1, static_cast<int>(std::max(lowered, 0.0f)));
    }
    // Without a perk the static is returned as it stands, which is the base set by `init` unless a
    // perk has changed it.
    return levelNeeded;
}

float ItemLevelChest::fillPercent(int count, int needed) const {
    // The casts keep the fraction: 5 of 20 gives 25, where integer division would give 0.
    return static_cast<float>(count) / static_cast<float>(needed) * 100;
}

int ItemLevelChest::countAfterOpening(int count) const {
    // Levels can remain when a perk lowered the requirement after they were collected: 18 saved
    // with 12 needed leaves 6. `openChest` runs after `isReady`, which has just brought
    // `levelNeeded` up to date.
    return std::min(std::max(count - levelNeeded, 0), levelNeeded);
}
