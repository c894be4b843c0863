// The shell game played by touch: start, picks, the ghost and its treat, cashing out, the top, the
// icon and the ticket popup of the level-won dialog.
#include <string>
#include <vector>

#include "ArcadeTest.h"
#include "app/ActivityRegistry.h"
#include "app/Settings.h"
#include "arcade/shell/ItemShellIcon.h"
#include "arcade/shell/LayerShellGame.h"
#include "engine/Random.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Widget.h"
#include "play/CoinWallet.h"

namespace {

using Shell = LayerShellGame;

// Plays the game's layer through taps on its node tree and compares what is shown with what the
// settings hold. The floor, the tickets and the rewards are laid in the settings, open() builds a
// layer that reads them, and scriptShells() fixes the random draws just before a tap whose outcome
// matters. Many checks follow a tap with no step in between, which proves that the decision is
// saved in the touch and not when its animation ends. Closing takes the layer out of the scene, so
// find() looks it up anew instead of trusting an old pointer.
class ShellScreen : public ArcadeTest {
  protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        // The second argument is the time left in seconds, as the icon test shows, so 100000 keeps
        // the event running for a little over 27 hours.
        runActivity(EActivitiesType::ShellGame, 100000);
    }
    Shell* open() {
        Shell* game = Shell::create();
        EXPECT_NE(game, nullptr);
        scene->addChild(game, 1);
        // The opening has to be over before the first tap, hence the second and a half.
        step(1.5);
        return game;
    }
    static engine::Node* at(engine::Node* root, const std::string& path) { return root->findChild(path); }
    // Takes a shell counted from 0 while the nodes are named from 1: shell(0) is
    // game_panel/shell_area/shell1/button.
    static std::string shell(int k) {
        return "game_panel/shell_area/shell" + std::to_string(k + 1) + "/button";
    }
    // Every shell holds kind `kind` (two draws a shell), the threshold draw last.
    static void scriptShells(int kind, int thresholdDraw = 0) {
        std::vector<int> draws;
        for (int k = 0; k < 4; ++k)
            draws.insert(draws.end(), {kind, 99});
        // The script must follow the order in which a pick draws. For kind 3 it holds the pair 3,
        // 99 four times and then the threshold, nine numbers in all. With one kind under all the
        // shells the result does not depend on which shell is tapped.
        draws.push_back(thresholdDraw);
        engine::Random::script(draws);
    }
    // The fallback -99 differs from 0 and from the -1 of a run not started, so a key that was
    // never written cannot pass for a stored value.
    static int stored(const char* key) { return getIntSetting(key, -99); }
    // Searches the scene's direct children by type and returns null once the layer has been
    // removed, which is how the closing tests see that the screen is gone.
    Shell* find() const {
        for (engine::Node* child : scene->getChildren())
            if (auto* game = dynamic_cast<Shell*>(child))
                return game;
        return nullptr;
    }
};

TEST_F(ShellScreen, WithoutARunItShowsTheTicketsAndThePrice) {
    setIntSetting("shell_ticket", 3);
    Shell* game = open();
    engine::Node* main = at(game->mainPanel(), "button");
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(textAt(main, "ticket_group/Text"), "3");
    // With 3 of 10 tickets the price covers the seven that are missing.
    EXPECT_EQ(textAt(main, "coins_holder/text"), "14000");
    EXPECT_TRUE(at(main, "coins_holder")->isVisible());
    EXPECT_FALSE(at(game->mainPanel(), "game_panel")->isVisible());

    // The first layer goes before the second is opened, so that the scene holds one game and the
    // new one is built with the changed ticket count.
    game->removeFromParent();
    setIntSetting("shell_ticket", 12);
    game = open();
    main = at(game->mainPanel(), "button");
    // A stored count above the ten is shown as 10, and with nothing missing the price disappears.
    EXPECT_EQ(textAt(main, "ticket_group/Text"), "10");
    EXPECT_FALSE(at(main, "coins_holder")->isVisible());
}

TEST_F(ShellScreen, APickIsSavedInItsTouchAndPaidOnceAfterARelaunch) {
    // Starting from no coins makes the later total of 1500 the reward alone.
    setIntSetting("gold_count", 0);
    Shell* game = open();
    tap(game->mainPanel(), "button");
    EXPECT_EQ(Shell::storedFloor(), 0);
    EXPECT_EQ(stored("shell_ticket"), 0);
    step(1);

    scriptShells(0);
    tap(game->mainPanel(), shell(1));
    // Nothing has been stepped since the tap, so the floor and the reward must have been stored by
    // the touch itself.
    EXPECT_EQ(Shell::storedFloor(), 1);
    EXPECT_EQ(Shell::loadRewards()[0], 1);
    EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(at(game->mainPanel(), "close_button"))->isEnabled());

    // From here on the outcome can come only from the settings, and the old layer pointer is
    // replaced by a new open().
    relaunchOnScene();
    EXPECT_EQ(Shell::storedFloor(), 1);
    EXPECT_EQ(Shell::loadRewards()[0], 1);
    game = open();
    // With a run stored at floor 1 the same button that started the run now asks whether to cash
    // out.
    tap(game->mainPanel(), "button");
    engine::Node* dialog = game->getChildByName("ui_shell_quit");
    ASSERT_NE(dialog, nullptr);
    tap(dialog, "main_panel/ok_button");
    step(0.5);
    engine::Node* popup = game->getChildByName("ui_shell_reward");
    ASSERT_NE(popup, nullptr);
    // An entry's tag is 100 plus the index of its reward, so tag 100 is reward 0 and, in the test
    // of the top, tag 112 is reward 12.
    EXPECT_EQ(textAt(popup->findChild("main_panel")->getChildByTag(100), "amount_label"), "1500");
    tap(popup, "main_panel/take_button");
    EXPECT_EQ(CoinWallet::coins(), 1500);
    EXPECT_EQ(Shell::storedFloor(), -1);
    // The button must refuse a second tap while the popup is still closing, otherwise the reward
    // would be paid twice.
    EXPECT_FALSE(tapWidget(popup, "main_panel/take_button"));
    step(3);
    EXPECT_EQ(CoinWallet::coins(), 1500);
    EXPECT_EQ(game->getChildByName("ui_shell_reward"), nullptr);
    EXPECT_FALSE(at(game->mainPanel(), "game_panel")->isVisible());
}

TEST_F(ShellScreen, TheMainButtonStaysHiddenWhileTheTreatPanelLoops) {
    setIntSetting("shell_floor", 5);  // six floors without the ghost: it is certain
    Shell* game = open();
    engine::Node* button = at(game->mainPanel(), "button");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    scriptShells(3);
    tap(game->mainPanel(), shell(2));
    step(4);
    engine::Node* treat = at(game->mainPanel(), "game_panel/treat_panel");
    ASSERT_TRUE(treat->isVisible());
    // Frames 55 to 115 loop, through the frame that brings the button in during the opening.
    for (int frame = 0; frame < 180; ++frame) {
        // The button is checked after each single frame, because a longer step could jump over a
        // button that shows for just one frame of the loop.
        stepFrames(1);
        ASSERT_FALSE(button->isVisible()) << frame;
    }
    tap(treat, "treat_button");
    EXPECT_TRUE(button->isVisible());
}

TEST_F(ShellScreen, TheGhostAsksForATreatOrTheRunIsGivenUp) {
    setIntSetting("shell_floor", 5);  // six floors without the ghost: it is certain
    // Two of reward 0 and one of reward 2, so the quit dialog should hold the tags 100 and 102 and
    // no 101.
    Shell::saveRewards({2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Shell* game = open();
    scriptShells(3);
    tap(game->mainPanel(), shell(2));
    EXPECT_EQ(Shell::ghostFloor(), 5);
    // Meeting the ghost records the floor it happened on and leaves the run there, whereas a
    // reward pick moves the floor up by one.
    EXPECT_EQ(Shell::storedFloor(), 5);
    step(4);
    engine::Node* treat = at(game->mainPanel(), "game_panel/treat_panel");
    EXPECT_TRUE(treat->isVisible());
    EXPECT_FALSE(at(game->mainPanel(), "game_panel/shell_area")->isVisible());
    EXPECT_EQ(textAt(treat, "treat_button/price_text"), "0");
    EXPECT_FLOAT_EQ(at(treat, "treat_button/price_text")->getPositionX(), 130.52f);

    // While the treat is asked for, the close button leads to the quit dialog, and cancelling it
    // must leave the treat panel ready to be answered.
    tap(game->mainPanel(), "close_button");
    engine::Node* dialog = game->getChildByName("ui_shell_quit");
    ASSERT_NE(dialog, nullptr);
    engine::Node* panel = dialog->findChild("main_panel");
    EXPECT_NE(panel->getChildByTag(100), nullptr);
    EXPECT_NE(panel->getChildByTag(102), nullptr);
    EXPECT_EQ(panel->getChildByTag(101), nullptr);
    tap(dialog, "main_panel/cancel_button");
    step(0.5);
    EXPECT_EQ(game->getChildByName("ui_shell_quit"), nullptr);

    tap(treat, "treat_button");
    // The index moves on with each treat given and selects the next price: the first one is free,
    // the one at index 1 costs 15000.
    EXPECT_EQ(stored("treat_idx"), 1);
    EXPECT_TRUE(at(game->mainPanel(), "game_panel/shell_area")->isVisible());
    step(1);

    scriptShells(3);
    tap(game->mainPanel(), shell(0));  // right after the ghost: never met
    EXPECT_EQ(Shell::storedFloor(), 6);
    step(4);
    tap(game->mainPanel(), "button");
    ASSERT_NE(game->getChildByName("ui_shell_quit"), nullptr);
    tap(game->getChildByName("ui_shell_quit"), "main_panel/cancel_button");
    step(0.5);

    // Forgets the last meeting, so the ghost can come again: at floor 6 the distance is 6 - (-1) =
    // 7, past the six floors after which it is certain.
    setIntSetting("ghost_floor", -1);
    scriptShells(3);
    tap(game->mainPanel(), shell(0));
    step(4);
    tap(game->mainPanel(), "game_panel/treat_panel/give_up_button");
    dialog = game->getChildByName("ui_shell_quit");
    ASSERT_NE(dialog, nullptr);
    tap(dialog, "main_panel/ok_button");
    // Confirming from the treat panel drops the rewards and ends the run, unlike cashing out, and
    // opens no reward popup here.
    EXPECT_EQ(Shell::loadRewards(), Shell::Counts{});
    EXPECT_EQ(Shell::storedFloor(), -1);
    step(0.5);
    EXPECT_EQ(game->getChildByName("ui_shell_quit"), nullptr);
    EXPECT_FALSE(at(game->mainPanel(), "game_panel")->isVisible());
}

// The ghost's choice is saved with the pick that finds it: at whatever frame the app dies, the
// next opening asks for the treat again, and the shells stay away until it is answered.
TEST_F(ShellScreen, ARelaunchAtAnyFrameAfterTheGhostOffersTheTreatAgain) {
    // Sets up the whole starting state for each cut, since the previous pass has already spent
    // coins and moved the treat index.
    const auto lay = [] {
        runActivity(EActivitiesType::ShellGame, 100000);
        setIntSetting("gold_count", 20000);
        setIntSetting("shell_floor", 5);  // six floors without the ghost: it is certain
        setIntSetting("treat_idx", 1);    // the second treat: 15000 coins
        Shell::saveRewards({2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    };
    // The first callback plays the scene up to the cut and the second checks what the next launch
    // finds.
    relaunchAtEveryFrame(
        [&](RelaunchCut& cut) {
            runScene();
            lay();
            Shell* game = open();
            scriptShells(3);
            tap(game->mainPanel(), shell(2));
            cut.seconds(4);
        },
        [&](int) {
            runScene();
            Shell* game = open();
            EXPECT_TRUE(Shell::ghostWaits());
            EXPECT_TRUE(at(game->mainPanel(), "game_panel/treat_panel")->isVisible());
            EXPECT_FALSE(at(game->mainPanel(), "game_panel/shell_area")->isVisible());
            EXPECT_EQ(textAt(game->mainPanel(), "game_panel/treat_panel/treat_button/price_text"), "15000");
            EXPECT_FALSE(tapWidget(game->mainPanel(), shell(0)));
            tap(game->mainPanel(), "game_panel/treat_panel/treat_button");
            // 20000 - 15000 = 5000, so the treat is paid once, wherever the cut fell.
            EXPECT_EQ(CoinWallet::coins(), 5000);
            EXPECT_EQ(stored("treat_idx"), 2);
            EXPECT_EQ(Shell::storedFloor(), 5);
            EXPECT_EQ(Shell::loadRewards(), (Shell::Counts{2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
            EXPECT_FALSE(Shell::ghostWaits());
            EXPECT_TRUE(at(game->mainPanel(), "game_panel/shell_area")->isVisible());
        },
        6);
}

TEST_F(ShellScreen, CashingOutOnTheFirstFloorOnlyClosesTheScreen) {
    Shell* game = open();
    tap(game->mainPanel(), "button");
    step(1);
    tap(game->mainPanel(), "close_button");
    tap(game->getChildByName("ui_shell_quit"), "main_panel/ok_button");
    step(0.75);
    EXPECT_EQ(find(), nullptr);
    // Floor 0 has nothing to pay out, so the run stays open with its tickets spent and can be
    // continued at the next opening.
    EXPECT_EQ(Shell::storedFloor(), 0);
    EXPECT_EQ(stored("shell_ticket"), 0);
}

TEST_F(ShellScreen, ClosingWithoutARunAsksForTheNextPopup) {
    Shell* game = open();
    // The list is emptied first because the comparison below is exact: closing must post this one
    // notification and no other.
    clearNotifications();
    tap(game->mainPanel(), "close_button");
    step(0.5);
    EXPECT_EQ(find(), nullptr);
    EXPECT_EQ(notifications(), std::vector<std::string>{"check_show_layer"});
}

TEST_F(ShellScreen, TheTopPaysTheBonus) {
    setIntSetting("gold_count", 0);
    setIntSetting("shell_floor", 28);
    // 28 - 27 is one floor since the ghost, far from the six that make it certain.
    setIntSetting("ghost_floor", 27);
    Shell::saveRewards({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    Shell* game = open();
    scriptShells(0, 2);
    tap(game->mainPanel(), shell(3));
    EXPECT_EQ(Shell::storedFloor(), 29);
    // The top panel has to appear between 3.6 and 3.8 seconds after the pick, which pins its place
    // in the animation.
    step(3.6);
    EXPECT_FALSE(at(game->mainPanel(), "game_panel/top_panel")->isVisible());
    step(0.2);
    EXPECT_TRUE(at(game->mainPanel(), "game_panel/top_panel")->isVisible());
    EXPECT_FALSE(at(game->mainPanel(), "game_panel/shell_area")->isVisible());
    step(1);
    tap(game->mainPanel(), "button");
    engine::Node* popup = game->getChildByName("ui_shell_reward");
    ASSERT_NE(popup, nullptr);
    // One pick of reward 0 is worth 1500, as in the relaunch test, so the other 100000 is the
    // bonus of the top.
    EXPECT_EQ(textAt(popup->findChild("main_panel")->getChildByTag(100), "amount_label"), "101500");
    EXPECT_EQ(textAt(popup->findChild("main_panel")->getChildByTag(112), "amount_label"), "x1");
    tap(popup, "main_panel/take_button");
    EXPECT_EQ(CoinWallet::coins(), 101500);
}

TEST_F(ShellScreen, TheIconCountsDownAndOpensTheGame) {
    setIntSetting("shell_ticket", 10);
    // The day part shows from exactly 86400 seconds and is dropped one second below. 90061 is
    // 86400 + 3600 + 60 + 1, which puts a 1 in each field.
    for (const auto& [left, shown] :
         {std::pair{86400, "1d 00:00:00"}, {86399, "23:59:59"}, {90061, "1d 01:01:01"}}) {
        runActivity(EActivitiesType::ShellGame, left);
        // The end time is static and would carry over from the previous pass, so it is cleared
        // before the next icon is made.
        Shell::endTime = -1;
        ItemShellIcon* icon = ItemShellIcon::create();
        EXPECT_EQ(textAt(icon->iconNode(), "button/progress_group/time_text"), shown);
        EXPECT_TRUE(icon->iconNode()->findChild("button/ready_mark")->isVisible());
    }
    ItemShellIcon* icon = ItemShellIcon::create();
    icon->setScene(scene);
    scene->addChild(icon, 5);
    tap(icon, "button");
    EXPECT_NE(find(), nullptr);

    Shell::endTime = nowSeconds();
    step(1.1);
    EXPECT_FALSE(icon->iconNode()->isVisible());
    EXPECT_EQ(textAt(icon->iconNode(), "button/progress_group/time_text"), "00:00:00");
}

TEST_F(ShellScreen, TheTicketPopupFillsOneTicket) {
    setIntSetting("shell_ticket", 4);
    auto* panel = ActivityRegistry::createWinPanel(EActivitiesType::ShellGame);
    ASSERT_NE(panel, nullptr);
    // The ticket is stored while the panel is being created, before it joins the scene. What
    // follows is only display: the label and bar start from the old count and move to the new one.
    EXPECT_EQ(stored("shell_ticket"), 5);
    scene->addChild(panel);
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(panel->findChild("shell_win/picture/panel_bar"));
    engine::Node* head = panel->findChild("shell_win/picture/draw_burst/mark");
    EXPECT_EQ(textAt(panel, "used_label"), "4/10");
    EXPECT_FLOAT_EQ(bar->getPercent(), 40);
    // The mark travels with the end of the bar: 88.8 at 40 percent and 111 at 50 both give 222 for
    // a full bar.
    EXPECT_NEAR(head->getPositionX(), 88.8f, 1e-3);
    EXPECT_FALSE(panel->findChild("shell_win/picture/ready_mark")->isVisible());
    step(2.1);
    EXPECT_EQ(textAt(panel, "used_label"), "5/10");
    EXPECT_FLOAT_EQ(bar->getPercent(), 50);
    EXPECT_NEAR(head->getPositionX(), 111, 1e-3);

    setIntSetting("shell_ticket", 9);
    panel = ActivityRegistry::createWinPanel(EActivitiesType::ShellGame);
    scene->addChild(panel);
    // The tenth ticket shows the mark from the start, before the bar has filled.
    EXPECT_TRUE(panel->findChild("shell_win/picture/ready_mark")->isVisible());
    step(2.1);
    EXPECT_EQ(textAt(panel, "used_label"), "10/10");

    // With ten tickets there is nothing left to fill, so no panel is made and the count stays.
    EXPECT_EQ(ActivityRegistry::createWinPanel(EActivitiesType::ShellGame), nullptr);
    EXPECT_EQ(stored("shell_ticket"), 10);
}

}  // namespace
