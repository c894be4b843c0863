/*
 * Registers the popups, purchase grants and level-end hooks of the two passes and the piggy bank.
 * Each grant first changes the product's own state and only then touches the scene, which may be
 * null. With a scene, the popup the purchase came from is removed and one that shows the result is
 * added; the passes also notify their icons and refresh their open layer.
 */
#include "store/PassesAndPiggyBank.h"

#include "app/LayerRegistry.h"
#include "app/NameTable.h"
#include "app/PurchaseRegistry.h"
#include "engine/NotificationCenter.h"
#include "play/LayerGameTable.h"
#include "play/LevelFlowHooks.h"
#include "store/LayerFarmPass.h"
#include "store/LayerFarmPassBuy.h"
#include "store/LayerMonthlyVip.h"
#include "store/LayerMonthlyVipBuy.h"
#include "store/LayerPiggyBank.h"
#include "store/LayerPiggyBankGuide.h"
#include "store/LayerPiggyBankOpen.h"

namespace {
constexpr int kFarmPassUnlockSlot = 1171;
constexpr int kMonthlyRewardsSlot = 1173;
constexpr int kCompleteZOrder = 3;

void removeChild(engine::Node* scene, int nameSlot) {
    scene->removeChildByName(nameFromTable(nameSlot));
}

// Does nothing when the layer is not open or the child of that name has another type, since the
// cast then gives null.
template <typename T>
void refreshChild(engine::Node* scene, int nameSlot) {
    if (auto* layer = dynamic_cast<T*>(scene->getChildByName(nameFromTable(nameSlot))))
        layer->refreshDisplay();
}

// A popup that could not be made is skipped. The name is for popups that must be found again by
// getChildByName.
void addPopup(engine::Node* scene, engine::Node* popup, int z, const char* name = nullptr) {
    if (!popup)
        return;
    if (name)
        scene->addChild(popup, z, name);
    else
        scene->addChild(popup, z);
}

void grantFarmPassVip(engine::Node* scene, const Purchase&) {
    LayerFarmPass::setVip();
    engine::NotificationCenter::instance().postNotification("update_farm_pass_icon");
    if (!scene)
        return;
    refreshChild<LayerFarmPass>(scene, LayerFarmPass::kNameSlot);
    removeChild(scene, kFarmPassUnlockSlot);
    addPopup(scene, LayerFarmPassBuy::create(), kCompleteZOrder);
}

void grantMonthlyVip(engine::Node* scene, const Purchase&) {
    LayerMonthlyVip::setVip();
    // MonthlyVipIcon redraws on this notice and reads isVip while doing so, which is why setVip
    // comes first.
    engine::NotificationCenter::instance().postNotification("update_monthly_icon");
    if (!scene)
        return;
    refreshChild<LayerMonthlyVip>(scene, LayerMonthlyVip::kNameSlot);
    removeChild(scene, kMonthlyRewardsSlot);
    addPopup(scene, LayerMonthlyVipBuy::create(), kCompleteZOrder);
}

void grantPiggyBank(engine::Node* scene, const Purchase&) {
    // Paid before the scene check, so a purchase completed with no scene still pays out and only
    // the popups are left out.
    LayerPiggyBank::payOut();
    if (!scene)
        return;
    removeChild(scene, LayerPiggyBank::kNameSlot);
    addPopup(scene, LayerPiggyBankOpen::create(), 0, LayerPiggyBankOpen::kChildName);
}
}  // namespace

// Until this has run, SceneShopBase finds no grant for these products and leaves their purchases
// waiting.
void registerPassesAndPiggyBank() {
    LayerRegistry::registerLayer(ELayers::FarmPass, [] { return LayerFarmPass::create(); });
    LayerRegistry::registerLayer(ELayers::MonthlyVip, [] { return LayerMonthlyVip::create(); });
    LayerRegistry::registerLayer(ELayers::PiggyBank, [] { return LayerPiggyBank::create(); });

    PurchaseRegistry::registerProduct(LayerFarmPass::kProduct, grantFarmPassVip);
    PurchaseRegistry::registerProduct(LayerMonthlyVip::kProduct, grantMonthlyVip);
    PurchaseRegistry::registerProduct(LayerPiggyBank::kProduct, grantPiggyBank);

    LevelEndHandOver::piggyBankOfferDue = LayerPiggyBank::isDropDue;
    LevelEndHandOver::createPiggyBankGuide = [](LayerGameTable& table) -> engine::Node* {
        // The win dialog is shown only when the guide calls back. The counted reference travels
        // inside the callback and keeps the table alive until then; a plain reference could
        // dangle.
        engine::RefPtr<LayerGameTable> kept(&table);
        return LayerPiggyBankGuide::create([kept] { kept->showWinDialog(); });
    };
}
