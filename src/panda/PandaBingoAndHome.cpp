/*
 * Joins two events to the app's registries, so that general code can start them, time them, show
 * their icons and pay their tickets through callbacks. For each event an ActivityHooks is filled
 * with lambdas over that event's static state class and handed to ActivityRegistry; the ticket
 * item goes to RewardRegistry and the paid products to PurchaseRegistry. The lambdas capture
 * nothing, so no object made here has to outlive the call. The two halves use separate activity
 * types, ticket items and state classes.
 */
#include "panda/PandaBingoAndHome.h"

#include "app/ActivityRegistry.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PurchaseRegistry.h"
#include "app/RewardRegistry.h"
#include "events/EventEntryIcon.h"
#include "flow/SceneHome.h"
#include "panda/PandaScreens.h"
#include "panda/bingo/LayerPandaBingo.h"
#include "panda/bingo/PandaBingoPopups.h"
#include "panda/bingo/PandaBingoState.h"
#include "panda/home/LayerPandaHome.h"
#include "panda/home/PandaHomePanels.h"
#include "panda/home/PandaHomeShop.h"
#include "panda/home/PandaHomeState.h"

namespace {
constexpr int kBingoIconSlot = 3573;
constexpr int kHomeIconSlot = 2362;

// The icon and the tickets' owner of panda bingo.
void registerPandaBingo() {
    using State = PandaBingoState;
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return State::secondsLeft(); };
    hooks.start = [] { State::reset(); };
    hooks.cacheEndTime = [](int end) { State::clock().cacheEndTime(end); };
    hooks.createHomeIcon = [] {
        // The second callback gives the number of plays the tickets still pay for, or -1 when they
        // do not cover one draw, so "cannot play" stays distinct from a count.
        return EventEntryIcon::create(
            {kBingoIconSlot, true, [] { return State::secondsLeft(); },
             [] { return State::hasTicketsForDraw() ? State::playsAffordable().plays : -1; },
             [] {
                 addNamedPopup(SceneHome::instance, nameFromTable(LayerPandaBingo::kNameSlot),
                               [] { return LayerPandaBingo::create(); });
             },
             "ItemPandaBingoIcon"});
    };
    hooks.createWinPanel = []() -> engine::Node* { return LayerPandaBingoBee::create(); };
    // The counter is the one the bingo screen and its board also use, so a step passed at the icon
    // carries on inside the event.
    hooks.showGuideStep = [](engine::Node* icon) {
        return showPandaGuide(EventGuide::PandaBingoIconGuide, LayerPandaBingo::guideCounter(), icon);
    };
    // The hooks are moved away here, so they must be filled in completely before this line.
    ActivityRegistry::registerActivity(EActivitiesType::PandaBingo, std::move(hooks));
    // Both callbacks ignore the item argument, because this owner is registered for that one item.
    RewardRegistry::registerOwner(
        toInt(GameItem::PandaBingoTickets), [](int, int count) { State::addTickets(count); },
        [](int) { return State::tickets(); });
    // The three packs share one handler and must have consecutive product numbers, from
    // kFirstProduct to kFirstProduct + 2.
    for (int pack = 0; pack < 3; ++pack)
        PurchaseRegistry::registerProduct(LayerPandaBingoShop::kFirstProduct + pack,
                                          LayerPandaBingoShop::onPackBought);
    PurchaseRegistry::registerProduct(LayerPandaBingoSale::kProduct, LayerPandaBingoSale::onOfferBought);
}

// The icon, the tickets' owner and the pack of panda home.
void registerPandaHome() {
    using State = PandaHomeState;
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return State::secondsLeft(); };
    hooks.start = [] { State::reset(); };
    hooks.cacheEndTime = [](int end) { State::clock().cacheEndTime(end); };
    hooks.createHomeIcon = [] {
        return EventEntryIcon::create(
            {kHomeIconSlot, true, [] { return State::secondsLeft(); },
             [] { return State::canAffordOpen() ? State::playsAffordable().plays : -1; },
             [] {
                 addNamedPopup(SceneHome::instance, nameFromTable(LayerPandaHome::kNameSlot),
                               [] { return LayerPandaHome::create(); });
             },
             "ItemPandaHomeIcon"});
    };
    hooks.createWinPanel = []() -> engine::Node* { return LayerPandaHomeWinPanel::create(); };
    hooks.showGuideStep = [](engine::Node* icon) {
        return showPandaGuide(EventGuide::PandaHomeIconGuide, LayerPandaHome::guideCounter(), icon);
    };
    ActivityRegistry::registerActivity(EActivitiesType::PandaHome, std::move(hooks));
    RewardRegistry::registerOwner(
        toInt(GameItem::PandaHomeTickets), [](int, int count) { State::addTickets(count); },
        [](int) { return State::tickets(); });
    // The product number comes from the ticket shop, while the purchase is handled by
    // LayerPandaHomeShopComplete; a new number has to be changed in the shop class.
    PurchaseRegistry::registerProduct(LayerPandaHomeTicketShop::kProduct,
                                      LayerPandaHomeShopComplete::onPackBought);
}
}  // namespace

void registerPandaBingoAndHome() {
    registerPandaBingo();
    registerPandaHome();
}
