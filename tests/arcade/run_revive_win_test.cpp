// The end of a run: the banana wallet, the revive offer after a death and the win layer at the
// finish, on a run scene as the player meets them.
#include <string>

#include "ArcadeTest.h"
#include "app/JavaCalls.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "app/VideoAdManager.h"
#include "arcade/run/ItemBananaCount.h"
#include "arcade/run/LayerMonkeyRunStart.h"
#include "arcade/run/LayerRunLevel.h"
#include "arcade/run/LayerRunPause.h"
#include "arcade/run/LayerRunRevive.h"
#include "arcade/run/LayerRunWin.h"
#include "arcade/run/SceneRun.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/ui/Widget.h"
#include "flow/SceneHome.h"
#include "play/CoinWallet.h"

namespace {

using engine::Director;

// Holds one run scene with the event active and the texts loaded. The helpers open the revive
// offer or the win layer on it and step long enough for the result to be seen.
class RunEnd : public ArcadeTest {
  protected:
    SceneRun* run = nullptr;

    void SetUp() override {
        ArcadeTest::SetUp();
        loadLocalTexts();
        runActivity(EActivitiesType::MonkeyRun, 100000);
        freshRun();
    }
    // A run of its own for each case of a table.
    void freshRun() {
        // The revive record and the restart flag are static and outlive a scene, so they are reset
        // before createScene; otherwise one case could start from what the last one left.
        SceneRun::reviveState() = RunReviveState();
        LayerMonkeyRunStart::isRestart = false;
        run = SceneRun::createScene();
        ASSERT_NE(run, nullptr);
        Director::instance().replaceScene(run);
        // The frame lets the director take up the replaced scene before the test touches it.
        stepFrames(1);
    }
    void TearDown() override {
        // The record is shared by all run scenes, so it is cleared again for whichever test comes
        // next.
        SceneRun::reviveState() = RunReviveState();
        ArcadeTest::TearDown();
    }

    // The balance is set by adding the difference: from 500 coins, setCoins(3000) adds 2500, and a
    // lower target adds a negative amount.
    static void setCoins(int coins) { CoinWallet::addCoins(coins - CoinWallet::coins()); }
    static void setBananas(int bananas) { setIntSetting(ItemBananaCount::kKey, bananas); }

    // Steps past the opening of the offer before looking it up. The result is null when no offer
    // came, so callers assert it first.
    LayerRunRevive* openRevive() {
        run->openRevive();
        step(1.1);
        return offer();
    }
    LayerRunRevive* offer() const {
        return dynamic_cast<LayerRunRevive*>(run->getChildByName("LayerRunRevive"));
    }
    // A missing widget counts as disabled, so an EXPECT_FALSE on this alone does not prove that
    // the button exists.
    static bool enabled(engine::Node* root, const std::string& name) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(root->findChild(name));
        return widget && widget->isEnabled();
    }
    // Did the tap start a revived run: a new run scene fading in, the record saying it revives?
    bool revived() {
        step(0.7);
        auto* now = dynamic_cast<SceneRun*>(Director::instance().getRunningScene());
        // All three must hold: a run scene is showing, it is not the one the test began with, and
        // the shared record is marked as reviving.
        return now && now != run && SceneRun::reviveState().reviving;
    }

    // The win layer on the frozen picture of the run, as the finish puts it.
    LayerRunWin* openWin(int bananas) {
        // The count is handed over through a static, so it must be set before the layer is
        // created.
        LayerRunPause::bananaCount = bananas;
        LayerRunWin* win = LayerRunWin::create();
        EXPECT_NE(win, nullptr);
        // The win scene is pushed on top of the run, which makes the stack two deep until the
        // player leaves.
        Director::instance().pushScene(
            SceneRunSnapshot::createScene(engine::RenderTexture::create(1280, 720), win));
        step(1);
        return win;
    }
    // Pieces thrown from the bottom corners: on the layer and on its mirrored origin.
    static int confettiPieces(engine::Node* win) {
        int pieces = 0;
        for (engine::Node* child : win->getChildren()) {
            // The cast result is a bool, so each sprite adds 1 and other nodes add 0. A child with
            // a negative x scale is taken as the mirrored origin, and its own children are counted
            // too.
            pieces += dynamic_cast<engine::Sprite*>(child) != nullptr;
            if (child->getScaleX() < 0)
                for (engine::Node* mirrored : child->getChildren())
                    pieces += dynamic_cast<engine::Sprite*>(mirrored) != nullptr;
        }
        return pieces;
    }
    bool backHome() {
        step(3.5);
        auto& director = Director::instance();
        // A depth of 1 shows that neither the pushed win scene nor the run is left under the home
        // scene.
        return director.sceneStackDepth() == 1 && dynamic_cast<SceneHome*>(director.getRunningScene());
    }
};

TEST_F(RunEnd, TheWalletReadsADamagedCountAsZeroAndNeverGoesBelowIt) {
    // Text that is no number reads as 0, and so does the negative number stored next.
    setStringSetting(ItemBananaCount::kKey, "lots");
    EXPECT_EQ(ItemBananaCount::count(), 0);
    setBananas(-40);
    EXPECT_EQ(ItemBananaCount::count(), 0);
    setBananas(30);
    clearNotifications();
    ItemBananaCount::addBananas(-50);
    // The sum 30 - 50 would be -20, but 0 is stored. The default of -1 tells a stored 0 from a
    // missing key.
    EXPECT_EQ(getIntSetting(ItemBananaCount::kKey, -1), 0);
    // A change cut off at zero is still announced, and exactly once.
    EXPECT_EQ(notifications(), std::vector<std::string>{ItemBananaCount::kChanged});
}

TEST_F(RunEnd, TheCounterShowsTheWalletAndTheFlyInPaysNothing) {
    setBananas(620);
    LayerRunRevive* revive = openRevive();
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(textAt(revive->findChild("banana_counter"), "tap_button/Text"), "620");
    // The counter that is already open follows the wallet; the offer is not opened again.
    ItemBananaCount::addBananas(5);
    EXPECT_EQ(textAt(revive->findChild("banana_counter"), "tap_button/Text"), "625");

    engine::Node* counter = revive->findChild("banana_counter");
    const size_t before = counter->getChildrenCount();
    ItemBananaCount::addAnimation(counter, {640, 360});
    // The flying bananas are children of the counter, so its child count shows them arriving and,
    // after 2.5 seconds, gone again. The wallet stays at 625 throughout.
    EXPECT_EQ(counter->getChildrenCount(), before + ItemBananaCount::kFlyingBananas);
    step(2.5);
    EXPECT_EQ(counter->getChildrenCount(), before);
    EXPECT_EQ(ItemBananaCount::count(), 625);
}

TEST_F(RunEnd, CoinsReviveFromThreeThousandAndBelowOpenThePackShop) {
    struct Case {
        int coins;
        bool revives;
        int coinsLeft;
    };
    // The two rows sit on both sides of the price: 3000 coins pay exactly and leave 0, while one
    // coin less spends nothing and opens the shop.
    for (const Case& c : {Case{3000, true, 0}, Case{2999, false, 2999}}) {
        freshRun();
        setCoins(c.coins);
        LayerRunRevive* revive = openRevive();
        ASSERT_NE(revive, nullptr) << c.coins;
        tap(revive, "pay_coins_button");
        EXPECT_EQ(CoinWallet::coins(), c.coinsLeft) << c.coins;
        EXPECT_EQ(run->getChildByName("LayerMiniGameShop") != nullptr, !c.revives) << c.coins;
        // This check steps time forward, so it comes after the checks on what the tap did at once
        // and before the one that the offer is still there.
        EXPECT_EQ(revived(), c.revives) << c.coins;
        if (!c.revives) {
            EXPECT_EQ(offer(), revive) << "the offer stays under the shop";
        }
    }
}

TEST_F(RunEnd, BananasReviveFromSixHundredElseTheirButtonIsOff) {
    setBananas(599);
    LayerRunRevive* revive = openRevive();
    ASSERT_NE(revive, nullptr);
    EXPECT_FALSE(enabled(revive, "pay_bananas_button"));
    // The tap is tried as well as the flag, since a button may look disabled and still react.
    EXPECT_FALSE(tapWidget(revive, "pay_bananas_button"));
    EXPECT_FALSE(revived());
    EXPECT_EQ(ItemBananaCount::count(), 599);

    // The first offer was opened with 599 bananas. It is closed and given time to go, so that the
    // next one is built with 600.
    tap(revive, "close_button");
    step(0.5);
    EXPECT_EQ(offer(), nullptr);
    setBananas(600);
    revive = openRevive();
    ASSERT_NE(revive, nullptr);
    ASSERT_TRUE(enabled(revive, "pay_bananas_button"));
    // Coins are noted so that the test can show that paying with bananas leaves the other wallet
    // alone.
    const int coins = CoinWallet::coins();
    tap(revive, "pay_bananas_button");
    EXPECT_EQ(ItemBananaCount::count(), 0);
    EXPECT_EQ(CoinWallet::coins(), coins);
    EXPECT_TRUE(revived());
}

TEST_F(RunEnd, OneOfferPerDeathAndItsQuitAsksFirst) {
    run->openRevive();
    // The second call comes with no frame in between, so the guard against a double offer has to
    // work at once.
    run->openRevive();
    int offers = 0;
    // The children are counted one by one because a lookup by name would return a single node even
    // if there were two offers.
    for (engine::Node* child : run->getChildren())
        offers += dynamic_cast<LayerRunRevive*>(child) != nullptr;
    EXPECT_EQ(offers, 1);
    step(1.1);

    // Quitting puts its question over the offer; the offer stays and no revive is recorded.
    tap(offer(), "quit_button");
    EXPECT_NE(run->getChildByName("LayerRunQuitLevel"), nullptr);
    EXPECT_NE(offer(), nullptr);
    EXPECT_FALSE(SceneRun::reviveState().reviving);
}

TEST_F(RunEnd, WithoutAVideoCollectPaysTheRunsBananasOnceAndGoesHome) {
    // A run without bananas goes the same way as one with 25: it shows x0, throws the confetti and
    // can be collected.
    for (int bananas : {25, 0}) {
        freshRun();
        // The video status is sent before the win layer opens, because the layer's visible buttons
        // depend on it.
        sendVideoStatus(0);
        setBananas(10);
        LayerRunWin* win = openWin(bananas);
        ASSERT_NE(win, nullptr);
        EXPECT_TRUE(LayerMonkeyRunStart::isLevelFinished());
        EXPECT_EQ(textAt(win, "total_text"), "x" + std::to_string(bananas));
        EXPECT_EQ(textAt(win->findChild("win_collect_button"), "count_label"), "x" + std::to_string(bananas));
        EXPECT_EQ(textAt(win, "board_title"),
                  localString(358) + " " + std::to_string(LayerMonkeyRunStart::level()));
        EXPECT_FALSE(win->findChild("win_video_button")->isVisible());
        EXPECT_FALSE(win->findChild("win_collect_video_button")->isVisible());
        EXPECT_EQ(confettiPieces(win), 150) << bananas;

        tap(win, "win_collect_button");
        // Paid in the tap: nothing waits for the bananas to land.
        EXPECT_EQ(ItemBananaCount::count(), 10 + bananas);
        // The button takes one tap only; a second would pay the same bananas again.
        EXPECT_FALSE(tapWidget(win, "win_collect_button"));
        // A video that becomes ready and is watched after the collect must not pay either: the
        // wallet still holds 10 + 25 = 35, or 10 for the empty run.
        sendVideoStatus(1);
        VideoAdManager::request(kVideoLevelStart);
        sendVideoWatched();
        EXPECT_TRUE(backHome()) << bananas;
        EXPECT_EQ(ItemBananaCount::count(), 10 + bananas);
        // The home scene opens the event again, to show the stage complete.
        EXPECT_NE(Director::instance().getRunningScene()->getChildByName(
                      nameFromTable(LayerMonkeyRunStart::kNameSlot)),
                  nullptr);
    }
}

TEST_F(RunEnd, AWatchedVideoPaysTheNeedlesGaugeAndALateOnePaysNothing) {
    sendVideoStatus(1);
    LayerRunWin* win = openWin(25);
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->findChild("win_collect_button")->isVisible());
    // The needle swings from x4 over the gauge to x1 and back: stop it on x2, between 25 and 65
    // degrees.
    for (int target : {1, 2})
        for (int frames = 0; frames < 240 && win->multiplier() != target; ++frames)
            stepFrames(1);
    ASSERT_EQ(win->multiplier(), 2);
    // Six more frames carry the needle off the edge of the x2 part, and the multiplier is checked
    // again in case it has already left.
    stepFrames(6);
    ASSERT_EQ(win->multiplier(), 2);
    const float needle = win->findChild("floor_marker")->getRotation();
    EXPECT_GE(needle, 25);
    EXPECT_LE(needle, 65);
    // The label shows the run's bananas times the gauge: 25 * 2 = 50.
    EXPECT_EQ(textAt(win->findChild("win_video_button"), "count_label"), "x50");

    // Earlier messages are dropped so that the list holds just what the tap sent.
    java.clear();
    tap(win, "win_video_button");
    EXPECT_EQ(java.messages(), std::vector<int>{kMessageRewardedVideo});
    EXPECT_FALSE(enabled(win, "win_video_button"));
    step(1);
    // The tap freezes the needle, so the multiplier cannot change while the video plays. Nothing
    // is paid until the video is reported as watched.
    EXPECT_FLOAT_EQ(win->findChild("floor_marker")->getRotation(), needle);
    EXPECT_EQ(ItemBananaCount::count(), 0);

    sendVideoWatched();
    step(1.1);
    EXPECT_EQ(ItemBananaCount::count(), 50);
    // A second report of the video, or a tap on collect, pays nothing more.
    sendVideoWatched();
    step(1.1);
    EXPECT_EQ(ItemBananaCount::count(), 50);
    EXPECT_FALSE(tapWidget(win, "win_collect_video_button"));
    EXPECT_TRUE(backHome());
    EXPECT_EQ(ItemBananaCount::count(), 50);
}

TEST_F(RunEnd, AnotherScreensVideoIsIgnored) {
    sendVideoStatus(1);
    LayerRunWin* win = openWin(25);
    ASSERT_NE(win, nullptr);
    // The watched report carries no screen of its own; the last request decides whose it is, and
    // this one belongs to the free coins.
    VideoAdManager::request(kVideoFreeCoins);
    sendVideoWatched();
    step(1.1);
    EXPECT_EQ(ItemBananaCount::count(), 0);
    tap(win, "win_collect_video_button");
    // Collecting without the video sets the multiplier to 1 wherever the needle was, so the run
    // pays 25 * 1.
    EXPECT_EQ(win->multiplier(), 1);
    EXPECT_EQ(ItemBananaCount::count(), 25);
}

TEST_F(RunEnd, LeavingAFinishedTrackMovesToTheNextRunLevel) {
    setIntSetting("monkey_run_level", 4);
    // This flag is static and is set by hand here, in place of running the track to its end. With
    // it, going home stores level 5 after 4.
    LayerRunLevel::isToPos = true;
    LayerRunWin* win = openWin(3);
    ASSERT_NE(win, nullptr);
    tap(win, "win_collect_button");
    ASSERT_TRUE(backHome());
    EXPECT_EQ(getIntSetting("monkey_run_level", 0), 5);
    EXPECT_EQ(SceneHome::fromType, EnterLevelFromType::EventClosed);
}

}  // namespace
