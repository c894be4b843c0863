#pragma once

#include "app/FramedPopup.h"

// The end of a farm pass season: either button hands the finished season over and opens the pass,
// whose closing then starts the next season.
class LayerFarmPassClaim : public FramedPopup {
  public:
    static constexpr const char* kChildName = "LayerClaimFarmPass";

    static LayerFarmPassClaim* create() { return engine::createRef<LayerFarmPassClaim>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};
