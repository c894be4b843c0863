#include "dice/asiajourney/LayerAsiaJourneyWin.h"

#include <string>
#include <utility>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/ProcessState.h"
#include "dice/asiajourney/AsiaJourneyManager.h"
#include "dice/asiajourney/AsiaJourneyScreens.h"
#include "engine/ui/Text.h"
#include "play/ItemLevelScore.h"
#include "play/LayerGameTable.h"
#include "play/LevelDataManager.h"

namespace {
using M = AsiaJourneyManager;

constexpr int kLayoutSlot = 2120;
constexpr int kOpenTo = 275;

// The level play whose stars were credited last: its level and the time it started.
std::pair<int, int> credited{-1, -1};
[[maybe_unused]] const bool registered = ProcessState::registerReset([] { credited = {-1, -1}; });

std::string path(int group, int child) {
    return nameFromTable(group) + "/" + nameFromTable(child);
}

PanelProgress progress() {
    PanelProgress shown;
    shown.plays = {M::diceValue(), M::tickets() % M::kTicketsPerSet, M::kTicketsPerSet};
    shown.badgeShown = shown.plays.plays > 0;
    return shown;
}
}  // namespace

int LayerAsiaJourneyWin::takeLevelStars() {
    const std::pair<int, int> play{LevelDataManager::level(), LayerGameTable::startTime};
    if (play == credited)
        return 0;
    credited = play;
    return ItemLevelScore::stars();
}

bool LayerAsiaJourneyWin::init() {
    if (!initPanel(nameFromTable(kLayoutSlot), kOpenTo,
                   {path(4, 88), path(4, 84), path(4, 86), path(4, 91) + "/" + nameFromTable(92)}))
        return false;
    setLabelText(engine::findChild<engine::ui::Text>(root(), path(4, 82)),
                 LocalText::getCell(kAsiaJourneyTable, 0));
    creditAndShow(
        takeLevelStars(), [](int stars) { M::addTickets(stars); }, progress);
    return true;
}
