/*
 * Answers both questions about a ticket kind, how long its event still runs and which item it is
 * booked as, from one table indexed by the EventTicket value.
 */
#include "play/EventTickets.h"

#include <array>
#include <optional>

#include "app/ActivityRegistry.h"
#include "play/GameItem.h"
#include "play/NodePokerCard.h"

std::function<int()> EventTicketLinks::mergeSecondsLeft;

namespace {
constexpr int kFirstTicketItem = 64;

// A row without an activity takes its time from mergeSecondsLeft. A missing last row would be
// filled with no activity and item 0, so a new ticket kind needs its own row at its own position.
struct EventOf {
    std::optional<EActivitiesType> activity;
    int item;
};
// In EventTicket order.
constexpr std::array<EventOf, kEventTicketKinds> kEvents = {{
    {std::nullopt, kFirstTicketItem},
    {EActivitiesType::MagicPair, kFirstTicketItem + 1},
    {EActivitiesType::MonkeyRun, kFirstTicketItem + 2},
    {EActivitiesType::WishWheel, kFirstTicketItem + 3},
    {EActivitiesType::TreasureExpress, kFirstTicketItem + 4},
    {EActivitiesType::SuperRoulette, kFirstTicketItem + 5},
    {EActivitiesType::SnowmanRider, kFirstTicketItem + 6},
    {EActivitiesType::PandaHome, toInt(GameItem::PandaHomeTickets)},
    {EActivitiesType::EggSmash, toInt(GameItem::EggSmashTickets)},
    {EActivitiesType::PandaMaze, toInt(GameItem::PandaMazeTickets)},
    {EActivitiesType::JollySanta, toInt(GameItem::JollySantaTickets)},
    {EActivitiesType::DecorateHome, toInt(GameItem::DecorateHomeTickets)},
    {EActivitiesType::PandaBingo, toInt(GameItem::PandaBingoTickets)},
}};

const EventOf& eventOf(EventTicket event) {
    return kEvents[static_cast<size_t>(event)];
}
}  // namespace

int eventSecondsLeft(EventTicket event) {
    if (const auto activity = eventOf(event).activity)
        return ActivityRegistry::secondsLeft(*activity);
    // -1 keeps an unset link out of the range above 0 that means running.
    return EventTicketLinks::mergeSecondsLeft ? EventTicketLinks::mergeSecondsLeft() : -1;
}

int eventTicketItem(EventTicket event) {
    return eventOf(event).item;
}
