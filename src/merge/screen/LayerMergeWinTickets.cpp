/*
 * Fills the merge row of the level-won dialog: init loads the panel, takes the tickets won in the
 * level and hands them over to be banked, with progress supplying the numbers to show.
 */
#include "merge/screen/LayerMergeWinTickets.h"

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "events/EventTicketCounter.h"
#include "merge/model/ItemMergeChest.h"
#include "play/HudItem.h"

namespace {
constexpr int kLayoutSlot = 5466;
constexpr int kOpenTo = 275;
constexpr int kPanelSlot = 153;
constexpr int kTitleText = 389;

// Chests of kind 0 ready, counting the banked tickets' whole chests, and the tickets towards the next.
PanelProgress progress() {
    // If a chest took 10 tickets, 23 banked tickets and one ready chest would give 2 + 1 = 3
    // chests and 3 of 10 towards the next.
    const int tickets = ItemMergeChest::ticket();
    const int chests = tickets / ItemMergeChest::kTicketsPerChest + ItemMergeChest::count(0);
    return {{chests, tickets % ItemMergeChest::kTicketsPerChest, ItemMergeChest::kTicketsPerChest},
            chests > 0};
}
}  // namespace

bool LayerMergeWinTickets::init() {
    const auto under = [](std::initializer_list<int> slots) {
        return nameFromTable(kPanelSlot) + "/" + slotPath(slots);
    };
    if (!initPanel(nameFromTable(kLayoutSlot), kOpenTo,
                   {under({88}), under({84}), under({86}), under({91, 92})},
                   {.barDelay = kPanelLateStart, .markerDelay = kPanelLateStart}))
        return false;
    setLabelTextById(engine::findChild<engine::Node>(root(), under({82})), kTitleText);
    // Reached only once the panel has loaded, so a failed layout leaves the level's tickets
    // untaken. progress is passed as a function, so it reads the bank when called.
    creditAndShow(ItemMergeTicket::takeCount(), ItemMergeChest::addTickets, progress);
    return true;
}
