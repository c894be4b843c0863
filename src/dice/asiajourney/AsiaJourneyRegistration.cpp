#include "dice/asiajourney/AsiaJourneyRegistration.h"

#include "app/ActivityRegistry.h"
#include "app/RewardRegistry.h"
#include "dice/asiajourney/AsiaJourneyManager.h"
#include "play/HudLinks.h"

void registerAsiaJourney() {
    using M = AsiaJourneyManager;
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return M::secondsLeft(); };
    hooks.start = [] { M::reset(); };
    hooks.cacheEndTime = [](int end) { M::clock().cacheEndTime(end); };
    hooks.autoPopupDue = [] { return M::shouldAutoShow(); };
    hooks.markAutoPopupShown = [] { M::markShown(); };
    ActivityRegistry::registerActivity(EActivitiesType::AsiaJourney, std::move(hooks));
    RewardRegistry::registerOwner(
        toInt(GameItem::AsiaDice), [](int, int count) { M::addDice(count); }, [](int) { return M::dice(); });
    hudLinks().superDiceSecondsLeft = [] { return M::superDiceSecondsLeft(); };
}
