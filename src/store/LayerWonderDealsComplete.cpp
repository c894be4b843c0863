/*
 * Grants a bought wonder deal and lists its items in a popup. The grant runs before the scene is
 * checked, so without a scene the items are still given.
 */
#include "store/LayerWonderDealsComplete.h"

#include "store/LayerWonderDeals.h"

namespace {
constexpr int kTitleText = 444;  // "Thank you for your purchase!"
}  // namespace

bool LayerWonderDealsComplete::init(const std::vector<ShownReward>& rewards) {
    return initRewards("wonder_deals_complete.csb", rewards, kTitleText);
}

void LayerWonderDealsComplete::onDealBought(engine::Node* scene, const Purchase& purchase) {
    const auto rewards = LayerWonderDeals::grantBoughtDeal(purchase);
    if (rewards.empty() || !scene)
        return;
    if (auto* popup = create(rewards))
        scene->addChild(popup, 0, kChildName);
}
