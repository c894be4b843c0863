#pragma once

#include <map>

#include "app/FramedPopup.h"

// What the monthly VIP track holds: its whole month and the stages still to come, with the buy button.
class LayerMonthlyVipRewards : public FramedPopup {
  public:
    // Item to amount; item 30 counts as that many of each of the items 26 to 29.
    using Totals = std::map<int, int>;

    // The VIP track's rewards of the stages from `firstStage` on.
    static Totals vipTotals(int firstStage);

    static LayerMonthlyVipRewards* create() { return engine::createRef<LayerMonthlyVipRewards>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void showTotals(engine::Node* holder, const Totals& totals);
};
