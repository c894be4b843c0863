#pragma once

#include "app/LayerRewardPopup.h"

// The small chest's reward popup: up to three rewards, collected with one button.
class LayerChestReward2 : public LayerRewardPopup {
  public:
    static LayerChestReward2* create() { return engine::createRef<LayerChestReward2>(); }
    bool init() override;

    void addReward(GameItem item, int count) { LayerRewardPopup::addReward(item, count); }

  protected:
    bool initChest(const std::string& layoutFile);
};
