/*
 * Sets up the event's row in the level-won dialog: it names the children the shared panel code
 * works with, then hands that code the gathered tickets to credit.
 */
#include "decorate/LayerDecorateHomeWinProgress.h"

#include <string>

#include "app/FramedPopup.h"
#include "app/LabelText.h"
#include "app/NameTable.h"
#include "decorate/DecorateHomeIcon.h"
#include "decorate/DecorateHomeState.h"
#include "decorate/DecorateScreens.h"

namespace {
using State = DecorateHomeState;
using decorate::find;

constexpr int kLayoutSlot = 151;
constexpr int kOpenTo = 275;
}  // namespace

bool LayerDecorateHomeWinProgress::init() {
    const std::string panel = nameFromTable(153) + "/";
    const Parts parts{panel + nameFromTable(88), panel + nameFromTable(84), panel + nameFromTable(86),
                      panel + nameFromTable(91) + "/" + nameFromTable(92)};
    // Stops before takeCount when the panel does not open, so the gathered tickets are not taken
    // without being credited.
    if (!initPanel(nameFromTable(kLayoutSlot), kOpenTo, parts))
        return false;
    decorate::setTableText(find(root(), panel + nameFromTable(82)), 79);
    // Credited as the row is built, once: the counter is taken.
    creditAndFill(NodeDecorateHomeReceive::takeCount(), State::addTickets, [] {
        return PanelProgress{State::affordableOpens(), State::hasTicket()};
    });
    return true;
}
