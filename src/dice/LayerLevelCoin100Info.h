#pragma once

#include "app/FramedPopup.h"

// What the level's coin bonus is: two texts and two buttons that both close the popup. Opened by a
// tap on the coin-bonus item of the level's top bar, a new popup each tap; it reads and changes no
// state.
class LayerLevelCoin100Info : public FramedPopup {
  public:
    static LayerLevelCoin100Info* create() { return engine::createRef<LayerLevelCoin100Info>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// Hands the level's top bar the popup it opens.
void registerLevelCoinBonusPopup();
