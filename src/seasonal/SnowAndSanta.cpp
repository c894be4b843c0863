#include "seasonal/SnowAndSanta.h"

#include "app/ActivityRegistry.h"
#include "app/RewardRegistry.h"
#include "play/EventTickets.h"
#include "play/GameItem.h"
#include "play/NodePokerCard.h"
#include "seasonal/jolly_santa/JollySantaState.h"
#include "seasonal/snowman_rider/SnowmanRiderState.h"

namespace {
using Rider = SnowmanRiderState;
using Santa = JollySantaState;

void registerSnowmanRider() {
    ActivityHooks hooks;
    hooks.secondsLeft = Rider::secondsLeft;
    hooks.start = Rider::reset;
    hooks.cacheEndTime = Rider::cacheEndTime;
    ActivityRegistry::registerActivity(EActivitiesType::SnowmanRider, std::move(hooks));
    RewardRegistry::registerOwner(
        eventTicketItem(EventTicket::SnowmanRider), [](int, int n) { Rider::addTickets(n); },
        [](int) { return Rider::ticketCount(); });
}

void registerJollySanta() {
    ActivityHooks hooks;
    hooks.secondsLeft = Santa::secondsLeft;
    hooks.start = Santa::reset;
    hooks.cacheEndTime = Santa::cacheEndTime;
    ActivityRegistry::registerActivity(EActivitiesType::JollySanta, std::move(hooks));
    RewardRegistry::registerOwner(
        toInt(GameItem::JollySantaTickets), [](int, int n) { Santa::addTickets(n); },
        [](int) { return Santa::tickets(); });
}
}  // namespace

void registerSnowmanRiderAndJollySanta() {
    registerSnowmanRider();
    registerJollySanta();
}
