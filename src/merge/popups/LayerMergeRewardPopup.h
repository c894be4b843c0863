#pragma once

#include "app/FramedPopup.h"

// Shows one step of the plane reward track. The track has granted the reward when it made this
// popup; the claim only flies the icon onto the merge screen, closes, and then tells the track
// ("merge_reward_item_complete"), once.
class LayerMergeRewardPopup : public FramedPopup {
  public:
    static constexpr const char* kChildName = "LayerMergeRewardItem";

    static LayerMergeRewardPopup* create() { return engine::createRef<LayerMergeRewardPopup>(); }
    bool init() override;
    void setReward(int item, int count);

    // Pays a reward of the track: a merge item waits for the board once per count, anything else
    // goes to the inventory whole.
    static void grantReward(int item, int count);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void claim();
    void flyIcon();

    int item_ = -1;
    int count_ = 0;
};
