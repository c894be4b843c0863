#pragma once

#include "play/HudItem.h"

namespace engine::ui {
class Text;
}

// The home HUD's free-coins icon, from level 31: the watches left and a ready badge, or the time to
// the next watch; a tap opens LayerFreeCoins.
class NodeFreeCoinsIcon : public HudItem {
  public:
    static NodeFreeCoinsIcon* create() { return engine::createRef<NodeFreeCoinsIcon>(); }

    void bindWidget(engine::Node* widget, engine::Node* parent);
    void refreshDisplay() override;

  private:
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;

    engine::ui::Text* statusLabel_ = nullptr;
    engine::ui::Text* countLabel_ = nullptr;
    engine::Node* badge_ = nullptr;
};
