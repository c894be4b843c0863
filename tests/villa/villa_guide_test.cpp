// The one-time guide to the first purchase, offered among the automatic popups on entering home.
#include <gtest/gtest.h>

#include <algorithm>

#include "VillaTest.h"
#include "app/Settings.h"
#include "decorate/villa/GameVillaView.h"
#include "decorate/villa/LayerVillaGuide.h"
#include "flow/SceneHome.h"

namespace {

// Boots the home scene with automatic popups on, waits a second for one to be chosen, then works
// the guide by tapping nodes at their paths. The guide is a child of the home scene, so guide()
// searches anew at each call and gives null before the offer and after the removal. The stored
// flag firstClearHouse carries the offer across launches: a test that wants the guide again sets
// it back to false before enterHome().
class VillaGuide : public VillaTest {
  protected:
    void SetUp() override {
        VillaTest::SetUp();
        // Set after the base set-up, so nothing there can overwrite it, and before enterHome()
        // boots.
        withAutoPopups = true;
    }
    LayerVillaGuide* guide() const {
        return home() ? dynamic_cast<LayerVillaGuide*>(home()->getChildByName("LayerVillaGuide")) : nullptr;
    }
    // Boots and waits for the automatic popups to have chosen.
    void enterHome() {
        boot();
        step(1);
    }
    std::string guideText() const { return textAt(guide(), "villa_guide/guide/guide_text"); }
    // Counts repeats of one name in the notification log, so a test that wants a fresh count calls
    // clearNotifications() first.
    int posted(const std::string& name) const {
        const auto all = notifications();
        return static_cast<int>(std::count(all.begin(), all.end(), name));
    }
};

TEST_F(VillaGuide, IsOfferedFromThreeStarsOnAndOnlyOnce) {
    setStars(2);
    enterHome();
    EXPECT_EQ(guide(), nullptr);
    EXPECT_FALSE(getBoolSetting("firstClearHouse", false));

    relaunch();
    setStars(3);
    enterHome();
    ASSERT_NE(guide(), nullptr);
    EXPECT_TRUE(getBoolSetting("firstClearHouse", false));
    EXPECT_EQ(guideText(), "Stars from won levels furnish your villa. Tap the marker to see the next piece!");
    EXPECT_EQ(textAt(guide(), "villa_guide/guide/guide_skip_button/guide_skip_text"), "Skip >>");

    relaunch();
    enterHome();
    EXPECT_EQ(guide(), nullptr);
}

TEST_F(VillaGuide, ItsStepsOpenThePanelAndItsBuyPlacesTheFirstPiece) {
    setStars(3);
    enterHome();
    ASSERT_NE(guide(), nullptr);
    ASSERT_TRUE(tap(guide(), "villa_guide/guide_next_button"));
    EXPECT_EQ(guideText(), "Tap the button to place the piece with your stars.");
    EXPECT_TRUE(view()->isPanelOpen());
    EXPECT_TRUE(view()->panel()->isVisible());
    EXPECT_EQ(textAt(view()->panel(), "guide_text"), "Let's start with a cosy sofa!");
    // The panel opens for 0.75 s, with input closed.
    EXPECT_FALSE(home()->isInputOpen());
    step(0.7);
    EXPECT_FALSE(home()->isInputOpen());
    // 0.7 + 0.1 = 0.8 s, just past the 0.75 s opening.
    step(0.1);
    EXPECT_TRUE(home()->isInputOpen());

    // Drops what was posted on entering home, so the counts below start at the purchase.
    clearNotifications();
    ASSERT_TRUE(tap(guide(), "villa_guide/guide_buy_button"));
    EXPECT_EQ(placed(0), 1);
    EXPECT_EQ(stars(), 0);
    EXPECT_FALSE(view()->isPanelOpen());
    // Closed and hidden at once, but still a child of the home scene: guide() turns null only by
    // 0.35 + 3.7 = 4.05 s after the tap.
    EXPECT_TRUE(guide()->isClosed());
    EXPECT_FALSE(guide()->isVisible());
    step(0.35);
    EXPECT_EQ(posted("check_show_layer"), 1);
    step(3.7);
    EXPECT_EQ(posted("check_show_layer"), 2);
    EXPECT_EQ(guide(), nullptr);
    EXPECT_TRUE(view()->piece(0)->isVisible());
}

// Both rows have the three stars the offer needs, yet no purchase is possible: a piece of villa 1
// costs 6 stars against the 4 held, and villa 0, shown by choice, has no piece left.
TEST_F(VillaGuide, TooFewStarsOrACompleteVillaKeepTheGuideOpenWithNothingBought) {
    const struct {
        const char* what;
        int newest;
        int chosen;
        int stars;
    } cases[] = {
        {"villa 1 at 4 stars", 1, -1, 4},
        {"a complete villa", 1, 0, 20},
    };
    for (const auto& c : cases) {
        relaunch();
        reachVilla(c.newest);
        // -1 means no choice, so the newest villa shows. The key is written before the boot
        // because the load uses it up.
        setIntSetting("villa2InIndex", c.chosen);
        setStars(c.stars);
        // The first row's offer has set the flag; left true, it would keep the guide from the
        // second row.
        setBoolSetting("firstClearHouse", false);
        enterHome();
        ASSERT_NE(guide(), nullptr) << c.what;
        ASSERT_TRUE(tap(guide(), "villa_guide/guide_next_button")) << c.what;
        step(0.8);
        const int before = placed(view()->villa());
        ASSERT_TRUE(tap(guide(), "villa_guide/guide_buy_button")) << c.what;
        EXPECT_EQ(placed(view()->villa()), before) << c.what;
        EXPECT_EQ(stars(), c.stars) << c.what;
        EXPECT_FALSE(guide()->isClosed()) << c.what;
        // A refused purchase made without the guide shows this notice and closes input for 2 s;
        // under the guide neither happens.
        EXPECT_FALSE(view()->notice()->isVisible()) << c.what;
        EXPECT_TRUE(home()->isInputOpen()) << c.what;
    }
}

TEST_F(VillaGuide, SkipAndCloseEndTheGuide) {
    for (const char* button : {"villa_guide/guide/guide_skip_button", "villa_guide/close_button"}) {
        relaunch();
        setStars(5);
        setBoolSetting("firstClearHouse", false);
        enterHome();
        ASSERT_NE(guide(), nullptr) << button;
        ASSERT_TRUE(tap(guide(), button)) << button;
        EXPECT_TRUE(guide()->isClosed()) << button;
        step(4.1);
        EXPECT_EQ(guide(), nullptr) << button;
        // Five stars would pay for the first piece, which costs three, so a count of zero shows
        // that ending the guide buys nothing.
        EXPECT_EQ(placed(0), 0) << button;
    }
}

}  // namespace
