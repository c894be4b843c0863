#pragma once

#include "play/ItemBoosterButton.h"

// The +5 cards booster button: spends one owned booster, or buys one at the level's price for the
// n-th purchase, and puts five cards into the stock.
class ItemAddFiveButton : public ItemBoosterButton {
  public:
    static ItemAddFiveButton* create() { return engine::createRef<ItemAddFiveButton>(); }
    ItemAddFiveButton();

  private:
    int price() const override;
    void act(LayerGameHud& hud) override;
    void showBadge(engine::Node* badge) override;
};
