/*
 * Feeds the shared event icon three callbacks: the seconds left in the round, the place to show
 * and what a tap does. The place comes from LayerTournament's static state, so init refreshes the
 * opponents' stars before the base class is set up. The observer registered on success captures a
 * raw this, which is why the destructor takes it off again.
 */
#include "seasonal/tournament/ItemTournamentIcon.h"

#include "app/UiUtilities.h"
#include "engine/NotificationCenter.h"
#include "flow/SceneHome.h"
#include "seasonal/tournament/LayerTournament.h"

namespace {
constexpr int kLayoutSlot = 585;
}  // namespace

bool ItemTournamentIcon::init() {
    // The opponents grow with the round: the icon ranks the player against them as they stand now.
    if (LayerTournament::secondsLeft() >= 1)
        LayerTournament::loadEndStars(false);
    const bool made =
        EventEntryIcon::init({kLayoutSlot, false, [] { return LayerTournament::secondsLeft(); },
                              [] {
                                  // Index 0 shows as place 1 and index 28 as 29; index 29 and the
                                  // unranked 30 both give -1.
                                  const int rank = LayerTournament::userRank();
                                  return rank <= LayerTournament::kLastRankedIndex ? rank + 1 : -1;
                              },
                              [] {
                                  playEffect(kSoundButton);
                                  SceneHome::openLayer(ELayers::Tournament);
                              },
                              "ItemTournamentIcon"});
    if (made)
        engine::NotificationCenter::instance().addObserver(this, "update_monthly_icon",
                                                           [this](engine::Ref*) { refreshDisplay(); });
    return made;
}

ItemTournamentIcon::~ItemTournamentIcon() {
    engine::NotificationCenter::instance().removeAllObservers(this);
}
