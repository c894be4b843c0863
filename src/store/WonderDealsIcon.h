#pragma once

#include "store/NodeSaleIcon.h"

// The wonder deals' home icon, under its turning light.
class WonderDealsIcon : public NodeSaleIcon {
  public:
    static WonderDealsIcon* create() { return engine::createRef<WonderDealsIcon>(); }
    bool init() override;

  private:
    int secondsLeft() const override;
};
