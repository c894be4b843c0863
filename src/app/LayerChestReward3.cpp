/*
 * Runs the inherited chest set-up with a different layout.
 */
#include "app/LayerChestReward3.h"

bool LayerChestReward3::init() {
    return initChest("layer_chest_reward3");
}
