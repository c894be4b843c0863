/*
 * Loads a chest layout and wires its collect button, in a step that derived popups reuse with
 * their own layout.
 */
#include "app/LayerChestReward2.h"

bool LayerChestReward2::init() {
    return initChest("layer_chest_reward2");
}

bool LayerChestReward2::initChest(const std::string& layoutFile) {
    if (!initPopup(layoutFile))
        return false;
    wireCollectButton();
    return true;
}
