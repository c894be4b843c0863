#pragma once

#include "events/LayerEventWinPanel.h"

// The maze's panel on the level-won dialog: credits the level's maze tickets once and shows how far
// they go towards the next run.
class LayerPandaMazeWin : public LayerEventWinPanel {
  public:
    static LayerPandaMazeWin* create() { return engine::createRef<LayerPandaMazeWin>(); }
    bool init() override;
};
