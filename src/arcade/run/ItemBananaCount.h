#pragma once

#include "engine/Geometry.h"
#include "play/HudItem.h"

namespace engine::ui {
class Text;
}

// The banana wallet: the bananas the player keeps across runs, earned by collecting a won run and
// spent on revives, and the counter that shows it on the revive offer and the win layer.
class ItemBananaCount : public HudItem {
  public:
    static constexpr const char* kKey = "banana_count";
    static constexpr const char* kChanged = "banana_count_change";
    static constexpr int kFlyingBananas = 12;

    // The stored count; a value that is not a number or is negative reads 0.
    static int count();
    // Adds a signed amount, never below 0, stores it and posts "banana_count_change".
    static void addBananas(int n);
    // Twelve bananas fly from the world point into the counter node. Only a picture: the caller pays
    // before, so a flight cut short by the screen going loses nothing.
    static void addAnimation(engine::Node* counterNode, engine::Vec2 fromWorldPoint);

    static ItemBananaCount* create() { return engine::createRef<ItemBananaCount>(); }
    // Runs the counter's timeline on the node, joins the owner and shows the count while it lives.
    void bind(engine::Node* counterNode, engine::Node* owner);
    void refreshDisplay() override;

  private:
    engine::ui::Text* label_ = nullptr;
};
