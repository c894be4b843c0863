// The storage played by touch: items dragged off the board onto the storage button, taken back out
// of the popup, slots bought with coins, and saved slots that survive a relaunch or come back damaged.
#include <array>
#include <string>
#include <vector>

#include "MergeBoardTest.h"
#include "app/GameClock.h"
#include "app/LocalText.h"
#include "app/Settings.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/popups/LayerMergeItemChain.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/screen/LayerMergeMain.h"
#include "merge/screen/MergeWidgets.h"
#include "merge/storage/ItemButtonStorage.h"
#include "merge/storage/LayerMergeStorage.h"
#include "support/Touch.h"

namespace {

// Drives the merge storage through real touches and checks the settings it saves. A test writes
// the board and storage strings first, then opens the board, which loads them; drags and popup
// taps change the slots, and the strings are read back. Items are saved as type*level pairs, one
// per slot, with 0*0 for an empty one. Production state sits in a parallel list of five numbers
// per slot: births left, recharge end, put-in flag and two put-in counts. The lists are static
// state of LayerMergeStorage, shared by board and popup.
const std::string kStorageNode[] = {"group/second_column/market_group/storage_node",
                                    "group/bottom_group/storage_node"};

// The finger, already down, moved to the world point.
void moveTo(engine::Vec2 worldPoint) {
    // The dispatcher takes view coordinates, so the design point is converted first.
    engine::EventDispatcher::instance().touchMoved(
        engine::Director::instance().getOpenGLView()->designToView(worldPoint));
}

// The helpers look up nodes under screen(), so open() has to come before them.
class MergeStorage : public MergeBoardTest {
  protected:
    // A node's position is relative to its parent, so the parent does the conversion. The variant
    // indexes kStorageNode and must match the layout on screen.
    engine::Vec2 storageWorld(int variant = 1) const {
        engine::Node* node = screen()->root()->findChild(kStorageNode[variant]);
        EXPECT_NE(node, nullptr);
        return node ? node->getParent()->convertToWorldSpace(node->getPosition()) : engine::Vec2{};
    }
    void dragToStorage(int x, int y, int variant = 1) {
        dragWorld(cellWorld(x, y), storageWorld(variant));
        step(0.5);
    }
    // Picks the button path by the running season variant. The result is null when no popup came
    // up, so callers assert it before using the slots.
    LayerMergeStorage* openStorage() {
        EXPECT_TRUE(tapWidget(screen()->root(),
                              kStorageNode[MergeConfigManager::seasonVariant()] + "/storage_button"));
        step(0.5);
        return dynamic_cast<LayerMergeStorage*>(screen()->getChildByName(LayerMergeStorage::kChildName));
    }
    static engine::ui::ScrollView* grid(LayerMergeStorage* popup) {
        return dynamic_cast<engine::ui::ScrollView*>(popup->findChild("inner"));
    }
    // Cells are named by slot index, the buy cell included. Null means the grid has no such cell,
    // which tests use to check where it ends.
    static engine::Node* slotCell(LayerMergeStorage* popup, int index) {
        return grid(popup)->getChildByName(std::to_string(index));
    }
    // Returns false when the cell is missing or the button takes no tap, as on an empty slot. True
    // says the tap landed, not that an item moved.
    bool tapSlot(LayerMergeStorage* popup, int index, const std::string& button = "button") {
        engine::Node* cell = slotCell(popup, index);
        const bool tapped = cell && tapWidget(cell, button);
        step(0.5);
        return tapped;
    }
    // Reads the label without checking the cell, so the slot must be in the grid.
    static std::string priceOf(LayerMergeStorage* popup, int index) {
        auto* label = dynamic_cast<engine::ui::Text*>(
            slotCell(popup, index)->findChild("buy_button")->getChildByName("Text"));
        return label ? label->getString() : "<missing>";
    }
};

TEST_F(MergeStorage, AnItemDraggedOntoTheStorageButtonIsStoredWithItsState) {
    for (int variant : {0, 1}) {
        useVariant(variant);
        const int now = nowSeconds();
        setStringSetting(LayerMergeBoard::plateKey(), plateWith({{0, 0, {5, 2}}, {4, 3, {17, 1}}}));
        // The board's record is x, y and then the five production numbers: the item at 4,3 has no
        // births left and recharges in 900 seconds.
        setStringSetting("merge_plate_birth", "4*3*0*" + std::to_string(now + 900) + "*0*0*0*");
        setStringSetting(LayerMergeStorage::kItemsKey, "");
        LayerMergeMain* main = open();
        dragToStorage(0, 0, variant);
        dragToStorage(4, 3, variant);
        EXPECT_TRUE(itemAt(0, 0).none()) << variant;
        EXPECT_TRUE(itemAt(4, 3).none()) << variant;
        // Drops fill the lowest free slot in order: 5*2 takes slot 0, 17*1 slot 1, and slot 2
        // stays 0*0.
        EXPECT_EQ(getStringSetting(LayerMergeStorage::kItemsKey, ""), "5*2*17*1*0*0") << variant;
        // Ten characters cover the five zeros of slot 0; the numbers of slot 1 follow and hold a
        // clock time.
        EXPECT_EQ(getStringSetting(LayerMergeStorage::kBirthKey, "").substr(0, 10), "0*0*0*0*0*") << variant;
        EXPECT_EQ(LayerMergeStorage::production(1).rechargeEndTime, now + 900) << variant;
        // Stored items still count as held.
        EXPECT_EQ(LayerMergeBoard::itemDatas.size(), 2u) << variant;
        // The board goes away before the next round, so the other variant opens on a fresh one.
        main->removeFromParent();
        step(0.1);
    }
}

TEST_F(MergeStorage, ADragOverTheButtonShowsWhetherTheStorageHasRoom) {
    for (bool full : {false, true}) {
        // Three slots are the default, so three pairs leave no room.
        setStringSetting(LayerMergeStorage::kItemsKey, full ? "1*1*2*1*3*1" : "");
        setStringSetting("merge_plate2", plateWith({{0, 0, {5, 2}}}));
        open();
        auto* button =
            dynamic_cast<ItemButtonStorage*>(screen()->getChildByName(ItemButtonStorage::kChildName));
        ASSERT_NE(button, nullptr);
        engine::Timeline* timeline = button->getTimeline();
        pressAt(cellWorld(0, 0));
        moveTo(storageWorld());
        step(0.5);
        const int frame = timeline->getCurrentFrame();
        // Each state has its own stretch of the timeline: up to frame 120 with room, 125 to 141
        // when full.
        EXPECT_GE(frame, full ? 125 : 1) << full;
        EXPECT_LE(frame, full ? 141 : 120) << full;
        // Still inside: the state goes on instead of starting again.
        moveTo(storageWorld() + engine::Vec2{10, 10});
        stepFrames(1);
        // With room the animation moves on by one frame; when full it stands on its last frame,
        // 141. A restart would show a lower frame in both cases.
        EXPECT_EQ(timeline->getCurrentFrame(), full ? 141 : frame + 1) << full;
        // 90 below the node is outside the button: the timeline goes back to 0, and letting go
        // there leaves the item on its cell.
        const engine::Vec2 beside = storageWorld() + engine::Vec2{0, -90};
        moveTo(beside);
        stepFrames(1);
        EXPECT_EQ(timeline->getCurrentFrame(), 0) << full;
        liftAt(beside);
        step(0.5);
        EXPECT_EQ(itemAt(0, 0), (MergeItemData{5, 2})) << full;
        screen()->removeFromParent();
        step(0.1);
    }
}

TEST_F(MergeStorage, AFullStorageRefusesAndTheItemStays) {
    setStringSetting(LayerMergeStorage::kItemsKey, "1*1*2*1*3*1");
    setStringSetting("merge_plate2", plateWith({{0, 0, {5, 2}}}));
    open();
    dragToStorage(0, 0);
    EXPECT_EQ(itemAt(0, 0), (MergeItemData{5, 2}));
    // The dragged node must also return to its place, not just the saved data.
    EXPECT_EQ(cell(0, 0)->getPosition(), LayerMergeBoard::cellPosition(0, 0));
    EXPECT_EQ(ItemMergeShowTips::contentString, localString(424));
    EXPECT_EQ(getStringSetting(LayerMergeStorage::kItemsKey, ""), "1*1*2*1*3*1");
}

TEST_F(MergeStorage, TakingOutPutsTheItemOnTheFirstFreeCellWithItsState) {
    const int now = nowSeconds();
    setStringSetting("merge_plate2", plateWith({{0, 0, {5, 2}}}));
    // Two pairs for three slots: the missing third reads as empty and is written out in full at
    // the next save.
    setStringSetting(LayerMergeStorage::kItemsKey, "0*0*17*1");
    // Slot 0 takes the first five zeros; slot 1 gets no births left and a recharge end 600 seconds
    // away.
    setStringSetting(LayerMergeStorage::kBirthKey, "0*0*0*0*0*0*" + std::to_string(now + 600) + "*0*0*0");
    open();
    LayerMergeStorage* popup = openStorage();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(slotCell(popup, 1)->findChild("info_button")->isVisible());
    ASSERT_TRUE(tapSlot(popup, 1));
    // The cell at 0,0 is taken by 5*2, so the first free one is 1,0.
    EXPECT_EQ(itemAt(1, 0), (MergeItemData{17, 1}));
    EXPECT_EQ(cell(1, 0)->production().rechargeEndTime, now + 600);
    EXPECT_EQ(cell(1, 0)->production().birthsLeft, 0);
    EXPECT_EQ(getStringSetting(LayerMergeStorage::kItemsKey, ""), "0*0*0*0*0*0");
    // Taking out moves an item that was already counted as held, so the total stays at two.
    EXPECT_EQ(LayerMergeBoard::itemDatas.size(), 2u);
    EXPECT_FALSE(slotCell(popup, 1)->findChild("image")->isVisible());
    // An empty slot does nothing.
    EXPECT_FALSE(tapSlot(popup, 1));
}

TEST_F(MergeStorage, AStoredItemsInformationButtonShowsItsChain) {
    setStringSetting(LayerMergeStorage::kItemsKey, "0*0*0*0*8*3");
    open();
    LayerMergeStorage* popup = openStorage();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(tapSlot(popup, 2, "info_button"));
    EXPECT_NE(dynamic_cast<LayerMergeItemChain*>(screen()->getChildByName("LayerMergeInfomation")), nullptr);
    // Looking at the chain leaves the item in its slot.
    EXPECT_EQ(getStringSetting(LayerMergeStorage::kItemsKey, ""), "0*0*0*0*8*3");
}

TEST_F(MergeStorage, TakingOutOntoAFullBoardKeepsTheItemStored) {
    std::vector<Placed> items;
    // Covers each usable cell. The type runs from 1 to 6 and differs between direct neighbours:
    // 0,0 gets 1, 1,0 gets 2 and 0,1 gets 3.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            if (LayerMergeBoard::isUsableCell(x, y))
                items.push_back({x, y, {1 + (x + 2 * y) % 6, 1}});
    setStringSetting("merge_plate2", plateWith(items));
    setStringSetting(LayerMergeStorage::kItemsKey, "8*2*0*0*0*0");
    open();
    LayerMergeStorage* popup = openStorage();
    ASSERT_NE(popup, nullptr);
    // The tap itself lands; the full board shows in the tip and the unchanged slot.
    ASSERT_TRUE(tapSlot(popup, 0));
    EXPECT_EQ(ItemMergeShowTips::contentString, localString(423));
    EXPECT_EQ(getStringSetting(LayerMergeStorage::kItemsKey, ""), "8*2*0*0*0*0");
}

TEST_F(MergeStorage, BuyingASlotPaysSavesAndOffersTheNext) {
    setIntSetting("gold_count", 550);
    open();
    LayerMergeStorage* popup = openStorage();
    ASSERT_NE(popup, nullptr);
    // Slots 0 to 2 are owned and cell 3 is the buy cell; just one slot is offered at a time.
    EXPECT_EQ(slotCell(popup, 4), nullptr);
    EXPECT_EQ(priceOf(popup, 3), "100");
    ASSERT_TRUE(tapSlot(popup, 3, "buy_button"));
    EXPECT_EQ(getIntSetting("gold_count", 0), 450);
    EXPECT_EQ(getIntSetting(LayerMergeStorage::kCountKey, 0), 4);
    // The bought cell turns into a plain slot, and a new buy cell follows it.
    EXPECT_FALSE(slotCell(popup, 3)->findChild("buy_button")->isVisible());
    ASSERT_NE(slotCell(popup, 4), nullptr);
    EXPECT_EQ(priceOf(popup, 4), "500");

    // Short of coins: the coin store is asked for and nothing is charged.
    clearNotifications();
    // 450 coins are left and the slot costs 500. This tap goes to the cell's main button, which
    // also tries to buy.
    ASSERT_TRUE(tapSlot(popup, 4));
    EXPECT_EQ(posted("show_coins_store"), 1);
    EXPECT_EQ(getIntSetting("gold_count", 0), 450);
    EXPECT_EQ(LayerMergeStorage::slotCount(), 4);
}

TEST_F(MergeStorage, TheGridGrowsFromEighteenSlots) {
    // The buy cell counts too: 17 slots make 18 cells at height 430, and 18 slots make 19 cells,
    // 94 higher.
    for (auto [slots, height] : {std::pair{17, 430.0f}, {18, 524.0f}}) {
        setIntSetting(LayerMergeStorage::kCountKey, slots);
        open();
        LayerMergeStorage* popup = openStorage();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(grid(popup)->getInnerContainerSize().height, height) << slots;
        EXPECT_NE(slotCell(popup, slots), nullptr) << slots;
        EXPECT_EQ(slotCell(popup, slots + 1), nullptr) << slots;
        screen()->removeFromParent();
        step(0.1);
    }
}

TEST_F(MergeStorage, AHundredSlotsOfferNoBuyCell) {
    setIntSetting(LayerMergeStorage::kCountKey, 100);
    open();
    LayerMergeStorage* popup = openStorage();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(slotCell(popup, 99), nullptr);
    // 100 is the upper limit, so the grid ends at cell 99.
    EXPECT_EQ(slotCell(popup, 100), nullptr);
}

TEST_F(MergeStorage, EverythingSurvivesARelaunch) {
    const int now = nowSeconds();
    setIntSetting("gold_count", 1000);
    setStringSetting("merge_plate2", plateWith({{4, 3, {17, 1}}}));
    // After the cell come 2 births left, the recharge end, the put-in flag and the put-in counts 3
    // and 4.
    setStringSetting("merge_plate_birth", "4*3*2*" + std::to_string(now + 300) + "*1*3*4*");
    open();
    dragToStorage(4, 3);
    ASSERT_TRUE(tapSlot(openStorage(), 3, "buy_button"));
    relaunchAndOpen();
    EXPECT_EQ(LayerMergeStorage::slotCount(), 4);
    // The board is empty after the relaunch; the one held item is the stored one.
    EXPECT_EQ(LayerMergeBoard::itemDatas.size(), 1u);
    ASSERT_TRUE(tapSlot(openStorage(), 0));
    ASSERT_EQ(itemAt(0, 0), (MergeItemData{17, 1}));
    // All five numbers went from board to slot, through the save and back to a board cell.
    const MergeProductionState state = cell(0, 0)->production();
    EXPECT_EQ(state.birthsLeft, 2);
    EXPECT_EQ(state.rechargeEndTime, now + 300);
    EXPECT_TRUE(state.putInFlag);
    EXPECT_EQ(state.putInCounts, (std::array<int, 2>{3, 4}));
}

TEST_F(MergeStorage, DamagedSavesReadAsEmptyOrClampedSlots) {
    struct Case {
        int count;
        const char* items;
        const char* births;
        int slots;
        std::string stored;  // the slot lists as saved again
        std::string birthsAfter;
    };
    // A lone 7 without a level is dropped. Unknown type 999, level 99 and letters each empty their
    // slot, which clears its production too. Counts are clamped to 3 and 100. In the last case -4,
    // -1 and -2 become 0, the flag 9 becomes 1 and 7 stays; the sixth number belongs to empty slot
    // 1 and is dropped.
    const Case cases[] = {
        {3, "5*3*7", "", 3, "5*3*0*0*0*0", "0*0*0*0*0*0*0*0*0*0*0*0*0*0*0"},
        {-5, "999*2*5*99*x*y", "-4*7*9*-1*-2", 3, "0*0*0*0*0*0", "0*0*0*0*0*0*0*0*0*0*0*0*0*0*0"},
        {500, "", "", 100, "", ""},
        {0, "6*1", "-4*7*9*-1*-2*1", 3, "6*1*0*0*0*0", "0*7*1*0*0*0*0*0*0*0*0*0*0*0*0"},
    };
    for (const Case& c : cases) {
        setIntSetting(LayerMergeStorage::kCountKey, c.count);
        setStringSetting(LayerMergeStorage::kItemsKey, c.items);
        setStringSetting(LayerMergeStorage::kBirthKey, c.births);
        EXPECT_EQ(LayerMergeStorage::slotCount(), c.slots) << c.items;
        // No slot has index -1, so nothing is cleared, as the kept 5*3 shows; afterwards the
        // settings hold the repaired lists.
        LayerMergeStorage::clearSlot(-1);
        if (c.slots == 3) {
            EXPECT_EQ(getStringSetting(LayerMergeStorage::kItemsKey, ""), c.stored) << c.items;
            EXPECT_EQ(getStringSetting(LayerMergeStorage::kBirthKey, ""), c.birthsAfter) << c.items;
        }
    }
}

TEST_F(MergeStorage, SlotPricesFollowTheTableThenRepeatInSteps) {
    // The first three slots and a negative index cost nothing. Prices do not rise throughout: slot
    // 24 costs 5000000, slot 25 drops to 2000000, and slot 32 costs 3000000.
    for (auto [index, price] : {std::pair{-1, 0},
                                {2, 0},
                                {3, 100},
                                {4, 500},
                                {17, 500000},
                                {18, 1000000},
                                {24, 5000000},
                                {25, 2000000},
                                {32, 3000000}})
        EXPECT_EQ(LayerMergeStorage::slotPrice(index), price) << index;
    // Additions are clamped as well: 3 + 1000 stops at 100, and taking 1000 away stops at 3.
    LayerMergeStorage::addSlots(1000);
    EXPECT_EQ(LayerMergeStorage::slotCount(), 100);
    LayerMergeStorage::addSlots(-1000);
    EXPECT_EQ(LayerMergeStorage::slotCount(), 3);
}

TEST_F(MergeStorage, OrdersTakeTheLowestSlotAndANewSeasonEmptiesEverySlot) {
    setIntSetting(LayerMergeStorage::kCountKey, 4);
    setStringSetting(LayerMergeStorage::kItemsKey, "7*2*5*1*7*2");
    EXPECT_TRUE(LayerMergeStorage::removeItem(7, 2));
    // 7*2 lies in slots 0 and 2, and the lower one is emptied. The others keep their places, and
    // four slots give eight numbers.
    EXPECT_EQ(getStringSetting(LayerMergeStorage::kItemsKey, ""), "0*0*5*1*7*2*0*0");
    EXPECT_FALSE(LayerMergeStorage::removeItem(9, 2));
    std::vector<MergeItemCountData> held;
    LayerMergeStorage::appendStoredItems(held);
    EXPECT_EQ(held.size(), 2u);

    setDoubleSetting("merge_endtime", static_cast<double>(nowSeconds() - 2 * 86400));
    // Asking for the time left is what starts the new season once the old one has ended, so the
    // storage is checked after this call.
    ASSERT_EQ(LayerMergeMain::secondsLeft(), LayerMergeMain::kSeasonSeconds);
    // The fallback "-" tells a saved empty string from a key that is absent.
    EXPECT_EQ(getStringSetting(LayerMergeStorage::kItemsKey, "-"), "");
    EXPECT_TRUE(LayerMergeStorage::types.empty());
    held.clear();
    LayerMergeStorage::appendStoredItems(held);
    EXPECT_TRUE(held.empty());
    // Bought slots outlast the season; just their contents go.
    EXPECT_EQ(LayerMergeStorage::slotCount(), 4);
}

TEST_F(MergeStorage, AChestWithNoRoomPointsTheGuideAtTheStorage) {
    // Fills usable cells row by row up to 56 items, which leaves the chest nowhere to put what it
    // gives.
    std::vector<Placed> items;
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            if (LayerMergeBoard::isUsableCell(x, y) && items.size() < 56)
                items.push_back({x, y, {1 + (x + 2 * y) % 6, 1}});
    setStringSetting("merge_plate2", plateWith(items));
    open();
    ASSERT_TRUE(tapWidget(screen()->root(), "group/merge_board_area/chest0_node/content/group/button"));
    EXPECT_EQ(ItemMergeShowTips::contentString, localString(446));
    // The refused chest is not used up: both are still there, and the guide flag is saved.
    EXPECT_EQ(ItemMergeChest::count(0), 2);
    EXPECT_EQ(getIntSetting("merge_storage_guide", 0), 1);
}

}  // namespace
