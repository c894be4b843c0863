#pragma once

#include <vector>

#include "app/FramedPopup.h"

// Hands the chests that wait in the merge config store (won by a video or an order, kinds 0..2) to
// the chest counts: the hand-over is saved as the popup opens, then one icon per waiting kind flies
// to the kind-0 chest button and the popup goes by itself. It has no buttons.
class LayerMergePlateAdd : public FramedPopup {
  public:
    static constexpr const char* kName = "LayerMergePlateAddChest";

    static LayerMergePlateAdd* create() { return engine::createRef<LayerMergePlateAdd>(); }
    bool init() override;

    // Opens the popup on the merge screen when chests wait; the popup, or null when none wait.
    static engine::Node* showPendingChests(engine::Node* mergeScreen);

  private:
    void onButton(engine::ui::Widget*, int) override {}
    void flyIcons();

    std::vector<engine::RefPtr<engine::Node>> icons_;
};
