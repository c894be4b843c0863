/*
 * Builds the race's start popup and lets its two buttons lead into the next race. Opening fills in
 * the texts and attaches a countdown fed by LayerCarRace; a press closes the popup, and the go
 * button also opens the race screen. Whether LayerCarRace still has a podium place left decides
 * both the description shown and whether a press resets the race first.
 */
#include "seasonal/car_race/LayerCarRacePlan.h"

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "engine/ui/Text.h"
#include "events/NodeEventCountdown.h"
#include "play/HudItem.h"
#include "seasonal/car_race/LayerCarRace.h"

namespace {
constexpr int kLayoutSlot = 4477;
constexpr int kOpenTo = 20;
constexpr int kGroupSlot = 3;
constexpr int kPanelSlot = 4;
constexpr int kGoSlot = 2852;
constexpr int kCloseSlot = 12;
constexpr int kDescriptionSlot = 1084;
constexpr int kRaceNameSlot = 1066;
constexpr int kGoRow = 27;
constexpr int kRunningRow = 26;
constexpr int kFinishedRow = 31;
}  // namespace

bool LayerCarRacePlan::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    auto* panel = child<engine::Node>(slotPath({kGroupSlot, kPanelSlot}));
    if (!panel)
        return false;
    showRaceTitle(panel);
    auto* go = wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(kGoSlot)), kGoTag);
    setLabelText(engine::findChild<engine::ui::Text>(go, "Text"), raceText(kGoRow));
    wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(kCloseSlot)), kCloseTag);
    setLabelTextWrapped(engine::findChild<engine::ui::Text>(panel, nameFromTable(kDescriptionSlot)),
                        raceText(LayerCarRace::hasPodiumPlaceLeft() ? kRunningRow : kFinishedRow), 2);
    NodeEventCountdown::attachTo(this, panel, [] { return LayerCarRace::secondsLeft(); });
    return true;
}

// The reset comes before the race layer is created, so that layer starts from the cleared slots.
// It is added to this popup's parent, not to the popup, which is closing.
void LayerCarRacePlan::onButton(engine::ui::Widget*, int tag) {
    // After a finished race either button starts the next one.
    if (!LayerCarRace::hasPodiumPlaceLeft())
        LayerCarRace::reset();
    closeWith(kPopupCloseFrom, kPopupCloseTo, false);
    if (tag == kGoTag && getParent())
        addNamedPopup(getParent(), nameFromTable(kRaceNameSlot),
                      []() -> engine::Node* { return LayerCarRace::create(); });
}
