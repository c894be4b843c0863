#pragma once

#include "app/FramedPopup.h"

struct Purchase;

// Shown when a chest-and-coin pack of the merge stores has been delivered: the pack's picture and
// its coins. It grants nothing; the purchase did.
class LayerMergeComplete : public FramedPopup {
  public:
    static constexpr const char* kChildName = "LayerMergeStoreComplete";
    static constexpr int kPopupZ = 3;

    // The pack shown: 1 for the small pack (product 23), 2 for the big ones (24 and 25).
    static int type;

    static LayerMergeComplete* create() { return engine::createRef<LayerMergeComplete>(); }
    bool init() override;

    // Products 23, 24 and 25: the pack's chest and coins are granted, whether or not a merge screen
    // is open; then this popup shows them over the scene.
    static void onPackBought(engine::Node* scene, const Purchase& purchase);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};
