#pragma once

#include "app/LayerRewardPopup.h"

// The small reward popup: it shows its rewards by itself, flies them to the target point and
// removes itself, without a button.
class LayerRewardSmall : public LayerRewardPopup {
  public:
    static LayerRewardSmall* create() { return engine::createRef<LayerRewardSmall>(); }
    bool init() override;

    void addReward(GameItem item, int count) { LayerRewardPopup::addReward(item, count); }

  protected:
    void onShown() override;
};
