/*
 * Ties the two sales to the activity, layer and purchase registries. Each sale fills a set of
 * hooks that call its own classes, then registers a layer factory and the handler for its
 * purchases. The hooks are lambdas, so filling them in reads no sale state; the functions run when
 * a hook is called.
 */
#include "store/DailyAndDeals.h"

#include "app/ActivityRegistry.h"
#include "app/LayerRegistry.h"
#include "app/PurchaseRegistry.h"
#include "store/FlowerSaleIcon.h"
#include "store/LayerFlowerSale.h"
#include "store/LayerFlowerSaleComplete.h"
#include "store/LayerWonderDeals.h"
#include "store/LayerWonderDealsComplete.h"
#include "store/WonderDealsIcon.h"

void registerDailyAndDeals() {
    ActivityHooks flower;
    flower.secondsLeft = [] { return LayerFlowerSale::secondsLeft(); };
    flower.start = [] { LayerFlowerSale::reset(); };
    flower.autoPopupDue = [] { return LayerFlowerSale::canAutoShow(); };
    flower.markAutoPopupShown = [] { LayerFlowerSale::markShown(); };
    // The stated return type makes the factory yield the base pointer rather than FlowerSaleIcon's
    // own.
    flower.createHomeIcon = []() -> engine::Node* { return FlowerSaleIcon::create(); };
    ActivityRegistry::registerActivity(EActivitiesType::FlowerSale, flower);
    LayerRegistry::registerLayer(ELayers::FlowerSale,
                                 []() -> engine::Node* { return LayerFlowerSale::create(); });
    // The packs' product numbers follow on from kFirstProduct without a gap, and all of them share
    // one handler.
    for (int pack = 0; pack < LayerFlowerSale::kPacks; ++pack)
        PurchaseRegistry::registerProduct(LayerFlowerSale::kFirstProduct + pack,
                                          LayerFlowerSaleComplete::onPackBought);

    ActivityHooks deals;
    deals.secondsLeft = [] { return LayerWonderDeals::secondsLeft(); };
    deals.start = [] { LayerWonderDeals::reset(); };
    deals.autoPopupDue = [] { return LayerWonderDeals::canAutoShow(); };
    deals.markAutoPopupShown = [] { LayerWonderDeals::markShown(); };
    deals.createHomeIcon = []() -> engine::Node* { return WonderDealsIcon::create(); };
    ActivityRegistry::registerActivity(EActivitiesType::WonderDeals, deals);
    LayerRegistry::registerLayer(ELayers::WonderDeals,
                                 []() -> engine::Node* { return LayerWonderDeals::create(); });
    PurchaseRegistry::registerProduct(LayerWonderDeals::kProduct, LayerWonderDealsComplete::onDealBought);
}
