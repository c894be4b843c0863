// The level-start popup: the plain and the video Play, the booster choice, the video booster draw.
#include "FlowTest.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "app/VideoAdManager.h"
#include "engine/LayoutLoader.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/LayerGuide.h"
#include "flow/LayerLevelStart.h"
#include "flow/SceneHome.h"
#include "flow/SceneLevel.h"
#include "play/InventoryManager.h"
#include "play/LevelDataManager.h"

namespace {

// Boots the game at a chosen level, opens the level-start popup from the home scene and checks
// what it shows for that level, the video status and the player's boosters. The tests go through
// open() or repeat its main steps: level file first, then boot, then popup. The selected and the
// drawn boosters are static in LayerLevelStart, so they are read through the class and not through
// the popup. Tests that loop over cases end each one with relaunch(), so the next case boots anew.
class LevelStart : public FlowTest {
  protected:
    // Returns null when the boot has not reached the home scene, so callers assert on the result
    // first. The video status is sent and given a second before the popup is built, so the popup
    // opens with it already known.
    LayerLevelStart* open(int number, bool videoReady) {
        writeLevel(number, oneCardLevel());
        boot(number);
        sendVideoStatus(videoReady ? 1 : 0);
        step(1);
        return home() ? home()->showLevelStartLayer() : nullptr;
    }
};

TEST_F(LevelStart, TheVideoPlayShowsFromLevel121WhileAVideoIsReady) {
    // Level 120 with a video is one level too early and 121 without one has nothing to play; only
    // 121 with a video swaps the plain button for the video panel.
    const struct {
        int level;
        bool ready, video;
    } cases[] = {{120, true, false}, {121, false, false}, {121, true, true}};
    for (const auto& c : cases) {
        LayerLevelStart* popup = open(c.level, c.ready);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->videoPanel()->isVisible(), c.video) << c.level;
        EXPECT_EQ(popup->playButton()->isVisible(), !c.video) << c.level;
        relaunch();
    }
}

TEST_F(LevelStart, TheUnlimitedPanelShowsForBoostersThreeToFiveButNotTheRobot) {
    LayerLevelStart* popup = open(30, false);
    ASSERT_NE(popup, nullptr);
    auto* panel = engine::findChild<engine::Node>(popup, "unlimited_panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    InventoryManager::addUnlimitedSeconds(GameItem::UnlimitedRobot, 600);
    popup->refreshDisplay();
    EXPECT_FALSE(panel->isVisible());

    InventoryManager::addUnlimitedSeconds(GameItem::UnlimitedQualifier, 600);
    popup->refreshDisplay();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(LayerLevelStart::selectedBoosters[1]);
    // The qualifier is index 1 of selectedBoosters but unlimited_mark2, because the node names
    // count from 1; hence marks[mark - 1].
    const bool marks[] = {false, true, false};
    for (int mark = 1; mark <= 3; ++mark)
        EXPECT_EQ(
            engine::findChild<engine::Node>(panel, "unlimited_mark" + std::to_string(mark))->isVisible(),
            marks[mark - 1])
            << mark;
    // 600 seconds are 10 minutes and 0 seconds. No time is stepped after the grant, so the
    // countdown has lost nothing yet.
    EXPECT_EQ(engine::findChild<engine::ui::Text>(panel, "unlimited_time/Text")->getString(), "10:00");
}

TEST_F(LevelStart, AWatchedVideoDrawsABoosterThenStartsTheLevel) {
    LayerLevelStart* popup = open(121, true);
    ASSERT_NE(popup, nullptr);
    // Another screen's video does nothing here.
    VideoAdManager::request(kVideoUnused);
    sendVideoWatched();
    step(1.1);
    EXPECT_EQ(popup->getChildByName("LayerPlayLevelV"), nullptr);

    tap(popup, "video_button");
    EXPECT_EQ(java.messages().back(), 8);
    sendVideoWatched();
    step(1.1);
    EXPECT_NE(popup->getChildByName("LayerPlayLevelV"), nullptr);
    EXPECT_FALSE(popup->videoPanel()->isVisible());
    ASSERT_TRUE(stepUntil([] { return LayerLevelStart::videoBooster != -1; }, 3));
    // The draw is not scripted, so any booster from 3 to 6 is accepted and the expected picture is
    // worked out from the result.
    EXPECT_GE(LayerLevelStart::videoBooster, 3);
    EXPECT_LE(LayerLevelStart::videoBooster, 6);
    // The drawn booster stays on show, past the popup's one-second refresh, until the level starts.
    auto* drawn = engine::findChild<engine::Sprite>(popup, "LayerPlayLevelV/group/popup/icon");
    ASSERT_NE(drawn, nullptr);
    step(1.1);
    // Booster 3 gives booster_item_101.png and booster 6 gives booster_item_104.png.
    EXPECT_EQ(drawn->getSpriteFrameName(),
              "unlucky/boss/booster_item_10" + std::to_string(LayerLevelStart::videoBooster - 2) + ".png");
    ASSERT_TRUE(stepUntil([this] { return level() != nullptr; }, 4));
    EXPECT_EQ(LevelDataManager::level(), 121);
}

TEST_F(LevelStart, TheGuideOfTheBoosterUnlockedAtTheLevelShowsThroughTheHomeGuide) {
    // Light unlocks at level 9, the robot at 18; level 10 unlocks none.
    const struct {
        int level;
        const char* shownKey;
    } cases[] = {{9, "booster_guide3"}, {18, "booster_guide6"}, {10, nullptr}};
    for (const auto& c : cases) {
        writeLevel(c.level, oneCardLevel());
        boot(c.level);
        step(1);
        ASSERT_NE(home(), nullptr);
        auto* guide = LayerGuide::create();
        home()->addChild(guide, 1);
        LayerLevelStart* popup = home()->showLevelStartLayer();
        ASSERT_NE(popup, nullptr);
        popup->setGuide(guide);
        step(0.3);
        // The guide appears between 0.3 and 0.4 seconds after setGuide(), so here it is still
        // hidden even at a level that unlocks a booster.
        EXPECT_FALSE(guide->isVisible()) << c.level;
        step(0.1);
        EXPECT_EQ(guide->isVisible(), c.shownKey != nullptr) << c.level;
        if (c.shownKey) {
            EXPECT_EQ(getIntSetting(c.shownKey, 0), 1) << c.level;
        }
        relaunch();
    }
}

}  // namespace
