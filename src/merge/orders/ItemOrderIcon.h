#pragma once

#include "merge/orders/MergeOrderIcon.h"

// The order icon of the merge screen (season variant 0): locked until three orders are open, marked
// while some order can be delivered; it opens the order screen. It also recounts the held items.
class ItemOrderIcon : public MergeOrderIcon {
  public:
    static constexpr const char* kPopupName = "LayerMergeOrder";

    static ItemOrderIcon* create() { return engine::createRef<ItemOrderIcon>(); }
    void bindWidget(engine::Node* node, engine::Node* host) { bindIcon(node, host, "ItemOrderIcon"); }
    void refreshDisplay() override;

    // Counts the board's held list into every order; true when some order has both items.
    static bool countHeldItems();

  private:
    void tapped() override;
};
