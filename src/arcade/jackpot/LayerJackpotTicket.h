#pragma once

#include "events/EventEntryIcon.h"

// The jackpot's home icon: its time left, a badge with the free drops owned, and a tap that opens
// the board. Made with five tickets or more held, it first turns them into a free drop.
class LayerJackpotTicket : public EventEntryIcon {
  public:
    static constexpr int kLayoutSlot = 4763;
    // The icon's name among the home scene's, for scripts and tests that look it up.
    static constexpr const char* kName = "LayerJackpotTicket";

    static LayerJackpotTicket* create() { return engine::createRef<LayerJackpotTicket>(); }
    bool init() override;
};
