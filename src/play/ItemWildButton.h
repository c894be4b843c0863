#pragma once

#include "play/ItemBoosterButton.h"

// The wild-card booster button: spends one owned wild card or buys one at the level's wild-card
// price, and starts the table's wild-card booster from the button.
class ItemWildButton : public ItemBoosterButton {
  public:
    static ItemWildButton* create() { return engine::createRef<ItemWildButton>(); }
    ItemWildButton();

    // No table card can be played: while shown, the button jumps (frames 50..110) with a sound.
    void jump();

  private:
    int price() const override;
    void act(LayerGameHud& hud) override;
};
