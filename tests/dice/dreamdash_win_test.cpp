// The panel of the level-won dialog and the help popup: the stars become tickets once, the bar runs in
// sets of 12 and the badge counts the dice ahead of the conversion.
#include <string>

#include "DreamDashTest.h"
#include "app/ActivityRegistry.h"
#include "app/Settings.h"
#include "dice/dreamdash/DreamDashPopups.h"
#include "dice/dreamdash/DreamDashState.h"
#include "dice/dreamdash/LayerDreamDashWin.h"
#include "engine/ui/LoadingBar.h"
#include "play/ItemLevelScore.h"

namespace {
using State = DreamDashState;

class DreamDashWinTest : public DreamDashTest {
  protected:
    void SetUp() override {
        DreamDashTest::SetUp();
        startScene();
    }
    LayerDreamDashWin* panel(int stars) {
        ItemLevelScore::starsCount = stars;
        auto* made =
            dynamic_cast<LayerDreamDashWin*>(ActivityRegistry::createWinPanel(EActivitiesType::DreamDash));
        if (made)
            scene->addChild(made);
        return made;
    }
    static float bar(LayerDreamDashWin* win) {
        auto* loading = dynamic_cast<engine::ui::LoadingBar*>(win->findChild("panel_bar"));
        return loading ? loading->getPercent() : -1;
    }
};

TEST_F(DreamDashWinTest, TenTicketsAndThreeStarsRunTheBarThroughASetOfTwelve) {
    setIntSetting("dream_ticket", 10);
    setIntSetting("dice_count", 2);
    LayerDreamDashWin* win = panel(3);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(State::tickets(), 13);
    EXPECT_EQ(State::diceCount(), 2);
    EXPECT_NEAR(bar(win), 1000.0f / 12, 0.01);
    EXPECT_EQ(textAt(win, "root/picture/used_label"), "10/12");
    EXPECT_EQ(textAt(win, "root/picture/ready_mark/Text"), "2");
    // 47 frames still, then the wrap in 1 s: two thirds of it to the full bar (the 16.7 points
    // before the wrap of the 25 in all), the label unchanged until the bar arrives.
    stepFrames(46);
    EXPECT_NEAR(bar(win), 1000.0f / 12, 0.01);
    stepFrames(14);
    EXPECT_NEAR(bar(win), 1000.0f / 12 + 25 * (13.0f / 60), 0.05);
    EXPECT_EQ(textAt(win, "root/picture/used_label"), "10/12");
    stepFrames(46);
    EXPECT_NEAR(bar(win), 100.0f / 12 * (59.0f / 60 - 2.0f / 3) * 3, 0.05);
    EXPECT_EQ(textAt(win, "root/picture/used_label"), "10/12");
    stepFrames(2);
    EXPECT_NEAR(bar(win), 100.0f / 12, 0.01);
    EXPECT_EQ(textAt(win, "root/picture/used_label"), "1/12");
    EXPECT_EQ(textAt(win, "root/picture/ready_mark/Text"), "5");
    EXPECT_NEAR(win->shownPercent(), 100.0f / 12, 0.01);
}

TEST_F(DreamDashWinTest, TheStarsAreCreditedOnceAndAWinWithoutStarsMovesNothing) {
    setIntSetting("dream_ticket", 4);
    LayerDreamDashWin* win = panel(2);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(State::tickets(), 6);
    EXPECT_EQ(LayerDreamDashWin::startCount, 0);
    // A panel built again for the same win has nothing left to credit.
    auto* again = LayerDreamDashWin::create();
    ASSERT_NE(again, nullptr);
    scene->addChild(again);
    EXPECT_EQ(State::tickets(), 6);

    LayerDreamDashWin* none = panel(0);
    ASSERT_NE(none, nullptr);
    step(3);
    EXPECT_EQ(State::tickets(), 6);
    EXPECT_NEAR(bar(none), 50, 0.01);
    // No dice and no full set: the badge hides.
    setIntSetting("dice_count", 0);
    LayerDreamDashWin* empty = panel(0);
    EXPECT_FALSE(shownAt(empty, "root/picture/ready_mark"));
}

TEST_F(DreamDashWinTest, TheHelpShowsTheRulesAndClosesFromItsButton) {
    LayerDreamDash* board = openBoard();
    tap(board->panel(), "top_bar/dash_help_button");
    auto* help = childOf<LayerDreamDashHelp>(scene.get());
    ASSERT_NE(help, nullptr);
    step(2);
    EXPECT_NE(textAt(help, "root/group/first_note"), "");
    EXPECT_TRUE(shownAt(help, "root/group/title_image"));
    tap(help, "root/group/close_button");
    step(0.5);
    EXPECT_EQ(childOf<LayerDreamDashHelp>(scene.get()), nullptr);
}

}  // namespace
