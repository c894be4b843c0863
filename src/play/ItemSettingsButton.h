#pragma once

#include "play/HudItem.h"

// The settings button of the home scene; its timeline shows the mail mark while the inbox holds
// unclaimed mails.
class ItemSettingsButton : public HudItem {
  public:
    static ItemSettingsButton* create() { return engine::createRef<ItemSettingsButton>(); }

    // Layout slot 687, button slot 688.
    void bindWidget(engine::Node* widget, engine::Node* parent);
    void refreshDisplay() override;
    bool showsMailMark() const { return mailMark_; }

  private:
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;

    bool mailMark_ = false;
};
