/*
 * Announces a round and offers the way to the tournament screen. init records the notice as shown
 * before anything else, which makes LayerTournament::canAutoShow false until reset starts the next
 * round and clears the mark. It then fills the texts and attaches a countdown fed by the
 * tournament's own clock. Both buttons end in onButton, told apart by their tags.
 */
#include "seasonal/tournament/LayerTournamentResult.h"

#include <array>

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "engine/ui/Text.h"
#include "events/NodeEventCountdown.h"
#include "flow/SceneHome.h"
#include "play/HudItem.h"
#include "seasonal/tournament/LayerTournament.h"

namespace {
constexpr int kLayoutSlot = 566;
constexpr int kOpenTo = 20;
constexpr int kCloseFrom = 80;
constexpr int kCloseTo = 100;
constexpr int kGroupSlot = 3;
constexpr int kPanelSlot = 4;
constexpr int kTitleSlot = 6;
constexpr int kCloseSlot = 12;
constexpr int kGoSlot = 13;
constexpr int kTitleId = 529;
constexpr int kGoId = 532;
// The three lines, by slot 71 upwards.
constexpr int kFirstLineSlot = 71;
constexpr std::array<int, 3> kLineIds = {533, 534, 535};
}  // namespace

bool LayerTournamentResult::init() {
    // Opening is what counts: the notice is not offered again this round, however it is left.
    LayerTournament::markNoticeShown();
    // The mark is already stored, so a layout that fails to open uses up the round's notice as
    // well.
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    auto* panel = child<engine::Node>(slotPath({kGroupSlot, kPanelSlot}));
    if (!panel)
        return false;
    wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(kCloseSlot)), kCloseTag);
    // Slots 71, 72 and 73 take texts 533, 534 and 535 in that order; a further line needs the next
    // slot number.
    for (size_t i = 0; i < kLineIds.size(); ++i)
        setLabelTextByIdWrapped(
            engine::findChild<engine::ui::Text>(panel, nameFromTable(kFirstLineSlot + static_cast<int>(i))),
            kLineIds[i], 2);
    NodeEventCountdown::attachTo(this, panel, [] { return LayerTournament::secondsLeft(); });
    auto* go = wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(kGoSlot)), kGoTag);
    setLabelTextById(engine::findChild<engine::ui::Text>(go, "Text"), kGoId);
    setLabelTextById(engine::findChild<engine::ui::Text>(panel, nameFromTable(kTitleSlot) + "/Text"),
                     kTitleId);
    return true;
}

void LayerTournamentResult::onButton(engine::ui::Widget*, int tag) {
    closeWith(kCloseFrom, kCloseTo, false);
    if (tag == kGoTag)
        SceneHome::openLayer(ELayers::Tournament);
}
