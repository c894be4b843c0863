// What shows a purchase: the stars' flight, the reveal of the piece, the next marker and, after the
// newest villa's last piece, its completion. None of it saves anything the tap did not.
#include <gtest/gtest.h>

#include <vector>

#include "VillaTest.h"
#include "app/Settings.h"
#include "decorate/villa/GameVillaView.h"
#include "decorate/villa/LayerVillaGive.h"
#include "decorate/villa/VillaTables.h"
#include "engine/Random.h"
#include "flow/SceneHome.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "play/ItemVillaBar.h"

namespace {

class VillaFlight : public VillaTest {
  protected:
    // Buys the next piece of the villa on display through its marker and panel.
    void buy() {
        ASSERT_TRUE(tapMarker());
        ASSERT_TRUE(tapBuy());
    }
    // What a build shows for `placed` pieces: the pieces, the old pieces they replaced, the extra parts.
    void expectBuiltLook(int v, int placedCount, const std::string& when) {
        for (int i = 0; i < villa::shape(v).pieces; ++i) {
            const bool replaced = v == 0 && i == 12 && placedCount >= 14;
            EXPECT_EQ(view()->piece(i)->isVisible(), i < placedCount && !replaced) << when << " piece " << i;
            if (villa::hasOldPiece(v, i)) {
                auto* old = view()->map()->getChildByName("furniture_old_" + std::to_string(i));
                EXPECT_EQ(old->isVisible(), i >= placedCount) << when << " old piece " << i;
            }
        }
        const auto parts = villa::extraParts(v);
        for (size_t k = 0; k < parts.size(); ++k)
            EXPECT_EQ(view()->map()->getChildByName("furniture_part_" + std::to_string(k))->isVisible(),
                      parts[k].shownAt <= placedCount)
                << when << " part " << k;
    }
};

// The app may stop at any frame of the flight: the piece and its stars were saved once, in the tap.
TEST_F(VillaFlight, ARelaunchAtAnyFrameOfTheFlightKeepsThePurchaseOnce) {
    // Every 7th frame, and the frames around each step of the flight.
    std::vector<int> cut;
    for (int frames = 0; frames <= 140; frames += 7)
        cut.push_back(frames);
    for (int frames : {1, 59, 60, 61, 95, 96, 97, 107, 108, 109, 126, 127, 128, 129, 130})
        cut.push_back(frames);
    for (int frames : cut) {
        relaunch();
        setPlaced(0, 5);
        setStars(7);
        boot();
        buy();
        stepFrames(frames);
        relaunchHome();
        EXPECT_EQ(placed(0), 6) << frames;
        EXPECT_EQ(stars(), 4) << frames;
        EXPECT_TRUE(view()->piece(5)->isVisible()) << frames;
        EXPECT_FALSE(view()->piece(6)->isVisible()) << frames;
    }
}

// The gift for a villa's last piece is paid in the purchase's tap; the flight, the bar and the reward
// popup only show it, so the app may stop at any frame of them.
TEST_F(VillaFlight, TheLastPiecesGiftIsPaidOnceWhereverTheAppStops) {
    std::vector<int> cut;
    for (int frames = 0; frames <= 372; frames += 12)
        cut.push_back(frames);
    for (int frames : {95, 96, 97, 173, 174, 175, 203, 204, 347, 348, 349})
        cut.push_back(frames);
    for (int frames : cut) {
        relaunch();
        reachVilla(1);
        setPlaced(1, 28);
        setStars(6);
        boot();
        const int coins = CoinWallet::coins();
        const int addFive = InventoryManager::itemCount(GameItem::AddFive);
        engine::Random::script({2, 1, 0, 3});  // 7000 coins, one +5 cards, the robot for 30 minutes
        buy();
        stepFrames(frames);
        if (frames == 372) {  // the whole show: the bar fills and the popup shows the gift
            EXPECT_NE(home()->findChild("LayerChestReward3"), nullptr);
        }
        relaunchHome();
        step(6);
        EXPECT_EQ(getIntSetting("villaCollectTimes_1", 0), 1) << frames;
        EXPECT_EQ(CoinWallet::coins(), coins + 7000) << frames;
        EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), addFive + 1) << frames;
        EXPECT_GT(InventoryManager::unlimitedSecondsLeft(GameItem::UnlimitedRobot), 1700) << frames;
        EXPECT_TRUE(getBoolSetting("complete_pet_1", false)) << frames;
        EXPECT_EQ(getIntSetting("maxPetIndex", 0), 2) << frames;
        EXPECT_EQ(stars(), 0) << frames;
    }
}

TEST_F(VillaFlight, ACutFlightAtTheLastPieceIsCompletedByTheNextLoad) {
    reachVilla(1);
    setPlaced(1, 28);
    setStars(6);
    boot();
    buy();
    step(1);
    relaunchHome();
    EXPECT_EQ(placed(1), 29);
    EXPECT_TRUE(getBoolSetting("complete_pet_1", false));
    EXPECT_EQ(getIntSetting("maxPetIndex", 0), 2);
    EXPECT_TRUE(getBoolSetting("unlock_pet_2", false));
    EXPECT_EQ(view()->villa(), 2);
}

TEST_F(VillaFlight, InputClosesForTheFlightAndTheNextMarkerShowsAfterTheReveal) {
    setPlaced(0, 2);
    setStars(6);
    boot();
    buy();
    EXPECT_FALSE(home()->isInputOpen());
    step(1.05);
    EXPECT_FALSE(view()->marker()->isVisible());
    // The stars have landed: the star item shows what the tap left.
    EXPECT_EQ(textAt(home(), "root/bottom_group/villa_star/tap_button/Text"), "3");
    step(0.6);
    EXPECT_TRUE(home()->isInputOpen());
    step(0.6);
    EXPECT_TRUE(view()->marker()->isVisible());
    EXPECT_EQ(view()->marker()->getPosition(), villa::markerPoint(0, 3));
    EXPECT_TRUE(view()->marker()->findChild("node_guide_1/guide_3")->isVisible());
    EXPECT_FALSE(view()->marker()->findChild("node_guide_1/guide_2")->isVisible());
    // The map moves to bring the next piece into view.
    step(0.6);
    EXPECT_EQ(view()->map()->getPosition(), villa::focus(0, 3, false).map);
    EXPECT_EQ(ItemVillaBar::bShowVillaGift, false);
}

// Piece by piece, the reveal leaves the villa as a new build shows it.
TEST_F(VillaFlight, EachRevealEndsAsTheBuildShowsThePlacedPieces) {
    for (int v : {0, 3}) {
        relaunch();
        reachVilla(v);
        setStars(1000);
        boot();
        const int pieces = villa::shape(v).pieces;
        for (int n = 1; n < pieces; ++n) {
            buy();
            step(4.5);
            expectBuiltLook(v, n, "villa " + std::to_string(v) + " after " + std::to_string(n));
            ASSERT_TRUE(home()->isInputOpen());
        }
        relaunchHome();
        expectBuiltLook(v, pieces - 1, "villa " + std::to_string(v) + " rebuilt");
    }
}

TEST_F(VillaFlight, APoppingPieceGrowsBackToItsSizeAndAFadingOneComesToFullOpacity) {
    setPlaced(0, 10);  // the 11th piece pops
    setStars(20);
    boot();
    buy();
    step(1.85);
    EXPECT_FALSE(view()->piece(10)->isVisible());
    step(0.5);
    EXPECT_TRUE(view()->piece(10)->isVisible());
    EXPECT_GT(view()->piece(10)->getScaleY(), 1.6f);
    step(1);
    EXPECT_FLOAT_EQ(view()->piece(10)->getScaleX(), 1.428f);
    EXPECT_EQ(view()->piece(10)->getOpacity(), 255);

    step(1);
    buy();  // the 12th pops too; the 13th fades
    step(4);
    buy();
    step(1.85);
    EXPECT_TRUE(view()->piece(12)->isVisible());
    EXPECT_LT(view()->piece(12)->getOpacity(), 60);
    step(1.2);
    EXPECT_EQ(view()->piece(12)->getOpacity(), 255);
}

TEST_F(VillaFlight, CompletingTheFourthVillaUnlocksTheLastAndOpensTheSelectionInGiftMode) {
    reachVilla(3);
    setPlaced(3, 25);
    setStars(12);
    boot();
    buy();
    step(2.1);
    EXPECT_FALSE(getBoolSetting("complete_pet_3", false));
    step(0.1);
    EXPECT_TRUE(getBoolSetting("complete_pet_3", false));
    EXPECT_EQ(getIntSetting("maxPetIndex", 0), 4);
    EXPECT_TRUE(getBoolSetting("unlock_pet_4", false));
    EXPECT_TRUE(getBoolSetting("show_villa_red_dot", false));
    EXPECT_TRUE(ItemVillaBar::bShowVillaGift);
    auto* popup = dynamic_cast<LayerVillaGive*>(home()->getChildByName("GameVillaView"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isGiftMode());
    EXPECT_FALSE(view()->marker()->isVisible());
}

TEST_F(VillaFlight, CompletingTheLastVillaPostsNothingAndTheNextHomeHasNoView) {
    reachVilla(4);
    setPlaced(4, 25);
    setStars(15);
    boot();
    clearNotifications();
    buy();
    step(4);
    EXPECT_TRUE(getBoolSetting("complete_pet_4", false));
    EXPECT_EQ(getIntSetting("maxPetIndex", 0), 4);
    EXPECT_FALSE(getBoolSetting("show_villa_red_dot", false));
    EXPECT_FALSE(ItemVillaBar::bShowVillaGift);
    for (const std::string& posted : notifications())
        EXPECT_NE(posted, "show_villa_view");
    EXPECT_EQ(home()->getChildByName("GameVillaView"), nullptr);

    relaunchHome();
    EXPECT_EQ(home()->villa(), nullptr);
}

TEST_F(VillaFlight, ACompleteVillaShowsNoMarkerOrPanelAndItsTapsOnlySound) {
    reachVilla(1);
    setIntSetting("villa2InIndex", 0);
    setStars(30);
    boot();
    EXPECT_EQ(view()->villa(), 0);
    EXPECT_FALSE(view()->marker()->isVisible());
    EXPECT_FALSE(view()->panel()->isVisible());
    clearNotifications();
    ASSERT_TRUE(tap(view(), "villa_root/main_panel/furniture_5"));
    EXPECT_EQ(soundsPlayed().back(), "mainland/everyonebl_mut_iterative.ogg");
    EXPECT_EQ(stars(), 30);
    EXPECT_EQ(placed(0), 24);
}

}  // namespace
