#pragma once

#include "events/EventEntryIcon.h"
#include "events/LayerEventWinPanel.h"

// The dream dash panel of the level-won dialog: the won level's stars become tickets, once, and the
// bar runs in sets of 12 tickets; the badge counts the dice they will make.
class LayerDreamDashWin : public LayerEventWinPanel {
  public:
    static constexpr int kNameSlot = 2207;
    // The tickets to credit, set by the level-won dialog to the won level's stars; taken when credited.
    static int startCount;

    static LayerDreamDashWin* create() { return engine::createRef<LayerDreamDashWin>(); }
    bool init() override;
    void show();
};

// The event's icon in the home scene's column: the time left and the dice the player holds, tickets
// included; a tap opens the level map the first time, else the dice board.
EventEntryIcon* createDreamDashIcon();
