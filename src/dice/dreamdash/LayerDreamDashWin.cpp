/*
 * Turns a won level's stars into dream dash tickets on the level-won panel, and builds the event's
 * entry icon. The stars arrive through the static startCount, which must be set before the panel
 * is created, since init reads, clears and credits it in one go. The panel's figures come from
 * progress(), and the icon shows the same number of dice, tickets included.
 */
#include "dice/dreamdash/LayerDreamDashWin.h"

#include "app/LabelText.h"
#include "app/ProcessState.h"
#include "app/UiUtilities.h"
#include "dice/dreamdash/DreamDashScreens.h"
#include "dice/dreamdash/DreamDashState.h"
#include "engine/ui/Text.h"

namespace {
using State = DreamDashState;
using namespace dreamdash;

constexpr int kLayoutSlot = 1672;
constexpr int kIconSlot = 1686;
constexpr int kGroupSlot = 635;
constexpr int kOpenTo = 275;

// startCount outlives the panel, so a reset has to clear it, or stars left from before could be
// credited afterwards.
[[maybe_unused]] const bool registered =
    ProcessState::registerReset([] { LayerDreamDashWin::startCount = 0; });

std::string under(std::initializer_list<int> slots) {
    std::string path = named(kGroupSlot);
    for (int slot : slots)
        path += "/" + named(slot);
    return path;
}

// With sets of 12, 30 tickets leave 30 % 12 = 6 towards the next die set. The second value is true
// only when there is at least one die.
PanelProgress progress() {
    PlaysAffordable plays;
    plays.plays = State::diceWithTickets();
    plays.left = State::tickets() % State::kTicketsPerSet;
    plays.nextCost = State::kTicketsPerSet;
    return {plays, plays.plays > 0};
}
}  // namespace

int LayerDreamDashWin::startCount = 0;

bool LayerDreamDashWin::init() {
    if (!initPanel(named(kLayoutSlot), kOpenTo, {under({88}), under({84}), under({86}), under({91, 92})},
                   {.barDelay = kPanelLateStart, .markerDelay = kPanelLateStart, .wrapInOneSecond = true}))
        return false;
    setLabelTextById(engine::findChild<engine::ui::Text>(root(), under({82})), 553);
    const int stars = startCount;
    // Cleared before the credit, so another panel made without a new count credits 0.
    startCount = 0;
    creditAndShow(stars, State::addTickets, progress);
    return true;
}

void LayerDreamDashWin::show() {
    setVisible(true);
    if (timeline())
        timeline()->gotoFrameAndPlay(0, 35, false);
}

EventEntryIcon* createDreamDashIcon() {
    EventEntryIcon* icon = EventEntryIcon::create({kIconSlot, false, [] { return State::secondsLeft(); },
                                                   [] {
                                                       const int dice = State::diceWithTickets();
                                                       return dice > 0 ? dice : -1;
                                                   },
                                                   [] {
                                                       playEffect(kSoundButton);
                                                       State::openEventLayer();
                                                   }});
    if (icon)
        icon->setName("ItemDreamDashIcon");
    return icon;
}
