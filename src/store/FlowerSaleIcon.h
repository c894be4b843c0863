/*
 * Fits the shared sale icon to the flower sale by overriding init and secondsLeft.
 */
#pragma once

#include "store/NodeSaleIcon.h"

// The flower sale's home icon.
class FlowerSaleIcon : public NodeSaleIcon {
  public:
    static FlowerSaleIcon* create() { return engine::createRef<FlowerSaleIcon>(); }
    bool init() override;

  private:
    int secondsLeft() const override;
};
