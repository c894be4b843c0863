#pragma once

#include "play/HudItem.h"

// The order icon of the merge screen (season variant 0): locked until three orders are open, marked
// while some order can be delivered; it opens the order screen. It also recounts the held items.
class ItemOrderIcon : public HudItem {
  public:
    static constexpr const char* kPopupName = "LayerMergeOrder";

    static ItemOrderIcon* create() { return engine::createRef<ItemOrderIcon>(); }
    void bindWidget(engine::Node* node, engine::Node* host);
    void refreshDisplay() override;

    // Counts the board's held list into every order; true when some order has both items.
    static bool countHeldItems();

  private:
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;

    engine::Node* host_ = nullptr;
    engine::ui::Widget* button_ = nullptr;
    engine::Node* mark_ = nullptr;
    engine::Node* lock_ = nullptr;
};
