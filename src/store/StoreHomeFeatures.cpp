#include "store/StoreHomeFeatures.h"

#include "app/HomeFeatureRegistry.h"
#include "app/NameTable.h"
#include "app/VideoAdManager.h"
#include "engine/Node.h"
#include "store/FarmPassIcon.h"
#include "store/LayerDailyReward.h"
#include "store/LayerFarmPass.h"
#include "store/LayerFarmPassClaim.h"
#include "store/LayerFreeCoinsReward.h"
#include "store/LayerGoodTime.h"
#include "store/LayerMonthlyVip.h"
#include "store/LayerPiggyBank.h"
#include "store/MonthlyVipIcon.h"
#include "store/NodeFreeCoinsIcon.h"
#include "store/PiggyBankIcon.h"
#include "store/SalesIcon.h"
#include "store/SalesManager.h"

namespace {

constexpr int kPiggyBankSlot = 1053;
constexpr const char* kFarmPassClaimName = "LayerClaimFarmPass";

template <typename Icon>
void registerIcon(EHomeItem item) {
    HomeFeatureRegistry::registerItem(item, [](engine::Node* widget, engine::Node* owner) -> engine::Node* {
        Icon* icon = Icon::create();
        if (icon)
            icon->bindWidget(widget, owner);
        return icon;
    });
}

void addOnce(engine::Node* home, engine::Node* popup, int z, const std::string& name) {
    if (home && popup && !home->getChildByName(name))
        home->addChild(popup, z, name);
}

}  // namespace

void registerStoreHomeFeatures() {
    registerIcon<NodeFreeCoinsIcon>(EHomeItem::FreeCoinsIcon);
    registerIcon<MonthlyVipIcon>(EHomeItem::MonthlyVipIcon);
    registerIcon<FarmPassIcon>(EHomeItem::FarmPassIcon);
    registerIcon<PiggyBankIcon>(EHomeItem::PiggyBankIcon);
    registerIcon<SalesIcon>(EHomeItem::SalesIcon);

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

    HomeFeatureRegistry::addLevelWonListener([](int) { LayerMonthlyVip::addFinishedLevel(); });
    HomeFeatureRegistry::registerVideoReward(
        kVideoFreeCoins, [](engine::Node* home) { LayerFreeCoinsReward::showForWatchedVideo(home); });
}
