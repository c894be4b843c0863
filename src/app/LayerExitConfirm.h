#pragma once

#include "app/LayerPopup.h"

// Asks whether to leave the game; yes asks the host to end the app.
class LayerExitConfirm : public LayerPopup {
  public:
    static LayerExitConfirm* create() { return engine::createRef<LayerExitConfirm>(); }
    bool init() override;

  private:
    enum Action { kStay, kLeave };
    void onButton(int action) override;
};
