#include "store/StoreHomeFeatures.h"

#include "app/HomeFeatureRegistry.h"
#include "app/NameTable.h"
#include "engine/Node.h"
#include "store/LayerDailyReward.h"
#include "store/LayerFarmPass.h"
#include "store/LayerFarmPassClaim.h"
#include "store/LayerGoodTime.h"
#include "store/LayerPiggyBank.h"
#include "store/SalesManager.h"

namespace {

constexpr int kPiggyBankSlot = 1053;
constexpr const char* kFarmPassClaimName = "LayerClaimFarmPass";

void addOnce(engine::Node* home, engine::Node* popup, int z, const std::string& name) {
    if (home && popup && !home->getChildByName(name))
        home->addChild(popup, z, name);
}

}  // namespace

void registerStoreHomeFeatures() {
    HomeFeatureRegistry::registerAutoPopup(
        EAutoPopup::DailyReward,
        {[] { return LayerDailyReward::canAutoShow(); },
         [](engine::Node* home) { addOnce(home, LayerDailyReward::create(), 0, "LayerDailyReward"); }});
    HomeFeatureRegistry::registerAutoPopup(EAutoPopup::Sales, {[] { return SalesManager::canAutoShow(); },
                                                               [](engine::Node*) { SalesManager::show(); }});
    HomeFeatureRegistry::registerAutoPopup(
        EAutoPopup::FarmPassRewards,
        {[] { return LayerFarmPass::canShowRewards(); },
         [](engine::Node* home) { addOnce(home, LayerFarmPassClaim::create(), 1, kFarmPassClaimName); }});
    HomeFeatureRegistry::registerAutoPopup(
        EAutoPopup::PiggyBank, {[] { return LayerPiggyBank::canAutoShow(); },
                                [](engine::Node* home) {
                                    addOnce(home, LayerPiggyBank::create(), 0, nameFromTable(kPiggyBankSlot));
                                    LayerPiggyBank::markShown();
                                }});
    HomeFeatureRegistry::registerAutoPopup(
        EAutoPopup::GoodTime,
        {[] { return LayerGoodTime::canAutoShow(); },
         [](engine::Node* home) { addOnce(home, LayerGoodTime::create(), 0, "LayerGoodTime"); }});
}
