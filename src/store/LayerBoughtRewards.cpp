/*
 * Opens a popup layout, titles it, gives both of its buttons the same closing action and fills the
 * numbered holders from the reward list.
 */
#include "store/LayerBoughtRewards.h"

#include "app/LabelText.h"
#include "engine/ui/Text.h"
#include "play/RewardIcons.h"

namespace {
constexpr int kNodeLift = 5;
constexpr float kNodeScale = 0.7f;
}  // namespace

bool LayerBoughtRewards::initRewards(const std::string& layoutFile, const std::vector<ShownReward>& rewards,
                                     int titleTextId) {
    if (!initPopup(layoutFile))
        return false;
    setLabelTextById(child<engine::ui::Text>("panel/title"), titleTextId);
    wireButton("panel/close_button", 0);
    wireButton("panel/collect_button", 0);
    for (size_t i = 0; i < rewards.size(); ++i) {
        auto* holder = child<engine::Node>("panel/reward" + std::to_string(i));
        // Holders are taken in order from reward0, so the first missing number ends the loop: with
        // reward0 to reward2 in the layout, a fourth reward is not shown.
        if (!holder)
            break;
        if (engine::Node* node = RewardIcons::createRewardNode(rewards[i].item, rewards[i].count, kNodeLift,
                                                               true, false, 1.0f)) {
            node->setScale(kNodeScale);
            RewardIcons::placeOnHolder(node, holder);
        }
    }
    return true;
}

void LayerBoughtRewards::onButton(int) {
    close();
}
