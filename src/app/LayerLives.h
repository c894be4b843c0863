#pragma once

#include "app/LayerPopup.h"

// The lives popup: the count of lives with the time to the next one, or the time of unlimited lives
// left; below 5 lives it leads to the lives refill.
class LayerLives : public LayerPopup {
  public:
    static LayerLives* create() { return engine::createRef<LayerLives>(); }
    bool init() override;
    // Redrawn every second.
    void refreshDisplay();

  private:
    enum Action { kClose, kRefill };
    void onButton(int action) override;
};
