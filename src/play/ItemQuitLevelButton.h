#pragma once

#include "play/HudItem.h"

namespace engine::ui {
class Text;
}

// The quit button of the level HUD: offers the out-of-moves video first, then warns when a quit
// would forfeit event items, else opens the quit-level popup.
class ItemQuitLevelButton : public HudItem {
  public:
    static ItemQuitLevelButton* create() { return engine::createRef<ItemQuitLevelButton>(); }

    // The button (slot 709 in group 3) and its "Text" caption.
    void bindWidget(engine::Node* widget, engine::Node* parent);
    // The caption again (the language may have changed).
    void refreshDisplay() override;
    void show();
    void hide();
    bool isShown() const;

  private:
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;

    engine::ui::Text* caption_ = nullptr;
};
