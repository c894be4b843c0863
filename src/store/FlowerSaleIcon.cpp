/*
 * Gives the shared sale icon its layout, its layer and the flower sale's time left.
 */
#include "store/FlowerSaleIcon.h"

#include "store/LayerFlowerSale.h"

namespace {
constexpr int kLayerNameSlot = 537;
}  // namespace

bool FlowerSaleIcon::init() {
    return initIcon("flower_sale_icon.csb", ELayers::FlowerSale, kLayerNameSlot);
}

int FlowerSaleIcon::secondsLeft() const {
    return LayerFlowerSale::secondsLeft();
}
