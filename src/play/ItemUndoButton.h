#pragma once

#include "play/ItemBoosterButton.h"

// The undo booster button: takes the last move back, spending one owned booster or paying the
// level's first undo price (the price does not rise with purchases).
class ItemUndoButton : public ItemBoosterButton {
  public:
    static ItemUndoButton* create() { return engine::createRef<ItemUndoButton>(); }
    ItemUndoButton();

  private:
    int price() const override;
    void act(LayerGameHud& hud) override;
};
