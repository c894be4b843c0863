// Magic pair's entry screen played by touch: the track, paying a level, the level-complete sequence
// with its chests and restart, the shop and help, the home icon and the level-won panel.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "MagicPairTest.h"
#include "app/ActivityRegistry.h"
#include "app/GameClock.h"
#include "app/HomeFeatureRegistry.h"
#include "app/LayerChestReward2.h"
#include "app/LayerChestReward3.h"
#include "app/PurchaseRegistry.h"
#include "app/Settings.h"
#include "arcade/LayerMiniGamePackReward.h"
#include "arcade/magic_pair/MagicPairPopups.h"
#include "engine/Skeleton.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Widget.h"
#include "events/EventTicketCounter.h"
#include "play/CoinWallet.h"

namespace {

using MagicPair = LayerMagicPairStart;

// Drives the entry screen and its popups by touch and compares the display with the stored state
// at chosen moments. openCleared stores a level together with the finished flag, which makes the
// screen run its completion sequence: level and rewards are stored first, then the bar moves, and
// chest and restart popups follow. The step lengths therefore belong to that sequence's timing and
// have to change with it. Other tests reach the same state through the home icon, the home scene's
// automatic opening and the level-won panel.
class MagicPairScreen : public MagicPairTest {
  protected:
    // Gives -1 when there is no such bar, which cannot be taken for an empty bar at 0.
    static float barOf(engine::Node* root, const char* name = "bar") {
        auto* bar = dynamic_cast<engine::ui::LoadingBar*>(root->findChild(name));
        return bar ? bar->getPercent() : -1;
    }
    // The entry screen's panel, where its children are.
    static engine::Node* panelOf(engine::Node* screen) { return screen->findChild("popup"); }
    // A missing widget reads as disabled, so a false result alone does not prove that the widget
    // is there.
    static bool enabled(engine::Node* root, const std::string& name) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(root->findChild(name));
        return widget && widget->isEnabled();
    }
    // Opens the entry screen right after the level's board was cleared.
    LayerMagicPairStart* openCleared(int level) {
        setIntSetting("magicpair_level", level);
        // The flag has to be set before the screen opens, since it is what starts the completion
        // sequence.
        MagicPair::setLevelFinished(true);
        return openStart();
    }
};

TEST_F(MagicPairScreen, WithNothingStoredItShowsLevelOne) {
    // 108001 seconds are one day, six hours and one second; the day is dropped from the display.
    runActivity(EActivitiesType::MagicPair, 30 * 3600 + 1);
    LayerMagicPairStart* screen = openStart();
    EXPECT_EQ(textAt(panelOf(screen), "countdown_text"), "06:00:01");  // hours of the day only
    EXPECT_EQ(textAt(panelOf(screen), "ticket_box/Text"), "30");
    EXPECT_EQ(textAt(screen, "price_label"), "Cost: 30");
    // The 30 tickets just cover level one's cost, so the hint stays hidden.
    EXPECT_FALSE(screen->findChild("ticket_hint")->isVisible());
    EXPECT_EQ(barOf(screen), 5);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(frameOf(screen, "level_marker" + std::to_string(i)), 0) << i;
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(frameOf(screen, "track_chest" + std::to_string(j)), 0) << j;
    EXPECT_TRUE(panelOf(screen)->getChildByName("title")->isVisible());
    EXPECT_FALSE(panelOf(screen)->getChildByName("title_text")->isVisible());
    auto* curtain = dynamic_cast<engine::SkeletonAnimation*>(screen->findChild("curtain"));
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->getCurrent()->getAnimationName(), "idle");
    EXPECT_TRUE(enabled(screen, "play_button"));
}

// Markers count from 0, so at level 5 marker 3 (level 4) is passed and marker 4 is the current
// level. Chests 0 and 1 belong to levels 2 and 4. With 35 tickets against a cost of 36 the hint
// shows.
TEST_F(MagicPairScreen, TheTrackShowsTheLevelsAndChestsPassed) {
    setIntSetting("magicpair_level", 5);
    setIntSetting("magicpair_run_ticket", 35);
    LayerMagicPairStart* screen = openStart();
    EXPECT_EQ(barOf(screen), 55);
    EXPECT_EQ(frameOf(screen, "level_marker3"), 40);
    EXPECT_EQ(frameOf(screen, "level_marker4"), 0);
    EXPECT_EQ(frameOf(screen, "track_chest0"), 40);
    EXPECT_EQ(frameOf(screen, "track_chest1"), 40);
    EXPECT_EQ(frameOf(screen, "track_chest2"), 0);
    EXPECT_TRUE(screen->findChild("ticket_hint")->isVisible());
    EXPECT_EQ(textAt(screen, "price_label"), "Cost: 36");
}

// Level 2 costs 32, so 31 tickets are one short. The four seconds outlast the 3.4 s in which a
// paid board opens, so a late payment would show up too.
TEST_F(MagicPairScreen, PlayWithoutTheTicketsOpensTheShopAndKeepsThem) {
    setIntSetting("magicpair_level", 2);
    setIntSetting("magicpair_run_ticket", 31);
    LayerMagicPairStart* screen = openStart();
    tap(screen, "play_button");
    step(4);
    EXPECT_NE(scene->getChildByName("LayerMagicPairShop"), nullptr);
    EXPECT_EQ(MagicPair::ticketCount(), 31);
    EXPECT_EQ(start(), screen);
    EXPECT_EQ(board(), nullptr);
}

TEST_F(MagicPairScreen, PlayPaysTheLevelAsTheBoardOpens) {
    LayerMagicPairStart* screen = openStart();
    tap(screen, "play_button");
    // The close button is dead from the moment play is tapped, so the screen cannot be left while
    // the curtain opens.
    EXPECT_FALSE(tapWidget(screen, "close_button"));
    step(3);
    // At 3 s the curtain is still opening and nothing is paid. By 3.4 s the tickets are gone and
    // the board has replaced the screen, so a start broken off during the animation costs nothing.
    EXPECT_EQ(MagicPair::ticketCount(), 30);
    auto* curtain = dynamic_cast<engine::SkeletonAnimation*>(screen->findChild("curtain"));
    EXPECT_EQ(curtain->getCurrent()->getAnimationName(), "open");
    step(0.4);
    EXPECT_EQ(MagicPair::ticketCount(), 0);
    EXPECT_NE(board(), nullptr);
    EXPECT_EQ(start(), nullptr);
}

// Follows the sequence by its times since opening: by 0.6 s the level and the 3000 coins are
// stored, by 1.2 s the bar has gone from 13 to 22, by 1.7 s the chest popup is up, and by 7.6 s
// the bar stands at 30 for level 3 and play works again.
TEST_F(MagicPairScreen, ClearingLevelTwoOpensTheFirstChestThenMovesOn) {
    setIntSetting("gold_count", 0);
    LayerMagicPairStart* screen = openCleared(2);
    EXPECT_FALSE(enabled(screen, "play_button"));
    EXPECT_EQ(barOf(screen), 13);
    step(0.6);
    EXPECT_EQ(MagicPair::level(), 3);
    EXPECT_FALSE(MagicPair::isLevelFinished());
    EXPECT_EQ(CoinWallet::coins(), 3000);
    // The reward is already paid although the popup has not appeared, so it does not depend on the
    // popup being seen.
    EXPECT_EQ(onScene<LayerChestReward2>(), nullptr);
    step(0.6);
    EXPECT_EQ(barOf(screen), 22);
    step(0.5);
    auto* chest = onScene<LayerChestReward2>();
    ASSERT_NE(chest, nullptr);
    ASSERT_EQ(chest->rewards().size(), 2u);
    EXPECT_EQ(chest->rewards()[0].item, GameItem::Coins);
    // The popup receives rewards marked as granted and just displays them; the coins are still
    // 3000 at the end.
    EXPECT_TRUE(chest->rewards()[0].granted);
    EXPECT_EQ(frameOf(screen, "level_marker1"), 40);
    step(5.9);
    EXPECT_EQ(barOf(screen), 30);
    EXPECT_TRUE(enabled(screen, "play_button"));
    EXPECT_EQ(CoinWallet::coins(), 3000);
}

// Without a chest there is nothing to wait for: the bar goes straight to level 8's place at 89,
// and play is enabled within 1.2 s.
TEST_F(MagicPairScreen, ClearingAnOddLevelOnlyMovesTheBar) {
    LayerMagicPairStart* screen = openCleared(7);
    step(1.2);
    EXPECT_EQ(MagicPair::level(), 8);
    EXPECT_EQ(onScene<LayerChestReward2>(), nullptr);
    EXPECT_EQ(barOf(screen), 89);
    EXPECT_TRUE(enabled(screen, "play_button"));
}

// Closes the screen on either side of the completion step. Before it, the flag stays set and
// nothing is paid, so the next opening runs the step. After it, level and coins are stored and the
// flag is cleared, so the popup is lost but a third opening pays nothing more.
TEST_F(MagicPairScreen, ClosingMidSequencePaysTheChestOnce) {
    setIntSetting("gold_count", 0);
    LayerMagicPairStart* screen = openCleared(2);
    tap(screen, "close_button");  // before the completion step
    step(1);
    EXPECT_EQ(start(), nullptr);
    EXPECT_TRUE(MagicPair::isLevelFinished());
    EXPECT_EQ(CoinWallet::coins(), 0);

    screen = openStart();
    step(0.7);  // past the completion step, before the chest shows
    EXPECT_EQ(CoinWallet::coins(), 3000);
    tap(screen, "close_button");
    // Long enough for the whole sequence, to show that a closed screen does not bring up its chest
    // popup later.
    step(8);
    EXPECT_EQ(start(), nullptr);
    EXPECT_EQ(onScene<LayerChestReward2>(), nullptr);

    openStart();
    step(8);
    EXPECT_EQ(MagicPair::level(), 3);
    EXPECT_EQ(CoinWallet::coins(), 3000);
}

TEST_F(MagicPairScreen, AfterLevelEightEitherRestartButtonStartsAgainAtLevelOne) {
    // Both buttons have to restart, so closing the popup is no way to stay on the finished level
    // 8.
    for (const char* button : {"close_button", "confirm_button"}) {
        setIntSetting("gold_count", 0);
        LayerMagicPairStart* screen = openCleared(8);
        step(2);
        EXPECT_EQ(MagicPair::level(), 8);
        EXPECT_EQ(CoinWallet::coins(), 10000);
        auto* chest = onScene<LayerChestReward3>();
        ASSERT_NE(chest, nullptr);
        EXPECT_EQ(chest->rewards().size(), 3u);
        EXPECT_EQ(barOf(screen), 100);
        step(5.5);
        auto* restart = onScene<LayerMagicPairRestart>();
        ASSERT_NE(restart, nullptr) << button;
        // The popup alone changes nothing; the level returns to 1 with the tap, and bar and
        // markers follow in the same moment.
        EXPECT_EQ(MagicPair::level(), 8);
        tap(restart, button);
        EXPECT_EQ(MagicPair::level(), 1);
        EXPECT_FALSE(MagicPair::isLevelFinished());
        EXPECT_EQ(barOf(screen), 5);
        EXPECT_EQ(frameOf(screen, "level_marker7"), 0);
        step(1);
        EXPECT_EQ(onScene<LayerMagicPairRestart>(), nullptr);
        // The chest popup and the screen are still in the scene. They are removed so that the
        // second pass finds its own popups and not these.
        chest->removeFromParent();
        screen->removeFromParent();
    }
}

// Level 8's completion pays the last chest and makes the restart due in one step: closed or killed at
// any frame of the sequence, the next opening offers the restart, never the chest again.
TEST_F(MagicPairScreen, ARelaunchAtAnyFrameOfLevelEightsCompletionStillRestartsOnce) {
    // The first function plays the sequence and may be cut at a frame; the second is the launch
    // after that cut. Each builds its scene and texts anew, so what passes between them is the
    // stored state.
    relaunchAtEveryFrame(
        [&](RelaunchCut& cut) {
            runScene();
            loadLocalTexts();
            runActivity(EActivitiesType::MagicPair, 100000);
            setIntSetting("gold_count", 0);
            setIntSetting("magicpair_level", 8);
            MagicPair::setLevelFinished(true);
            scene->addChild(MagicPair::create(), 0, nameFromTable(MagicPair::kNameSlot));
            // 8.5 s reach past the restart popup, which is up by 7.5 s, so cuts fall before,
            // during and after each stage.
            cut.seconds(8.5);
        },
        [&](int cutAt) {
            runScene();
            loadLocalTexts();
            // Cut before the completion step, the next opening completes the level.
            const bool completed = !MagicPair::isLevelFinished();
            // Coins and flag have to agree at every cut: either the flag is cleared and 10000
            // coins are paid, or it is set and none are. A state in between would lose the chest
            // or pay it twice.
            EXPECT_EQ(CoinWallet::coins(), completed ? 10000 : 0) << cutAt;
            EXPECT_EQ(MagicPair::level(), 8);
            LayerMagicPairStart* screen = openStart();
            // An unfinished completion has to play through again, which takes the full sequence.
            // After a finished one the restart is offered on opening, without a further wait.
            if (!completed)
                step(8);
            EXPECT_EQ(CoinWallet::coins(), 10000);
            auto* restart = onScene<LayerMagicPairRestart>();
            ASSERT_NE(restart, nullptr);
            tap(restart, "confirm_button");
            EXPECT_EQ(MagicPair::level(), 1);
            // The pending restart is cleared along with the return to level 1, or a later opening
            // would offer it again.
            EXPECT_FALSE(MagicPair::restartDue());
            EXPECT_EQ(CoinWallet::coins(), 10000);
            step(1);
            EXPECT_EQ(onScene<LayerMagicPairRestart>(), nullptr);
            EXPECT_EQ(barOf(screen), 5);
        },
        8);
}

TEST_F(MagicPairScreen, CloseAsksTheHomeSceneForItsNextPopup) {
    LayerMagicPairStart* screen = openStart();
    // Cleared right before the tap, so the notification found below comes from closing and not
    // from opening.
    clearNotifications();
    tap(screen, "close_button");
    step(0.5);
    EXPECT_EQ(start(), nullptr);
    const std::vector<std::string> posted = notifications();
    EXPECT_NE(std::find(posted.begin(), posted.end(), "check_show_layer"), posted.end());
}

TEST_F(MagicPairScreen, TheShopSellsThePacksForMagicPairAndStaysOpen) {
    // Starts from another game's value, so the later check proves that buying here sets the type
    // to magic pair.
    LayerMiniGamePackReward::type = LayerMiniGamePackReward::kMonkeyRun;
    LayerMagicPairStart* screen = openStart();
    tap(screen, "shop_button");
    step(1);
    engine::Node* shop = scene->getChildByName("LayerMagicPairShop");
    ASSERT_NE(shop, nullptr);
    // Emptied before the purchase, so the list compared next holds the messages of this tap alone.
    java.clear();
    tap(shop->findChild("content"), "Node2/buy_button");
    EXPECT_EQ(java.messages(), std::vector<int>{77});
    EXPECT_EQ(LayerMiniGamePackReward::type, LayerMiniGamePackReward::kMagicPair);
    // The pending purchase remembers which game it is for, besides the shared type.
    EXPECT_EQ(PurchaseRegistry::pendingTarget(27), LayerMiniGamePackReward::kMagicPair);
    step(1);
    EXPECT_EQ(scene->getChildByName("LayerMagicPairShop"), shop);
    tap(shop, "close_button");
    step(0.5);
    EXPECT_EQ(scene->getChildByName("LayerMagicPairShop"), nullptr);

    tap(screen, "help_button");
    step(1);
    engine::Node* help = scene->getChildByName("LayerMagicPairHelp");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(textAt(help, "second_note"), "Each stage costs tickets; win it to move on.");
    tap(help, "close_button");
    step(0.5);
    EXPECT_EQ(scene->getChildByName("LayerMagicPairHelp"), nullptr);
}

TEST_F(MagicPairScreen, TheIconCountsTheBoardsAndOpensTheEntryScreen) {
    // One ticket below level one's cost, so no board can be paid and the mark is hidden. The added
    // ticket makes it 30 and the mark reads 1.
    setIntSetting("magicpair_run_ticket", 29);
    engine::Node* icon = ActivityRegistry::createHomeIcon(EActivitiesType::MagicPair);
    ASSERT_NE(icon, nullptr);
    scene->addChild(icon);
    icon->setPosition({100, 400});
    step(0.1);
    engine::Node* button = icon->findChild("button");
    EXPECT_FALSE(button->getChildByName("ready_mark")->isVisible());
    MagicPair::addTickets(1);
    // The icon refreshes with time and not with the ticket change itself, so it gets a second to
    // catch up.
    step(1);
    EXPECT_TRUE(button->getChildByName("ready_mark")->isVisible());
    EXPECT_EQ(textAt(button, "ready_mark/Text"), "1");
    EXPECT_EQ(textAt(button, "label_box/Text"), formatCountdownLong(MagicPair::secondsLeft()));
    tap(icon, "button");
    step(0.5);
    EXPECT_EQ(start(), nullptr);  // it opens on the home scene, which this scene is not
}

TEST_F(MagicPairScreen, TheHomeSceneOpensItByItselfOnceAQuarterHour) {
    ASSERT_TRUE(HomeFeatureRegistry::tryAutoPopup(EAutoPopup::MagicPairStart, scene));
    EXPECT_NE(start(), nullptr);
    EXPECT_EQ(getIntSetting("magicpair_run_showtime", 0), nowSeconds());
    // Removed so that the next refusal comes from the time rule and not from a screen that is
    // still open.
    start()->removeFromParent();
    EXPECT_FALSE(HomeFeatureRegistry::tryAutoPopup(EAutoPopup::MagicPairStart, scene));
    // 901 s, because exactly 900 s after the last opening is still too early.
    engine::Clock::advance(901);
    EXPECT_TRUE(HomeFeatureRegistry::tryAutoPopup(EAutoPopup::MagicPairStart, scene));
}

TEST_F(MagicPairScreen, TheLevelWonPanelCreditsTheTicketsOnce) {
    struct Case {
        int held, collected;
        std::string before, after;
        int boards;
        float percent;
    };
    for (const Case& c :
         {Case{0, 30, "0/30", "0/32", 1, 0}, Case{20, 20, "20/30", "10/32", 1, 31.25f},
          Case{0, 10, "0/30", "10/30", 0, 100.0f / 3}, Case{5, 0, "5/30", "5/30", 0, 100.0f / 6}}) {
        setIntSetting("magicpair_run_ticket", c.held);
        NodeMagicPairTicket::count = c.collected;
        engine::Node* panel = ActivityRegistry::createWinPanel(EActivitiesType::MagicPair);
        ASSERT_NE(panel, nullptr);
        scene->addChild(panel);
        EXPECT_EQ(NodeMagicPairTicket::count, 0);
        EXPECT_EQ(MagicPair::ticketCount(), c.held + c.collected);
        engine::Node* group = panel->findChild("booster_picture");
        // The final text appears at once when nothing was collected, or when the tickets pay a
        // board with none left over; otherwise it starts from the old count and changes within 2.5
        // s.
        const bool atOnce = c.before == c.after || (c.boards > 0 && c.percent == 0);
        EXPECT_EQ(textAt(group, "used_label"), atOnce ? c.after : c.before) << c.held << "+" << c.collected;
        step(2.5);
        EXPECT_EQ(textAt(group, "used_label"), c.after) << c.held << "+" << c.collected;
        EXPECT_EQ(textAt(group, "ready_mark/Text"), std::to_string(c.boards));
        EXPECT_EQ(group->getChildByName("ready_mark")->isVisible(), c.boards > 0);
        EXPECT_FLOAT_EQ(barOf(panel, "panel_bar"), c.percent);
        // The mark travels with the bar over a width of 222: at 31.25 percent it stands at 69.375.
        EXPECT_FLOAT_EQ(panel->findChild("mark")->getPositionX(), c.percent / 100 * 222);
        panel->removeFromParent();
    }
}

TEST_F(MagicPairScreen, EachScreenShowsItsTexts) {
    setIntSetting("magicpair_level", 1);
    struct Case {
        std::function<engine::Node*()> make;
        const char* holder;  // the label's parent, or null for a label found by its own name
        const char* label;
        int id;
    };
    // Each row holds a function and not a finished node, so its popup is made when its turn comes
    // and removed before the next one.
    const Case cases[] = {
        {[] { return LayerMagicPairStart::create(); }, "play_button", "Text", 507},
        {[] { return LayerMagicPairStart::create(); }, nullptr, "ticket_hint", 515},
        {[] { return LayerMagicPairGame::create(); }, "moves_panel", "moves_caption", 500},
        {[] { return LayerMagicPairGame::create(); }, "quit_button", "Text", 501},
        {[] { return LayerMagicPairGame::create(); }, "buy_moves_button", "Text", 502},
        {[] { return LayerMagicPairShop::create(); }, nullptr, "title_text", 499},
        {[] { return LayerMagicPairHelp::create(); }, nullptr, "title_text", 503},
        {[] { return LayerMagicPairQuit::create(); }, "title", "Text", 511},
        {[] { return LayerMagicPairQuit::create(); }, nullptr, "note_text", 512},
        {[] { return LayerMagicPairQuit::create(); }, "leave_button", "Text", 513},
        {[] { return LayerMagicPairQuit::create(); }, "stay_button", "Text", 514},
        {[] { return LayerMagicPairRestart::create(); }, "title", "Text", 499},
        {[] { return LayerMagicPairRestart::create(); }, nullptr, "message", 509},
        {[] { return LayerMagicPairRestart::create(); }, "confirm_button", "Text", 510},
        {[] { return LayerMiniGamePackReward::create(); }, "title", "Text", 17},
        {[] { return LayerMiniGamePackReward::create(); }, "confirm_button", "Text", 3},
    };
    for (const Case& c : cases) {
        engine::Node* popup = c.make();
        ASSERT_NE(popup, nullptr) << c.label << " " << c.id;
        scene->addChild(popup);
        // Several labels share the name Text, so those rows name the parent to search in; a null
        // holder searches the whole popup.
        engine::Node* holder = c.holder ? popup->findChild(c.holder) : popup;
        ASSERT_NE(holder, nullptr) << c.holder;
        std::string shown = textAt(holder, c.label);
        // Line breaks in a label are dropped before it is compared with the text of that id.
        std::erase(shown, '\n');
        EXPECT_EQ(shown, localString(c.id)) << c.label << " " << c.id;
        popup->removeFromParent();
    }
}

}  // namespace
