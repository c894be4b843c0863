#pragma once

#include "play/HudItem.h"

// The piggy bank's entry on the home scene while a period runs and the bank is not bought: the time
// left, a mark in the last day, and a tap that opens the bank.
class PiggyBankIcon : public HudItem {
  public:
    static constexpr const char* kChildName = "PiggyBankIcon";

    static PiggyBankIcon* create() { return engine::createRef<PiggyBankIcon>(); }

    void bindWidget(engine::Node* widget, engine::Node* parent);
    void refreshDisplay() override;

  private:
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;
};
