// The merge screen's small widgets as the player sees them: the stacked chest buttons, the daily
// chest cell, the add-item button, the tips bubble and an item's put-in progress.
#include <string>
#include <vector>

#include "MergeBoardTest.h"
#include "app/GameClock.h"
#include "app/Settings.h"
#include "app/VideoAdManager.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/screen/LayerMergeMain.h"
#include "merge/screen/MergeWidgets.h"
#include "support/Touch.h"

namespace {

// Ends in a slash because widget names are appended to it directly, and the result is a path below
// the screen's root.
const std::string kArea = "group/merge_board_area/";

// The tests write the plate, the chests and the queued items to storage first and then call
// open(). After that they read the widgets by path through shown() and text().
class MergeWidgets : public MergeBoardTest {
  protected:
    // A missing node and a hidden one both read as false, so a test that needs the node itself has
    // to look it up and check the pointer.
    bool shown(const std::string& path) const {
        engine::Node* node = screen()->root()->findChild(path);
        return node && node->isVisible();
    }
    // Gives an empty string when the path is missing or leads to something other than a text.
    std::string text(const std::string& path) const {
        auto* label = dynamic_cast<engine::ui::Text*>(screen()->root()->findChild(path));
        return label ? label->getString() : "";
    }
    // A plate with every usable cell taken but `free` of them.
    static std::string plateWithFree(int free) {
        std::vector<Placed> items;
        // The 9 x 7 grid has 63 places, of which 59 are counted as usable, so one free cell means
        // 58 items. Cells fill row by row, which leaves the free ones last in that order.
        int left = 59 - free;
        for (int y = 0; y < 7 && left > 0; ++y)
            for (int x = 0; x < 9 && left > 0; ++x)
                if (LayerMergeBoard::isUsableCell(x, y)) {
                    // Types run from 1 to 6 and differ between any two touching cells: (0, 0) gets
                    // 1, (1, 0) gets 2, (0, 1) gets 3 and (1, 1) gets 4. No two equal items
                    // therefore lie side by side.
                    items.push_back({x, y, {1 + (x + 2 * y) % 6, 1}});
                    --left;
                }
        return plateWith(items);
    }
};

TEST_F(MergeWidgets, OnlyTheHighestChestKindShowsItsButton) {
    // The first argument is how many and the second is the kind: one chest of kind 2, then three
    // of kind 1.
    ItemMergeChest::addChests(1, 2);
    ItemMergeChest::addChests(3, 1);
    open();
    EXPECT_TRUE(shown(kArea + "chest2_node"));
    for (const char* hidden : {"chest0_node", "chest1_node", "chest3_node", "daily_node"})
        EXPECT_FALSE(shown(kArea + hidden)) << hidden;
    EXPECT_EQ(text(kArea + "chest2_node/content/group/Text"), "x1");
    ASSERT_TRUE(tapWidget(screen()->root(), kArea + "chest2_node/content/group/button"));
    // The count falls within the tap itself, while the buttons get two more seconds before they
    // are read.
    EXPECT_EQ(ItemMergeChest::count(2), 0);
    step(2);
    EXPECT_TRUE(shown(kArea + "chest1_node"));
    EXPECT_FALSE(shown(kArea + "chest2_node"));
    EXPECT_EQ(text(kArea + "chest1_node/content/group/Text"), "x3");
}

TEST_F(MergeWidgets, WithNoChestLeftTheDailyCellCountsTodaysVideos) {
    // A negative count takes chests away. The daily cell gives way to any chest, so kind 0 has to
    // be empty as well.
    ItemMergeChest::addChests(-2, 0);
    VideoAdManager::isReady = true;
    // The day is stored beside the count so that the 3 videos belong to today.
    MergeConfigManager::set(EMergeConfig::ChestVideosDay, localDayOfYear());
    MergeConfigManager::set(EMergeConfig::ChestVideosToday, 3);
    // The cell also waits for 30 s to pass since its last chest, and 100 s is well beyond that.
    MergeConfigManager::set(EMergeConfig::DailyChestChange, nowSeconds() - 100);
    open();
    EXPECT_TRUE(shown(kArea + "daily_node"));
    EXPECT_EQ(text(kArea + "daily_node/count_text"), "Today: 3/10");
    EXPECT_EQ(text(kArea + "daily_node/daily_button/Text"), "Free Reward");
    for (const char* hidden : {"chest0_node", "chest1_node", "chest2_node", "chest3_node"})
        EXPECT_FALSE(shown(kArea + hidden)) << hidden;
    // A chest won elsewhere hides the cell and brings its button back.
    ItemMergeChest::addChests(1, 0);
    // The chest was added to the model and not through the screen, so the widgets get just over a
    // second to follow.
    step(1.1);
    EXPECT_FALSE(shown(kArea + "daily_node"));
    EXPECT_TRUE(shown(kArea + "chest0_node"));
    // The flag is static and would otherwise stay set after this test.
    VideoAdManager::isReady = false;
}

TEST_F(MergeWidgets, TheAddItemButtonShowsTheFirstPendingItemThatDoesNotFit) {
    struct Case {
        int free;
        bool visible;
    };
    // Three items wait. With one free cell (5, 1) fits and (6, 2) is the first that does not, so
    // its picture is shown. With three free cells all of them fit and the button stays hidden.
    for (const Case& c : {Case{1, true}, Case{3, false}}) {
        MergeConfigManager::clearPlateAddItems();
        for (MergeItemData item : {MergeItemData{5, 1}, MergeItemData{6, 2}, MergeItemData{7, 3}})
            MergeConfigManager::queueAddItem(item.type, item.level);
        setStringSetting("merge_plate2", plateWithFree(c.free));
        LayerMergeMain* main = open();
        const std::string button = "group/bottom_group/build_group/add_item_node";
        EXPECT_EQ(shown(button), c.visible) << c.free;
        // The build icon moves 68 to the left to make room for the button, and stands at 0 without
        // it.
        EXPECT_EQ(main->root()->findChild("group/bottom_group/build_group/build_icon")->getPositionX(),
                  c.visible ? -68 : 0);
        if (c.visible) {
            auto* picture = dynamic_cast<engine::Sprite*>(main->root()->findChild(button + "/button/image"));
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->getSpriteFrameName(), NodeMergeItem::pictureName(6, 2));
        }
        // Each round opens a screen of its own, so this one is removed and given time to go first.
        main->removeFromParent();
        step(0.1);
    }
}

TEST_F(MergeWidgets, ANewTipReplacesTheLastAndStartsAgain) {
    LayerMergeMain* main = open();
    engine::Node* bubble = nullptr;
    // The bubble is found by its z-order of 10 and its Text child, because the test has no name
    // for it.
    for (engine::Node* child : main->getChildren())
        if (child->getLocalZOrder() == 10 && child->findChild("Text"))
            bubble = child;
    ASSERT_NE(bubble, nullptr);
    ItemMergeShowTips::show("first");
    step(0.5);
    ItemMergeShowTips::show("second");
    stepFrames(1);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(bubble->findChild("Text"))->getString(), "second");
    auto* tips = dynamic_cast<ItemMergeShowTips*>(main->getChildByName("ItemTips"));
    ASSERT_NE(tips, nullptr);
    // Half a second of the first tip has already played, so a frame below 5 just after the second
    // show() means that the timeline went back to its start.
    EXPECT_LT(tips->getTimeline()->getCurrentFrame(), 5);
}

TEST_F(MergeWidgets, TheTipBubbleShowsOnlyWhileItPlays) {
    LayerMergeMain* main = open();
    engine::Node* bubble = nullptr;
    for (engine::Node* child : main->getChildren())
        if (child->getLocalZOrder() == 10 && child->findChild("Text"))
            bubble = child;
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->isVisible());
    ItemMergeShowTips::show("first");
    // The bubble is read only after a frame has run, both here and once the tip has played out.
    stepFrames(1);
    EXPECT_TRUE(bubble->isVisible());
    stepFrames(90);
    EXPECT_FALSE(bubble->isVisible());
}

TEST_F(MergeWidgets, AnItemsPutInCellFillsAndGoes) {
    setStringSetting("merge_plate2", plateWith({{0, 0, {29, 3}}, {1, 0, {13, 6}}, {2, 0, {29, 3}}}));
    open();
    auto* cellNode = dynamic_cast<ItemMergePutIn*>(cell(1, 0)->getChildByName("put_in_cell"));
    ASSERT_NE(cellNode, nullptr);
    EXPECT_EQ(cellNode->lastPercent(), 0);
    drag(0, 0, 1, 0);
    // One ingredient takes the cell from 0 to 100 as soon as it is dropped. The cell itself is
    // removed within the next half second.
    EXPECT_EQ(cellNode->lastPercent(), 100);
    step(0.5);
    // Looked up by name again, since cellNode may no longer point to a live node.
    EXPECT_EQ(cell(1, 0)->getChildByName("put_in_cell"), nullptr);
    // The second ingredient is refused: the two items swap.
    drag(2, 0, 1, 0);
    EXPECT_EQ(itemAt(1, 0), (MergeItemData{29, 3}));
    EXPECT_EQ(itemAt(2, 0), (MergeItemData{13, 6}));
}

}  // namespace

namespace {

TEST_F(MergeWidgets, StoredItemsComeBackWithTheirStateAndLeaveByKind) {
    const int now = nowSeconds();
    setStringSetting("merge_plate2", plateWith({{0, 0, {5, 2}}, {1, 0, {5, 2}}}));
    // The entry holds cell 0, 0 and a time 40 s ahead, which puts the first of the two equal items
    // in a bubble.
    setStringSetting("merge_bubbles", "0*0*" + std::to_string(now + 40));
    open();
    // Cells 0 and 1 of the top row are taken, so the first free one is (2, 0). The state passed
    // along carries a time 500 s ahead, which the cell reports as its recharge.
    ASSERT_TRUE(board()->placeInFirstFree(17, 1, {0, nowSeconds() + 500, false, {}}));
    EXPECT_EQ(itemAt(2, 0), (MergeItemData{17, 1}));
    EXPECT_TRUE(cell(2, 0)->producerActive());
    EXPECT_EQ(cell(2, 0)->rechargeSecondsLeft(), 500);
    // The bubbled one is not held: the free one leaves.
    EXPECT_TRUE(board()->removeItem(5, 2));
    EXPECT_EQ(itemAt(0, 0), (MergeItemData{5, 2}));
    EXPECT_TRUE(itemAt(1, 0).none());
    // Only the bubbled item of this kind is left, and it does not count, so there is nothing to
    // remove.
    EXPECT_FALSE(board()->removeItem(5, 2));

    // This widget needs nothing from the board, and its text can be read back right after show().
    ItemMergeTips* tips = ItemMergeTips::create();
    screen()->addChild(tips);
    tips->show("Chests hold items");
    EXPECT_EQ(tips->text(), "Chests hold items");
}

}  // namespace
