/*
 * Registers the season intro layer, its automatic popup and the boss pass purchase with the shared
 * registries.
 */
#include "merge/MergeSeasonScreens.h"

#include "app/HomeFeatureRegistry.h"
#include "app/LayerRegistry.h"
#include "app/PurchaseRegistry.h"
#include "merge/boss/LayerMergeBoss.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/popups/LayerMergeEntry.h"
#include "merge/screen/LayerMergeMain.h"
#include "merge/shop/LayerMergeBossPurchase.h"

void registerMergeSeasonScreens() {
    LayerRegistry::registerLayer(ELayers::MergeEntry, [] { return LayerMergeEntry::create(); });
    // The first callback decides whether the intro is due, the second opens it. Opening goes by
    // layer id, so it relies on the factory registered just above.
    HomeFeatureRegistry::registerAutoPopup(
        EAutoPopup::MergeWelcome,
        // The season clock first: a season it starts clears the intro's mark before the mark is read.
        {[] { return LayerMergeMain::secondsLeft() > 0 && MergeConfigManager::shouldShowWelcome(); },
         [](engine::Node*) { return LayerRegistry::requestOpen(ELayers::MergeEntry); }});
    PurchaseRegistry::registerProduct(LayerMergeBoss::kProduct, [](engine::Node* scene, const Purchase&) {
        LayerMergeBossPurchase::onPassBought(scene);
    });
}
