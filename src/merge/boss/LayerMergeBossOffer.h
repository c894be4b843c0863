#pragma once

#include "app/FramedPopup.h"

// The boss pass offer: lists the pass rewards a purchase would make claimable at once and asks the
// Java side for the pass. The purchase road closes it when the pass arrives.
class LayerMergeBossOffer : public FramedPopup {
  public:
    static constexpr int kNameSlot = 1206;
    static constexpr int kCells = 20;

    static LayerMergeBossOffer* create() { return engine::createRef<LayerMergeBossOffer>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void fillCells(engine::Node* panel);
};
