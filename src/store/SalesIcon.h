#pragma once

#include <array>

#include "play/HudItem.h"

namespace engine::ui {
class Text;
}

// The home HUD entry of the timed sale: the picture of the running kind and its countdown, hidden
// while no offer runs; a tap opens the offer (any number of times while it runs).
class SalesIcon : public HudItem {
  public:
    static constexpr int kPictureCount = 4;

    static SalesIcon* create() { return engine::createRef<SalesIcon>(); }

    // Binds to the HUD widget, starting a new offer first when the last one is stale, and joins the
    // parent as "SalesIcon"; redraws every second from then on.
    void bindWidget(engine::Node* widget, engine::Node* parent);
    void refreshDisplay() override;

    // The picture (0..3) for a stored kind; 0 for a value outside the kinds.
    static int pictureFor(int type);

  private:
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;

    std::array<engine::Node*, kPictureCount> pictures_{};
    engine::ui::Text* label_ = nullptr;
};
