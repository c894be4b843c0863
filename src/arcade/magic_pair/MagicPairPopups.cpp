/*
 * Fills in the magic pair popups from layouts and text widgets that are found by numeric slots in
 * the name table. The shop and the help hand their slot to a shared base class, while quit and
 * restart wire each button with a tag that comes back in onButton. Event state is changed through
 * the static functions of LayerMagicPairStart. Boards and entry screens are looked up by name
 * under the popup's own parent, so these popups must be added beside the screen they act on.
 */
#include "arcade/magic_pair/MagicPairPopups.h"

#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "arcade/LayerMiniGamePackReward.h"
#include "arcade/magic_pair/LayerMagicPairGame.h"
#include "arcade/magic_pair/LayerMagicPairStart.h"
#include "engine/ui/Text.h"
#include "events/EventTicketCounter.h"

namespace {
constexpr int kGroupSlot = 3;
constexpr int kPanelSlot = 4;
constexpr int kCloseSlot = 12;
constexpr int kShopSlot = 4409;
constexpr int kHelpSlot = 4444;
constexpr int kQuitSlot = 3785;
constexpr int kRestartSlot = 3766;
constexpr int kWinSlot = 4369;
constexpr int kLevelWinSlot = 4431;

// Joins two slot names into the path of a nested child: slotPath(kGroupSlot, kPanelSlot) names the
// panel inside the group.
std::string slotPath(int parent, int child) {
    return nameFromTable(parent) + "/" + nameFromTable(child);
}

engine::ui::Widget* widgetAt(engine::Node* panel, int slot) {
    return engine::findChild<engine::ui::Widget>(panel, nameFromTable(slot));
}
}  // namespace

bool LayerMagicPairShop::init() {
    return initShop(kShopSlot, 499, LayerMiniGamePackReward::kMagicPair);
}

bool LayerMagicPairHelp::init() {
    return initHelp(kHelpSlot);
}

bool LayerMagicPairQuit::init() {
    if (!openLayout(kQuitSlot, 20))
        return false;
    engine::Node* panel = child<engine::Node>(slotPath(kGroupSlot, kPanelSlot));
    wire(widgetAt(panel, kCloseSlot), 0);
    setTextAt(wire(widgetAt(panel, 2946), 0), "Text", 514);
    setTextAt(wire(widgetAt(panel, 1005), 1), "Text", 513);
    setTextAt(panel, nameFromTable(8), 512, 2);
    setTextAt(panel, nameFromTable(6) + "/Text", 511);
    return true;
}

// Leaving refunds nothing and keeps the level: the board goes at once, a new entry screen follows
// as the popup goes.
void LayerMagicPairQuit::onButton(engine::ui::Widget*, int tag) {
    closeWith(kPopupCloseFrom, kPopupCloseTo, false);
    engine::Node* parent = getParent();
    // Tag 1 is the leaving button. The close button and the button in slot 2946 carry 0, so they
    // close the popup and leave the board alone.
    if (tag != 1 || !parent)
        return;
    if (engine::Node* board = parent->getChildByName(nameFromTable(LayerMagicPairGame::kNameSlot)))
        board->removeFromParentAndCleanup(true);
    // Read while the popup still exists, so that the new entry screen takes the same place in the
    // drawing order.
    const int z = getLocalZOrder();
    // The delay runs on the parent and captures only the parent and z, because this popup is
    // closing and may be gone when the callback fires.
    callAfterDelay(
        parent,
        [parent, z] {
            addNamedPopup(
                parent, nameFromTable(LayerMagicPairStart::kNameSlot),
                [] { return LayerMagicPairStart::create(); }, z);
        },
        kPopupCloseSeconds);
}

bool LayerMagicPairRestart::init() {
    if (!openLayout(kRestartSlot, 20))
        return false;
    engine::Node* panel = child<engine::Node>(slotPath(kGroupSlot, kPanelSlot));
    wire(widgetAt(panel, kCloseSlot), 0);
    setTextAt(wire(widgetAt(panel, 13), 1), "Text", 510);
    setTextAt(panel, nameFromTable(1014), 509, 3);
    setTextAt(panel, nameFromTable(6) + "/Text", 499);
    return true;
}

void LayerMagicPairRestart::onButton(engine::ui::Widget*, int) {
    closeWith(kPopupCloseFrom, kPopupCloseTo, false);
    // The reset is saved before the entry screen is refreshed, so the refresh reads level 1. If no
    // entry screen is found beside the popup, the cast gives null and only the saved state
    // changes.
    LayerMagicPairStart::resetData();
    if (engine::Node* parent = getParent())
        if (auto* start = dynamic_cast<LayerMagicPairStart*>(
                parent->getChildByName(nameFromTable(LayerMagicPairStart::kNameSlot))))
            start->refreshDisplay();
}

bool LayerMagicPairWin::init() {
    if (!engine::Layer::init() || !openPopupLayout(this, nameFromTable(kWinSlot), 180).root)
        return false;
    // Reached only once the layout has opened, so a failed init plays no sound and leaves no
    // removal pending.
    playEffect("everyonebl_add_north");
    removeNodeAfter(this, 3);
    return true;
}

bool LayerMagicPairLevelWin::init() {
    const std::string group = nameFromTable(153) + "/";
    if (!initPanel(nameFromTable(kLevelWinSlot), 275,
                   {group + nameFromTable(88), group + nameFromTable(84), group + nameFromTable(86),
                    group + slotPath(91, 92)},
                   {.same = PanelTiming::Same::ShowAtOnce}))
        return false;
    setTextAt(root(), group + nameFromTable(82), 499);
    // The progress is passed as a callback so that it can be read after the credit; computed here
    // as a plain argument, it would still count the tickets from before it.
    creditAndShow(
        NodeMagicPairTicket::takeCount(), [](int tickets) { LayerMagicPairStart::addTickets(tickets); },
        [] {
            return PanelProgress{LayerMagicPairStart::playableLevels(),
                                 LayerMagicPairStart::hasTicketsForLevel()};
        });
    return true;
}
