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
#include "panda/home/PandaHomeState.h"

namespace {
constexpr int kBingoIconSlot = 3573;

// The icon and the tickets' owner of panda bingo.
void registerPandaBingo() {
    using State = PandaBingoState;
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return State::secondsLeft(); };
    hooks.start = [] { State::reset(); };
    hooks.cacheEndTime = [](int end) { State::clock().cacheEndTime(end); };
    hooks.createHomeIcon = []() -> engine::Node* {
        return EventEntryIcon::create(
            {kBingoIconSlot, false, [] { return State::secondsLeft(); },
             [] { return State::hasTicketsForDraw() ? State::playsAffordable().plays : -1; },
             [] {
                 addNamedPopup(SceneHome::instance, nameFromTable(LayerPandaBingo::kNameSlot),
                               [] { return LayerPandaBingo::create(); });
             }});
    };
    hooks.createWinPanel = []() -> engine::Node* { return LayerPandaBingoBee::create(); };
    hooks.showGuideStep = [](engine::Node* icon) {
        return showPandaGuide(EventGuide::PandaBingoIconGuide, LayerPandaBingo::guideCounter(), icon);
    };
    ActivityRegistry::registerActivity(EActivitiesType::PandaBingo, std::move(hooks));
    RewardRegistry::registerOwner(
        toInt(GameItem::PandaBingoTickets), [](int, int count) { State::addTickets(count); },
        [](int) { return State::tickets(); });
    for (int pack = 0; pack < 3; ++pack)
        PurchaseRegistry::registerProduct(LayerPandaBingoShop::kFirstProduct + pack,
                                          LayerPandaBingoShop::onPackBought);
    PurchaseRegistry::registerProduct(LayerPandaBingoSale::kProduct, LayerPandaBingoSale::onOfferBought);
}

// The run and the tickets' owner of panda home.
void registerPandaHome() {
    using State = PandaHomeState;
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return State::secondsLeft(); };
    hooks.start = [] { State::reset(); };
    hooks.cacheEndTime = [](int end) { State::clock().cacheEndTime(end); };
    ActivityRegistry::registerActivity(EActivitiesType::PandaHome, std::move(hooks));
    RewardRegistry::registerOwner(
        toInt(GameItem::PandaHomeTickets), [](int, int count) { State::addTickets(count); },
        [](int) { return State::tickets(); });
}
}  // namespace

void registerPandaBingoAndHome() {
    registerPandaBingo();
    registerPandaHome();
}
