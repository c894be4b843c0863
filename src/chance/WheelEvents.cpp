/*
 * Registers the three wheel events with the activity, layer, purchase and reward registries. Each
 * function fills its ActivityHooks with callbacks into the static functions of one state class and
 * moves them into ActivityRegistry. The super roulette and the wish wheel spend tickets, so they
 * also register a win panel and a ticket owner. The treasure wheel has neither and is tied to a
 * product instead. registerWheelEvents runs all three.
 */
#include "app/ActivityRegistry.h"
#include "app/LayerRegistry.h"
#include "app/PurchaseRegistry.h"
#include "app/RewardRegistry.h"
#include "app/UiUtilities.h"
#include "chance/ChanceEvents.h"
#include "chance/ChanceWiring.h"
#include "chance/roulette/LayerSuperRoulette.h"
#include "chance/roulette/SuperRouletteState.h"
#include "chance/sale/LayerSaleTreasureWheel.h"
#include "chance/sale/TreasureWheelState.h"
#include "chance/wish/LayerWishWheel.h"
#include "chance/wish/WishWheelState.h"
#include "events/EventEntryIcon.h"
#include "flow/SceneHome.h"
#include "play/EventTickets.h"
#include "play/NodePokerCard.h"

using namespace chance;

namespace {
constexpr int kSuperRouletteIconSlot = 3731;
constexpr int kWishWheelIconSlot = 920;
constexpr int kTreasureWheelIconSlot = 3932;

void registerSuperRoulette() {
    using State = SuperRouletteState;
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return State::secondsLeft(); };
    hooks.start = [] { State::reset(); };
    hooks.cacheEndTime = [](int end) { State::clock().cacheEndTime(end); };
    // These two hooks work as a pair: one tells whether the popup may open by itself, the other
    // records that it has been shown. The wish wheel sets neither.
    hooks.autoPopupDue = [] { return State::canAutoShow(); };
    hooks.markAutoPopupShown = [] { State::markShown(); };
    hooks.createHomeIcon = []() -> engine::Node* {
        return EventEntryIcon::create(
            {kSuperRouletteIconSlot, false, [] { return State::secondsLeft(); },
             [] {
                 const int tickets = State::ticketCount();
                 // Counts whole spins: tickets short of a further spin are dropped by the
                 // division, and less than one spin gives -1 instead of 0.
                 return tickets >= State::kSpinCost ? tickets / State::kSpinCost : -1;
             },
             [] { openOnHome<LayerSuperRoulette>(LayerSuperRoulette::kNameSlot); }, "ItemSuperRouletteIcon"});
    };
    hooks.createWinPanel = []() -> engine::Node* { return LayerSuperRouletteWin::create(); };
    ActivityRegistry::registerActivity(EActivitiesType::SuperRoulette, std::move(hooks));
    // The roulette can be created in two ways: by its layer id through this factory, or from the
    // home icon, which uses openOnHome with a name slot.
    LayerRegistry::registerLayer(ELayers::SuperRoulette, [] { return LayerSuperRoulette::create(); });
    // The purchase goes to the paid-spin class, not to the roulette screen that the icon opens.
    PurchaseRegistry::registerProduct(State::kPaidProduct, LayerSuperRoulettePaid::onSpinBought);
    // Adding and reading tickets under this item id both end in the state class, so granted
    // tickets show up in the icon's count.
    RewardRegistry::registerOwner(
        eventTicketItem(EventTicket::SuperRoulette), [](int, int count) { State::addTickets(count); },
        [](int) { return State::ticketCount(); });
}

void registerWishWheel() {
    using State = WishWheelState;
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return State::secondsLeft(); };
    hooks.start = [] { State::reset(); };
    hooks.cacheEndTime = [](int end) { State::clock().cacheEndTime(end); };
    hooks.createHomeIcon = []() -> engine::Node* {
        // This event has its own icon class, although it is given the same kind of spec as the
        // others.
        return ItemWishWheelIcon::create(
            {kWishWheelIconSlot, false, [] { return State::secondsLeft(); },
             [] {
                 const int tickets = State::ticketCount();
                 // The same rule as for the super roulette, with this event's own cost: -1 stands
                 // for no affordable spin.
                 return tickets >= State::kSpinCost ? tickets / State::kSpinCost : -1;
             },
             [] { openOnHome<LayerWishWheel>(LayerWishWheel::kNameSlot); }, "ItemWishWheelIcon"});
    };
    hooks.createWinPanel = []() -> engine::Node* { return LayerWishWheelWin::create(); };
    ActivityRegistry::registerActivity(EActivitiesType::WishWheel, std::move(hooks));
    // The pack is sold from the wheel's own screen class, which also handles the purchase.
    PurchaseRegistry::registerProduct(State::kPackProduct, LayerWishWheel::onPackBought);
    RewardRegistry::registerOwner(
        eventTicketItem(EventTicket::WishWheel), [](int, int count) { State::addTickets(count); },
        [](int) { return State::ticketCount(); });
}

void registerTreasureWheel() {
    using State = TreasureWheelState;
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return State::secondsLeft(); };
    hooks.start = [] { State::reset(); };
    hooks.cacheEndTime = [](int end) { State::clock().cacheEndTime(end); };
    hooks.autoPopupDue = [] { return State::canAutoShow(); };
    hooks.markAutoPopupShown = [] { State::markShown(); };
    hooks.createHomeIcon = []() -> engine::Node* {
        // The count callback is null because this event has no tickets to count. The time callback
        // is still given.
        return EventEntryIcon::create({kTreasureWheelIconSlot, false, [] { return State::secondsLeft(); },
                                       nullptr,
                                       [] {
                                           // The click handler plays the button sound itself and
                                           // then opens the screen by layer id, where the other
                                           // icons go through openOnHome.
                                           playEffect(kSoundButton);
                                           SceneHome::openLayer(ELayers::SaleTreasureWheel);
                                       },
                                       "ItemTreasureWheelIcon"});
    };
    ActivityRegistry::registerActivity(EActivitiesType::TreasureWheel, std::move(hooks));
    // Must use the same id that the icon passes to SceneHome::openLayer, since the icon names no
    // screen class of its own.
    LayerRegistry::registerLayer(ELayers::SaleTreasureWheel, [] { return LayerSaleTreasureWheel::create(); });
    PurchaseRegistry::registerProduct(State::kProduct, LayerSaleTreasureWheel::onSpinBought);
}
}  // namespace

void registerWheelEvents() {
    registerSuperRoulette();
    registerWishWheel();
    registerTreasureWheel();
}
