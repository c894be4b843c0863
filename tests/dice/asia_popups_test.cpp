// The Asia journey's task list, packs, boost items, icon, tutorial and level-won panel, driven by
// touch on the booted game.
#include <string>
#include <vector>

#include "FlowTest.h"
#include "app/ActivityRegistry.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "dice/asiajourney/AsiaJourneyManager.h"
#include "dice/asiajourney/AsiaJourneyShop.h"
#include "dice/asiajourney/AsiaJourneyTasks.h"
#include "dice/asiajourney/LayerAsiaJourneyWin.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "flow/LayerGuide.h"
#include "flow/LayerLevelWin.h"
#include "flow/SceneHome.h"
#include "flow/SceneLevel.h"
#include "play/InventoryManager.h"
#include "play/ItemLevelScore.h"
#include "support/Touch.h"

namespace {
using M = AsiaJourneyManager;

// Boots the whole game to the home scene with the journey running and its tutorial done, then
// works through real taps. Tests write the journey's numbered slots directly. Those used here
// include 0 for tickets, 1 for dice, 3 for the tutorial step, 4 for the position, 16 for the
// task's deadline, 19 for its progress and 20 for the claims made.
class AsiaPopups : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        writeLevel(40, oneCardLevel());
        // The journey has to be running before boot, since the home scene puts up its icon from
        // the schedule.
        ActivityScheduler::setEndTime(EActivitiesType::AsiaJourney, nowSeconds() + 200000);
        boot(40);
        step(2);
        // The reset draws a task, first its type and then its target, so the script has to be
        // ready before it. The slots are set after it because the reset writes the journey's state
        // anew.
        engine::Random::script({1, 0});  // a dice-used task of 10
        M::reset();
        // Step 6 is the end of the tutorial; with a lower step its guide would cover the widgets
        // that the tests tap.
        setSlot(3, 6);
        setSlot(29, 1);
        setSlot(30, 1);
    }
    static void setSlot(int slot, int value) { M::configs().set(static_cast<std::size_t>(slot), value); }
    // Unloading first makes values() read the slots back from storage, so a change held only in
    // memory would show up as missing.
    static std::vector<int> saved() {
        M::configs().unload();
        return M::configs().values();
    }
    engine::Node* child(const std::string& name) const {
        return home() ? home()->getChildByName(name) : nullptr;
    }
    // Opens the main layer by its icon on the home scene, as a player does. The result is null
    // when the layer did not open, so callers assert on it.
    M* openMain() {
        engine::Node* icon = home()->leftIcon(EActivitiesType::AsiaJourney);
        EXPECT_NE(icon, nullptr);
        if (icon)
            tap(icon, "button");
        step(1);
        return M::openOn(home());
    }
    // Goes through the main layer and its task cell, and returns the list found on the home scene,
    // or null when the tap opened none.
    engine::Node* openTaskList() {
        M* layer = openMain();
        EXPECT_NE(layer, nullptr);
        if (layer)
            tap(layer, "root/top_group/task_cell/content/button");
        step(0.5);
        return child(LayerAsiaJourneyTaskList::kName);
    }
    void roll() { tap(M::openOn(home()), "root/bottom_group/roll_button"); }
    static std::string textAt(engine::Node* root, const std::string& path) {
        auto* text = engine::findChild<engine::ui::Text>(root, path);
        return text ? text->getString() : "<none>";
    }
    static int stored(int item) { return InventoryManager::itemCount(static_cast<GameItem>(item)); }
};

constexpr const char* kPanel = "root/group/board_background/";

TEST_F(AsiaPopups, AClaimPaysCountsAndDrawsTheNextTaskInItsPress) {
    // Ten is the target of the task drawn in SetUp, so this one is ready to claim.
    setSlot(19, 10);
    engine::Node* list = openTaskList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(textAt(list, std::string(kPanel) + "count_label"), "10/10");
    EXPECT_EQ(textAt(list, std::string(kPanel) + "bonus_panel/Text"), "1st");
    const int dice = M::dice();
    const int bonus = stored(1);
    // The claim draws the next task inside the press, so its type and target are scripted before
    // the tap.
    engine::Random::script({4, 1});  // the next task: chests, 3
    tap(list, std::string(kPanel) + "claim_button");
    // Three dice and one item 1 are the pay of a first claim. They are checked before any frame is
    // stepped, which shows that the grant does not wait for an animation.
    EXPECT_EQ(M::dice(), dice + 3);
    EXPECT_EQ(stored(1), bonus + 1);
    EXPECT_EQ(saved()[20], 1);
    EXPECT_EQ(M::taskType(), 4);
    EXPECT_EQ(M::taskTarget(), 3);
    // The button waits before it takes a press again; nothing pays twice meanwhile.
    EXPECT_FALSE(tapWidget(list, std::string(kPanel) + "claim_button"));
    // Once the animations have run, the amounts must still be the same and the labels must show
    // the new task.
    step(2);
    EXPECT_EQ(M::dice(), dice + 3);
    EXPECT_EQ(stored(1), bonus + 1);
    EXPECT_EQ(textAt(list, std::string(kPanel) + "count_label"), "0/3");
    EXPECT_EQ(textAt(list, std::string(kPanel) + "bonus_panel/Text"), "2nd");
}

TEST_F(AsiaPopups, AClaimBelowTheTargetClosesTheListAndPaysNothing) {
    // Four of ten: the same button that would pay a finished task closes the list here.
    setSlot(19, 4);
    engine::Node* list = openTaskList();
    ASSERT_NE(list, nullptr);
    const int dice = M::dice();
    tap(list, std::string(kPanel) + "claim_button");
    step(1);
    EXPECT_EQ(child(LayerAsiaJourneyTaskList::kName), nullptr);
    EXPECT_EQ(M::dice(), dice);
    EXPECT_EQ(saved()[20], 0);
}

TEST_F(AsiaPopups, TheFourthClaimPaysTheDiceOnlyAndHidesTheBonus) {
    // Three claims already made use up the bonuses, which go with the first three only; the three
    // dice are still paid.
    setSlot(20, 3);
    setSlot(19, 10);
    engine::Node* list = openTaskList();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->findChild(std::string(kPanel) + "bonus_panel")->isVisible());
    const int bonus = stored(1);
    const int dice = M::dice();
    tap(list, std::string(kPanel) + "claim_button");
    EXPECT_EQ(M::dice(), dice + 3);
    EXPECT_EQ(stored(1), bonus);
    EXPECT_EQ(saved()[20], 4);
}

TEST_F(AsiaPopups, AnExpiredTaskIsReplacedUnclaimedAsTheListOpens) {
    setSlot(19, 10);
    // The deadline lies five seconds ahead so that the layer opens on a live task. The second
    // stepped in openMain and the five below then carry it past the deadline.
    setSlot(16, nowSeconds() + 5);
    M* layer = openMain();
    ASSERT_NE(layer, nullptr);
    step(5);
    auto* cell = dynamic_cast<ItemAsiaJourneyTask*>(layer->getChildByName(ItemAsiaJourneyTask::kName));
    ASSERT_NE(cell, nullptr);
    // The cell is refreshed by hand so that the mark is checked against the present time, whatever
    // the cell's own tick has done.
    cell->refresh();
    EXPECT_TRUE(layer->findChild("root/top_group/task_cell/expired_mark")->isVisible());
    const int dice = M::dice();
    // Opening the list is what replaces the expired task, so the draws must be scripted before
    // this tap.
    engine::Random::script({2, 0});  // the next task: dice points, 80
    tap(layer, "root/top_group/task_cell/content/button");
    EXPECT_EQ(M::taskType(), 2);
    EXPECT_EQ(M::taskProgress(), 0);
    // A new task gets 28 hours, 28 x 3600 = 100800 seconds. The full amount is still there because
    // no frame has been stepped since the tap.
    EXPECT_EQ(M::taskSecondsLeft(), 100800);
    // The notice comes up a little after the tap, while the task itself has already been replaced.
    ASSERT_TRUE(stepUntil([this] { return child(LayerAsiaJourneyTaskExpired::kName) != nullptr; }, 1));
    // The old task stood at 10 of 10, yet it pays nothing and does not count as a claim.
    EXPECT_EQ(M::dice(), dice);
    EXPECT_EQ(saved()[20], 0);
    EXPECT_FALSE(layer->findChild("root/top_group/task_cell/expired_mark")->isVisible());
    tap(child(LayerAsiaJourneyTaskExpired::kName), "root/group/popup/confirm_button");
    step(1);
    EXPECT_EQ(child(LayerAsiaJourneyTaskExpired::kName), nullptr);
}

TEST_F(AsiaPopups, AFinishedTasksCellBubblesAtMostOnceAMinute) {
    M* layer = openMain();
    ASSERT_NE(layer, nullptr);
    auto* cell = dynamic_cast<ItemAsiaJourneyTask*>(layer->getChildByName(ItemAsiaJourneyTask::kName));
    ASSERT_NE(cell, nullptr);
    setSlot(19, 12);  // past the target: shown as the target
    cell->refresh();
    EXPECT_EQ(cell->countText()->getString(), "10/10");
    EXPECT_TRUE(cell->timeline()->isLooping());
    // Thirty seconds after the first bubble is too soon for another. The 31 added below make it
    // 61, just over the minute, and the cell bubbles again.
    engine::Clock::advance(30);
    cell->refresh();
    EXPECT_FALSE(cell->timeline()->isPlaying());
    engine::Clock::advance(31);
    cell->refresh();
    EXPECT_TRUE(cell->timeline()->isLooping());
}

// No layer of the journey is opened here, so the grants cannot depend on one. The cases run on the
// same state, one after the other, and each is compared with the amounts read just before its
// purchase.
TEST_F(AsiaPopups, PacksAreGrantedAtDispatchWithTheMainLayerClosed) {
    const struct {
        int product;
        int item, count;
        // The pack's own dice, without the five that come with every pack: product 40 adds 5 + 5 =
        // 10.
        int dice;
        bool extraCoins;
        const char* popup;
    } cases[] = {
        {40, 2, 5, 5, true, LayerAsiaJourneyShopExtraCoinsComplete::kName},
        {41, 3, 4, 9, true, LayerAsiaJourneyShopExtraCoinsComplete::kName},
        {42, 6, 5, 15, true, LayerAsiaJourneyShopExtraCoinsComplete::kName},
        {43, 4, 2, 6, false, LayerAsiaJourneyShopSuperDiceComplete::kName},
        {44, 3, 3, 12, false, LayerAsiaJourneyShopSuperDiceComplete::kName},
        {45, 3, 5, 20, false, LayerAsiaJourneyShopSuperDiceComplete::kName},
    };
    for (const auto& c : cases) {
        const int dice = M::dice();
        const int before = stored(c.item);
        // From the second pack of a kind on, its boost is already running, so the checks below
        // show that a purchase adds time to what is left.
        const int extra = M::extraCoinsSecondsLeft();
        const int super = M::superDiceSecondsLeft();
        // Stands for the store's report of a finished purchase; the grant and its popup follow
        // within the next frames.
        notifyItemBought(c.product);
        ASSERT_TRUE(stepUntil([&] { return child(c.popup) != nullptr; }, 2)) << c.product;
        EXPECT_EQ(M::dice(), dice + c.dice + 5) << c.product;
        EXPECT_EQ(stored(c.item), before + c.count) << c.product;
        if (c.extraCoins)
            EXPECT_GT(M::extraCoinsSecondsLeft(), extra);
        else
            EXPECT_GT(M::superDiceSecondsLeft(), super);
        // Closing shows the 5 dice that came with the pack; nothing more is granted.
        const std::vector<int> granted = saved();
        tap(child(c.popup), "root/group/confirm_button");
        ASSERT_TRUE(
            stepUntil([this] { return child(LayerAsiaJourneyShopCompleteDice::kName) != nullptr; }, 2));
        EXPECT_EQ(child(c.popup), nullptr);
        tap(child(LayerAsiaJourneyShopCompleteDice::kName), "root/group/confirm_button");
        step(1);
        EXPECT_EQ(child(LayerAsiaJourneyShopCompleteDice::kName), nullptr);
        EXPECT_EQ(saved()[1], granted[1]) << c.product;
    }
    // The default of -1 tells a missing key from the stored 0 that is left once the purchase has
    // been handled.
    EXPECT_EQ(getIntSetting("item_bought45", -1), 0);
}

TEST_F(AsiaPopups, AnOfferStaysOpenOnItsBuyAndThePurchaseRemovesIt) {
    M* layer = openMain();
    ASSERT_NE(layer, nullptr);
    tap(layer, "root/top_group/extra_coins_item/button");
    engine::Node* offer = child(nameFromTable(LayerAsiaJourneyExtraDice::kNameSlot));
    ASSERT_NE(offer, nullptr);
    step(0.5);
    // Drops the messages sent so far, so that the comparison below sees only what the buy button
    // sends.
    java.clear();
    tap(offer, "root/group/leaf1/buy_button");
    EXPECT_EQ(java.messages(), std::vector<int>{91});
    // The tap only asks for the purchase. The offer goes away when the purchase is reported, so a
    // cancelled one would leave it open.
    EXPECT_NE(child(nameFromTable(LayerAsiaJourneyExtraDice::kNameSlot)), nullptr);
    // The test gives the store's answer itself, with one of the extra coins packs.
    notifyItemBought(41);
    ASSERT_TRUE(
        stepUntil([this] { return child(LayerAsiaJourneyShopExtraCoinsComplete::kName) != nullptr; }, 2));
    EXPECT_EQ(child(nameFromTable(LayerAsiaJourneyExtraDice::kNameSlot)), nullptr);
    EXPECT_GT(M::extraCoinsSecondsLeft(), 0);
    // The coin wave turns the plain cells to their coin look.
    step(14);
    // Cell 2 is a plain cell of the shipped map, so it has a coin look only while the boost runs.
    EXPECT_TRUE(layer->cellNode(2)->getChildByName("coin_look")->isVisible());
    EXPECT_EQ(layer->cellTimeline(2)->getCurrentFrame(), 20);
}

TEST_F(AsiaPopups, WithBothBoostsIdleExactlyOneItemShowsAtAnyMinute) {
    M* layer = openMain();
    ASSERT_NE(layer, nullptr);
    engine::Node* extra = layer->findChild("root/top_group/extra_coins_item");
    engine::Node* super = layer->findChild("root/top_group/super_dice_item");
    // One second stepped and 59 advanced make a minute per pass. Twelve passes therefore cover
    // more than the full ten-minute cycle, whatever minute the test starts at.
    for (int minute = 0; minute < 12; ++minute) {
        step(1.0);  // the items' tick
        EXPECT_NE(extra->isVisible(), super->isVisible()) << minute;
        // The last digit of the local minute decides: at 12:04 the extra coins item shows, at
        // 12:05 the super dice item.
        EXPECT_EQ(extra->isVisible(), localMinute() % 10 <= 4) << minute;
        engine::Clock::advance(59);
    }
    // A running boost shows its own item only.
    M::extendSuperDice();
    // Slightly over a second, so that the items tick once after the boost has begun.
    step(1.1);
    EXPECT_TRUE(super->isVisible());
    EXPECT_FALSE(extra->isVisible());
    // The boost lasts 30 minutes, and one second of it has passed.
    EXPECT_EQ(textAt(super, "timer_look/Text"), "29:59");
}

TEST_F(AsiaPopups, TheIconBadgeCountsThreeDiceEveryTwelveTickets) {
    // 25 tickets hold two full sets of 12, worth 2 x 3 = 6 dice; the odd ticket counts for
    // nothing. The stored dice are zeroed so that the badge shows the tickets' share alone.
    setSlot(0, 25);
    setSlot(1, 0);
    home()->updateLeftIcons();
    step(1.1);
    engine::Node* icon = home()->leftIcon(EActivitiesType::AsiaJourney);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(textAt(icon, "root/button/ready_mark/Text"), "6");
    // One ticket short of a set: with no dice to show, the badge is hidden instead of reading 0.
    setSlot(0, 11);
    step(1.1);
    EXPECT_FALSE(icon->findChild("root/button/ready_mark")->isVisible());
}

TEST_F(AsiaPopups, TheFirstVisitsTutorialStartsAtTheGuideButton) {
    // Undoes the finished tutorial from SetUp, so that opening the layer counts as the first
    // visit.
    setSlot(3, 0);
    M* layer = openMain();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(M::guideStep(), 1);
    ASSERT_NE(LayerGuide::instance, nullptr);
    EXPECT_TRUE(LayerGuide::instance->isVisible());
}

TEST_F(AsiaPopups, TheAutomaticPopupOpensTheMainLayer) {
    setSlot(0, 12);
    // Slot 31 holds a time; 1300 seconds in the past is far enough back for the popup to be due.
    setSlot(31, nowSeconds() - 1300);
    EXPECT_TRUE(ActivityRegistry::autoPopupDue(EActivitiesType::AsiaJourney));
    EXPECT_TRUE(SceneHome::openLayer(ELayers::AsiaJourney));
    EXPECT_NE(M::openOn(home()), nullptr);
    // Opening the layer turns the 12 tickets into three dice, on top of the two that a reset
    // gives.
    EXPECT_EQ(saved()[1], 2 + 3);
}

TEST_F(AsiaPopups, TheTutorialWalksFromTheGuideButtonToTheBuildingAndItsPoints) {
    setSlot(3, 0);
    // One cell before the first building at 14, so that a scripted draw of 0, a single step, lands
    // on it.
    setSlot(4, 13);
    M* layer = openMain();
    ASSERT_NE(layer, nullptr);
    LayerGuide* guide = LayerGuide::instance;
    ASSERT_NE(guide, nullptr);
    // Taps the middle of the guide's highlighted area in world coordinates, so the touch goes
    // through the guide to whatever lies beneath it.
    const auto tapThrough = [this, guide] {
        tapAt(guide->tapArea()->convertToWorldSpace(
            {guide->tapArea()->getContentSize().width / 2, guide->tapArea()->getContentSize().height / 2}));
        step(0.5);
    };
    EXPECT_EQ(M::guideStep(), 1);  // the exit guide, on the guide button
    tapThrough();                  // through to the guide button: the building button's step
    EXPECT_EQ(M::guideStep(), 2);
    tapThrough();
    tap(layer, "root/top_group/guide_button");  // the dice's step
    EXPECT_EQ(M::guideStep(), 3);
    tapThrough();
    // The first building reached: its guide instead of its screen.
    engine::Random::script({0});
    roll();
    step(2);
    EXPECT_EQ(M::guideStep(), 4);
    // Outside the tutorial this arrival would open the building screen; here the guide comes
    // first, and the screen opens only with the building button below.
    EXPECT_EQ(child(nameFromTable(1863)), nullptr);
    tapThrough();
    tap(layer, "root/bottom_group/building_button");
    step(0.5);
    EXPECT_EQ(M::guideStep(), 5);  // the building screen's roll
    tapThrough();
    engine::Random::script({0});
    tap(child(nameFromTable(1863)), "root/group/roll_group/roll_button");
    step(3);
    EXPECT_EQ(M::guideStep(), 6);  // the reward clock and the prize, after the points
}

// The level-won panel -----------------------------------------------------------------------------

class AsiaPanel : public AsiaPopups {
  protected:
    // Sets up a won level without playing one. Tickets, dice and stars have to be in place before
    // create(), because the panel credits the stars as it is made. The win count is raised so that
    // this counts as a new win; without that a later panel would credit nothing.
    LayerAsiaJourneyWin* panelWith(int tickets, int dice, int stars) {
        setSlot(0, tickets);
        setSlot(1, dice);
        ItemLevelScore::starsCount = stars;
        ++LayerLevelWin::winsRecorded;  // another won level
        LayerAsiaJourneyWin* panel = LayerAsiaJourneyWin::create();
        EXPECT_NE(panel, nullptr);
        if (panel)
            home()->addChild(panel, 10);
        return panel;
    }
    static std::string countOf(engine::Node* panel) { return textAt(panel, "root/popup/used_label"); }
    static std::string badgeOf(engine::Node* panel) { return textAt(panel, "root/popup/ready_mark/Text"); }
    static bool badgeShown(engine::Node* panel) {
        return panel->findChild("root/popup/ready_mark")->isVisible();
    }
    static float barOf(engine::Node* panel) {
        return engine::findChild<engine::ui::LoadingBar>(panel, "root/popup/panel_bar")->getPercent();
    }
};

TEST_F(AsiaPanel, ACompletedSetWrapsTheBarAndShowsTheDiceItBuys) {
    // 10 + 3 = 13 tickets make one set of 12, worth three dice, with one ticket over. The bar runs
    // from 10/12, 83.33 percent, to 1/12, 8.33 percent.
    LayerAsiaJourneyWin* panel = panelWith(10, 0, 3);
    ASSERT_NE(panel, nullptr);
    // The stars are saved before the first frame, while the labels still show the count from
    // before the win.
    EXPECT_EQ(saved()[0], 13);
    EXPECT_EQ(countOf(panel), "10/12");
    EXPECT_FALSE(badgeShown(panel));
    EXPECT_NEAR(barOf(panel), 83.33f, 0.01f);
    step(3);
    EXPECT_EQ(countOf(panel), "1/12");
    EXPECT_TRUE(badgeShown(panel));
    EXPECT_EQ(badgeOf(panel), "3");
    EXPECT_NEAR(barOf(panel), 8.33f, 0.01f);
    // The tickets wait for the main layer to turn them.
    EXPECT_EQ(saved()[1], 0);
}

TEST_F(AsiaPanel, UnturnedTicketsCountAheadAsDice) {
    // 14 tickets are one set and two over, so the badge shows the one stored die plus the set's
    // three. With no stars earned, the count stays at 2/12.
    LayerAsiaJourneyWin* panel = panelWith(14, 1, 0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(countOf(panel), "2/12");
    EXPECT_EQ(badgeOf(panel), "4");
    step(3);
    EXPECT_EQ(countOf(panel), "2/12");
    EXPECT_NEAR(barOf(panel), 16.67f, 0.01f);
    EXPECT_EQ(saved()[0], 14);
}

TEST_F(AsiaPanel, AWonLevelCreditsItsStarsOnce) {
    SceneLevel::replaceRunning();
    ASSERT_TRUE(waitForPlay());
    winLevel();
    LayerLevelWin* dialog = waitForWinDialog();
    ASSERT_NE(dialog, nullptr);
    const int stars = ItemLevelScore::stars();
    // Without this check, a win that gave no stars would let the comparisons below pass with
    // nothing credited.
    EXPECT_GT(stars, 0);
    EXPECT_EQ(saved()[0], stars);
    EXPECT_NE(dialog->findChild(nameFromTable(LayerAsiaJourneyWin::kNameSlot)), nullptr);
    // The dialog building its panels again pays nothing more.
    dialog->showRewards(stars);
    EXPECT_NE(ActivityRegistry::createWinPanel(EActivitiesType::AsiaJourney), nullptr);
    EXPECT_EQ(saved()[0], stars);
}

TEST_F(AsiaPanel, NoPanelWhileTheJourneyIsOver) {
    // The end time is moved into the past before the level starts, so neither the panel nor the
    // tickets may come from this win.
    ActivityScheduler::setEndTime(EActivitiesType::AsiaJourney, nowSeconds() - 1);
    SceneLevel::replaceRunning();
    ASSERT_TRUE(waitForPlay());
    winLevel();
    LayerLevelWin* dialog = waitForWinDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild(nameFromTable(LayerAsiaJourneyWin::kNameSlot)), nullptr);
    EXPECT_EQ(saved()[0], 0);
}

}  // namespace
