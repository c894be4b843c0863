// The villa selection popup: the villas' cells, the choice of the villa to show, and the gift mode
// that follows a completed villa.
#include <gtest/gtest.h>

#include "VillaTest.h"
#include "app/Settings.h"
#include "decorate/villa/GameVillaView.h"
#include "decorate/villa/LayerVillaGive.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "flow/SceneHome.h"
#include "play/ItemVillaBar.h"

namespace {

// Opens the popup from the home scene, or lets a villa's last purchase open it in gift mode, and
// checks its cells and what a tap on them does. The popup is found under the node name
// "GameVillaView", while the villa on display is reached through view(). A choice passes through
// the settings: the tap stores it in villa2InIndex, a new home scene loads it, and the load puts
// the key back to -1. Tests therefore keep the first scene's pointer to recognise its successor.
class VillaSelection : public VillaTest {
  protected:
    LayerVillaGive* popup() const {
        return home() ? dynamic_cast<LayerVillaGive*>(home()->getChildByName("GameVillaView")) : nullptr;
    }
    // Opens the popup through the villa bar, as the player does.
    LayerVillaGive* openFromBar() {
        // A failed tap does not stop the test here, so callers assert that the returned popup is
        // not null.
        EXPECT_TRUE(tap(home(), "root/middle_group/villa_bar/tap_button"));
        return popup();
    }
    // Villas count from 0 but the cells' node names from 1: villa 3 is villa_cell_4.
    static std::string cellPath(int villa) {
        return "villa_give/villa_scroll/villa_cell_" + std::to_string(villa + 1);
    }
    // Needs an open popup, since the result of popup() is used unchecked.
    engine::Node* cellChild(int villa, const std::string& name) const {
        return popup()->cell(villa)->findChild(name);
    }
};

TEST_F(VillaSelection, TheVillaBarAndTheVillaButtonOpenThePopupOnce) {
    boot();
    ASSERT_NE(openFromBar(), nullptr);
    EXPECT_FALSE(popup()->isGiftMode());
    EXPECT_EQ(soundsPlayed().back(), "mainland/everyonebl_shi_player.ogg");
    ASSERT_TRUE(tap(popup(), "villa_give/close_button"));
    step(0.4);
    EXPECT_EQ(popup(), nullptr);

    ASSERT_TRUE(tap(home(), "root/bottom_group/villa_view/tap_button"));
    EXPECT_NE(popup(), nullptr);
    // Asks for the popup while one is open. The children are then counted by type, because a
    // lookup by name would return one match and hide a second.
    engine::NotificationCenter::instance().postNotification("show_villa_view");
    int popups = 0;
    for (engine::Node* child : home()->getChildren())
        popups += dynamic_cast<LayerVillaGive*>(child) ? 1 : 0;
    EXPECT_EQ(popups, 1);
}

TEST_F(VillaSelection, CellsShowCompleteVillasTheOneInProgressAndLockedOnes) {
    // Villas 0 and 1 are complete, 2 is in progress with 11 pieces, and 3 and 4 are locked.
    reachVilla(2);
    setPlaced(2, 11);
    boot();
    ASSERT_NE(openFromBar(), nullptr);
    for (int v = 0; v < 5; ++v) {
        const bool locked = v > 2;
        EXPECT_EQ(cellChild(v, "lock")->isVisible(), locked) << v;
        EXPECT_EQ(popup()->cell(v)->getColor().r, locked ? 180 : 255) << v;
        EXPECT_EQ(cellChild(v, "villa_complete_mark")->isVisible(), v < 2) << v;
        EXPECT_EQ(cellChild(v, "villa_progress")->isVisible(), v == 2) << v;
        EXPECT_EQ(textAt(popup()->cell(v), "villa_title"), "Chapter " + std::to_string(v + 1));
        EXPECT_EQ(textAt(popup()->cell(v), "villa_subtitle"), "Tap to visit");
    }
    EXPECT_EQ(textAt(popup()->cell(2), "villa_progress/villa_progress_text"), "11/27");
    // 11 of 27 pieces is 1100 / 27, about 40.74 percent.
    EXPECT_NEAR(
        dynamic_cast<engine::ui::LoadingBar*>(cellChild(2, "villa_progress/progress_bar"))->getPercent(),
        1100.0f / 27, 0.01f);
    // The newest villa in the middle of five: the view scrolls half way, over 2 s.
    step(2.1);
    EXPECT_NEAR(popup()->scroll()->getScrolledPercentHorizontal(), 50, 0.5f);
    // Opening the popup sets this flag when villa 1 is the newest, as a later test shows, but not
    // when villa 2 is.
    EXPECT_FALSE(getBoolSetting("guide_villa2", false));
}

TEST_F(VillaSelection, ALockedCellOnlyTellsThePlayerSo) {
    reachVilla(2);
    boot();
    ASSERT_NE(openFromBar(), nullptr);
    // Lets the opening scroll of 2 s finish, so the cell stands still when it is tapped.
    step(2.1);
    EXPECT_FALSE(popup()->notice()->isVisible());
    ASSERT_TRUE(tap(popup(), cellPath(3)));
    EXPECT_TRUE(popup()->notice()->isVisible());
    EXPECT_EQ(textAt(popup()->notice(), "notice_panel/guide/guide_text"),
              "This villa is still locked. Finish the villa before it to open it.");
    // Still -1: a locked cell stores no choice and starts no scene change.
    EXPECT_EQ(getIntSetting("villa2InIndex", -1), -1);
    EXPECT_FALSE(engine::Director::instance().isInTransition());
    step(2.1);
    EXPECT_FALSE(popup()->notice()->isVisible());
}

TEST_F(VillaSelection, AnUnlockedCellShowsThatVillaOnANewHomeScene) {
    reachVilla(1);
    setBoolSetting("show_villa_red_dot", true);
    boot();
    SceneHome* first = home();
    ASSERT_NE(openFromBar(), nullptr);
    EXPECT_TRUE(getBoolSetting("guide_villa2", false));
    ASSERT_TRUE(tap(popup(), cellPath(0)));
    // The new home scene is built at once, and its load takes the stored choice.
    EXPECT_TRUE(engine::Director::instance().isInTransition());
    // The default is the opposite of the expected value, so a missing key fails as well.
    EXPECT_FALSE(getBoolSetting("show_villa_red_dot", true));
    // home() may be null while the scenes change, so it is tested before the comparison.
    ASSERT_TRUE(stepUntil([&] { return home() && home() != first; }, 2));
    EXPECT_EQ(view()->villa(), 0);
    EXPECT_EQ(getIntSetting("villa2InIndex", 0), -1);
}

// After the first villa's last piece the popup plays the second's unlocking, ignores taps, and after
// 0.1 + 1/3 + 0.2667 + 6.5 s rebuilds the home scene on the new villa.
TEST_F(VillaSelection, GiftModeUnlocksTheNewVillaThenShowsIt) {
    // 23 of the first villa's 24 pieces, with exactly the three stars that the last one costs.
    setPlaced(0, 23);
    setStars(3);
    boot();
    SceneHome* first = home();
    ASSERT_TRUE(tapMarker());
    ASSERT_TRUE(tapBuy());
    // The popup follows the purchase's animation rather than the tap, hence the wait of up to 5 s.
    ASSERT_TRUE(stepUntil([this] { return popup() != nullptr; }, 5));
    ASSERT_TRUE(popup()->isGiftMode());
    // The popup opens on the state before the unlocking, with the new villa still locked and
    // dimmed, so that the change can be played.
    EXPECT_TRUE(cellChild(1, "lock")->isVisible());
    EXPECT_EQ(popup()->cell(1)->getColor().r, 180);
    EXPECT_TRUE(popup()->findChild("villa_red_dot")->isVisible());
    // At once at the right place: the new villa's cell in sight.
    EXPECT_FLOAT_EQ(popup()->scroll()->getScrolledPercentHorizontal(), 0);

    // Just past the first 0.1 s, when the finished villa gets its mark and the new one its empty
    // progress bar.
    step(0.12);
    EXPECT_TRUE(cellChild(0, "villa_complete_mark")->isVisible());
    EXPECT_FALSE(cellChild(0, "villa_progress")->isVisible());
    EXPECT_EQ(textAt(popup()->cell(1), "villa_progress/villa_progress_text"), "0/29");
    // Taps do nothing meanwhile, the close button's neither.
    ASSERT_TRUE(tap(popup(), cellPath(0)));
    ASSERT_TRUE(tap(popup(), "villa_give/close_button"));
    // Villa 0 is unlocked, so outside gift mode the tap on its cell would have stored a choice and
    // started a scene change.
    EXPECT_EQ(getIntSetting("villa2InIndex", -1), -1);
    EXPECT_FALSE(engine::Director::instance().isInTransition());
    // 0.12 + 1.3 = 1.42 s in, the lock is gone and the cell has its full colour.
    step(1.3);
    EXPECT_FALSE(cellChild(1, "lock")->isVisible());
    EXPECT_EQ(popup()->cell(1)->getColor().r, 255);

    // The steps add up to 7.2 s. This one ends at 1.42 + 5.65 = 7.07 s, with the old scene still
    // there; the next ends at 7.27 s, with the change begun.
    step(7.1 - 1.45);
    EXPECT_EQ(home(), first);
    step(0.2);
    EXPECT_TRUE(engine::Director::instance().isInTransition());
    EXPECT_FALSE(ItemVillaBar::bShowVillaGift);
    EXPECT_FALSE(getBoolSetting("show_villa_red_dot", true));
    ASSERT_TRUE(stepUntil([&] { return home() && home() != first; }, 2));
    // Villa 1 shows as the newest one, and the choice key is back at -1 after the load.
    EXPECT_EQ(view()->villa(), 1);
    EXPECT_EQ(getIntSetting("villa2InIndex", 0), -1);
    EXPECT_EQ(popup(), nullptr);
}

}  // namespace
