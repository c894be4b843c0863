#pragma once

#include "events/LayerEventWinPanel.h"

// The event's row in the level-won dialog: it credits the tickets the level gathered, once, then
// fills its bar and shows the openings the tickets now pay for.
class LayerDecorateHomeWinProgress : public LayerEventWinPanel {
  public:
    static LayerDecorateHomeWinProgress* create() {
        return engine::createRef<LayerDecorateHomeWinProgress>();
    }
    bool init() override;
};
