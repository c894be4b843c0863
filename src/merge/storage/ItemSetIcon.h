#pragma once

#include "play/HudItem.h"

// The collection's icon on the merge screen, named "ItemSetIcon": a badge with the checkpoint
// chests waiting to be claimed, and a tap that opens the book on its parent (the screen's panel).
class ItemSetIcon : public HudItem {
  public:
    static ItemSetIcon* create() { return engine::createRef<ItemSetIcon>(); }

    void bindWidget(engine::Node* widget, engine::Node* parent);
    void refreshDisplay() override;

  private:
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;

    engine::Node* parent_ = nullptr;
    engine::Node* badge_ = nullptr;
};
