#pragma once

#include "events/EventTicketCounter.h"

namespace engine {
class Node;
}

// The event's icon on the home scene, named "DecorateHomeIcon": the time left, a badge with the
// openings the tickets pay for while a ticket is held, and a tap that opens the main layer.
engine::Node* createDecorateHomeIcon();

// The level HUD's counter of the event's tickets: the marked cards' tickets fly into it (the kit's
// flyTickets) and count at once; the level-won row credits the count to the event, once.
class NodeDecorateHomeReceive : public EventTicketCounter {
  public:
    static inline int count = 0;
    static const TicketCounterSpec kSpec;

    static NodeDecorateHomeReceive* create() { return engine::createRef<NodeDecorateHomeReceive>(); }
    NodeDecorateHomeReceive() : EventTicketCounter(kSpec, count) {}
    // The level's tickets for the row that credits them; cleared, so a rebuilt row credits nothing.
    static int takeCount();
    // Puts the counter on the level HUD.
    static void registerOnHud();
};
