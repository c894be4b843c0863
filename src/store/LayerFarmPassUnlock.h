#pragma once

#include "app/FramedPopup.h"

// The farm pass's VIP offer: the VIP rewards of the steps already passed, and the buy button.
class LayerFarmPassUnlock : public FramedPopup {
  public:
    static LayerFarmPassUnlock* create() { return engine::createRef<LayerFarmPassUnlock>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void showPassedRewards();
};
