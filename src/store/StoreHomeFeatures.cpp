/*
 * Hands HomeFeatureRegistry five automatic popups, each as a pair of functions: one asks whether
 * the popup may open, the other opens it and returns whether it is up. Four of the openers go
 * through addOnce(), which uses the child's name on the home scene to keep a popup from being
 * stacked twice; the sales popup is opened by SalesManager instead. The lambdas capture nothing,
 * so they hold no scene or layer between calls.
 */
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

// True when the popup of that name is open over the home scene afterwards.
bool addOnce(engine::Node* home, engine::Node* popup, int z, const std::string& name) {
    if (!home)
        return false;
    // The popup argument is built before this check runs, so when the name is already taken the
    // new one is not attached and the answer is still true.
    if (home->getChildByName(name))
        return true;
    if (!popup)
        return false;
    home->addChild(popup, z, name);
    return true;
}

}  // namespace

void registerStoreHomeFeatures() {
    HomeFeatureRegistry::registerAutoPopup(
        EAutoPopup::DailyReward, {[] { return LayerDailyReward::canAutoShow(); },
                                  [](engine::Node* home) {
                                      return addOnce(home, LayerDailyReward::create(), 0, "LayerDailyReward");
                                  }});
    HomeFeatureRegistry::registerAutoPopup(
        EAutoPopup::Sales,
        {[] { return SalesManager::canAutoShow(); }, [](engine::Node*) { return SalesManager::show(); }});
    HomeFeatureRegistry::registerAutoPopup(EAutoPopup::FarmPassRewards,
                                           {[] { return LayerFarmPass::canShowRewards(); },
                                            [](engine::Node* home) {
                                                // Z-order 1 puts the claim layer above siblings at
                                                // 0, such as the other popups added here.
                                                return addOnce(home, LayerFarmPassClaim::create(), 1,
                                                               kFarmPassClaimName);
                                            }});
    HomeFeatureRegistry::registerAutoPopup(EAutoPopup::PiggyBank,
                                           {[] { return LayerPiggyBank::canAutoShow(); },
                                            [](engine::Node* home) {
                                                const bool shown = addOnce(home, LayerPiggyBank::create(), 0,
                                                                           nameFromTable(kPiggyBankSlot));
                                                // Runs even when addOnce() returned false, so a
                                                // failed attempt is marked as shown too.
                                                LayerPiggyBank::markShown();
                                                return shown;
                                            }});
    HomeFeatureRegistry::registerAutoPopup(
        EAutoPopup::GoodTime,
        {[] { return LayerGoodTime::canAutoShow(); },
         [](engine::Node* home) { return addOnce(home, LayerGoodTime::create(), 0, "LayerGoodTime"); }});
}
