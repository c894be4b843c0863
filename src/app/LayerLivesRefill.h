#pragma once

#include "app/LayerPopup.h"

// Fills the lives to 5, for one life refill (item 12) or for coins; without enough coins it asks for
// the coin store.
class LayerLivesRefill : public LayerPopup {
  public:
    static constexpr int kPrice = 900;

    static LayerLivesRefill* create() { return engine::createRef<LayerLivesRefill>(); }
    bool init() override;
    void refreshDisplay();

  private:
    enum Action { kClose, kUseItem, kBuy };
    void onButton(int action) override;
    // Fills the lives, tells the player, closes. False, and nothing spent, when nothing needs filling.
    bool refill();
    bool refilled_ = false;
};
