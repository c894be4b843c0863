/*
 * Fills the win panel from table-named paths and one text cell, then hands over the tickets to
 * credit.
 */
#include "panda/maze/LayerPandaMazeWin.h"

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "engine/ui/Text.h"
#include "events/EventTicketCounter.h"
#include "panda/maze/PandaMazeState.h"
#include "play/HudItem.h"

bool LayerPandaMazeWin::init() {
    const auto under = [](std::initializer_list<int> slots) {
        return nameFromTable(153) + "/" + slotPath(slots);
    };
    // Nothing is credited if the panel fails, and the label search needs its root.
    if (!initPanel(nameFromTable(3218), 275, {under({88}), under({84}), under({86}), under({91, 92})}))
        return false;
    setLabelText(engine::findChild<engine::ui::Text>(root(), under({82})),
                 LocalText::getCell("table_level_panda_maze.csv", 14));
    // Progress goes in as a function, so it is read when called, not now.
    creditAndShow(NodePandaMazeTicket::takeCount(), PandaMazeState::addTickets, [] {
        return PanelProgress{PandaMazeState::playsAffordable(), PandaMazeState::hasTicketsForRun()};
    });
    return true;
}
