#pragma once

#include "merge/orders/MergeOrderIcon.h"

// The order board's icon on the merge screen (season variant 1): marked while some order can be
// delivered; it opens, folds and unfolds the board. It also recounts the held items.
class ItemOrderIconPop : public MergeOrderIcon {
  public:
    static ItemOrderIconPop* create() { return engine::createRef<ItemOrderIconPop>(); }
    void bindWidget(engine::Node* node, engine::Node* host) { bindIcon(node, host, "ItemOrderIconPop"); }
    void refreshDisplay() override;

    // Counts the board's held list into every order's items; true when some order has them all.
    static bool countHeldItems();

  private:
    void tapped() override;
};
