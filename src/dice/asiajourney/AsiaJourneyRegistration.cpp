/*
 * Wires the journey's static methods into the game's registries as small functions: its activity
 * hooks, main layer, dice counter, pack purchases and the boost time the HUD asks for.
 */
#include "dice/asiajourney/AsiaJourneyRegistration.h"

#include "app/ActivityRegistry.h"
#include "app/LayerRegistry.h"
#include "app/PurchaseRegistry.h"
#include "app/RewardRegistry.h"
#include "dice/asiajourney/AsiaJourneyManager.h"
#include "dice/asiajourney/AsiaJourneyPopups.h"
#include "dice/asiajourney/AsiaJourneyShop.h"
#include "dice/asiajourney/LayerAsiaJourneyWin.h"
#include "play/HudLinks.h"

void registerAsiaJourney() {
    using M = AsiaJourneyManager;
    ActivityHooks hooks;
    hooks.secondsLeft = [] { return M::secondsLeft(); };
    hooks.start = [] { M::reset(); };
    hooks.cacheEndTime = [](int end) { M::clock().cacheEndTime(end); };
    hooks.autoPopupDue = [] { return M::shouldAutoShow(); };
    hooks.markAutoPopupShown = [] { M::markShown(); };
    hooks.createHomeIcon = [] { return createAsiaJourneyIcon(); };
    hooks.createWinPanel = []() -> engine::Node* { return LayerAsiaJourneyWin::create(); };
    ActivityRegistry::registerActivity(EActivitiesType::AsiaJourney, std::move(hooks));
    LayerRegistry::registerLayer(ELayers::AsiaJourney, []() -> engine::Node* { return M::create(); });
    // Both functions ignore the item id, since they are registered for AsiaDice alone; the dice
    // live in the journey's own count.
    RewardRegistry::registerOwner(
        toInt(GameItem::AsiaDice), [](int, int count) { M::addDice(count); }, [](int) { return M::dice(); });
    // Both ends are included, so 40 to 45 share one handler, which tells the packs apart by
    // purchase.product.
    for (int product = AsiaJourneyShop::kFirstProduct; product <= AsiaJourneyShop::kLastProduct; ++product)
        PurchaseRegistry::registerProduct(product, AsiaJourneyShop::onPackBought);
    hudLinks().superDiceSecondsLeft = [] { return M::superDiceSecondsLeft(); };
}
