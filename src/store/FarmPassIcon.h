#pragma once

#include "play/HudItem.h"

// The farm pass's entry on the home scene: the levels won within the current step, the rewards
// waiting, and a tap that opens the pass. Shown from level 36.
class FarmPassIcon : public HudItem {
  public:
    static FarmPassIcon* create() { return engine::createRef<FarmPassIcon>(); }

    void bindWidget(engine::Node* widget, engine::Node* parent);
    void refreshDisplay() override;

  private:
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;
};
