#include "merge/shop/MergeShop.h"

#include "app/Popup.h"
#include "app/PurchaseRegistry.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/shop/LayerMergeComplete.h"
#include "merge/shop/LayerMergeRubyPackComplete.h"
#include "merge/shop/LayerMergeStore.h"
#include "merge/shop/LayerMergeStoreDiscount.h"

engine::Node* openMergeStore(engine::Node* parent, const std::string& name) {
    return addNamedPopup(parent, name, []() -> engine::Node* {
        if (MergeConfigManager::seasonVariant() == 1)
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
