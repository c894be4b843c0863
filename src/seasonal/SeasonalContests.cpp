/*
 * Connects two contests to the rest of the game through callbacks. For each contest a function
 * fills an ActivityHooks, hands it to ActivityRegistry under the contest's type, then registers
 * its screens by layer id and an automatic popup as a pair of functions: the first tells whether
 * the popup is due, the second opens it and reports whether that worked. No contest state is kept
 * here: the hooks for time, start and wins call static functions of LayerTournament and
 * LayerCarRace, so they need no open screen.
 */
#include "seasonal/SeasonalContests.h"

#include "app/ActivityRegistry.h"
#include "app/HomeFeatureRegistry.h"
#include "app/LayerRegistry.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "flow/SceneHome.h"
#include "seasonal/car_race/ItemCarRaceIcon.h"
#include "seasonal/car_race/LayerCarRace.h"
#include "seasonal/car_race/LayerCarRacePlan.h"
#include "seasonal/tournament/ItemTournamentIcon.h"
#include "seasonal/tournament/LayerTournament.h"
#include "seasonal/tournament/LayerTournamentResult.h"

namespace {
constexpr const char* kTournamentResultName = "LayerTournamentResult";

void registerTournament() {
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return LayerTournament::secondsLeft(); };
    // The scheduler's own rule decides when a round is due; the new round pays the last one first.
    hooks.start = [] { LayerTournament::reset(); };
    hooks.cacheEndTime = [](int end) { LayerTournament::cacheEndTime(end); };
    hooks.createHomeIcon = []() -> engine::Node* { return ItemTournamentIcon::create(); };
    // The tournament counts the stars of the win, while the race below ignores them and moves one
    // step for a win of any size.
    hooks.onLevelWon = [](int stars) { LayerTournament::addUserStars(stars); };
    // hooks is moved from here, so a hook has to be set above this line to take effect.
    ActivityRegistry::registerActivity(EActivitiesType::Tournament, std::move(hooks));
    LayerRegistry::registerLayer(ELayers::Tournament,
                                 []() -> engine::Node* { return LayerTournament::create(); });
    HomeFeatureRegistry::registerAutoPopup(
        EAutoPopup::TournamentResult, {[] { return LayerTournament::canAutoShow(); },
                                       [](engine::Node* home) {
                                           // A null popup is reported as false, which tells the
                                           // caller that nothing was opened.
                                           return addNamedPopup(home, kTournamentResultName,
                                                                []() -> engine::Node* {
                                                                    return LayerTournamentResult::create();
                                                                }) != nullptr;
                                       }});
}

void registerCarRace() {
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return LayerCarRace::secondsLeft(); };
    hooks.start = [] { LayerCarRace::reset(); };
    hooks.cacheEndTime = [](int end) { LayerCarRace::cacheEndTime(end); };
    hooks.autoPopupDue = [] { return LayerCarRace::canAutoShow(); };
    hooks.createHomeIcon = []() -> engine::Node* { return ItemCarRaceIcon::create(); };
    hooks.onLevelWon = [](int) { LayerCarRace::onLevelWon(); };
    hooks.playIconEffectAfterWin = [](engine::Node* icon) {
        // The hook receives a plain node, so the cast finds out whether it is the race's icon;
        // null or another kind of node is left alone. With the podium full the effect is skipped
        // too, since a win then moves no car.
        auto* race = dynamic_cast<ItemCarRaceIcon*>(icon);
        if (race && LayerCarRace::hasPodiumPlaceLeft())
            race->playCarEffect();
    };
    ActivityRegistry::registerActivity(EActivitiesType::CarRace, std::move(hooks));
    LayerRegistry::registerLayer(ELayers::CarRace, []() -> engine::Node* { return LayerCarRace::create(); });
    LayerRegistry::registerLayer(ELayers::CarRacePlan,
                                 []() -> engine::Node* { return LayerCarRacePlan::create(); });
    HomeFeatureRegistry::registerAutoPopup(EAutoPopup::CarRaceStart,
                                           {[] { return LayerCarRace::canShowStartPopup(); },
                                            [](engine::Node*) {
                                                // Marked before the plan opens, so the start popup
                                                // counts as shown whatever openLayer() returns.
                                                LayerCarRace::markStartPopupShown();
                                                return SceneHome::openLayer(ELayers::CarRacePlan);
                                            }});
}
}  // namespace

void registerSeasonalContests() {
    registerTournament();
    registerCarRace();
}
