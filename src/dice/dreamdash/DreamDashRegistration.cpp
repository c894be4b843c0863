/*
 * Connects the Dream Dash event to the app's registries, so that the app reaches its state, home
 * icon, win panel, screens, dice and packs through callbacks. Registering creates no screen; the
 * lambdas do that when called.
 */
#include "dice/dreamdash/DreamDashRegistration.h"

#include "app/ActivityRegistry.h"
#include "app/HomeFeatureRegistry.h"
#include "app/LayerRegistry.h"
#include "app/PurchaseRegistry.h"
#include "app/RewardRegistry.h"
#include "dice/dreamdash/DreamDashState.h"
#include "dice/dreamdash/LayerDreamDash.h"
#include "dice/dreamdash/LayerDreamDashLevels.h"
#include "dice/dreamdash/LayerDreamDashSale.h"
#include "dice/dreamdash/LayerDreamDashWin.h"
#include "play/GameItem.h"
#include "play/ItemLevelScore.h"

void registerDreamDash() {
    using State = DreamDashState;
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return State::secondsLeft(); };
    hooks.start = [] { State::resetData(); };
    hooks.cacheEndTime = [](int end) { State::clock().cacheEndTime(end); };
    hooks.createHomeIcon = []() -> engine::Node* { return createDreamDashIcon(); };
    hooks.createWinPanel = []() -> engine::Node* {
        // Stored in a static before create(), so the star count is already in place while the
        // panel is built. A failed creation returns null and shows nothing.
        LayerDreamDashWin::startCount = ItemLevelScore::stars();
        LayerDreamDashWin* panel = LayerDreamDashWin::create();
        if (panel)
            panel->show();
        return panel;
    };
    ActivityRegistry::registerActivity(EActivitiesType::DreamDash, std::move(hooks));
    HomeFeatureRegistry::registerAutoPopup(
        EAutoPopup::DreamDash,
        {[] { return State::shouldAutoShow(); }, [](engine::Node*) { return State::openEventLayer(); }});
    LayerRegistry::registerLayer(ELayers::DreamDash, [] { return LayerDreamDash::create(); });
    LayerRegistry::registerLayer(ELayers::DreamDashLevels, [] { return LayerDreamDashLevels::create(); });
    // Rewards and counts of dice go straight to the event's state; the item number is ignored, as
    // this owner has just one item.
    RewardRegistry::registerOwner(
        toInt(GameItem::DreamDashDice), [](int, int count) { State::addDice(count); },
        [](int) { return State::diceCount(); });
    // Product numbers run on from kFirstProduct, so pack 2 is kFirstProduct + 2; all packs share
    // one handler.
    for (int pack = 0; pack < LayerDreamDashSale::kPacks; ++pack)
        PurchaseRegistry::registerProduct(LayerDreamDashSale::kFirstProduct + pack,
                                          LayerDreamDashSale::onPackBought);
}
