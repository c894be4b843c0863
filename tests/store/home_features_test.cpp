/*
 * Runs the automatic popups of the home screen against a live scene: an entry registered without
 * content opens nothing, and a second try at the daily reward adds no second layer.
 */
#include <gtest/gtest.h>

#include "app/HomeFeatureRegistry.h"
#include "app/Subsystems.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "play/LevelDataManager.h"
#include "support/GameTest.h"

namespace {

class HomeFeaturesTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // The test registers no daily reward itself, so that entry has to come from the setup;
        // clearing after the install would drop it.
        HomeFeatureRegistry::clear();
        installSubsystems();
        LevelDataManager::setLevel(100);
        home = engine::Scene::create();
        engine::Director::instance().runWithScene(home);
    }
    engine::Scene* home = nullptr;
};

TEST_F(HomeFeaturesTest, ADueDailyRewardOpensOnceAndUnregisteredPopupsNever) {
    HomeFeatureRegistry::registerAutoPopup(EAutoPopup::GoodTime, {});
    EXPECT_FALSE(HomeFeatureRegistry::tryAutoPopup(EAutoPopup::GoodTime, home));
    ASSERT_TRUE(HomeFeatureRegistry::tryAutoPopup(EAutoPopup::DailyReward, home));
    EXPECT_NE(home->getChildByName("LayerDailyReward"), nullptr);
    const size_t children = home->getChildrenCount();
    HomeFeatureRegistry::tryAutoPopup(EAutoPopup::DailyReward, home);
    EXPECT_EQ(home->getChildrenCount(), children);
}

}  // namespace
