#pragma once

#include <vector>

#include "app/PurchaseRegistry.h"
#include "store/LayerBoughtRewards.h"

// Shown when a paid wonder deal has been bought: the items the purchase granted.
class LayerWonderDealsComplete : public LayerBoughtRewards {
  public:
    static constexpr const char* kChildName = "LayerWonderDealsComplete";

    static LayerWonderDealsComplete* create(const std::vector<ShownReward>& rewards) {
        return engine::createRef<LayerWonderDealsComplete>(rewards);
    }
    using LayerBoughtRewards::init;
    bool init(const std::vector<ShownReward>& rewards);

    // The purchase road's handler of product 46: grants the bought deal and shows this popup on the
    // scene.
    static void onDealBought(engine::Node* scene, const Purchase& purchase);
};
