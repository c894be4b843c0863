#include "decorate/DecorateHomeRegistration.h"

#include "app/ActivityRegistry.h"
#include "app/RewardRegistry.h"
#include "decorate/DecorateHomeState.h"

namespace {
using State = DecorateHomeState;
}  // namespace

void registerDecorateHome() {
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return State::secondsLeft(); };
    hooks.start = [] { State::reset(); };
    hooks.cacheEndTime = [](int end) { State::clock().cacheEndTime(end); };
    ActivityRegistry::registerActivity(EActivitiesType::DecorateHome, std::move(hooks));
    RewardRegistry::registerOwner(
        toInt(GameItem::DecorateHomeTickets), [](int, int count) { State::addTickets(count); },
        [](int) { return State::tickets(); });
}
