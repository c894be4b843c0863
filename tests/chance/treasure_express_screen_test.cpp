// The treasure express played from its home icon: a spin saved on its tap and only shown by the
// marker, the tips, the refresh, the bought load with the screen open or closed, and the spin panel
// of the level-won dialog.
#include <algorithm>
#include <string>
#include <vector>

#include "FlowTest.h"
#include "app/ActivityRegistry.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "chance/LayerSpinWinPanel.h"
#include "chance/express/LayerTreasureExpress.h"
#include "chance/express/TreasureExpressState.h"
#include "engine/Random.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/EventTicketCounter.h"
#include "flow/LayerLevelWin.h"
#include "flow/SceneHome.h"
#include "flow/SceneLevel.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "support/Touch.h"

namespace {
using State = TreasureExpressState;

// The ring group sits inside the popup group: spin button, price label, tip bubble and cell
// entries are reached through this path, while close, buy and refresh hang directly off kPanel.
const std::string kRing = "root/group/popup/ring/";
const std::string kPanel = "root/group/popup/";

// Boots the home scene with the activity running and the state freshly reset. A test then edits
// the saved slots, opens the screen through its icon and compares what the labels show with what
// State holds.
class TreasureExpressScreen : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        writeLevel(40, oneCardLevel());
        // Set before the boot, so the home scene comes up with the activity still having 80000
        // seconds to run and its icon can be tapped.
        ActivityScheduler::setEndTime(EActivitiesType::TreasureExpress, nowSeconds() + 80000);
        bootHome();
        // Leaves 10 tickets, the marker on cell 8, an empty train and one free refresh. The
        // scripted draws below count from that cell 8.
        State::reset();  // run 1: the odd table
    }
    // Also used after a relaunch. It does not reset the state, so what a test reads afterwards is
    // what was saved.
    void bootHome() {
        boot(40);
        step(2);
    }
    // Looks the screen up among the home scene's children on every call and gives nullptr when
    // there is no home scene, no child of that name or a child of another type.
    LayerTreasureExpress* screen() const {
        return home() ? dynamic_cast<LayerTreasureExpress*>(
                            home()->getChildByName(nameFromTable(LayerTreasureExpress::kNameSlot)))
                      : nullptr;
    }
    // Goes through the icon as a player would and allows a second for the screen to open. The
    // result can be nullptr, so callers assert on it before they use it.
    LayerTreasureExpress* openScreen() {
        engine::Node* icon = home()->leftIcon(EActivitiesType::TreasureExpress);
        EXPECT_NE(icon, nullptr);
        if (icon)
            tap(icon, "button");
        step(1);
        return screen();
    }
    static std::string textAt(engine::Node* root, const std::string& path) {
        auto* text = engine::findChild<engine::ui::Text>(root, path);
        return text ? text->getString() : "<none>";
    }
    static std::string wagonLabel(engine::Node* root, int w) {
        return textAt(
            root, "root/group/train_area/inner/train/wagon_row/wagon_" + std::to_string(w) + "/count_label");
    }
    // Asks whether the count label is visible, not what it says, since a wagon counts as empty on
    // screen when its label is hidden. `w` runs from 0 to 3.
    static bool wagonShown(engine::Node* root, int w) {
        return root
            ->findChild("root/group/train_area/inner/train/wagon_row/wagon_" + std::to_string(w) +
                        "/count_label")
            ->isVisible();
    }
    // Slot 0 holds the tickets, slot 3 the number of loaded wagons and slots 4 to 7 their cells.
    // Give at most four cells, because slot 8 holds the free refreshes. Marker, run and free
    // refreshes keep their values, as do the cells of wagons beyond those given. A screen that is
    // already open needs refreshDisplay() afterwards.
    static void loadTrain(const std::vector<int>& cells, int tickets) {
        std::vector<int>& v = State::configs().values();
        v[0] = tickets;
        v[3] = static_cast<int>(cells.size());
        for (std::size_t w = 0; w < cells.size(); ++w)
            v[4 + w] = cells[w];
        // values() hands out the live list, so the edits count at once; saving is what lets them
        // outlast a relaunch.
        State::configs().save();
    }
};

TEST_F(TreasureExpressScreen, ASpinIsSavedOnItsTapAndTheMarkerOnlyShowsIt) {
    LayerTreasureExpress* express = openScreen();
    ASSERT_NE(express, nullptr);
    EXPECT_EQ(textAt(express, kRing + "price_label"), "Tickets: 10/10");
    engine::Random::script({3});  // from cell 8: (8 + 3 + 25) mod 12 = 0
    tap(express, kRing + "spin_button");
    EXPECT_EQ(State::ticketCount(), 0);
    EXPECT_EQ(State::markerCell(), 0);
    EXPECT_EQ(State::wagonsFilled(), 1);
    EXPECT_EQ(State::wagonCell(0), 0);
    EXPECT_EQ(textAt(express, kRing + "price_label"), "Tickets: 0/10");
    EXPECT_TRUE(express->isSpinning());
    // The wagon fills only when the prize has flown in; the close button waits for it.
    EXPECT_FALSE(wagonShown(express, 0));
    EXPECT_FALSE(tapWidget(express, kPanel + "close_button"));
    // Taken after the tap and compared once the marker has stopped: equal strings show that the
    // animation and the prize's flight write nothing.
    const std::string saved = getStringSetting("treasure_express_config", "");
    step(1);
    EXPECT_NE(express->marker()->getPosition(), express->ringCell(0)->getPosition());
    ASSERT_TRUE(stepUntil([express] { return !express->isSpinning(); }, 10));
    EXPECT_EQ(getStringSetting("treasure_express_config", ""), saved);
    EXPECT_EQ(express->marker()->getPosition(), express->ringCell(0)->getPosition());
    EXPECT_TRUE(wagonShown(express, 0));
    // Cell 0 carries 3 pieces on an odd run and 1 on an even one.
    EXPECT_EQ(wagonLabel(express, 0), "x3");
    EXPECT_TRUE(tapWidget(express, kPanel + "close_button"));
}

TEST_F(TreasureExpressScreen, ARelaunchMidSpinKeepsTheTicketsAndTheWagon) {
    // Three spins' worth, so a spin charged again after the relaunch would show as 10 tickets
    // instead of 20.
    State::configs().set(0, 30);
    LayerTreasureExpress* express = openScreen();
    ASSERT_NE(express, nullptr);
    // One draw is enough because an empty train is not steered: 8 + 6 + 25 = 39, and 39 mod 12 =
    // 3.
    engine::Random::script({6});
    tap(express, kRing + "spin_button");
    // Half a second in, the marker is still on its way. The relaunch drops the animation, and the
    // next screen has to place the marker from the saved cell.
    step(0.5);
    relaunch();
    bootHome();
    EXPECT_EQ(State::ticketCount(), 20);
    EXPECT_EQ(State::wagonsFilled(), 1);
    EXPECT_EQ(State::wagonCell(0), (8 + 6 + 25) % 12);
    express = openScreen();
    ASSERT_NE(express, nullptr);
    EXPECT_TRUE(wagonShown(express, 0));
    EXPECT_EQ(express->marker()->getPosition(), express->ringCell(3)->getPosition());
}

// The train's last spin, its purchase, the complete popup and the departure, relaunched at every
// few frames: the tickets are paid once, the load is granted once and the train leaves empty.
TEST_F(TreasureExpressScreen, ARelaunchAtEveryFrameFromTheLastSpinToTheDeparturePaysTheLoadOnce) {
    int coins = 0;
    int addFive = 0;
    int undo = 0;
    // Run both by the scenario and by the check after a cut. It leaves the train's state alone, so
    // only the scenario resets it.
    const auto bootTrain = [this] {
        writeLevel(40, oneCardLevel());
        ActivityScheduler::setEndTime(EActivitiesType::TreasureExpress, nowSeconds() + 80000);
        bootHome();
    };
    // The first function plays the scenario and may be cut short inside the waits made through
    // `cut`; the second boots again and must find the same end result wherever the cut fell. The
    // baselines are captured by reference so that the check compares with the values of the run
    // just cut.
    relaunchAtEveryFrame(
        [&](RelaunchCut& cut) {
            bootTrain();
            State::reset();
            // Cell 2 is a coin cell, so the train is not steered and the fourth spin uses a single
            // draw. The 10 tickets pay for exactly that spin.
            loadTrain({2, 0, 5}, 10);
            coins = CoinWallet::coins();
            addFive = InventoryManager::itemCount(GameItem::AddFive);
            undo = InventoryManager::itemCount(GameItem::Undo);
            LayerTreasureExpress* express = openScreen();
            ASSERT_NE(express, nullptr);
            engine::Random::script({6});  // the fourth wagon takes cell 3
            tap(express, kRing + "spin_button");
            // The buy button takes a tap once the marker has stopped and the train is full.
            for (int frame = 0; frame < 600 && !tapWidget(express, kPanel + "buy_button"); ++frame)
                cut.frames(1);
            // The tap only sends a message out. Nothing is granted until the purchase is reported
            // with product 33, the load of an odd run.
            ASSERT_EQ(java.messages().back(), 83);
            notifyItemBought(33);
            cut.seconds(1.5);
            engine::Node* popup = home()->getChildByName(LayerTreasureExpressComplete::kName);
            ASSERT_NE(popup, nullptr);
            tap(popup, "root/group/popup/confirm_button");
            cut.seconds(6);
        },
        [&](int) {
            bootTrain();
            // Cut before the store's report: it comes now.
            if (State::isTrainFull()) {
                // The fourth wagon was saved on the spin's tap, so it is there even when the cut
                // came before the marker stopped.
                EXPECT_EQ(State::wagonCell(3), 3);
                notifyItemBought(33);
                step(1.5);
            }
            // The waits before the spin's tap do not go through `cut`, those after it do, so the
            // tickets are already spent at whatever point the run was cut.
            EXPECT_EQ(State::ticketCount(), 0);
            EXPECT_EQ(State::wagonsFilled(), 0);
            // The odd table gives 50000 coins for cell 2, three AddFive for cell 0 and ten Undo
            // for cell 5. A second grant would double these gains.
            EXPECT_EQ(CoinWallet::coins(), coins + 50000);
            EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), addFive + 3);
            EXPECT_EQ(InventoryManager::itemCount(GameItem::Undo), undo + 10);
            // The default of -1 tells a counter that was never written from one that was counted
            // up and then used up.
            EXPECT_EQ(getIntSetting(boughtCounterKey(33), -1), 0);
        },
        15);
}

TEST_F(TreasureExpressScreen, TheRingAndTheWagonsShowTheRunsCounts) {
    loadTrain({2, 5}, 10);
    LayerTreasureExpress* express = openScreen();
    ASSERT_NE(express, nullptr);
    EXPECT_EQ(textAt(express, kRing + "entry_0/cell_count"), "X3");
    EXPECT_EQ(textAt(express, kRing + "entry_2/cell_count"), "50,000");
    EXPECT_EQ(wagonLabel(express, 0), "50,000");
    EXPECT_EQ(wagonLabel(express, 1), "x10");
    EXPECT_FALSE(wagonShown(express, 2));
    EXPECT_EQ(textAt(express, kPanel + "buy_button/Text"), "US$6.99");
    EXPECT_EQ(textAt(express, "root/badge_holder/badge_text"), "x10");
    tap(express, kPanel + "close_button");
    step(1);
    // Reset while the screen is closed, then opened again, so the labels are built from the even
    // table: cell 0 drops from 3 to 1 and the price follows the other product.
    State::reset();  // an even run
    express = openScreen();
    ASSERT_NE(express, nullptr);
    EXPECT_EQ(textAt(express, kRing + "entry_0/cell_count"), "X1");
    EXPECT_EQ(textAt(express, kPanel + "buy_button/Text"), "US$2.99");
}

TEST_F(TreasureExpressScreen, TheTipBubbleTellsWhyNoSpinIsMade) {
    // One ticket short of a spin.
    State::configs().set(0, 9);
    LayerTreasureExpress* express = openScreen();
    ASSERT_NE(express, nullptr);
    tap(express, kRing + "spin_button");
    EXPECT_TRUE(express->tipBubble()->isVisible());
    EXPECT_NE(textAt(express, kRing + "tip_bubble/Text").find("Not enough tickets."), std::string::npos);
    EXPECT_EQ(State::ticketCount(), 9);
    step(3);
    EXPECT_FALSE(express->tipBubble()->isVisible());
    // A full train turns the spin button off; buy and refresh take over.
    loadTrain({0, 1, 3, 4}, 50);
    // The train was loaded behind the open screen, which shows and enables its buttons by the new
    // state only after this call.
    express->refreshDisplay();
    stepFrames(1);
    EXPECT_FALSE(tapWidget(express, kRing + "spin_button"));
    EXPECT_TRUE(express->findChild(kRing + "hint_bubble")->isVisible());
}

TEST_F(TreasureExpressScreen, TheRefreshIsFreeOnceThenTwoThousandCoins) {
    loadTrain({0, 1, 3, 4}, 0);
    // Exactly the price of a paid refresh: the free one must leave the sum whole, and the paid one
    // must bring it to 0.
    setIntSetting("gold_count", 2000);
    LayerTreasureExpress* express = openScreen();
    ASSERT_NE(express, nullptr);
    EXPECT_EQ(textAt(express, kPanel + "refresh_button/free_count"), "1/1");
    tap(express, kPanel + "refresh_button");
    EXPECT_EQ(State::wagonsFilled(), 0);
    EXPECT_EQ(CoinWallet::coins(), 2000);
    EXPECT_FALSE(wagonShown(express, 0));
    EXPECT_FALSE(express->findChild(kPanel + "refresh_button/free_count")->isVisible());
    EXPECT_TRUE(express->findChild(kPanel + "refresh_button/refresh_price")->isVisible());

    // Loading by hand does not give the free refresh back, so this one is charged and takes the
    // counter from 0 to -1.
    loadTrain({0, 1, 3, 4}, 0);
    express->refreshDisplay();
    tap(express, kPanel + "refresh_button");
    EXPECT_EQ(State::wagonsFilled(), 0);
    EXPECT_EQ(CoinWallet::coins(), 0);
    EXPECT_EQ(State::freeRefreshes(), -1);

    // Short of the price: the coin store, and the train stays loaded.
    loadTrain({0, 1, 3, 4}, 0);
    express->refreshDisplay();
    setIntSetting("gold_count", 1999);
    // Cleared just before the tap, so a "show_coins_store" found below can only have been posted
    // after it.
    clearNotifications();
    tap(express, kPanel + "refresh_button");
    EXPECT_EQ(State::wagonsFilled(), 4);
    EXPECT_EQ(CoinWallet::coins(), 1999);
    EXPECT_EQ(State::freeRefreshes(), -1);
    const std::vector<std::string> posted = notifications();
    EXPECT_NE(std::find(posted.begin(), posted.end(), "show_coins_store"), posted.end());
}

TEST_F(TreasureExpressScreen, ALoadBoughtWithTheScreenClosedIsGrantedOnceAndEmptiesTheTrain) {
    loadTrain({2, 0, 5, 9}, 0);
    const int coins = CoinWallet::coins();
    const int addFive = InventoryManager::itemCount(GameItem::AddFive);
    // The screen was never opened here: the report alone grants the load, empties the train and
    // puts the popup on the home scene.
    notifyItemBought(33);
    step(1.5);
    EXPECT_EQ(CoinWallet::coins(), coins + 50000);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), addFive + 3);
    EXPECT_EQ(State::wagonsFilled(), 0);
    engine::Node* popup = home()->getChildByName(LayerTreasureExpressComplete::kName);
    ASSERT_NE(popup, nullptr);
    tap(popup, "root/group/popup/confirm_button");
    step(1);
    EXPECT_EQ(home()->getChildByName(LayerTreasureExpressComplete::kName), nullptr);
    EXPECT_EQ(CoinWallet::coins(), coins + 50000);
    // The popup has been confirmed and the state saved by now; the new launch must neither grant
    // again nor bring the load back.
    relaunch();
    bootHome();
    EXPECT_EQ(CoinWallet::coins(), coins + 50000);
    EXPECT_EQ(State::wagonsFilled(), 0);
}

// A purchase reported twice (the store's repeat, or a report that outlives a relaunch) finds the
// train emptied by the first: the load is granted once, and only what the wagons hold.
TEST_F(TreasureExpressScreen, ASecondReportAfterARelaunchMidPopupGrantsNothing) {
    loadTrain({2, 0, 5, 9}, 0);
    LayerTreasureExpress* express = openScreen();
    ASSERT_NE(express, nullptr);
    const int coins = CoinWallet::coins();
    const int addFive = InventoryManager::itemCount(GameItem::AddFive);
    const int undo = InventoryManager::itemCount(GameItem::Undo);
    notifyItemBought(33);
    step(1.5);
    ASSERT_NE(home()->getChildByName(LayerTreasureExpressComplete::kName), nullptr);
    // Relaunched with the popup still unconfirmed. The load was granted at the report, not at the
    // confirm button, so nothing is owed afterwards.
    relaunch();
    bootHome();
    notifyItemBought(33);
    step(1.5);
    EXPECT_EQ(CoinWallet::coins(), coins + 50000);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), addFive + 3);
    EXPECT_EQ(home()->getChildByName(LayerTreasureExpressComplete::kName), nullptr);
    EXPECT_EQ(getIntSetting(boughtCounterKey(33), -1), 0);
    // An emptied train keeps its run number and marker: a purchase does not start a new run. The
    // cells are back to 0 as well.
    EXPECT_EQ(State::configs().values(), (std::vector<int>{0, 1, 8, 0, 0, 0, 0, 0, 1}));

    // Two wagons loaded: their two prizes, not what earlier trains left in the others.
    loadTrain({2, 0, 5, 9}, 0);
    std::vector<int>& v = State::configs().values();
    // Cells 5 and 9 stay behind in the slots of wagons 2 and 3, but only cells 2 and 0 count as
    // loaded. The Undo total below therefore stays at the 10 from the first load, while coins and
    // AddFive are granted a second time.
    v[3] = 2;
    State::configs().save();
    notifyItemBought(33);
    step(1.5);
    EXPECT_EQ(CoinWallet::coins(), coins + 2 * 50000);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), addFive + 3 + 3);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Undo), undo + 10);
}

TEST_F(TreasureExpressScreen, ALoadBoughtOnTheScreenLeavesWithTheTrain) {
    loadTrain({2, 0, 5, 9}, 0);
    LayerTreasureExpress* express = openScreen();
    ASSERT_NE(express, nullptr);
    tap(express, kPanel + "buy_button");
    EXPECT_EQ(java.messages().back(), 83);
    const int coins = CoinWallet::coins();
    notifyItemBought(33);
    step(1.5);
    EXPECT_EQ(CoinWallet::coins(), coins + 50000);
    EXPECT_EQ(State::wagonsFilled(), 0);
    // The wagons keep showing the load until the train has left; it cannot be bought again.
    EXPECT_TRUE(wagonShown(express, 3));
    EXPECT_FALSE(tapWidget(express, kPanel + "buy_button"));
    engine::Node* popup = home()->getChildByName(LayerTreasureExpressComplete::kName);
    ASSERT_NE(popup, nullptr);
    tap(popup, "root/group/popup/confirm_button");
    // The departure is followed from the confirm tap: after 2 seconds the load still shows and
    // close is off, after 3 the wagons are empty, and after 5.5 the train stands at x 431 again
    // with close working.
    step(2);
    EXPECT_TRUE(wagonShown(express, 3));
    EXPECT_FALSE(tapWidget(express, kPanel + "close_button"));
    step(1);
    EXPECT_FALSE(wagonShown(express, 3));
    step(2.5);
    EXPECT_EQ(express->train()->getPositionX(), 431);
    EXPECT_TRUE(tapWidget(express, kPanel + "close_button"));
    EXPECT_EQ(CoinWallet::coins(), coins + 50000);
}

// The spin panel ------------------------------------------------------------------------------------

class SpinPanel : public TreasureExpressScreen {
  protected:
    // `tickets` are those held before the level and `level` those won in it. Both are set before
    // the panel is created, because it adds the level's tickets to the state and zeroes the
    // counter. The caller finds the sum already credited.
    LayerSpinWinPanel* panelWith(int tickets, int level) {
        State::configs().set(0, tickets);
        NodeTreasureExpressTicket::count = level;
        LayerSpinWinPanel* panel = LayerTreasureExpressWin::create();
        EXPECT_NE(panel, nullptr);
        if (panel)
            home()->addChild(panel, 10);
        return panel;
    }
    static float barOf(LayerSpinWinPanel* panel) {
        return engine::findChild<engine::ui::LoadingBar>(panel, "root/popup/panel_bar")->getPercent();
    }
    static std::string countOf(LayerSpinWinPanel* panel) { return textAt(panel, "root/popup/used_label"); }
    static std::string spinsOf(LayerSpinWinPanel* panel) {
        return textAt(panel, "root/popup/ready_mark/count_label");
    }
    static bool spinsShown(LayerSpinWinPanel* panel) {
        return panel->findChild("root/popup/ready_mark")->isVisible();
    }
    // The knob travels 222 units along the bar, so its x is the bar's share of that: 20 percent
    // puts it at 44.4.
    static float knobOf(LayerSpinWinPanel* panel) {
        return panel->findChild("root/popup/draw_burst/mark")->getPositionX();
    }
};

// 7 + 5 = 12 tickets make one spin with 2 left over. The fill takes one second, shared out by
// tickets: 3 of the 5 run to the full bar in 0.6 s, the other 2 from zero in 0.4 s. The count
// stays at "10/10" after the wrap and changes to "2/10" only at the end.
TEST_F(SpinPanel, AFullSpinWrapsTheBarInProportionToTheWayLeft) {
    LayerSpinWinPanel* panel = panelWith(7, 5);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(State::ticketCount(), 12);
    EXPECT_EQ(NodeTreasureExpressTicket::count, 0);
    EXPECT_EQ(countOf(panel), "7/10");
    EXPECT_FALSE(spinsShown(panel));
    EXPECT_FLOAT_EQ(barOf(panel), 70);
    // The bar holds its starting value for these frames before it begins to move.
    stepFrames(47);
    EXPECT_FLOAT_EQ(barOf(panel), 70);
    stepFrames(35);  // 0.6 s of the way to the full bar, less a frame
    EXPECT_GT(barOf(panel), 95);
    EXPECT_GT(knobOf(panel), 210);
    stepFrames(2);
    EXPECT_LT(barOf(panel), 5);
    EXPECT_LT(knobOf(panel), 12);
    stepFrames(22);  // 0.4 s after the wrap, less a frame
    EXPECT_GT(barOf(panel), 18);
    EXPECT_LT(barOf(panel), 20);
    EXPECT_EQ(countOf(panel), "10/10");
    stepFrames(2);
    EXPECT_FLOAT_EQ(barOf(panel), 20);
    EXPECT_EQ(countOf(panel), "2/10");
    EXPECT_EQ(spinsOf(panel), "1");
    EXPECT_TRUE(spinsShown(panel));
    EXPECT_FLOAT_EQ(knobOf(panel), 0.2f * 222);
}

TEST_F(SpinPanel, ProgressWithinASpinRunsInOneSecondAndCountsUp) {
    LayerSpinWinPanel* panel = panelWith(3, 4);
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> counts;
    float highest = 0;
    // Sampled on every frame, and a count is kept only when it differs from the last one, so a
    // skipped number or a step backwards would show in the list. The highest percent catches a bar
    // that overshoots 70 and comes back.
    for (int frame = 0; frame < 150; ++frame) {
        stepFrames(1);
        highest = std::max(highest, barOf(panel));
        if (counts.empty() || counts.back() != countOf(panel))
            counts.push_back(countOf(panel));
    }
    EXPECT_FLOAT_EQ(highest, 70);
    EXPECT_FLOAT_EQ(barOf(panel), 70);
    EXPECT_EQ(counts, (std::vector<std::string>{"3/10", "4/10", "5/10", "6/10", "7/10"}));
}

// 15 tickets are one ready spin and 5 towards the next. With nothing to add, the first frame must
// already show that and no later frame may change it.
TEST_F(SpinPanel, ALevelWithoutTicketsLeavesThePanelStillWithItsFinalLabels) {
    LayerSpinWinPanel* panel = panelWith(15, 0);
    ASSERT_NE(panel, nullptr);
    for (int frame = 0; frame < 150; ++frame) {
        stepFrames(1);
        ASSERT_FLOAT_EQ(barOf(panel), 50) << frame;
        ASSERT_EQ(countOf(panel), "5/10") << frame;
    }
    EXPECT_EQ(spinsOf(panel), "1");
    EXPECT_TRUE(spinsShown(panel));
    EXPECT_EQ(State::ticketCount(), 15);
}

TEST_F(SpinPanel, TheLevelWonDialogCreditsTheLevelsTicketsOnce) {
    // As in the wrap test, 7 held and 5 won make 12, this time through a level that is really
    // played and won.
    State::configs().set(0, 7);
    SceneLevel::replaceRunning();
    ASSERT_TRUE(waitForPlay());
    NodeTreasureExpressTicket::count = 5;
    winLevel();
    LayerLevelWin* dialog = waitForWinDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(State::ticketCount(), 12);
    engine::Node* panel = dialog->findChild(nameFromTable(2209));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(textAt(panel, "root/popup/panel_title"), "Treasure Express");
    // Creating a second panel after the dialog's own must not add the 5 tickets again: the first
    // one has already zeroed the level's counter, so the total stays at 12.
    EXPECT_NE(ActivityRegistry::createWinPanel(EActivitiesType::TreasureExpress), nullptr);
    EXPECT_EQ(State::ticketCount(), 12);
}
}  // namespace
