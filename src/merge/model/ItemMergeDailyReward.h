#pragma once

#include "play/HudItem.h"

// The daily chest cell beside the chest buttons: while no chest of any kind is left it offers a free
// kind-0 chest for a rewarded video, up to 10 times a local day.
class ItemMergeDailyReward : public HudItem {
  public:
    static constexpr int kVideosPerDay = 10;
    static constexpr int kWaitSeconds = 20;

    static ItemMergeDailyReward* create() { return engine::createRef<ItemMergeDailyReward>(); }

    // While no kind-0 chest is left, a video is ready, fewer than 10 were watched today and more
    // than 20 s passed since the last change. A new local day starts the count again.
    static bool canShow();

    void bindNode(engine::Node* node, engine::Node* parent);
    void refreshDisplay() override;

  private:
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;
    engine::Node* label_ = nullptr;
};
