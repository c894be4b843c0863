#pragma once

#include <vector>

#include "app/PurchaseRegistry.h"
#include "store/LayerBoughtRewards.h"

// Shown when a flower-sale pack has been bought: the coins and items the purchase granted.
class LayerFlowerSaleComplete : public LayerBoughtRewards {
  public:
    static constexpr const char* kChildName = "LayerFlowerSaleComplete";

    static LayerFlowerSaleComplete* create(const std::vector<ShownReward>& rewards) {
        return engine::createRef<LayerFlowerSaleComplete>(rewards);
    }
    using LayerBoughtRewards::init;
    bool init(const std::vector<ShownReward>& rewards);

    // The purchase road's handler of products 34..36 (packs 0..2): grants the pack and shows this
    // popup on the scene.
    static void onPackBought(engine::Node* scene, const Purchase& purchase);
};
