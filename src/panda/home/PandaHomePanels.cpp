/*
 * Fills two popups from numbered name slots and text ids: a rules popup that any button closes,
 * and the ticket panel of the level-won dialog. The panel first builds its layout, then hands the
 * tickets taken from NodePandaHomeTicket to the saved state, and draws its bar from what that
 * state says can be afforded.
 */
#include "panda/home/PandaHomePanels.h"

#include <string>

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "events/EventTicketCounter.h"
#include "panda/PandaScreens.h"
#include "panda/home/PandaHomeState.h"

namespace {
using State = PandaHomeState;

constexpr int kHelpSlot = 2397;
constexpr int kPanelSlot = 2349;
}  // namespace

void openPandaHomeHelp(engine::Node* parent) {
    addNamedPopup(parent, nameFromTable(LayerPandaHomeHelp::kNameSlot),
                  [] { return LayerPandaHomeHelp::create(); });
}

bool LayerPandaHomeHelp::init() {
    if (!openLayout(kHelpSlot, 108))
        return false;
    setBackdropOpacity(200);
    engine::Node* panel = find(root(), nameFromTable(3));
    // Each row holds a label's name slot, its text id and the line count for wrapping: label 71
    // shows text 649 with a count of 3.
    const struct {
        int slot;
        int text;
        int lines;
    } notes[] = {{71, 649, 3}, {72, 650, 2}, {73, 651, 3}};
    for (const auto& note : notes)
        setLabelTextByIdWrapped(find(panel, nameFromTable(note.slot)), note.text, note.lines);
    engine::Node* title = find(panel, nameFromTable(30));
    setLabelTextById(title, 328);
    showTitleByLanguage(find(panel, nameFromTable(6)), title);
    wire(engine::findChild<engine::ui::Widget>(panel, nameFromTable(12)), 0);
    return true;
}

void LayerPandaHomeHelp::onButton(engine::ui::Widget*, int) {
    closeWith(120, 140, false);
}

bool LayerPandaHomeWinPanel::init() {
    const std::string panel = nameFromTable(153) + "/";
    // Leaving here on failure comes before takeCount, so a panel that could not be built has not
    // taken the level's tickets.
    if (!initPanel(nameFromTable(kPanelSlot), 275,
                   {panel + nameFromTable(88), panel + nameFromTable(84), panel + nameFromTable(86),
                    panel + slotPath({91, 92})}))
        return false;
    setLabelTextById(find(root(), panel + nameFromTable(82)), 639);
    // Every ticket opens a whole block, so the bar fills from empty to one whole block.
    creditAndFill(NodePandaHomeTicket::takeCount(), State::addTickets, [] {
        return PanelProgress{{State::playsAffordable().plays, 1, 1}, State::canAffordOpen()};
    });
    return true;
}
