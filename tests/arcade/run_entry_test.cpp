// The monkey run's entry screen played by touch: paying a stage into a run, the stage-complete
// sequence with its chest and restart, the shop, the home icon and the level-won panel.
#include <string>

#include "ArcadeTest.h"
#include "app/ActivityRegistry.h"
#include "app/HomeFeatureRegistry.h"
#include "app/LayerChestReward2.h"
#include "app/LayerChestReward3.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/PurchaseRegistry.h"
#include "app/Settings.h"
#include "arcade/LayerMiniGamePackReward.h"
#include "arcade/run/LayerMonkeyRunStart.h"
#include "arcade/run/MonkeyRunPopups.h"
#include "arcade/run/RunSceneLinks.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Widget.h"
#include "events/EventTicketCounter.h"
#include "play/CoinWallet.h"

namespace {

using MonkeyRun = LayerMonkeyRunStart;

class MonkeyRunEntry : public ArcadeTest {
  protected:
    // Counts calls of the scene factory, which shows whether a paid stage started one run or more.
    int runsMade = 0;

    void SetUp() override {
        ArcadeTest::SetUp();
        loadLocalTexts();
        runActivity(EActivitiesType::MonkeyRun, 100000);
        // The factory returns an empty scene, so these tests stop at the hand-over and play no
        // run.
        RunSceneLinks::set({[this] {
                                ++runsMade;
                                return engine::Scene::create();
                            },
                            {}});
    }
    void TearDown() override {
        // The factory captures this fixture, so it must be cleared before the fixture goes; a
        // later call would use a dead pointer.
        RunSceneLinks::set({});
        ArcadeTest::TearDown();
    }
    MonkeyRun* openStart() {
        auto* start = MonkeyRun::create();
        // An EXPECT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_NE(start, nullptr);
        scene->addChild(start, 0, nameFromTable(MonkeyRun::kNameSlot));
        step(0.5);
        return start;
    }
    // Looks the screen up by its literal name, while openStart takes the name from the table; the
    // two have to agree. Null once the screen has closed.
    MonkeyRun* start() const {
        return dynamic_cast<MonkeyRun*>(scene->getChildByName("LayerMonkeyRunStart"));
    }
    // The stage and the won flag are written before the screen is created, because the screen pays
    // and starts its sequence from them as it opens.
    MonkeyRun* openWon(int stage) {
        setIntSetting("monkey_level", stage);
        MonkeyRun::setLevelFinished(true);
        return openStart();
    }
    // Finds the first direct child of the type, or null. A layer left over from an earlier round
    // would be found before a new one.
    template <typename T>
    T* onScene() const {
        for (engine::Node* child : scene->getChildren())
            if (auto* typed = dynamic_cast<T*>(child))
                return typed;
        return nullptr;
    }
    // A missing child, or one that is not a widget, also counts as not enabled.
    static bool enabled(engine::Node* root, const std::string& name) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(root->findChild(name));
        return widget && widget->isEnabled();
    }
    static float markerX(engine::Node* screen) { return screen->findChild("map_marker")->getPositionX(); }
    // Stages count from 1 and their markers from 0, so stage 3 stands at level_marker2.
    static float stageX(engine::Node* screen, int stage) {
        return screen->findChild("level_marker" + std::to_string(stage - 1))->getPositionX();
    }
};

TEST_F(MonkeyRunEntry, OpeningShowsTheStageAndClearsTheWayBack) {
    MonkeyRun::isRestart = true;
    setIntSetting("monkey_level", 3);
    MonkeyRun* screen = openStart();
    EXPECT_FALSE(MonkeyRun::isRestart);
    EXPECT_EQ(getIntSetting("monkey_run_showtime", 0), nowSeconds());
    // No ticket setting was written: the 30 come with the new period. Stage 3 costs 34, so the
    // hint is shown.
    EXPECT_EQ(textAt(screen->findChild("popup"), "ticket_box/Text"), "30");
    EXPECT_EQ(textAt(screen, "price_label"), "Cost: 34");
    EXPECT_TRUE(screen->findChild("ticket_hint")->isVisible());
    EXPECT_FLOAT_EQ(markerX(screen), stageX(screen, 3));
    runActivity(EActivitiesType::MonkeyRun, 0);
    step(1);
    EXPECT_EQ(textAt(screen, "countdown_text"), "00:00");  // an ended event shows no negative time
}

TEST_F(MonkeyRunEntry, PlayWithExactlyTheCostPaysItAndStartsOneRun) {
    setIntSetting("monkey_level", 2);
    // Exactly the price of stage 2, the lowest count that may still pay.
    setIntSetting("monkey_run_ticket", 32);
    MonkeyRun* screen = openStart();
    tap(screen, "play_button");
    // From the tap until the hand-over both buttons are shut, so the wait can be neither restarted
    // nor closed.
    EXPECT_FALSE(enabled(screen, "play_button"));
    EXPECT_FALSE(tapWidget(screen, "close_button"));
    step(3);
    EXPECT_EQ(MonkeyRun::ticketCount(), 32);  // paid in the step that hands over
    step(0.5);
    EXPECT_EQ(getIntSetting("monkey_run_ticket", -1), 0);
    EXPECT_EQ(runsMade, 1);
    // One more second would show a second hand-over from the same tap.
    step(1);
    EXPECT_EQ(runsMade, 1);
}

TEST_F(MonkeyRunEntry, OneTicketLessOpensTheShopAndTakesNothing) {
    setIntSetting("monkey_level", 2);
    // One below the 32 that stage 2 costs.
    setIntSetting("monkey_run_ticket", 31);
    MonkeyRun* screen = openStart();
    tap(screen, "play_button");
    step(4);
    EXPECT_NE(scene->getChildByName("LayerMagicPairShop"), nullptr);
    EXPECT_EQ(MonkeyRun::ticketCount(), 31);
    EXPECT_EQ(runsMade, 0);
    EXPECT_EQ(start(), screen);
}

TEST_F(MonkeyRunEntry, WithoutARunScenePlayTakesNothingAndStays) {
    // With no factory there is nothing to start. The 30 tickets held would cover stage 1, so the
    // missing scene is what holds back the payment.
    RunSceneLinks::set({});
    MonkeyRun* screen = openStart();
    tap(screen, "play_button");
    step(4);
    EXPECT_EQ(MonkeyRun::ticketCount(), 30);
    EXPECT_EQ(start(), screen);
    EXPECT_TRUE(enabled(screen, "play_button"));
}

TEST_F(MonkeyRunEntry, StageEightWonPaysTheLastChestThenEitherRestartButtonGoesBackToStageOne) {
    // Both buttons of the restart popup must do the same, so the whole sequence is played once for
    // each.
    for (const char* button : {"close_button", "confirm_button"}) {
        // The first round leaves 10000 coins and one restart behind; without these resets the
        // second would count from there.
        setIntSetting("gold_count", 0);
        setIntSetting("monkey_restart_times", 0);
        MonkeyRun* screen = openWon(8);
        EXPECT_FALSE(enabled(screen, "play_button"));
        EXPECT_EQ(CoinWallet::coins(), 10000);  // granted as the screen saw the win
        step(2);
        auto* chest = onScene<LayerChestReward3>();
        ASSERT_NE(chest, nullptr);
        EXPECT_EQ(chest->rewards().size(), 3u);
        EXPECT_FLOAT_EQ(markerX(screen), screen->findChild("track_chest3")->getPositionX());
        // With the half second in openStart this makes eight seconds since the screen opened.
        step(5.5);
        auto* restart = onScene<LayerMonkeyRunRestart>();
        ASSERT_NE(restart, nullptr) << button;
        // The stage stays at 8 until a button is tapped, so the restart is still owed if the popup
        // is never answered.
        EXPECT_EQ(MonkeyRun::level(), 8);
        tap(restart, button);
        EXPECT_EQ(MonkeyRun::level(), 1);
        EXPECT_EQ(LayerMonkeyRunRestart::restartCount(), 1);
        EXPECT_FLOAT_EQ(markerX(screen), stageX(screen, 1));
        EXPECT_EQ(CoinWallet::coins(), 10000);
        step(1);
        EXPECT_EQ(onScene<LayerMonkeyRunRestart>(), nullptr);
        // The chest layer is still on the scene; left there, the next round's onScene would return
        // this old one.
        chest->removeFromParent();
        screen->removeFromParent();
    }
}

// Stage 8's completion pays the last chest and makes the restart due in one step: closed or killed
// at any frame of the sequence, the next opening offers the restart, never chest 4 again.
TEST_F(MonkeyRunEntry, ARelaunchAtAnyFrameOfStageEightsCompletionStillRestartsOnce) {
    relaunchAtEveryFrame(
        [&](RelaunchCut& cut) {
            runScene();
            runActivity(EActivitiesType::MonkeyRun, 100000);
            setIntSetting("gold_count", 0);
            setIntSetting("monkey_level", 8);
            MonkeyRun::setLevelFinished(true);
            // Added by hand, because openStart would step half a second by itself instead of
            // leaving the time to the cut.
            scene->addChild(MonkeyRun::create(), 0, nameFromTable(MonkeyRun::kNameSlot));
            // Reaches past the eighth second, when the restart popup is up in the test above, so
            // cuts fall before and after it opens.
            cut.seconds(8.5);
        },
        [&](int) {
            runScene();
            // The same sum at each cut: even the earliest one comes after the chest was paid, and
            // the later ones add nothing.
            EXPECT_EQ(CoinWallet::coins(), 10000);
            EXPECT_EQ(MonkeyRun::level(), 8);
            MonkeyRun* screen = openStart();
            // Already there after openStart's half second, not after the eight seconds of the full
            // sequence.
            auto* restart = onScene<LayerMonkeyRunRestart>();
            ASSERT_NE(restart, nullptr);
            EXPECT_EQ(onScene<LayerChestReward3>(), nullptr);
            tap(restart, "confirm_button");
            EXPECT_EQ(MonkeyRun::level(), 1);
            EXPECT_EQ(LayerMonkeyRunRestart::restartCount(), 1);
            // The restart must no longer be due once it is taken, or the next opening would offer
            // it again.
            EXPECT_FALSE(LayerMonkeyRunRestart::restartDue());
            EXPECT_EQ(CoinWallet::coins(), 10000);
            step(1);
            EXPECT_EQ(onScene<LayerMonkeyRunRestart>(), nullptr);
            EXPECT_FLOAT_EQ(markerX(screen), stageX(screen, 1));
        },
        8);
}

TEST_F(MonkeyRunEntry, AnOddStageWonOnlyMovesTheMarker) {
    // Stage 3 moves on to stage 4 without a chest, whereas stage 2 pays 3000 coins in the next
    // test.
    MonkeyRun* screen = openWon(3);
    step(1.5);
    EXPECT_EQ(MonkeyRun::level(), 4);
    EXPECT_EQ(onScene<LayerChestReward2>(), nullptr);
    EXPECT_FLOAT_EQ(markerX(screen), stageX(screen, 4));
    EXPECT_TRUE(enabled(screen, "play_button"));
}

TEST_F(MonkeyRunEntry, ClosingDuringTheSequenceStillPaysTheChestOnce) {
    setIntSetting("gold_count", 0);
    MonkeyRun* screen = openWon(2);
    // Closed half a second in, while the sequence is still running; the coins and the new stage
    // must not depend on its end.
    tap(screen, "close_button");
    step(8);
    EXPECT_EQ(start(), nullptr);
    EXPECT_EQ(CoinWallet::coins(), 3000);
    EXPECT_EQ(MonkeyRun::level(), 3);
    // A win flag left set would pay again here and make 6000 coins.
    openStart();
    step(8);
    EXPECT_EQ(CoinWallet::coins(), 3000);
    EXPECT_EQ(onScene<LayerChestReward2>(), nullptr);
}

TEST_F(MonkeyRunEntry, TheShopSellsThePacksForTheRun) {
    MonkeyRun* screen = openStart();
    tap(screen, "help_button");
    EXPECT_NE(scene->getChildByName("LayerMagicPairHelp"), nullptr);
    scene->getChildByName("LayerMagicPairHelp")->removeFromParent();
    tap(screen, "shop_button");
    engine::Node* shop = scene->getChildByName("LayerMagicPairShop");
    ASSERT_NE(shop, nullptr);
    tap(shop->findChild("content"), "Node1/buy_button");
    // The magic pair's shop sends the same 76 for its first pack, so this type is all that tells
    // the two games apart.
    EXPECT_EQ(LayerMiniGamePackReward::type, LayerMiniGamePackReward::kMonkeyRun);
    EXPECT_EQ(java.messages(), (std::vector<int>{76}));
}

// The help keeps the child name the magic pair's help has, but it is the run's own popup on its own
// layout.
TEST_F(MonkeyRunEntry, TheHelpButtonOpensTheRunsOwnRules) {
    MonkeyRun* screen = openStart();
    tap(screen, "help_button");
    step(2);
    // The name would match the magic pair's help as well; the cast proves whose popup it is.
    auto* help = dynamic_cast<LayerMonkeyRunHelp*>(scene->getChildByName("LayerMagicPairHelp"));
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help->findChild("monkey_run_help"), nullptr);
    EXPECT_EQ(textAt(help, "monkey_run_help/group/first_note"),
              "Gather tickets on the cards of your levels and \nspend them on the stages of the map.");
    EXPECT_EQ(textAt(help, "monkey_run_help/group/second_note"),
              "Each stage costs tickets; win it to move on.");
    tap(help, "monkey_run_help/group/close_button");
    step(1);
    EXPECT_EQ(scene->getChildByName("LayerMagicPairHelp"), nullptr);
}

TEST_F(MonkeyRunEntry, TheIconCountsTheStagesAndTheHomeSceneOpensTheScreenOnItsOwn) {
    // One short of the 30 for stage 1, so no stage is ready and the mark stays hidden.
    setIntSetting("monkey_run_ticket", 29);
    engine::Node* icon = ActivityRegistry::createHomeIcon(EActivitiesType::MonkeyRun);
    ASSERT_NE(icon, nullptr);
    scene->addChild(icon);
    step(0.1);
    engine::Node* button = icon->findChild("button");
    EXPECT_FALSE(button->getChildByName("ready_mark")->isVisible());
    // Makes 64 tickets: stage 1 takes 30 and stage 2 takes 32, and the 2 left do not reach the 34
    // of stage 3, so the mark reads 2.
    MonkeyRun::addTickets(32 + 3);
    step(1);
    EXPECT_EQ(textAt(button, "ready_mark/Text"), "2");

    MonkeyRun::isRestart = true;
    ASSERT_TRUE(HomeFeatureRegistry::tryAutoPopup(EAutoPopup::MonkeyRunRestart, scene));
    EXPECT_FALSE(MonkeyRun::isRestart);
    // Takes the open screen away, so the refusal that follows comes from the recorded show time
    // and not from a screen already there.
    start()->removeFromParent();
    EXPECT_FALSE(HomeFeatureRegistry::tryAutoPopup(EAutoPopup::MonkeyRunStart, scene));  // shown just now
    // Time counts from the opening above, which stored its moment in monkey_run_showtime.
    engine::Clock::advance(481);
    EXPECT_TRUE(HomeFeatureRegistry::tryAutoPopup(EAutoPopup::MonkeyRunStart, scene));
}

TEST_F(MonkeyRunEntry, TheLevelWonPanelCreditsTheTicketsOnce) {
    // The text after the count-up is what is left over the price of the next stage, stages is how
    // many can be paid in full, and percent is that same fraction on the bar.
    struct Case {
        int held, collected;
        std::string after;
        int stages;
        float percent;
    };
    // In the second case 20 + 20 makes 40: stage 1 takes 30 and leaves 10 of the 32 for stage 2,
    // which is 31.25 percent. In the third, 10 of 30 is a third of the bar.
    for (const Case& c :
         {Case{0, 0, "0/30", 0, 0}, Case{20, 20, "10/32", 1, 31.25f}, Case{0, 10, "10/30", 0, 100.0f / 3}}) {
        setIntSetting("monkey_run_ticket", c.held);
        NodeMonkeyRunTicket::count = c.collected;
        engine::Node* panel = ActivityRegistry::createWinPanel(EActivitiesType::MonkeyRun);
        ASSERT_NE(panel, nullptr);
        scene->addChild(panel);
        // Both checks come before any step: the tickets are credited and the static count emptied
        // at once, so the animation only shows them and a second panel has nothing to add.
        EXPECT_EQ(NodeMonkeyRunTicket::count, 0);
        EXPECT_EQ(MonkeyRun::ticketCount(), c.held + c.collected);
        step(2.5);
        engine::Node* group = panel->findChild("booster_picture");
        EXPECT_EQ(textAt(group, "used_label"), c.after) << c.held << "+" << c.collected;
        EXPECT_EQ(textAt(group, "ready_mark/Text"), std::to_string(c.stages));
        auto* bar = dynamic_cast<engine::ui::LoadingBar*>(panel->findChild("panel_bar"));
        EXPECT_FLOAT_EQ(bar->getPercent(), c.percent);
        // The mark rides on the bar's end along 222 units: 31.25 percent puts it at 69.375.
        EXPECT_FLOAT_EQ(panel->findChild("mark")->getPositionX(), c.percent / 100 * 222);
        panel->removeFromParent();
    }
}

}  // namespace
