/*
 * Wires two ticket events and the watch-video coin offer into the game's registries, which then
 * reach them through stored callbacks. Each event fills an ActivityHooks value, moves it into
 * ActivityRegistry, and then names the owner of its tickets and the handler of its products. The
 * hooks capture nothing and go through static functions of the event's state class, so the home
 * icon and the reward owner work on the same ticket count. registerChanceEvents is the entry point
 * and ends with the wheels, which are registered by registerWheelEvents.
 */
#include "chance/ChanceEvents.h"

#include "app/ActivityRegistry.h"
#include "app/HomeFeatureRegistry.h"
#include "app/PurchaseRegistry.h"
#include "app/RewardRegistry.h"
#include "app/VideoAdManager.h"
#include "chance/ChanceWiring.h"
#include "chance/LayerSpinWinPanel.h"
#include "chance/egg/EggSmashPopups.h"
#include "chance/egg/EggSmashState.h"
#include "chance/egg/LayerEggSmash.h"
#include "chance/egg/LayerEggSmashSale.h"
#include "chance/express/LayerTreasureExpress.h"
#include "chance/express/TreasureExpressState.h"
#include "chance/video/LayerWatchVideoX2.h"
#include "events/EventEntryIcon.h"
#include "flow/LayerGuide.h"
#include "play/EventTickets.h"
#include "play/GameItem.h"
#include "play/NodePokerCard.h"

using namespace chance;

namespace {
constexpr int kEggSmashIconSlot = 2624;
constexpr int kTreasureExpressIconSlot = 93;

void registerEggSmash() {
    using State = EggSmashState;
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return State::secondsLeft(); };
    hooks.start = [] { State::reset(); };
    hooks.cacheEndTime = [](int end) { State::clock().cacheEndTime(end); };
    hooks.createHomeIcon = []() -> engine::Node* {
        // The second callback supplies the icon's count: the plays the tickets buy, or -1 instead
        // of 0 when not even one smash is affordable.
        return EventEntryIcon::create(
            {kEggSmashIconSlot, true, [] { return State::secondsLeft(); },
             [] { return State::canAffordSmash() ? State::playsAffordable().plays : -1; },
             [] { openOnHome<LayerEggSmash>(LayerEggSmash::kNameSlot); }, "ItemEggSmashIcon"});
    };
    hooks.createWinPanel = []() -> engine::Node* { return LayerEggSmashWinProgress::create(); };
    // Gives false when no guide is running or the icon is null. The tests come first in the &&
    // chain because the guide is called through its instance pointer.
    hooks.showGuideStep = [](engine::Node* icon) {
        return LayerGuide::instance && icon &&
               LayerGuide::instance->showEventGuide(EventGuide::EggSmashIconGuide,
                                                    LayerEggSmash::guideCounter(), icon);
    };
    ActivityRegistry::registerActivity(EActivitiesType::EggSmash, std::move(hooks));
    // The first callback adds tickets and the second reads them. Both ignore the item id, since
    // this owner is registered for a single item.
    RewardRegistry::registerOwner(
        toInt(GameItem::EggSmashTickets), [](int, int count) { State::addTickets(count); },
        [](int) { return State::tickets(); });
    // Four consecutive product ids, kFirstProduct to kFirstProduct + 3, share one purchase
    // handler.
    for (int product = LayerEggSmashSale::kFirstProduct; product < LayerEggSmashSale::kFirstProduct + 4;
         ++product)
        PurchaseRegistry::registerProduct(product, LayerEggSmashSale::onOfferBought);
}

void registerTreasureExpress() {
    using State = TreasureExpressState;
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return State::secondsLeft(); };
    hooks.start = [] { State::reset(); };
    hooks.cacheEndTime = [](int end) { State::clock().cacheEndTime(end); };
    hooks.createHomeIcon = []() -> engine::Node* {
        return EventEntryIcon::create(
            {kTreasureExpressIconSlot, false, [] { return State::secondsLeft(); },
             [] {
                 const int tickets = State::ticketCount();
                 // Integer division drops tickets that don't fill a whole spin. Less than the cost
                 // of one spin gives -1, not 0.
                 return tickets >= State::kSpinCost ? tickets / State::kSpinCost : -1;
             },
             [] { openOnHome<LayerTreasureExpress>(LayerTreasureExpress::kNameSlot); },
             "ItemTreasureExpressIcon"});
    };
    hooks.createWinPanel = []() -> engine::Node* { return LayerTreasureExpressWin::create(); };
    ActivityRegistry::registerActivity(EActivitiesType::TreasureExpress, std::move(hooks));
    RewardRegistry::registerOwner(
        eventTicketItem(EventTicket::TreasureExpress), [](int, int count) { State::addTickets(count); },
        [](int) { return State::ticketCount(); });
    // Both products end in the same handler.
    for (int product : {State::kEvenRunProduct, State::kOddRunProduct})
        PurchaseRegistry::registerProduct(product, LayerTreasureExpress::onLoadBought);
}

void registerWatchVideoOffer() {
    HomeFeatureRegistry::registerAutoPopup(
        EAutoPopup::WatchVideoX2Offer,
        {LayerWatchVideoX2Offer::canAutoShow, LayerWatchVideoX2Offer::showOnHome});
    HomeFeatureRegistry::registerVideoReward(kVideoDoubleReward, LayerWatchVideoX2Complete::onVideoWatched);
}
}  // namespace

void registerChanceEvents() {
    registerEggSmash();
    registerTreasureExpress();
    registerWatchVideoOffer();
    registerWheelEvents();
}
