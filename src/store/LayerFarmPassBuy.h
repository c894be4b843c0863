#pragma once

#include "app/FramedPopup.h"

// Shown by the purchase road once the farm pass's VIP row has been bought.
class LayerFarmPassBuy : public FramedPopup {
  public:
    static LayerFarmPassBuy* create() { return engine::createRef<LayerFarmPassBuy>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};
