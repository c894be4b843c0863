#pragma once

#include "play/HudItem.h"

// The villa view button of the home scene: opens the villa view ("show_villa_view").
class ItemVillaView : public HudItem {
  public:
    static ItemVillaView* create() { return engine::createRef<ItemVillaView>(); }

    // Layout slot 794; button 678 with tag 0 (it only greys when pressed).
    void bindWidget(engine::Node* widget, engine::Node* parent);

  private:
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;
};
