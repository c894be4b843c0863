/*
 * Chooses which merge store to open and under what name, and ties each store product to the
 * function that delivers it. Both stores sell the same three chest packs, so one handler serves
 * them; the ruby packs have another.
 */
#include "merge/shop/MergeShop.h"

#include "app/Popup.h"
#include "app/PurchaseRegistry.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/shop/LayerMergeComplete.h"
#include "merge/shop/LayerMergeRubyPackComplete.h"
#include "merge/shop/LayerMergeStore.h"
#include "merge/shop/LayerMergeStoreDiscount.h"

engine::Node* openMergeStore(engine::Node* parent, MergeStoreFor why) {
    // A lack of rubies overrides the season, since the other store has none to sell. In variant 0,
    // Rubies thus opens LayerMergeStore, while Coins opens LayerMergeStoreDiscount.
    const bool rubyStore = why == MergeStoreFor::Rubies || MergeConfigManager::seasonVariant() == 1;
    const char* name =
        !rubyStore && why == MergeStoreFor::ChestButton ? kMergeSeasideStoreName : kMergeStoreName;
    return addNamedPopup(parent, name, [rubyStore]() -> engine::Node* {
        if (rubyStore)
            return LayerMergeStore::create();
        return LayerMergeStoreDiscount::create();
    });
}

void registerMergeShop() {
    for (int product : {kMergePackProduct, kMergeBigPackProduct, kMergeDiscountPackProduct})
        PurchaseRegistry::registerProduct(product, LayerMergeComplete::onPackBought);
    for (int k = 0; k < kMergeRubyPacks; ++k)
        PurchaseRegistry::registerProduct(kMergeRubyPackProduct + k,
                                          LayerMergeRubyPackComplete::onPackBought);
}
