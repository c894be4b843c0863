/*
 * Turns a completed purchase into a granted pack and a popup that lists it.
 */
#include "store/LayerFlowerSaleComplete.h"

#include "store/LayerFlowerSale.h"

bool LayerFlowerSaleComplete::init(const std::vector<ShownReward>& rewards) {
    return initRewards("flower_sale_complete.csb", rewards);
}

void LayerFlowerSaleComplete::onPackBought(engine::Node* scene, const Purchase& purchase) {
    // Granting comes before the scene check, so a missing scene costs only the popup, not the
    // rewards.
    const auto rewards = LayerFlowerSale::grantPack(purchase.product - LayerFlowerSale::kFirstProduct);
    if (rewards.empty() || !scene)
        return;
    if (auto* popup = create(rewards))
        scene->addChild(popup, 0, kChildName);
}
