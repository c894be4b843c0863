/*
 * Builds the home icon from callbacks that read the event's state when asked, and hooks the ticket
 * counter into the level HUD. The static count is shared by the counter, the HUD's stake callback
 * and takeCount().
 */
#include "decorate/DecorateHomeIcon.h"

#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/ProcessState.h"
#include "decorate/DecorateHomeState.h"
#include "decorate/LayerDecorateHome.h"
#include "events/EventEntryIcon.h"
#include "flow/SceneHome.h"
#include "play/HudLinks.h"

namespace {
using State = DecorateHomeState;

constexpr int kIconSlot = 164;
constexpr int kBumpSlot = 222;
constexpr int kCountHolderSlot = 53;
constexpr int kFlyingSlot = 221;

// The variable exists for its initialiser, which registers the reset of count at program start.
[[maybe_unused]] const bool registered =
    ProcessState::registerReset([] { NodeDecorateHomeReceive::count = 0; });
}  // namespace

const TicketCounterSpec NodeDecorateHomeReceive::kSpec{
    EventTicket::DecorateHome, EActivitiesType::DecorateHome,
    DecorateHomeState::kSpan,  kBumpSlot,
    kCountHolderSlot,          kFlyingSlot};

engine::Node* createDecorateHomeIcon() {
    // The badge callback returns -1 instead of a number when no ticket is held.
    EventEntryIcon* icon = EventEntryIcon::create(
        {kIconSlot, true, [] { return State::secondsLeft(); },
         [] { return State::hasTicket() ? State::affordableOpens().plays : -1; },
         [] {
             addNamedPopup(SceneHome::instance, nameFromTable(LayerDecorateHome::kNameSlot),
                           [] { return LayerDecorateHome::create(); });
         }});
    if (icon)
        icon->setName("DecorateHomeIcon");
    return icon;
}

int NodeDecorateHomeReceive::takeCount() {
    // Reading and clearing go together: with 5 collected, the first call returns 5 and the next 0.
    const int taken = count;
    count = 0;
    return taken;
}

void NodeDecorateHomeReceive::registerOnHud() {
    // The counter and its stake must share this index to describe the same ticket.
    const auto slot = static_cast<std::size_t>(EventTicket::DecorateHome);
    hudLinks().ticketCounters[slot] = [](engine::Node* widget, engine::Node* hud) -> HudTicketCounter* {
        NodeDecorateHomeReceive* counter = create();
        counter->bindWidget(widget, hud);
        return counter;
    };
    hudLinks().ticketStakes[slot] = [] { return count; };
}
