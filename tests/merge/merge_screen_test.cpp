// The merge screen played by touch: the new board, drops, producers, chests, the help and the close,
// and saved boards that survive a relaunch or come back damaged.
#include <string>
#include <vector>

#include "MergeBoardTest.h"
#include "app/GameClock.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "engine/Clock.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "flow/LayerGuide.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/MergeSaved.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/screen/LayerMergeMain.h"
#include "merge/screen/MergeWidgets.h"
#include "merge/storage/LayerMergeCollection.h"
#include "merge/storage/LayerMergeStorage.h"
#include "support/Touch.h"

namespace {

// Starts below the screen's root(), so it is looked up from there and not from the screen itself.
constexpr const char* kChest0 = "group/merge_board_area/chest0_node/content/group/button";

// Compares kind and level together, so {5, 1} doesn't count a {5, 2}.
int countOf(const std::vector<MergeItemData>& cells, MergeItemData item) {
    int n = 0;
    for (const MergeItemData& cell : cells)
        n += cell == item ? 1 : 0;
    return n;
}

// The board is saved row by row, 9 cells wide and 7 high, so cell e lies at (e % 9, e / 9): 21 is
// (3, 2). Cells of the corner that can't be used are empty too, and are left out because nothing
// can be placed there. The list must hold all 63 cells.
int freeCells(const std::vector<MergeItemData>& cells) {
    int n = 0;
    for (int e = 0; e < 63; ++e)
        n += cells[static_cast<size_t>(e)].none() && LayerMergeBoard::isUsableCell(e % 9, e / 9) ? 1 : 0;
    return n;
}

// The birth group saved for a cell: births left, recharge end, put-in flag and counts; empty if none.
std::vector<int> birthOf(int x, int y) {
    // A group is seven numbers, x and y first, and the remaining five are returned. From
    // "2*0*5*0*0*0*0*" the cell (2, 0) gives {5, 0, 0, 0, 0}. An incomplete group at the end is
    // not read, and the first group of a cell wins.
    const std::vector<int> values = savedInts(getStringSetting("merge_plate_birth", ""));
    for (size_t i = 0; i + 7 <= values.size(); i += 7)
        if (values[i] == x && values[i + 1] == y)
            return {values.begin() + static_cast<long>(i) + 2, values.begin() + static_cast<long>(i) + 7};
    return {};
}

using MergeScreen = MergeBoardTest;

TEST_F(MergeScreen, AFirstOpeningLaysOutTheNewBoardInTheVariantsLayout) {
    for (int variant : {0, 1}) {
        // The variant decides which setting the board is saved under, so it is chosen before the
        // board is reset and opened.
        useVariant(variant);
        LayerMergeBoard::reset();
        const int opened = nowSeconds();
        LayerMergeMain* main = open();
        ASSERT_NE(main->board(), nullptr);
        const std::vector<MergeItemData> cells = savedPlate();
        // 63 cells of a kind and a level make 126 numbers, so a whole board can't be shorter than
        // 126 characters.
        EXPECT_EQ(getStringSetting(variant == 1 ? "merge_plate2" : "merge_plate", "").size() >= 126, true);
        EXPECT_EQ(itemAt(7, 1), (MergeItemData{4, 1}));
        EXPECT_EQ(itemAt(8, 1), (MergeItemData{4, 1}));
        EXPECT_EQ(countOf(cells, {5, 1}), 9) << variant;
        EXPECT_EQ(countOf(cells, {2, 1}), 7) << variant;
        EXPECT_EQ(countOf(cells, {7, 1}), 7) << variant;
        EXPECT_EQ(countOf(cells, {8, 1}), 6) << variant;
        EXPECT_EQ(getIntSetting("merge_showtime", 0), opened);
        EXPECT_EQ(main->root()->findChild("group/bottom_group/ruby_node") != nullptr, variant == 1);
        // The two {4, 1} and the counted kinds make up the whole board: 2 + 9 + 7 + 7 + 6 = 31.
        EXPECT_EQ(LayerMergeBoard::itemDatas.size(), 31u);
        // The screen of one variant has to go before the next one opens.
        main->removeFromParent();
        step(0.1);
    }
}

// One drop from (0, 0) onto its neighbour for each rule of the board, checked in the save, in the
// cell's node and in the number of change notices.
TEST_F(MergeScreen, DropsMergeSwapCopyAndPutIn) {
    struct Case {
        const char* what;
        MergeItemData source;
        MergeItemData target;
        int toX;  // the target cell is (toX, 0); the source sits at (0, 0)
        MergeItemData sourceAfter;
        MergeItemData targetAfter;
        // Each of these drops is saved once, even that of two equal top items, after which the
        // board looks the same as before.
        int saves;
    };
    // Equal items rise by a level unless they are at the top of their chain, and unlike ones
    // change places. A wild item turns into a copy of its target: {23, 4} does so on level 8 but
    // only swaps on level 9, while {24, 4} still copies level 10. A put-in uses up the source and
    // leaves the target's kind and level alone.
    const Case cases[] = {
        {"merge", {5, 3}, {5, 3}, 1, {}, {5, 4}, 1},
        {"top of a chain that cannot cross", {22, 6}, {22, 6}, 1, {22, 6}, {22, 6}, 1},
        {"same kind, other level", {5, 3}, {5, 2}, 1, {5, 2}, {5, 3}, 1},
        {"other kind", {5, 3}, {6, 2}, 1, {6, 2}, {5, 3}, 1},
        {"wild on level 8", {23, 4}, {5, 8}, 1, {5, 8}, {5, 8}, 1},
        {"wild on level 9", {23, 4}, {5, 9}, 1, {5, 9}, {23, 4}, 1},
        {"strong wild on level 10", {24, 4}, {10, 10}, 1, {10, 10}, {10, 10}, 1},
        {"put-in", {29, 3}, {13, 6}, 1, {}, {13, 6}, 1},
    };
    for (const Case& c : cases) {
        setStringSetting("merge_plate2", plateWith({{0, 0, c.source}, {c.toX, 0, c.target}}));
        // Put-in progress of an earlier case in the same cell must not reach this one.
        setStringSetting("merge_plate_birth", "");
        LayerMergeMain* main = open();
        // Opening the screen may post notices too. Clearing them here leaves only those of the
        // drop.
        clearNotifications();
        drag(0, 0, c.toX, 0);
        EXPECT_EQ(itemAt(0, 0), c.sourceAfter) << c.what;
        EXPECT_EQ(itemAt(c.toX, 0), c.targetAfter) << c.what;
        EXPECT_EQ(posted("merge_plate_data_change"), c.saves) << c.what;
        // The node on the screen must agree with the saved plate, since a drop has to change both.
        EXPECT_EQ(cell(0, 0)->item(), c.sourceAfter) << c.what;
        if (std::string(c.what) == "put-in") {
            // The target itself doesn't change, so the put-in shows only in its birth group: 6
            // births, no recharge end, flag 0, and the first of the two counts raised to 1.
            EXPECT_EQ(birthOf(1, 0), (std::vector<int>{6, 0, 0, 1, 0}));
        }
        main->removeFromParent();
        step(0.1);
    }
}

TEST_F(MergeScreen, ADropIntoTheCornerOrOffTheGridBouncesBack) {
    setStringSetting("merge_plate2", plateWith({{6, 5, {5, 3}}}));
    open();
    clearNotifications();
    // (7, 5) lies inside the 9 by 7 grid but in the part that can't be used, while the next drag
    // ends at a point outside the grid. Both must be refused in the same way.
    drag(6, 5, 7, 5);
    dragWorld(cellWorld(6, 5), {5, 5});
    step(0.5);
    EXPECT_EQ(itemAt(6, 5), (MergeItemData{5, 3}));
    // After half a second the item stands exactly on its cell again, not where the finger let go.
    EXPECT_EQ(cell(6, 5)->getPosition(), LayerMergeBoard::cellPosition(6, 5));
    EXPECT_EQ(posted("merge_plate_data_change"), 0);
}

TEST_F(MergeScreen, ASwapMovesTheBubbleAndKeepsASpentProducerSpent) {
    const int now = nowSeconds();
    setStringSetting("merge_plate2",
                     plateWith({{0, 0, {17, 1}}, {1, 0, {5, 2}}, {3, 0, {6, 1}}, {4, 0, {5, 1}}}));
    // The producer at (0, 0) has no births left and 1000 seconds to wait. A swap that lost this
    // group would hand the player a fresh producer.
    setStringSetting("merge_plate_birth", "0*0*0*" + std::to_string(now + 1000) + "*0*0*0*");
    // A bubble is saved as x, y and the second it ends.
    setStringSetting("merge_bubbles", "4*0*" + std::to_string(now + 30));
    open();
    EXPECT_TRUE(cell(4, 0)->bubbled());
    drag(0, 0, 1, 0);
    EXPECT_EQ(itemAt(1, 0), (MergeItemData{17, 1}));
    // The whole group has moved to the new cell with its end time unchanged, so the swap neither
    // shortens the wait nor restarts it.
    EXPECT_EQ(birthOf(1, 0), (std::vector<int>{0, now + 1000, 0, 0, 0}));
    EXPECT_EQ(cell(1, 0)->produce(), MergeItemData{});

    // The bubble goes with its item.
    drag(3, 0, 4, 0);
    EXPECT_EQ(itemAt(4, 0), (MergeItemData{6, 1}));
    EXPECT_EQ(itemAt(3, 0), (MergeItemData{5, 1}));
    EXPECT_FALSE(cell(4, 0)->bubbled());
    EXPECT_TRUE(cell(3, 0)->bubbled());
    // rfind with position 0 tests the beginning of the text only, so the end time behind the cell
    // is not compared here.
    EXPECT_EQ(getStringSetting("merge_bubbles", "").rfind("3*0*", 0), 0u);
    // The bubble had 30 seconds. More than 25 left shows that it kept its time, with some room for
    // the seconds the test takes.
    EXPECT_GT(NodeMergeItem::bubbleSecondsLeft(3, 0), 25);
}

TEST_F(MergeScreen, AProducerTappedTwiceMakesAnItemAndRefillsAfterItsWait) {
    setStringSetting("merge_plate2", plateWith({{4, 3, {17, 1}}}));
    // One birth left in the producer at (4, 3), so a single item is enough to spend it.
    setStringSetting("merge_plate_birth", "4*3*1*0*0*0*0*");
    open();
    const int before = freeCells(savedPlate());
    // The first tap only selects the cell, and the free cells stay the same. The second tap on the
    // selected cell produces.
    tapCell(4, 3);
    EXPECT_EQ(freeCells(savedPlate()), before);
    tapCell(4, 3);
    EXPECT_EQ(freeCells(savedPlate()), before - 1);
    EXPECT_EQ(itemAt(4, 3), (MergeItemData{17, 1}));
    const std::vector<int> spent = birthOf(4, 3);
    ASSERT_EQ(spent.size(), 5u);
    EXPECT_EQ(spent[0], 0);
    // The wait of four hours starts with the last birth. One second of tolerance covers a clock
    // that ticks between the tap and this line.
    EXPECT_NEAR(spent[1] - nowSeconds(), 14400, 1);
    // Spent: a tap makes nothing, and the cooling ring shows the wait.
    tapCell(4, 3);
    EXPECT_EQ(freeCells(savedPlate()), before - 1);
    EXPECT_NE(cell(4, 3)->getChildByName(nameFromTable(5334)), nullptr);

    // Moving the clock on doesn't run the screen. The step of just over a second gives the cell
    // the time to notice that its wait has ended.
    engine::Clock::advance(14400);
    step(1.1);
    EXPECT_EQ(cell(4, 3)->production().birthsLeft, 18);
    // With no wait left there is nothing to skip, so the price is zero and the cooling ring is
    // gone.
    EXPECT_EQ(cell(4, 3)->skipRechargeRubies(), 0);
    EXPECT_EQ(cell(4, 3)->getChildByName(nameFromTable(5334)), nullptr);
}

TEST_F(MergeScreen, WhatComesOntoTheBoardIsFoundForTheCollection) {
    setStringSetting("merge_plate2", plateWith({{0, 0, {5, 2}}, {1, 0, {5, 2}}}));
    open();
    // Level 2 lies on the board twice, and that must not unlock level 3. Only the merge below
    // brings it.
    EXPECT_FALSE(LayerMergeCollection::isUnlocked(5, 3));
    drag(0, 0, 1, 0);
    EXPECT_EQ(itemAt(1, 0), (MergeItemData{5, 3}));
    EXPECT_TRUE(LayerMergeCollection::isUnlocked(5, 3));
}

TEST_F(MergeScreen, ACoinItemPaysAtTheTap) {
    setIntSetting("gold_count", 100);
    setStringSetting("merge_plate2", plateWith({{2, 2, {22, 3}}}));
    open();
    // One tap to select the coin item and one to cash it in: 100 + 80 = 180.
    tapCell(2, 2);
    tapCell(2, 2);
    EXPECT_EQ(getIntSetting("gold_count", 0), 180);
    EXPECT_TRUE(itemAt(2, 2).none());
    // The cell is empty now, so a further tap must not pay again.
    tapCell(2, 2);
    EXPECT_EQ(getIntSetting("gold_count", 0), 180);
}

TEST_F(MergeScreen, AChestIsSpentWhenOpenedAndItsButtonWaitsForTheOpening) {
    LayerMergeMain* main = open();
    const int before = freeCells(savedPlate());
    ASSERT_TRUE(tapWidget(main->root(), kChest0));
    // Count and board are read right after the tap: one of the two chests is spent and its six
    // items already have their cells, though the opening is still being shown.
    EXPECT_EQ(ItemMergeChest::count(0), 1);
    EXPECT_EQ(freeCells(savedPlate()), before - 6);
    step(1);
    // The tap is not accepted a second into the opening, so a quick second tap can't spend another
    // chest.
    EXPECT_FALSE(tapWidget(main->root(), kChest0));
    EXPECT_EQ(ItemMergeChest::count(0), 1);
    // Closed before the opening ends: the items and the spent chest are saved.
    main->removeFromParent();
    step(1);
    relaunchAndOpen();
    EXPECT_EQ(ItemMergeChest::count(0), 1);
    EXPECT_EQ(freeCells(savedPlate()), before - 6);
    // The button is blocked only for the opening, so after the relaunch it takes a tap again and
    // spends the last chest.
    ASSERT_TRUE(tapWidget(screen()->root(), kChest0));
    EXPECT_EQ(ItemMergeChest::count(0), 0);
}

TEST_F(MergeScreen, AChestWithoutRoomShowsTheTipAndKeepsItsCount) {
    // Fills the usable cells except those with x + y of 0 or 1, which leaves at most three free. A
    // chest brings six items, so it doesn't fit although the board isn't full.
    std::vector<Placed> full;
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            if (LayerMergeBoard::isUsableCell(x, y) && x + y > 1)
                full.push_back({x, y, {1 + (x + y) % 6, 1}});
    setStringSetting("merge_plate2", plateWith(full));
    LayerMergeMain* main = open();
    ASSERT_TRUE(tapWidget(main->root(), kChest0));
    // The chest is refused as a whole: no item is placed and no chest is spent.
    EXPECT_EQ(ItemMergeChest::count(0), 2);
    EXPECT_EQ(ItemMergeShowTips::contentString, localString(446));
}

TEST_F(MergeScreen, BankedTicketsBecomeChestsAtOnceAndTheFlightOnlyShows) {
    // 30 of the 32 tickets turn into two chests, added to the two at the start, and 2 tickets
    // stay.
    setIntSetting("merge_ticket", 32);
    LayerMergeMain* main = open();
    EXPECT_EQ(ItemMergeChest::count(0), 4);
    EXPECT_EQ(ItemMergeChest::ticket(), 2);
    // Closing the screen during the flight must neither lose the chests nor add them a second
    // time.
    main->removeFromParent();
    step(2);
    EXPECT_EQ(ItemMergeChest::count(0), 4);
    EXPECT_EQ(ItemMergeChest::ticket(), 2);
}

TEST_F(MergeScreen, TheHelpOpensOnTheFirstVisitAndItsCloseAsksForTheBoardGuide) {
    setIntSetting("merge_guide", 1);
    LayerMergeMain* main = open();
    // The opening itself moves the guide from 1 to 2, so the help is not shown again just because
    // it was left without a tap on its close button.
    EXPECT_EQ(getIntSetting("merge_guide", 0), 2);
    engine::Node* help = main->getChildByName(LayerMergeMain::kHelpName);
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(tapWidget(help, "root/group/close_button"));
    // The step to 3 comes with the end of the closing, between 0.3 and 0.4 seconds after the tap,
    // and not with the tap itself.
    step(0.3);
    EXPECT_EQ(getIntSetting("merge_guide", 0), 2);
    step(0.1);
    EXPECT_EQ(getIntSetting("merge_guide", 0), 3);
    EXPECT_EQ(main->getChildByName(LayerMergeMain::kHelpName), nullptr);
}

TEST_F(MergeScreen, TheFirstMergeGuidesDragMergesTheTwoItemsItShows) {
    // The pair lies on (7, 1) and (8, 1), where a new board has its two {4, 1}.
    setStringSetting("merge_plate2", plateWith({{7, 1, {5, 3}}, {8, 1, {5, 3}}}));
    setIntSetting("merge_guide", 1);
    LayerMergeMain* main = open();
    ASSERT_TRUE(tapWidget(main->getChildByName(LayerMergeMain::kHelpName), "root/group/close_button"));
    step(0.5);
    // The guide appears after the help has closed, so the stage is asserted before the guide is
    // looked at.
    ASSERT_EQ(getIntSetting("merge_guide", 0), 3);
    ASSERT_TRUE(LayerGuide::instance && LayerGuide::instance->isVisible());
    // The player's own drag has to reach the board through the visible guide and end it: the guide
    // hides and the two {5, 3} become {5, 4}.
    drag(7, 1, 8, 1);
    EXPECT_FALSE(LayerGuide::instance->isVisible());
    EXPECT_TRUE(itemAt(7, 1).none());
    EXPECT_EQ(itemAt(8, 1), (MergeItemData{5, 4}));
}

TEST_F(MergeScreen, TheCloseLetsHomeGoOnWithItsPopups) {
    // At stage 3 the help no longer opens by itself, so nothing lies over the screen's close
    // button.
    setIntSetting("merge_guide", 3);
    LayerMergeMain* main = open();
    EXPECT_EQ(main->getChildByName(LayerMergeMain::kHelpName), nullptr);
    clearNotifications();
    ASSERT_TRUE(tapWidget(main->root(), "group/top_group/close_button"));
    step(0.6);
    // Home must not show its next popup while the merge screen is still there. The notice comes
    // between 0.6 and 0.7 seconds after the tap, and by then the screen is gone.
    EXPECT_EQ(posted("check_show_layer"), 0);
    EXPECT_NE(screen(), nullptr);
    step(0.1);
    EXPECT_EQ(posted("check_show_layer"), 1);
    EXPECT_EQ(screen(), nullptr);
}

TEST_F(MergeScreen, TheBoardSurvivesARelaunch) {
    const int now = nowSeconds();
    setStringSetting("merge_plate2",
                     plateWith({{0, 0, {5, 3}}, {1, 0, {5, 3}}, {2, 0, {17, 1}}, {3, 0, {6, 2}}}));
    setStringSetting("merge_plate_birth", "2*0*5*0*0*0*0*");
    setStringSetting("merge_bubbles", "3*0*" + std::to_string(now + 40));
    // The merge changes the saved board before the relaunch, so the test covers what the screen
    // wrote and not only what was put in.
    open();
    drag(0, 0, 1, 0);
    // Compared as text afterwards: loading a sound board and saving it again must not change a
    // character.
    const std::string plate = getStringSetting("merge_plate2", "");
    relaunchAndOpen();
    EXPECT_EQ(getStringSetting("merge_plate2", ""), plate);
    EXPECT_EQ(cell(1, 0)->item(), (MergeItemData{5, 4}));
    // The births left come from the birth group at (2, 0), and the bubble from its own setting.
    // The plate alone holds only kinds and levels.
    EXPECT_EQ(cell(2, 0)->production().birthsLeft, 5);
    EXPECT_TRUE(cell(3, 0)->bubbled());
}

// A closed mixed box waits its 1500 s from the merge that made it, through any number of
// relaunches, and opens once the wait is over.
TEST_F(MergeScreen, AClosedBoxsWaitRunsOnThroughARelaunchAndItOpensOnTime) {
    setStringSetting("merge_plate2", plateWith({{0, 0, {28, 1}}, {1, 0, {28, 1}}}));
    open();
    drag(0, 0, 1, 0);
    ASSERT_EQ(itemAt(1, 0), (MergeItemData{28, 2}));
    // Read once, right after the merge. The later checks count against this fixed moment, so a
    // wait that started again at a relaunch would be noticed.
    const int openAt = nowSeconds() + 1500;
    // The size is asserted first, because birthOf returns an empty list for a cell without a group
    // and the next line reads its second number.
    ASSERT_EQ(birthOf(1, 0).size(), 5u);
    EXPECT_EQ(birthOf(1, 0)[1], openAt);
    engine::Clock::advance(1000);
    step(1);
    // 1000 of the 1500 seconds have passed by now, and the reopened box must show only the rest.
    relaunchAndOpen();
    EXPECT_EQ(cell(1, 0)->rechargeSecondsLeft(), openAt - nowSeconds());
    EXPECT_EQ(cell(1, 0)->production().birthsLeft, 0);
    EXPECT_NE(cell(1, 0)->getChildByName(nameFromTable(5334)), nullptr);
    // Advances by just what is left of the wait. The step after it lets the cell fill up.
    engine::Clock::advance(openAt - nowSeconds());
    step(1.1);
    EXPECT_EQ(cell(1, 0)->production().birthsLeft, NodeMergeItem::producerData(28, 2)->uses);
    // A box that is already open must stay open after one more relaunch, with its full number of
    // uses and no new wait.
    relaunchAndOpen();
    EXPECT_EQ(cell(1, 0)->production().birthsLeft, NodeMergeItem::producerData(28, 2)->uses);
    const int before = freeCells(savedPlate());
    tapCell(1, 0);  // the first tap selects
    tapCell(1, 0);
    // Producing an item proves that the box really works, beyond showing the right number.
    EXPECT_EQ(freeCells(savedPlate()), before - 1);
}

TEST_F(MergeScreen, DamagedSavedBoardsFallBackSafely) {
    const int now = nowSeconds();
    struct Case {
        const char* what;
        std::string plate;
        std::string birth;
        std::string bubbles;
        // Says whether the saved board is given up for a new one. That happens only to the one
        // that is too short. The others are kept and lose just their bad entries.
        bool newBoard;
    };
    // An unknown kind, a level far too high, a negative kind, and a valid item in a corner cell
    // that can't be used.
    const std::string junk = plateWith({{0, 0, {99, 1}}, {1, 0, {5, 40}}, {2, 0, {-3, 2}}, {7, 6, {5, 1}}});
    const Case cases[] = {
        {"short", "5*3*5*3*", "", "", true},
        {"not numbers", std::string(130, 'x'), "", "", false},
        {"unknown kinds and levels", junk, "", "", false},
        {"birth groups off the grid", plateWith({{0, 0, {17, 1}}}),
         "9*0*3*0*0*0*0*0*7*3*0*0*0*0*-1*-1*3*0*0*0*0*", "", false},
        {"bubbles off the grid or expired", plateWith({{0, 0, {5, 1}}, {1, 0, {5, 2}}}), "",
         "20*40*" + std::to_string(now + 5) + "*1*0*" + std::to_string(now + 500) + "*0*0", false},
    };
    for (const Case& c : cases) {
        setStringSetting("merge_plate2", c.plate);
        setStringSetting("merge_plate_birth", c.birth);
        setStringSetting("merge_bubbles", c.bubbles);
        LayerMergeMain* main = open();
        ASSERT_NE(main->board(), nullptr) << c.what;
        // A new board is recognised by the {4, 1} it places at (7, 1).
        EXPECT_EQ(itemAt(7, 1) == (MergeItemData{4, 1}), c.newBoard) << c.what;
        if (!c.newBoard) {
            // Beyond the dropped junk this covers the bubble case: the {5, 2} saved at (1, 0) has
            // to disappear together with its bubble, which claims 500 seconds.
            for (int x = 1; x < 9; ++x)
                EXPECT_TRUE(itemAt(x, 0).none()) << c.what << " " << x;
        }
        EXPECT_TRUE(itemAt(7, 6).none()) << c.what;
        main->removeFromParent();
        step(0.1);
    }
    // The producer's own group was skipped with the bad ones: it keeps its starting state.
    EXPECT_EQ(getStringSetting("merge_bubbles", "?"), "");
}

TEST_F(MergeScreen, SkipPricesAndAnExpiredBubble) {
    setStringSetting("merge_plate2", plateWith({{0, 0, {17, 1}}, {2, 2, {5, 2}}}));
    const int now = nowSeconds();
    setStringSetting("merge_bubbles", "2*2*" + std::to_string(now + 2));
    open();
    NodeMergeItem* producer = cell(0, 0);
    struct Price {
        int secondsLeft;
        int rubies;
    };
    // 7200 seconds for 5 rubies make 1440 seconds a ruby. On that scale 7920 seconds are 5.5 and
    // still cost 5, while 8064 are 5.6 and cost 6.
    for (const Price& p : {Price{7200, 5}, Price{7920, 5}, Price{8064, 6}, Price{0, 0}}) {
        // The end time is taken from the clock anew for each price, since the node stores the
        // moment the wait ends and not the seconds left.
        producer->setProduction({0, nowSeconds() + p.secondsLeft, false, {}});
        EXPECT_EQ(producer->skipRechargeRubies(), p.rubies) << p.secondsLeft;
    }
    // An emptied cell keeps no put-in progress for the next item formed in it.
    NodeMergeItem* node = cell(5, 5);
    node->setItem(13, 6, true);
    // One put-in is recorded, which is all that this item asks for.
    node->setProduction({6, 0, false, {1, 0}});
    EXPECT_FALSE(node->needsPutIn());
    node->clear();
    node->setItem(13, 6, true);
    EXPECT_TRUE(node->needsPutIn());
    // An item that still needs its put-in produces nothing.
    EXPECT_EQ(node->produce(), MergeItemData{});

    EXPECT_TRUE(cell(2, 2)->bubbled());
    // The bubble had two seconds. When they are over the item goes with it, and the cell is free
    // again.
    step(2);
    EXPECT_TRUE(cell(2, 2)->empty());
    EXPECT_FALSE(cell(2, 2)->bubbled());
}

}  // namespace

namespace {

TEST_F(MergeScreen, HintsPairFreeItemsThatCanRiseAndABubbledItemOnlySwaps) {
    const int now = nowSeconds();
    setStringSetting("merge_plate2", plateWith({{0, 0, {5, 3}},
                                                {3, 2, {5, 3}},
                                                {4, 4, {22, 6}},
                                                {5, 4, {22, 6}},
                                                {6, 0, {6, 2}},
                                                {6, 1, {6, 2}},
                                                {0, 6, {29, 3}},
                                                {1, 6, {13, 6}}}));
    // Bubbles over one {6, 2} of the pair and over the {29, 3} that would otherwise go into {13,
    // 6}.
    setStringSetting("merge_bubbles", "6*0*" + std::to_string(now + 50) + "*0*6*" + std::to_string(now + 50));
    open();
    // Cells are given as y * 9 + x, so the {5, 3} at (0, 0) and (3, 2) are 0 and 21, listed in
    // both directions. The {22, 6} pair is at its top level, and the {6, 2} pair has a bubble over
    // one of them, so neither is hinted.
    EXPECT_EQ(board()->hintPairs(), (std::vector<std::pair<int, int>>{{0, 21}, {21, 0}}));
    // Eight items lie on the board, and the two in bubbles are not counted.
    EXPECT_EQ(LayerMergeBoard::itemDatas.size(), 6u);

    // Two equal items, but the target is in a bubble: they change places instead of merging, and
    // the bubble moves to (6, 1).
    drag(6, 1, 6, 0);
    EXPECT_EQ(itemAt(6, 0), (MergeItemData{6, 2}));
    EXPECT_TRUE(cell(6, 1)->bubbled());
    // Here the dragged item is the one in the bubble. It isn't put in but swaps, and takes its
    // bubble along.
    drag(0, 6, 1, 6);
    EXPECT_EQ(itemAt(1, 6), (MergeItemData{29, 3}));
    EXPECT_EQ(itemAt(0, 6), (MergeItemData{13, 6}));
    EXPECT_TRUE(cell(1, 6)->bubbled());
}

}  // namespace

// The storage button of either season stands clear of the side column: a tap on the collection
// book opens the book.
TEST_F(MergeScreen, TheStorageButtonStandsClearOfTheBookAndTheInfoPanel) {
    for (int variant : {0, 1}) {
        SCOPED_TRACE(variant);
        useVariant(variant);
        LayerMergeMain* main = open();
        // Gives the layout a second to settle before the boxes are measured.
        step(1);
        auto* storage = engine::findChild<engine::ui::Widget>(main->root(), "storage_button");
        auto* book =
            engine::findChild<engine::ui::Widget>(main->root(), "group/bottom_group/collection_icon/button");
        auto* info = engine::findChild<engine::ui::Widget>(main->root(),
                                                           "group/bottom_group/info_panel/group/info_button");
        ASSERT_TRUE(storage && book && info);
        // The three widgets hang under different parents, so their boxes can be compared only in
        // world coordinates.
        const engine::Rect storageBox = storage->getWorldBoundingBox();
        EXPECT_FALSE(storageBox.intersects(book->getWorldBoundingBox()));
        EXPECT_FALSE(storageBox.intersects(info->getWorldBoundingBox()));
        const engine::Rect bookBox = book->getWorldBoundingBox();
        // Taps the point on the screen and not the widget, so whatever lies on top there receives
        // the touch.
        tapAt({bookBox.midX(), bookBox.midY()});
        step(0.5);
        // The book opens beside the merge screen, as a child of the same parent, so it is looked
        // up from there.
        engine::Node* scene = main->getParent();
        EXPECT_NE(scene->findChild("LayerMergeSet"), nullptr);
        EXPECT_EQ(scene->findChild(LayerMergeStorage::kChildName), nullptr);
        main->removeFromParent();
        // Being no child of the merge screen, the book would outlast it and be found again in the
        // next variant.
        if (engine::Node* set = scene->findChild("LayerMergeSet"))
            set->removeFromParent();
        step(0.1);
    }
}
