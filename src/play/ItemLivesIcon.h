#pragma once

#include "play/HudItem.h"

namespace engine::ui {
class Text;
}

// The lives icon of the home scene: the lives and the time to the next one, or an infinity sign and
// the time left of unlimited lives. A tap opens the lives popup, or the refill popup at 0 lives.
class ItemLivesIcon : public HudItem {
  public:
    static ItemLivesIcon* create() { return engine::createRef<ItemLivesIcon>(); }

    // Layout slot 681; button 678 (it only greys when pressed), time label 7, count label 10, perk
    // marker 683 > 11.
    void bindWidget(engine::Node* widget, engine::Node* parent);
    void refreshDisplay() override;

  private:
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;

    engine::ui::Text* timeLabel_ = nullptr;
    engine::ui::Text* countLabel_ = nullptr;
    engine::Node* perkMarker_ = nullptr;
};
