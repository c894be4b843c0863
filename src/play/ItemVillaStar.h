#pragma once

#include "engine/Geometry.h"
#include "play/HudItem.h"

namespace engine::ui {
class Text;
}

// The villa star of the home scene: the star count that the villa view spends. A tap adds 9 stars.
class ItemVillaStar : public HudItem {
  public:
    static ItemVillaStar* create() { return engine::createRef<ItemVillaStar>(); }

    // Layout slot 788; button 678 (it only greys when pressed) with its star picture (635) and its
    // "Text".
    void bindWidget(engine::Node* widget, engine::Node* parent);
    void refreshDisplay() override;
    // Where stars fly to: the star picture, in world space at bind.
    engine::Vec2 starPosition() const { return starPosition_; }

    static int topStarCount();
    static void setTopStarCount(int count);

  private:
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;

    engine::ui::Text* label_ = nullptr;
    engine::Vec2 starPosition_;
};
