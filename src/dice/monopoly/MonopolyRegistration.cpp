#include "dice/monopoly/MonopolyRegistration.h"

#include "app/ActivityRegistry.h"
#include "app/RewardRegistry.h"
#include "dice/monopoly/MonopolyState.h"
#include "play/GameItem.h"

void registerMonopolyBoard() {
    using State = MonopolyState;
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return State::secondsLeft(); };
    hooks.start = [] { State::reset(); };
    hooks.cacheEndTime = [](int end) { State::clock().cacheEndTime(end); };
    ActivityRegistry::registerActivity(EActivitiesType::MonopolyBoard, std::move(hooks));
    RewardRegistry::registerOwner(
        toInt(GameItem::MonopolyDice), [](int, int count) { State::addDice(count); },
        [](int) { return State::diceCount(); });
}
