#include <gtest/gtest.h>

#include "app/HomeFeatureRegistry.h"
#include "app/Subsystems.h"
#include "app/VideoAdManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "play/LevelDataManager.h"
#include "store/LayerMonthlyVip.h"
#include "support/GameTest.h"

namespace {

class HomeFeaturesTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        HomeFeatureRegistry::clear();
        installSubsystems();
        LevelDataManager::setLevel(100);
        home = engine::Scene::create();
        engine::Director::instance().runWithScene(home);
    }
    engine::Scene* home = nullptr;
};

TEST_F(HomeFeaturesTest, EveryStoreItemBindsToItsWidget) {
    for (EHomeItem item : {EHomeItem::FreeCoinsIcon, EHomeItem::MonthlyVipIcon, EHomeItem::FarmPassIcon,
                           EHomeItem::PiggyBankIcon, EHomeItem::SalesIcon}) {
        engine::Node* widget = engine::Node::create();
        home->addChild(widget);
        EXPECT_NE(HomeFeatureRegistry::bindItem(item, widget, home), nullptr) << static_cast<int>(item);
    }
    EXPECT_EQ(HomeFeatureRegistry::bindItem(EHomeItem::SalesIcon, nullptr, home), nullptr);
}

TEST_F(HomeFeaturesTest, ADueDailyRewardOpensOnceAndUnregisteredPopupsNever) {
    HomeFeatureRegistry::registerAutoPopup(EAutoPopup::GoodTime, {});
    EXPECT_FALSE(HomeFeatureRegistry::tryAutoPopup(EAutoPopup::GoodTime, home));
    ASSERT_TRUE(HomeFeatureRegistry::tryAutoPopup(EAutoPopup::DailyReward, home));
    EXPECT_NE(home->getChildByName("LayerDailyReward"), nullptr);
    const size_t children = home->getChildrenCount();
    HomeFeatureRegistry::tryAutoPopup(EAutoPopup::DailyReward, home);
    EXPECT_EQ(home->getChildrenCount(), children);
}

TEST_F(HomeFeaturesTest, WonLevelsReachTheMonthlyPassAndVideosTheirOwners) {
    const int before = LayerMonthlyVip::finishedLevels();
    HomeFeatureRegistry::notifyLevelWon(100);
    EXPECT_EQ(LayerMonthlyVip::finishedLevels(), before + 1);
    EXPECT_TRUE(HomeFeatureRegistry::handleVideoReward(kVideoFreeCoins, home));
    EXPECT_FALSE(HomeFeatureRegistry::handleVideoReward(kVideoMergeReward, home));
}

}  // namespace
