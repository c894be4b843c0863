#pragma once

#include "play/HudItem.h"

namespace engine::ui {
class Text;
}

// The badge of the level-coin bonus in the level screen's top bar (and on the home scene): shown
// with the time left while the bonus runs; a tap opens the bonus popup.
class ItemLevelCoin100Per : public HudItem {
  public:
    static ItemLevelCoin100Per* create() { return engine::createRef<ItemLevelCoin100Per>(); }

    // Layout slot 751 looping frames 0..110; button slot 95; the time in "Text" under 3 > 96.
    void bindWidget(engine::Node* widget, engine::Node* parent);
    void refreshDisplay() override;

  private:
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;

    engine::ui::Text* timeLabel_ = nullptr;
};
