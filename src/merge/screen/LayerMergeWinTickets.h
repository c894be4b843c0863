#pragma once

#include "events/LayerEventWinPanel.h"

// The merge row of the level-won dialog: it banks the level's merge tickets once and shows how far
// the banked tickets go towards the next kind-0 chest.
class LayerMergeWinTickets : public LayerEventWinPanel {
  public:
    static LayerMergeWinTickets* create() { return engine::createRef<LayerMergeWinTickets>(); }
    bool init() override;
};
