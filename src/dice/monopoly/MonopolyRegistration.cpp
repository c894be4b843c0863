/*
 * Connects the monopoly board to the shared registries by handing them small callbacks that
 * forward to MonopolyState, the board layer and the win panel. A tap on the icon and the automatic
 * popup both end in openBoard, so the two ways in open the same named popup. The callbacks for
 * time and dice ask MonopolyState at each call, so no copy of its values is kept here.
 */
#include "dice/monopoly/MonopolyRegistration.h"

#include "app/ActivityRegistry.h"
#include "app/HomeFeatureRegistry.h"
#include "app/Popup.h"
#include "app/RewardRegistry.h"
#include "dice/monopoly/LayerMonopolyBoard.h"
#include "dice/monopoly/MonopolyPopups.h"
#include "dice/monopoly/MonopolyState.h"
#include "events/EventEntryIcon.h"
#include "flow/SceneHome.h"
#include "play/GameItem.h"

namespace {
using State = MonopolyState;
constexpr int kIconSlot = 1502;

bool openBoard(engine::Node* home) {
    return addNamedPopup(home, LayerMonopolyBoard::kName, [] { return LayerMonopolyBoard::create(); }) !=
           nullptr;
}

engine::Node* createIcon() {
    EventEntryIcon* icon = EventEntryIcon::create({kIconSlot, false, [] { return State::secondsLeft(); },
                                                   [] {
                                                       // Full ticket sets count as dice here, so 12 tickets
                                                       // and no dice give 3. With nothing ahead the icon is
                                                       // handed -1 rather than 0.
                                                       const int dice = State::diceAhead();
                                                       return dice > 0 ? dice : -1;
                                                   },
                                                   [] { openBoard(SceneHome::instance); }});
    if (icon)
        icon->setName("ItemMonopolyIcon");
    return icon;
}
}  // namespace

void registerMonopolyBoard() {
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return State::secondsLeft(); };
    hooks.start = [] { State::reset(); };
    hooks.cacheEndTime = [](int end) { State::clock().cacheEndTime(end); };
    hooks.createHomeIcon = createIcon;
    hooks.createWinPanel = []() -> engine::Node* { return LayerMonopolyWin::create(); };
    ActivityRegistry::registerActivity(EActivitiesType::MonopolyBoard, std::move(hooks));
    HomeFeatureRegistry::registerAutoPopup(EAutoPopup::MonopolyBoard, {[] { return State::shouldAutoShow(); },
                                                                       [](engine::Node* home) {
                                                                           // Stamped before the opening, so the wait for the
                                                                           // next automatic popup starts even when openBoard
                                                                           // returns false.
                                                                           State::markShown();
                                                                           return openBoard(home);
                                                                       }});
    // Both callbacks ignore the item id, as they serve this one item only.
    RewardRegistry::registerOwner(
        toInt(GameItem::MonopolyDice), [](int, int count) { State::addDice(count); },
        [](int) { return State::diceCount(); });
}
