/*
 * Fills the monkey run's shop, help and win panels by handing their layout slots and texts to the
 * shared base classes; only the win panel adds work of its own, crediting tickets.
 */
#include "arcade/run/MonkeyRunPopups.h"

#include <string>

#include "app/NameTable.h"
#include "arcade/LayerMiniGamePackReward.h"
#include "arcade/run/LayerMonkeyRunStart.h"
#include "events/EventTicketCounter.h"

namespace {
constexpr int kShopSlot = 3776;
constexpr int kHelpSlot = 3811;
constexpr int kWinSlot = 3798;
constexpr int kTitleId = 349;
}  // namespace

bool LayerMonkeyRunPopup::init() {
    return initShop(kShopSlot, kTitleId, LayerMiniGamePackReward::kMonkeyRun);
}

bool LayerMonkeyRunHelp::init() {
    return initHelp(kHelpSlot);
}

bool LayerMonkeyRunWin::init() {
    // The parts sit under one group node, so each path starts with its name; the last goes one
    // level deeper.
    const std::string group = nameFromTable(153) + "/";
    if (!initPanel(nameFromTable(kWinSlot), 275,
                   {group + nameFromTable(88), group + nameFromTable(84), group + nameFromTable(86),
                    group + nameFromTable(91) + "/" + nameFromTable(92)},
                   {.markerDelay = 0.7f}))
        return false;
    setTextAt(root(), group + nameFromTable(82), kTitleId);
    // Reached only when the panel was built, so a failed layout takes no tickets. The progress is
    // passed as a function and worked out when called.
    creditAndShow(
        NodeMonkeyRunTicket::takeCount(), [](int tickets) { LayerMonkeyRunStart::addTickets(tickets); },
        [] {
            return PanelProgress{LayerMonkeyRunStart::playableLevels(),
                                 LayerMonkeyRunStart::hasTicketsForLevel()};
        });
    return true;
}
