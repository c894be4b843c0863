#pragma once

#include "events/EventEntryIcon.h"

// The jackpot's home icon: its time left, a badge with the free drops owned, and a tap that opens
// the board. Made with five tickets or more held, it first turns them into a free drop.
class LayerJackpotTicket : public EventEntryIcon {
  public:
    static constexpr int kLayoutSlot = 4763;

    static LayerJackpotTicket* create() { return engine::createRef<LayerJackpotTicket>(); }
    bool init() override;
};
