/*
 * Keeps the star count in one saved setting and supplies ItemChest with this chest's rules for
 * need, bar and leftover. The static starNeeded ties them together: requirement() lowers it from
 * the perk, while addStars() and countAfterOpening() use it as their cap. It starts at 20 after
 * init() or a process reset and then holds whatever requirement() last worked out.
 */
#include "play/ItemStarChest.h"

#include <algorithm>

#include "app/NameTable.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/ParticleSystem.h"
#include "play/InventoryManager.h"
#include "play/RewardIcons.h"
#include "play/Saturating.h"

int ItemStarChest::starNeeded = 20;

namespace {
constexpr const char* kCountKey = "star_chest_star";
constexpr int kLevelChestNameSlot = 737;
constexpr int kFullBar = 20;
constexpr int kSparkleZOrder = 100;
constexpr float kPulseScale = 0.92f;
constexpr float kPulseSeconds = 0.1f;

[[maybe_unused]] const bool registered =
    ProcessState::registerReset([] { ItemStarChest::starNeeded = kFullBar; });
}  // namespace

ItemStarChest::ItemStarChest()
    : ItemChest({"ItemStarChestIcon", "wor_corner/wor_dcom/chest_purple", 34, 1, "refresh_star_chest",
                 "star_chest_guide", true}) {}

bool ItemStarChest::init() {
    starNeeded = kFullBar;
    return ItemChest::init();
}

int ItemStarChest::count() {
    return getIntSetting(kCountKey, 0);
}

void ItemStarChest::addStars(int n) {
    // With 18 stars stored and a need of 20, adding 5 stores 20 and drops the surplus. The
    // saturating sum keeps a huge n from overflowing before the clamp.
    setIntSetting(kCountKey, std::clamp(saturatingAdd(count(), n), 0, starNeeded));
}

void ItemStarChest::storeCount(int count) const {
    setIntSetting(kCountKey, count);
}

int ItemStarChest::requirement() const {
    // The cast drops the fraction: perk 33 gives 13.4, so 13 stars. Without a perk starNeeded is
    // returned as it stands.
    const int perk = InventoryManager::itemCount(GameItem::PerkStarChest);
    if (perk > 0) {
        // Computed in double precision, as the requirement has always been: perk 60 gives 8 of 20.
        const double lowered = (1 + static_cast<double>(perk) / -100.0) * kFullBar;
        // However large the perks, a chest needs at least one star.
        starNeeded = std::max(1, static_cast<int>(std::max(lowered, 0.0)));
    }
    return starNeeded;
}

float ItemStarChest::fillPercent(int count, int) const {
    // The need plays no part: at a need of 8, a chest ready to open reads 40 percent.
    return static_cast<float>(count) / kFullBar * 100;
}

int ItemStarChest::countAfterOpening(int count) const {
    // A full 20 comes off whatever the need, so 8 stars at a need of 8 leave 0, not -12.
    return std::min(std::max(count - kFullBar, 0), starNeeded);
}

void ItemStarChest::beforePopupOpens() {
    if (engine::Node* parent = getParent())
        if (auto* levelChest =
                dynamic_cast<ItemChest*>(parent->getChildByName(nameFromTable(kLevelChestNameSlot))))
            levelChest->hidePopup();
}

void ItemStarChest::addStar() {
    if (engine::ParticleSystem* sparkle =
            addParticle(skeletonHolder(), "frustrated/everyonebl_bea_bee.plist", {-5, -5}, {0.5f, 0.5f}, 1))
        sparkle->setLocalZOrder(kSparkleZOrder);
    addStars(1);
    refreshDisplay();
    if (engine::Node* button = chestButton()) {
        // A star may land during the 0.2 s pulse of the one before; without the stop and the
        // rescale the new pulse would start from a half-shrunk button.
        button->stopAllActions();
        button->setScale(1);
        button->runAction(engine::Sequence::create({engine::ScaleTo::create(kPulseSeconds, kPulseScale),
                                                    engine::ScaleTo::create(kPulseSeconds, 1)}));
    }
}

engine::Vec2 ItemStarChest::arcControlPoint(engine::Vec2 from, engine::Vec2 to) {
    // The leading :: reaches the free function, which the member of the same name would otherwise
    // hide.
    return ::arcControlPoint(from, to, 90);
}
