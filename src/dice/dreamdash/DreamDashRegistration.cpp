#include "dice/dreamdash/DreamDashRegistration.h"

#include "app/ActivityRegistry.h"
#include "app/HomeFeatureRegistry.h"
#include "app/RewardRegistry.h"
#include "dice/dreamdash/DreamDashState.h"
#include "play/GameItem.h"

void registerDreamDash() {
    using State = DreamDashState;
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return State::secondsLeft(); };
    hooks.start = [] { State::resetData(); };
    hooks.cacheEndTime = [](int end) { State::clock().cacheEndTime(end); };
    ActivityRegistry::registerActivity(EActivitiesType::DreamDash, std::move(hooks));
    HomeFeatureRegistry::registerAutoPopup(
        EAutoPopup::DreamDash,
        {[] { return State::shouldAutoShow(); }, [](engine::Node*) { return State::openEventLayer(); }});
    RewardRegistry::registerOwner(
        toInt(GameItem::DreamDashDice), [](int, int count) { State::addDice(count); },
        [](int) { return State::diceCount(); });
}
