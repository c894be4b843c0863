/*
 * Fills the activity, reward and purchase registries with callbacks into the event's state and
 * layers. The lambdas capture nothing and read the state when called, so they stay correct as it
 * changes.
 */
#include "decorate/DecorateHomeRegistration.h"

#include "app/ActivityRegistry.h"
#include "app/PurchaseRegistry.h"
#include "app/RewardRegistry.h"
#include "decorate/DecorateHomeIcon.h"
#include "decorate/DecorateHomeShop.h"
#include "decorate/DecorateHomeState.h"
#include "decorate/LayerDecorateHome.h"
#include "decorate/LayerDecorateHomeWinProgress.h"
#include "flow/LayerGuide.h"

namespace {
using State = DecorateHomeState;
using MerryComplete = LayerDecorateHomeMerryMomentsComplete;
}  // namespace

void registerDecorateHome() {
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return State::secondsLeft(); };
    hooks.start = [] { State::reset(); };
    hooks.cacheEndTime = [](int end) { State::clock().cacheEndTime(end); };
    hooks.createHomeIcon = [] { return createDecorateHomeIcon(); };
    hooks.createWinPanel = []() -> engine::Node* { return LayerDecorateHomeWinProgress::create(); };
    hooks.showGuideStep = [](engine::Node* icon) {
        // The checks run left to right, so a missing guide layer or icon gives false before the
        // layer is used.
        return LayerGuide::instance && icon &&
               LayerGuide::instance->showEventGuide(EventGuide::DecorateHomeIconGuide,
                                                    LayerDecorateHome::guideCounter(), icon);
    };
    // The hooks are moved away here, so they must all be set above this line.
    ActivityRegistry::registerActivity(EActivitiesType::DecorateHome, std::move(hooks));
    // The owner is registered for one item, which is why both callbacks ignore the item id.
    RewardRegistry::registerOwner(
        toInt(GameItem::DecorateHomeTickets), [](int, int count) { State::addTickets(count); },
        [](int) { return State::tickets(); });
    NodeDecorateHomeReceive::registerOnHud();
    PurchaseRegistry::registerProduct(LayerDecorateHomeShop::kProduct,
                                      LayerDecorateHomeShopComplete::onPackBought);
    // The packs have consecutive product numbers from kFirstProduct and share one handler.
    for (int pack = 0; pack < MerryComplete::kPacks; ++pack)
        PurchaseRegistry::registerProduct(MerryComplete::kFirstProduct + pack, MerryComplete::onPackBought);
}
