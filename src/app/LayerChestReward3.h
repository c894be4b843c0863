#pragma once

#include "app/LayerChestReward2.h"

// The large chest's reward popup: up to three rewards, each flying in from where it was won.
class LayerChestReward3 : public LayerChestReward2 {
  public:
    static LayerChestReward3* create() { return engine::createRef<LayerChestReward3>(); }
    bool init() override;

    // `from` is a world point, or kOwnPosition for the popup's own slot.
    void addReward(GameItem item, int count, engine::Vec2 from) {
        LayerRewardPopup::addReward(item, count, from);
    }
};
