#pragma once

#include <optional>

#include "app/ActivityRegistry.h"
#include "engine/Ref.h"
#include "play/HudLinks.h"
#include "play/NodePokerCard.h"

namespace engine::ui {
class Text;
}

// What sets one event's in-level ticket counter apart: its event, how long before the end its icon
// shows, and the layouts (name-table slots) of the icon's bump timeline, the label holder and the
// ticket that flies in. An event that is no activity (the merge season) shows its icon whenever it
// runs, by its own clock.
struct TicketCounterSpec {
    EventTicket event;
    std::optional<EActivitiesType> activity;
    int span;
    int timelineSlot;
    int labelHolderSlot;
    int flyingSlot;
};

// The in-level ticket counter every event shares: it drives the HUD's icon of the event, shows the
// tickets gathered in the level as "x" and the count, and flies a played card's tickets into the
// icon. The count is the level's stake: it rises at once when tickets fly, and only the event's
// level-won panel credits it to the event (taking it, so it is credited once). A lost or quit level
// credits nothing.
class EventTicketCounter : public HudTicketCounter {
  public:
    // Drives the icon on the HUD; the icon shows while the event has 1..span seconds left. The
    // level's count starts at 0.
    void bindWidget(engine::Node* icon, engine::Node* parent);
    void refreshDisplay() override;
    // Adds n to the count at once; the label follows 1/3 s after the ticket has landed.
    void flyTickets(engine::Vec2 worldFrom, int n) override;
    void resetLevelCount() override;

  protected:
    EventTicketCounter(const TicketCounterSpec& spec, int& count) : spec_(spec), count_(count) {}

  private:
    // The event's seconds left; the icon shows while above 0.
    int secondsLeft() const;

    const TicketCounterSpec& spec_;
    int& count_;
    engine::ui::Text* label_ = nullptr;
};

// Each event's `TicketCounterSpec`, by its EventTicket; null for the counters other subsystems own
// (decorate home's).
const TicketCounterSpec* ticketCounterSpec(EventTicket event);

// One class per event, each with its own count of the level's tickets.
template <EventTicket E>
class NodeEventTicket : public EventTicketCounter {
  public:
    static inline int count = 0;

    static NodeEventTicket* create() { return engine::createRef<NodeEventTicket>(); }
    NodeEventTicket() : EventTicketCounter(*ticketCounterSpec(E), count) {}
    // The level's tickets for the panel that credits them; the count is cleared so that a rebuilt
    // panel credits nothing more.
    static int takeCount() {
        const int taken = count;
        count = 0;
        return taken;
    }
};

using NodeJollySantaTicket = NodeEventTicket<EventTicket::JollySanta>;
using NodeSnowmanRiderTicket = NodeEventTicket<EventTicket::SnowmanRider>;
using NodeMonkeyRunTicket = NodeEventTicket<EventTicket::MonkeyRun>;
using NodeMagicPairTicket = NodeEventTicket<EventTicket::MagicPair>;
using NodeTreasureExpressTicket = NodeEventTicket<EventTicket::TreasureExpress>;
using NodeWishWheelTicket = NodeEventTicket<EventTicket::WishWheel>;
using NodeEggSmashTicket = NodeEventTicket<EventTicket::EggSmash>;
using NodeSuperRouletteTicket = NodeEventTicket<EventTicket::SuperRoulette>;
using NodePandaBingoTicket = NodeEventTicket<EventTicket::PandaBingo>;
using NodePandaHomeTicket = NodeEventTicket<EventTicket::PandaHome>;
using NodePandaMazeTicket = NodeEventTicket<EventTicket::PandaMaze>;
// The merge season's counter: its count is the level's stake of merge tickets.
using ItemMergeTicket = NodeEventTicket<EventTicket::Merge>;

// Puts every counter above on the level HUD, with its count as the level's stake.
void registerEventTicketCounters();
