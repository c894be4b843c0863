/*
 * Picks the rewards of an opened chest at random when the popup is shown. The type decides both
 * the picture and the rewards, so setType has to be called before then.
 */
#include "app/LayerChestOpen.h"

#include "engine/Random.h"
#include "engine/Sprite.h"

namespace {
constexpr const char* kLayout = "layer_chest_open";
constexpr const char* kChestPictures[] = {"unlucky/chest/chest_blue.png", "unlucky/chest/chest_purple.png"};

int randomBelow(int below) {
    return engine::Random::next() % below;
}

GameItem preLevelBooster() {
    // Relies on four boosters standing in a row in GameItem, starting at Light.
    return GameItem{toInt(GameItem::Light) + randomBelow(4)};
}
}  // namespace

bool LayerChestOpen::init() {
    if (!initPopup(kLayout))
        return false;
    wireCollectButton();
    return true;
}

void LayerChestOpen::setType(int type) {
    type_ = type == kStarChest ? kStarChest : kLevelChest;
}

void LayerChestOpen::onShown() {
    // setType lets only 0 and 1 through, which keeps this index inside the two pictures.
    if (auto* chest = child<engine::Sprite>("chest"))
        chest->setTexture(kChestPictures[type_]);
    if (type_ == kStarChest) {
        // 1000, 1250, 1500 or 1750 coins.
        addReward(GameItem::Coins, 1000 + randomBelow(4) * 250);
        addReward(preLevelBooster(), 1);
        addReward(GameItem{randomBelow(2)}, 1);  // the wild card or +5 cards
    } else {
        // 500, 600, 700 or 800 coins.
        addReward(GameItem::Coins, 500 + randomBelow(4) * 100);
        addReward(preLevelBooster(), 1);
    }
}
