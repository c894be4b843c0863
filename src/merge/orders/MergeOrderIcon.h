#pragma once

#include <string>

#include "play/HudItem.h"

// What both order icons share: the icon layout's timeline on the merge screen's node, the button
// with its mark and lock, a redraw on every board change, and the tap that opens their screen.
class MergeOrderIcon : public HudItem {
  protected:
    void bindIcon(engine::Node* node, engine::Node* host, const std::string& name);
    // Enables the button and shows the lock and the mark.
    void showState(bool open, bool marked);
    virtual void tapped() = 0;
    engine::Node* host() const { return host_; }

  private:
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;

    engine::Node* host_ = nullptr;
    engine::ui::Widget* button_ = nullptr;
    engine::Node* mark_ = nullptr;
    engine::Node* lock_ = nullptr;
};
