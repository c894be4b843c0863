#pragma once

#include "app/FramedPopup.h"

// The chest gift after a stage chest of the second build: one kind-3 chest, granted on the claim (once
// per island) and flown to beside the merge screen's coin counter; then the map moves on.
class LayerMergeChestReward : public FramedPopup {
  public:
    static constexpr const char* kName = "LayerMergePinkChestReward";
    static constexpr int kChestKind = 3;

    static LayerMergeChestReward* create() { return engine::createRef<LayerMergeChestReward>(); }
    bool init() override;

    void flyChest();

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;

    bool claimed_ = false;
};
