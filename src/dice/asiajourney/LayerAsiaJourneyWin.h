#pragma once

#include "dice/WonLevelStars.h"
#include "events/LayerEventWinPanel.h"

// The Asia journey's panel in the level-won dialog: it credits the won level's stars as tickets, once
// per won level, and runs the bar of 12 to where the tickets stand, with the dice they are worth.
class LayerAsiaJourneyWin : public LayerEventWinPanel {
  public:
    static constexpr int kNameSlot = 2211;

    static LayerAsiaJourneyWin* create() { return engine::createRef<LayerAsiaJourneyWin>(); }
    bool init() override;

    // The won level's stars, handed out once per won level: a dialog that builds its panels again
    // credits nothing more.
    static WonLevelStars& stars();
};
