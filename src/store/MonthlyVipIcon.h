#pragma once

#include "play/HudItem.h"

// The monthly VIP pass's entry on the home scene, from level 67: the levels won towards the next
// stage, the rewards waiting, and a tap that opens the pass. Binding it starts a new month's pass
// when the month has changed.
class MonthlyVipIcon : public HudItem {
  public:
    static MonthlyVipIcon* create() { return engine::createRef<MonthlyVipIcon>(); }

    void bindWidget(engine::Node* widget, engine::Node* parent);
    void refreshDisplay() override;

  private:
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;
};
