#pragma once

#include "app/FramedPopup.h"

// Shown by the purchase road once the monthly VIP track has been bought.
class LayerMonthlyVipBuy : public FramedPopup {
  public:
    static LayerMonthlyVipBuy* create() { return engine::createRef<LayerMonthlyVipBuy>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};
