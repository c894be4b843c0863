// The villas' saved state as the home scene loads it, and the purchase of a piece with stars.
#include <gtest/gtest.h>

#include "VillaTest.h"
#include "app/Settings.h"
#include "decorate/villa/GameVillaView.h"
#include "decorate/villa/VillaState.h"
#include "engine/Sprite.h"
#include "flow/SceneHome.h"
#include "play/CoinWallet.h"
#include "play/ItemVillaBar.h"

namespace {

int flyingStars(const GameVillaView* view) {
    int flying = 0;
    for (engine::Node* child : view->getChildren())
        if (auto* star = dynamic_cast<engine::Sprite*>(child))
            flying +=
                star->getTextureName() == "unlucky/jumper/vert_mechanic.png" && star->isVisible() ? 1 : 0;
    return flying;
}

class VillaState_ : public VillaTest {};

TEST_F(VillaState_, AChosenVillaShowsOnceAndThenTheNewestAgain) {
    reachVilla(3);
    setIntSetting("villa2InIndex", 1);
    boot();
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->villa(), 1);
    EXPECT_EQ(getIntSetting("petIndex", -1), 1);
    EXPECT_EQ(getIntSetting("villa2InIndex", 0), -1);
    // The villa bar counts the villa on display; its gift collected, the bar hides.
    EXPECT_EQ(textAt(home(), "root/middle_group/villa_bar/tap_button/Text").rfind("29/", 0), 0u);
    EXPECT_FALSE(home()->findChild("root/middle_group/villa_bar")->isVisible());
    EXPECT_FALSE(home()->findChild("home_background")->isVisible());
    EXPECT_EQ(view()->getLocalZOrder(), -2);

    relaunchHome();
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->villa(), 3);
    EXPECT_EQ(textAt(home(), "root/middle_group/villa_bar/tap_button/Text"), "0/26");
}

TEST_F(VillaState_, OnceTheLastVillaIsCompleteOnlyAChosenVillaStillShows) {
    reachVilla(4);
    setPlaced(4, 26);
    setBoolSetting("complete_pet_4", true);
    setIntSetting("villa2InIndex", 2);
    boot();
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->villa(), 2);

    relaunchHome();
    EXPECT_EQ(home()->villa(), nullptr);
    EXPECT_TRUE(home()->findChild("home_background")->isVisible());
    EXPECT_EQ(getIntSetting("villa2InIndex", 0), -1);
}

TEST_F(VillaState_, EveryLoadUnlocksTheFirstVillaClearsTheRedDotAndWritesTheMode) {
    setBoolSetting("show_villa_red_dot", true);
    setIntSetting("test_villa", 7);
    GameVillaView::loadState();
    EXPECT_TRUE(getBoolSetting("unlock_pet_0", false));
    EXPECT_FALSE(getBoolSetting("show_villa_red_dot", true));
    EXPECT_EQ(getIntSetting("test_villa", 0), 2);
    EXPECT_TRUE(GameVillaView::isShow);
    EXPECT_EQ(GameVillaView::m_petIndex, 0);
}

TEST_F(VillaState_, DamagedKeysReadAsTheirDefaultsOrWithinTheirRange) {
    const struct {
        const char* key;
        int stored;
        int shown;      // the villa on display
        int furniture;  // pieces of villa 0 counted
    } cases[] = {
        {"villa2InIndex", 9, 0, 0}, {"villa2InIndex", -7, 0, 0},    {"maxPetIndex", 12, 0, 0},
        {"maxPetIndex", -1, 0, 0},  {"furnitureIndex_0", -5, 0, 0}, {"furnitureIndex_0", 23, 0, 23},
    };
    for (const auto& c : cases) {
        relaunch();
        for (const char* key : {"villa2InIndex", "maxPetIndex", "furnitureIndex_0"})
            setIntSetting(key, key == std::string("villa2InIndex") ? -1 : 0);
        setIntSetting(c.key, c.stored);
        GameVillaView::loadState();
        EXPECT_TRUE(GameVillaView::isShow) << c.key << " " << c.stored;
        EXPECT_EQ(GameVillaView::m_petIndex, c.shown) << c.key << " " << c.stored;
        EXPECT_EQ(VillaState::furnitureIndex(0), c.furniture) << c.key << " " << c.stored;
        EXPECT_EQ(getIntSetting("villa2InIndex", 0), -1) << c.key << " " << c.stored;
    }
    // A count past the villa's pieces reads as the villa complete, which the load then records.
    relaunch();
    setIntSetting("maxPetIndex", 0);
    setPlaced(0, 99);
    GameVillaView::loadState();
    EXPECT_EQ(VillaState::furnitureIndex(0), 24);
    EXPECT_EQ(GameVillaView::m_petIndex, 1);

    // The home scene builds on what the damaged keys read as.
    relaunch();
    setIntSetting("maxPetIndex", 40);
    setIntSetting("villa2InIndex", 77);
    setPlaced(0, -3);
    boot();
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->villa(), 0);
    EXPECT_EQ(view()->furnitureIndex(), 0);
    EXPECT_TRUE(view()->marker()->isVisible());
}

// A purchase that placed the newest villa's last piece is saved before its flight ends: when the app
// stopped in between, the next load records the completion, without the gift popup. A save from
// before the gift was paid with the piece has it paid now, once.
TEST_F(VillaState_, ALoadRecordsTheCompletionThatAnInterruptedFlightLeftUndone) {
    reachVilla(1);
    setPlaced(1, 29);
    const int coins = CoinWallet::coins();
    boot();
    EXPECT_EQ(getIntSetting("villaCollectTimes_1", 0), 1);
    EXPECT_GE(CoinWallet::coins(), coins + 5000);
    const int paid = CoinWallet::coins();
    EXPECT_TRUE(getBoolSetting("complete_pet_1", false));
    EXPECT_EQ(getIntSetting("maxPetIndex", 0), 2);
    EXPECT_TRUE(getBoolSetting("unlock_pet_2", false));
    EXPECT_TRUE(getBoolSetting("show_villa_red_dot", false));
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->villa(), 2);
    EXPECT_FALSE(ItemVillaBar::bShowVillaGift);
    step(1);
    EXPECT_EQ(home()->getChildByName("GameVillaView"), nullptr);
    relaunchHome();
    EXPECT_EQ(CoinWallet::coins(), paid);
    EXPECT_EQ(getIntSetting("villaCollectTimes_1", 0), 1);

    relaunch();
    reachVilla(4);
    setPlaced(4, 26);
    boot();
    EXPECT_TRUE(getBoolSetting("complete_pet_4", false));
    EXPECT_EQ(getIntSetting("maxPetIndex", 0), 4);
    EXPECT_EQ(home()->villa(), nullptr);
}

TEST_F(VillaState_, APieceCostsThreeStarsMoreInEachVillaAndTakesSixAtMost) {
    const struct {
        int villa;
        int stars;
        bool bought;
        int left;
    } cases[] = {
        {0, 2, false, 2}, {0, 3, true, 0},  {1, 5, false, 5},   {1, 6, true, 0},  {2, 8, false, 8},
        {2, 9, true, 3},  {3, 12, true, 6}, {4, 14, false, 14}, {4, 15, true, 9},
    };
    for (const auto& c : cases) {
        relaunch();
        reachVilla(c.villa);
        setPlaced(c.villa, 2);
        setStars(c.stars);
        boot();
        ASSERT_NE(view(), nullptr);
        ASSERT_TRUE(tapMarker()) << c.villa;
        ASSERT_TRUE(view()->isPanelOpen());
        ASSERT_TRUE(tapBuy()) << c.villa;
        EXPECT_EQ(placed(c.villa), c.bought ? 3 : 2) << c.villa << " " << c.stars;
        EXPECT_EQ(stars(), c.left) << c.villa << " " << c.stars;
        EXPECT_FALSE(view()->isPanelOpen());
        // The purchase is saved in the tap; a refusal shows the notice and closes input for 2 s.
        EXPECT_EQ(view()->notice()->isVisible(), !c.bought);
        EXPECT_FALSE(home()->isInputOpen());
        EXPECT_EQ(flyingStars(view()), c.bought ? std::min(3 * c.villa + 3, 6) : 0) << c.villa;
        if (!c.bought) {
            step(1.9);
            EXPECT_FALSE(home()->isInputOpen());
            step(0.2);
            EXPECT_TRUE(home()->isInputOpen());
            EXPECT_EQ(placed(c.villa), 2);
            EXPECT_EQ(stars(), c.left);
        }
    }
}

TEST_F(VillaState_, ExactlyThreeStarsInTheFirstVillaFlyThreeStarsAndLeaveNone) {
    setStars(3);
    boot();
    ASSERT_TRUE(tapMarker());
    ASSERT_TRUE(tapBuy());
    EXPECT_EQ(placed(0), 1);
    EXPECT_EQ(stars(), 0);
    // The stars leave one after the other, 0.12 s apart.
    EXPECT_EQ(flyingStars(view()), 3);
    step(0.5);
    EXPECT_EQ(flyingStars(view()), 3);
    step(0.6);
    EXPECT_EQ(flyingStars(view()), 0);
}

TEST_F(VillaState_, ASecondTapOnTheMarkerBuysInVillasZeroOneAndThree) {
    for (int v = 0; v < 5; ++v) {
        relaunch();
        reachVilla(v);
        setStars(20);
        boot();
        ASSERT_TRUE(tapMarker()) << v;
        ASSERT_TRUE(view()->isPanelOpen());
        ASSERT_TRUE(tapMarker()) << v;
        const bool buys = v == 0 || v == 1 || v == 3;
        EXPECT_EQ(placed(v), buys ? 1 : 0) << v;
        EXPECT_EQ(view()->isPanelOpen(), !buys) << v;
        EXPECT_EQ(stars(), buys ? 20 - std::min(3 * v + 3, 6) : 20) << v;
    }
}

}  // namespace

namespace {

// A player with no stars taps the star item (nine stars), the marker and the panel's buy button; after
// a relaunch the first piece stands in the villa.
TEST_F(VillaState_, StarsFromTheStarItemBuyTheFirstPieceThatARelaunchShows) {
    boot();
    ASSERT_TRUE(tap(home(), "root/bottom_group/villa_star/tap_button"));
    EXPECT_EQ(stars(), 9);
    ASSERT_TRUE(tap(home(), "VillaView/villa_root/main_panel/villa_marker/villa_marker"));
    ASSERT_TRUE(tap(home(), "VillaView/villa_root/main_panel/villa_panel/villa_buy_button"));
    step(3);
    relaunchHome();
    EXPECT_EQ(placed(0), 1);
    EXPECT_EQ(stars(), 6);
    EXPECT_TRUE(view()->piece(0)->isVisible());
    EXPECT_FALSE(view()->piece(1)->isVisible());
    EXPECT_FALSE(view()->map()->getChildByName("furniture_old_0")->isVisible());
}

}  // namespace
