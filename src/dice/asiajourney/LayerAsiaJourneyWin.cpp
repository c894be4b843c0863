/*
 * Credits the won level's stars to the journey as its win panel opens. The panel must open first;
 * init then writes the title and hands creditAndShow the stars taken, the call that turns them
 * into tickets, and progress(), which reads the manager's current state.
 */
#include "dice/asiajourney/LayerAsiaJourneyWin.h"

#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "dice/WonLevelStars.h"
#include "dice/asiajourney/AsiaJourneyManager.h"
#include "dice/asiajourney/AsiaJourneyScreens.h"
#include "engine/ui/Text.h"

namespace {
using M = AsiaJourneyManager;

constexpr int kLayoutSlot = 2120;
constexpr int kOpenTo = 275;

std::string path(int group, int child) {
    return nameFromTable(group) + "/" + nameFromTable(child);
}

PanelProgress progress() {
    PanelProgress shown;
    // The remainder past the last full set fills the bar: with 12 to a set, 29 tickets show 5 of
    // 12.
    shown.plays = {M::diceValue(), M::tickets() % M::kTicketsPerSet, M::kTicketsPerSet};
    shown.badgeShown = shown.plays.plays > 0;
    return shown;
}
}  // namespace

WonLevelStars& LayerAsiaJourneyWin::stars() {
    static WonLevelStars stars;
    return stars;
}

bool LayerAsiaJourneyWin::init() {
    if (!initPanel(nameFromTable(kLayoutSlot), kOpenTo,
                   {path(4, 88), path(4, 84), path(4, 86), path(4, 91) + "/" + nameFromTable(92)},
                   kDiceBoardCountUp))
        return false;
    setLabelText(engine::findChild<engine::ui::Text>(root(), path(4, 82)),
                 LocalText::getCell(kAsiaJourneyTable, 0));
    creditAndShow(
        stars().take(), [](int stars) { M::addTickets(stars); }, progress);
    return true;
}
