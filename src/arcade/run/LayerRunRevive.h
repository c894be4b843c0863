#pragma once

#include "app/FramedPopup.h"
#include "engine/Ref.h"

// The offer to go on with a run after the monkey dies: for coins or for bananas of the banana
// wallet, the run restarts at its last revive point; or the way out through the quit dialog. Closed,
// the run stays stopped.
class LayerRunRevive : public FramedPopup {
  public:
    static constexpr int kCoinPrice = 3000;
    static constexpr int kBananaPrice = 600;
    static constexpr float kFadeSeconds = 0.6f;

    static LayerRunRevive* create() { return engine::createRef<LayerRunRevive>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    // Pays through `pay` and restarts the run; when no new run can be made nothing is paid.
    void revive(void (*pay)());
};
