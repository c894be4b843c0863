#pragma once

#include "app/FramedPopup.h"

// The welcome-back gift of the merge screen after two days away: two kind-0 chests, granted when the
// visit is seen to be late, shown by a guide bubble and, on the tap through it, flown to the chest
// button. It has no buttons and waits for that tap.
class LayerMergeWelcome : public FramedPopup {
  public:
    static constexpr const char* kName = "LayerMergeWelcomeBack";
    static constexpr int kAwaySeconds = 172800;
    static constexpr int kGiftChests = 2;

    static LayerMergeWelcome* create() { return engine::createRef<LayerMergeWelcome>(); }
    bool init() override;
    ~LayerMergeWelcome() override;

    // Entering the board: records the visit and, when the last one lies more than two days back,
    // grants the gift and opens the popup on the merge screen. Whether the gift was given.
    static bool checkWelcomeBack(engine::Node* mergeScreen);

    void onGuideTapped();

  private:
    void onButton(engine::ui::Widget*, int) override {}

    bool tapped_ = false;
};
