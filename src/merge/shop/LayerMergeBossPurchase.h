#pragma once

#include "app/FramedPopup.h"

// Shown by the purchase road once the boss pass has been delivered.
class LayerMergeBossPurchase : public FramedPopup {
  public:
    static constexpr int kZOrder = 3;

    static LayerMergeBossPurchase* create() { return engine::createRef<LayerMergeBossPurchase>(); }
    bool init() override;

    // The purchase of the pass: owned at once, the open track redrawn, the open offer closed, and this
    // popup shown over the scene.
    static void onPassBought(engine::Node* scene);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};
