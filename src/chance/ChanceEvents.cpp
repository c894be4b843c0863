#include "chance/ChanceEvents.h"

#include "app/ActivityRegistry.h"
#include "app/RewardRegistry.h"
#include "chance/egg/EggSmashState.h"
#include "chance/express/TreasureExpressState.h"
#include "play/EventTickets.h"
#include "play/GameItem.h"
#include "play/NodePokerCard.h"

namespace {
void registerEggSmash() {
    using State = EggSmashState;
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return State::secondsLeft(); };
    hooks.start = [] { State::reset(); };
    hooks.cacheEndTime = [](int end) { State::clock().cacheEndTime(end); };
    ActivityRegistry::registerActivity(EActivitiesType::EggSmash, std::move(hooks));
    RewardRegistry::registerOwner(
        toInt(GameItem::EggSmashTickets), [](int, int count) { State::addTickets(count); },
        [](int) { return State::tickets(); });
}

void registerTreasureExpress() {
    using State = TreasureExpressState;
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return State::secondsLeft(); };
    hooks.start = [] { State::reset(); };
    hooks.cacheEndTime = [](int end) { State::clock().cacheEndTime(end); };
    ActivityRegistry::registerActivity(EActivitiesType::TreasureExpress, std::move(hooks));
    RewardRegistry::registerOwner(
        eventTicketItem(EventTicket::TreasureExpress), [](int, int count) { State::addTickets(count); },
        [](int) { return State::ticketCount(); });
}
}  // namespace

void registerChanceEvents() {
    registerEggSmash();
    registerTreasureExpress();
}
