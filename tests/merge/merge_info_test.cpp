// The selected item's panel, played by touch on the merge screen: which sub-panel each item shows,
// selling, freeing a bubble with coins or a video, ending a producer's wait with rubies, and the
// daily count of bubble videos.
#include <string>
#include <vector>

#include "MergeBoardTest.h"
#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "app/VideoAdManager.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "merge/build/LayerMergeBoxInfo.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/popups/LayerMergeItemReward.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/screen/LayerMergeMain.h"
#include "merge/shop/MergeShop.h"
#include "support/Touch.h"

namespace {

// Path of the panel below the screen's root node. panelNode searches from that root, while
// tapPanel puts "root/" in front.
constexpr const char* kPanel = "group/bottom_group/info_panel/group/";
constexpr const char* kSubPanels[] = {"default_panel", "before_caption", "video_panel",   "coins_holder",
                                      "item_panel",    "chest_panel",    "recharge_panel"};

std::string mergeCell(int row) {
    return LocalText::getCell("table_level_merge.csv", row);
}

std::string nameLine(MergeItemType type, int level) {
    return NodeMergeItem::displayName(type) + " lv." + std::to_string(level);
}

// Plays the panel by touch on the merge screen. Tests write the plate, bubble and birth texts
// first and then call open(), which builds the board from them. Between cases the old screen is
// removed, so that the next open() starts from the new texts.
class MergeInfoTest : public MergeBoardTest {
  protected:
    void SetUp() override {
        MergeBoardTest::SetUp();
        // A static flag outlives a test, so it is cleared here and again in TearDown. A ready
        // video would turn a bubble's coin offer into the video offer.
        VideoAdManager::isReady = false;
        setIntSetting("merge_guide", 3);
    }
    void TearDown() override {
        VideoAdManager::isReady = false;
        MergeBoardTest::TearDown();
    }

    engine::Node* panelNode(const std::string& path) const {
        return screen()->root()->findChild(std::string(kPanel) + path);
    }
    // The one sub-panel shown; "" when none or several are.
    std::string shownSubPanel() const {
        std::string shown;
        // The first visible node gives its name and a further one turns the result into "several",
        // so a match with a single name also proves that the others are hidden.
        for (const char* name : kSubPanels) {
            engine::Node* node = panelNode(name);
            if (node && node->isVisible())
                shown = shown.empty() ? name : "several";
        }
        return shown;
    }
    std::string label(const std::string& path) const {
        auto* text = dynamic_cast<engine::ui::Text*>(panelNode(path));
        // A missing node, or one that is no text, gives a fixed marker, so a wrong path fails as a
        // readable mismatch.
        return text ? text->getString() : "<missing>";
    }
    bool infoButtonShown() const { return panelNode("info_button")->isVisible(); }
    void tapPanel(const std::string& path) { tapPath(std::string("root/") + kPanel + path); }
    static int coins() { return getIntSetting("gold_count", 0); }
    static void setCoins(int n) { setIntSetting("gold_count", n); }
    // One saved bubble as x*y*end. The end is a point in time, not a duration, so build the text
    // shortly before open().
    static std::string bubbleAt(int x, int y, int secondsLeft) {
        return std::to_string(x) + "*" + std::to_string(y) + "*" + std::to_string(nowSeconds() + secondsLeft);
    }
};

TEST_F(MergeInfoTest, EachSelectedItemShowsItsSubPanelAndTexts) {
    // One row per kind of item: the item is placed and tapped, and the row names the sub-panel
    // that must appear and one label to read in it.
    struct Case {
        const char* what;
        MergeItemData item;
        std::string birth;  // the cell's saved production after "4*3*"
        int bubbleSeconds;  // 0: no bubble
        bool videoReady;
        const char* subPanel;
        const char* path;      // a label of the sub-panel
        std::string expected;  // its text
    };
    // The plain item is at level 3, so its line names level 4. It goes through breakIntoLines
    // because the panel's text carries line breaks too.
    const std::string nextLevel5 =
        breakIntoLines(localString(392) + " lv.4 " + NodeMergeItem::displayName(5), 2);
    // A producer's saved text starts with the births left and the end of its wait: "5*0" has
    // births and no wait, while "0*" and an end 10800 s ahead is waiting and offers the refresh
    // for 5 rubies. The two bubble rows differ in the ready video alone. The end times are set
    // once for the whole table, so even the nearer one, 600 s, has to outlast the loop.
    const Case cases[] = {
        {"wild at level 4",
         {24, 4},
         "",
         0,
         false,
         "chest_panel",
         "chest_panel/detail_label",
         breakIntoLines(localString(448), 4)},
        {"producer with births",
         {17, 1},
         "5*0*0*0*0*",
         0,
         false,
         "default_panel",
         "default_panel/first_line",
         nameLine(17, 1)},
        {"producer without births",
         {19, 1},
         "0*" + std::to_string(nowSeconds() + 10800) + "*0*0*0*",
         0,
         false,
         "recharge_panel",
         "recharge_panel/refresh_button/Text",
         "5"},
        {"kind 28 with births", {28, 1}, "3*0*0*0*0*", 0, false, "item_panel", "item_panel/sell_price", "20"},
        {"kind 28 spent",
         {28, 2},
         "0*" + std::to_string(nowSeconds() + 600) + "*0*0*0*",
         0,
         false,
         "recharge_panel",
         "recharge_panel/detail_label",
         breakIntoLines(localString(392) + " lv.3 " + NodeMergeItem::displayName(28), 2)},
        {"bubble, video ready",
         {5, 7},
         "",
         42,
         true,
         "video_panel",
         "video_panel/extra_label",
         mergeCell(66) + " 0/2"},
        {"bubble, no video",
         {5, 7},
         "",
         42,
         false,
         "before_caption",
         "before_caption/lower_group/buy_button/Text",
         "14,500"},
        {"coin item",
         {22, 3},
         "",
         0,
         false,
         "coins_holder",
         "coins_holder/extra_label",
         breakIntoLines(mergeCell(43) + " 80 " + mergeCell(44), 2)},
        {"put-in item", {13, 6}, "", 0, false, "item_panel", "item_panel/need_cell0/step4", "0/1"},
        {"plain item", {5, 3}, "", 0, false, "item_panel", "item_panel/detail_label", nextLevel5},
        {"top that crosses up",
         {16, 6},
         "",
         0,
         false,
         "item_panel",
         "item_panel/detail_label",
         breakIntoLines(localString(469), 3)},
        {"top of the last chain",
         {10, 15},
         "",
         0,
         false,
         "item_panel",
         "item_panel/detail_label",
         breakIntoLines(mergeCell(90), 3)},
        {"cooking book",
         {29, 3},
         "",
         0,
         false,
         "item_panel",
         "item_panel/detail_label",
         breakIntoLines(mergeCell(88), 2)},
    };
    for (const Case& c : cases) {
        // Every row writes all three texts, empty where it has none, so that no birth or bubble of
        // the row before stays on the cell.
        setStringSetting("merge_plate2", plateWith({{4, 3, c.item}}));
        setStringSetting("merge_plate_birth", c.birth.empty() ? "" : "4*3*" + c.birth);
        setStringSetting("merge_bubbles", c.bubbleSeconds > 0 ? bubbleAt(4, 3, c.bubbleSeconds) : "");
        VideoAdManager::isReady = c.videoReady;
        LayerMergeMain* main = open();
        // Nothing is selected on a fresh board, so the panel starts with its hint and without the
        // info button; the changes below then come from the tap.
        EXPECT_EQ(shownSubPanel(), "default_panel") << c.what;
        EXPECT_EQ(label("default_panel/first_line"), localString(390)) << c.what;
        EXPECT_FALSE(infoButtonShown()) << c.what;
        tapCell(4, 3);
        EXPECT_EQ(shownSubPanel(), c.subPanel) << c.what;
        EXPECT_EQ(label(c.path), c.expected) << c.what;
        EXPECT_TRUE(infoButtonShown()) << c.what;
        main->removeFromParent();
        step(0.1);
    }
}

// What a player reads on the panel in both seasons, as the lines stand on the screen.
TEST_F(MergeInfoTest, ThePanelReadsItsOwnTextsInBothSeasons) {
    // The expected lines are written out in full, where the test above builds them from the game's
    // own tables. Type 5 has another name in each season.
    const struct {
        int variant;
        const char* nextLevel;
    } cases[] = {{0, "Merge to get lv.4 Food"}, {1, "Merge to get lv.4 Ingredients"}};
    for (const auto& c : cases) {
        useVariant(c.variant);
        setStringSetting(LayerMergeBoard::plateKey(), plateWith({{4, 3, {5, 3}}}));
        LayerMergeMain* main = open();
        // Takes the line breaks out, so it doesn't matter where a line wraps. This relies on the
        // space at a break still being in the text; otherwise two words would run together.
        auto line = [this](const std::string& path) {
            std::string text = label(path);
            std::erase(text, '\n');
            return text;
        };
        EXPECT_EQ(line("default_panel/first_line"), "Select an item on the board") << c.variant;
        EXPECT_EQ(line("default_panel/second_line"), "Tap an item to see what it is and what it can do.")
            << c.variant;
        tapCell(4, 3);
        EXPECT_EQ(line("item_panel/detail_label"), c.nextLevel) << c.variant;
        EXPECT_EQ(line("item_panel/sell_button/Text"), "Sell") << c.variant;
        main->removeFromParent();
        step(0.1);
    }
}

TEST_F(MergeInfoTest, ABubbleShowsItsSecondsLeft) {
    setStringSetting("merge_plate2", plateWith({{3, 0, {5, 7}}}));
    setStringSetting("merge_bubbles", bubbleAt(3, 0, 44));
    open();
    tapCell(3, 0);
    // The wanted text is worked out from the bubble's own end time, as a second may pass between
    // saving and tapping. Of the 44 s at least 42 must be left.
    const int left = NodeMergeItem::bubbleRecord(3, 0)->endTime - nowSeconds();
    EXPECT_GE(left, 42);
    EXPECT_EQ(label("before_caption/lower_group/time_label"), std::to_string(left) + "s");
    // An end further off than a bubble lives reads as no time left.
    NodeMergeItem::bubblesEndTime.front().endTime = nowSeconds() + 75;
    // The panel takes the end time at the tap, so a second tap is needed to show the changed
    // record.
    tapCell(3, 0);
    EXPECT_EQ(label("before_caption/lower_group/time_label"), "0s");
}

TEST_F(MergeInfoTest, SellingPaysOnceAtTheTapAndEmptiesTheCell) {
    for (int variant : {0, 1}) {
        useVariant(variant);
        setCoins(100);
        setStringSetting(LayerMergeBoard::plateKey(), plateWith({{2, 2, {5, 7}}}));
        LayerMergeMain* main = open();
        tapCell(2, 2);
        EXPECT_EQ(label("item_panel/sell_price"), "1,000") << variant;
        tapPanel("item_panel/sell_button");
        // The price is paid at the tap: 100 + 1,000 = 1,100 before any step runs, and the three
        // seconds below must not pay it again.
        EXPECT_EQ(coins(), 1100) << variant;
        EXPECT_TRUE(itemAt(2, 2).none()) << variant;
        EXPECT_EQ(shownSubPanel(), "default_panel") << variant;
        step(3);
        EXPECT_EQ(coins(), 1100) << variant;
        if (variant == 0) {
            main->removeFromParent();
            step(0.1);
        }
    }
    relaunchAndOpen();
    EXPECT_EQ(coins(), 1100);
    EXPECT_TRUE(cell(2, 2)->empty());
}

TEST_F(MergeInfoTest, ABubbleIsBoughtWithEnoughCoinsAndTheStoreOpensWithTooFew) {
    // The price is 14,500. With 10,000 nothing is paid, the bubble stays and the store opens; with
    // 20,000 the purchase leaves 5,500 and frees the item. The larger sum comes last, so the
    // relaunch after the loop finds the freed item.
    for (int owned : {10000, 20000}) {
        setCoins(owned);
        setStringSetting("merge_plate2", plateWith({{3, 0, {5, 7}}}));
        setStringSetting("merge_bubbles", bubbleAt(3, 0, 50));
        LayerMergeMain* main = open();
        tapCell(3, 0);
        tapPanel("before_caption/lower_group/buy_button");
        const bool enough = owned >= 14500;
        EXPECT_EQ(coins(), enough ? owned - 14500 : owned) << owned;
        EXPECT_EQ(cell(3, 0)->bubbled(), !enough) << owned;
        EXPECT_EQ(getStringSetting("merge_bubbles", "").empty(), enough) << owned;
        EXPECT_EQ(main->getChildByName(kMergeStoreName) != nullptr, !enough) << owned;
        EXPECT_EQ(shownSubPanel(), enough ? "item_panel" : "before_caption") << owned;
        main->removeFromParent();
        step(0.1);
    }
    // The freed item is held: it counts for orders and builds.
    relaunchAndOpen();
    EXPECT_FALSE(cell(3, 0)->bubbled());
    EXPECT_EQ(LayerMergeBoard::itemDatas.size(), 1u);
}

TEST_F(MergeInfoTest, TheVideoButtonOpensTheOfferWhoseVideoFreesTheBubble) {
    VideoAdManager::isReady = true;
    setStringSetting("merge_plate2", plateWith({{3, 0, {5, 7}}}));
    setStringSetting("merge_bubbles", bubbleAt(3, 0, 50));
    LayerMergeMain* main = open();
    tapCell(3, 0);
    tapPanel("video_panel/lower_group/buy_button");
    step(0.5);
    ASSERT_NE(main->getChildByName(nameFromTable(LayerMergeItemReward::kNameSlot)), nullptr);
    // The button has opened the offer and freed nothing yet; the bubble goes after the video is
    // reported as watched.
    EXPECT_TRUE(cell(3, 0)->bubbled());
    ASSERT_TRUE(tapWidget(main->getChildByName(nameFromTable(LayerMergeItemReward::kNameSlot)),
                          "root/group/popup/merge_video_button"));
    sendVideoWatched();
    step(1.1);
    EXPECT_FALSE(cell(3, 0)->bubbled());
    EXPECT_EQ(getStringSetting("merge_bubbles", "?"), "");
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::BubbleVideosToday), 1);
    EXPECT_EQ(shownSubPanel(), "item_panel");
}

TEST_F(MergeInfoTest, ANewDayStartsTheBubbleVideoCountAndTwoVideosEndTheOffer) {
    VideoAdManager::isReady = true;
    const int today = localDayOfYear();
    struct Case {
        int watched;
        int day;
        const char* subPanel;
        int watchedAfter;
    };
    // (today + 1) % 366 differs from today on each day of the year and wraps from 365 to 0. Two
    // videos saved for another day count as 0 now, two for today end the offer although a video is
    // ready, and one reads 1/2. The last row's values are the ones the relaunch below reads back,
    // so keep it last.
    for (const Case& c : {Case{2, (today + 1) % 366, "video_panel", 0}, Case{2, today, "before_caption", 2},
                          Case{1, today, "video_panel", 1}}) {
        MergeConfigManager::set(EMergeConfig::BubbleVideosToday, c.watched);
        MergeConfigManager::set(EMergeConfig::BubbleVideosDay, c.day);
        setStringSetting("merge_plate2", plateWith({{3, 0, {5, 7}}}));
        setStringSetting("merge_bubbles", bubbleAt(3, 0, 50));
        LayerMergeMain* main = open();
        tapCell(3, 0);
        EXPECT_EQ(shownSubPanel(), c.subPanel) << c.watched << " " << c.day;
        EXPECT_EQ(MergeConfigManager::get(EMergeConfig::BubbleVideosToday), c.watchedAfter);
        EXPECT_EQ(MergeConfigManager::get(EMergeConfig::BubbleVideosDay), today);
        if (c.watchedAfter < 2) {
            EXPECT_EQ(label("video_panel/extra_label"),
                      mergeCell(66) + " " + std::to_string(c.watchedAfter) + "/2");
        }
        main->removeFromParent();
        step(0.1);
    }
    // The saved count and its day come back after a relaunch.
    relaunchAndOpen();
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::BubbleVideosToday), 1);
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::BubbleVideosDay), today);
}

TEST_F(MergeInfoTest, RubiesEndAProducersWaitAndTooFewOpenTheRubyStore) {
    struct Case {
        int secondsLeft;  // of a 14400 s wait
        int rubies;
        int rubiesAfter;
        bool finished;
    };
    // Of the 14,400 s wait, 7,920 s (55 %) cost 9 - 4 = 5 rubies, and 144 s (1 %) cost nothing, so
    // the button works with 0 rubies. 8,100 s cost more than the 5 at hand, so rubies and wait
    // stay as they are and the store opens.
    for (const Case& c : {Case{7920, 9, 4, true}, Case{144, 0, 0, true}, Case{8100, 5, 5, false}}) {
        setStringSetting("merge_plate2", plateWith({{4, 3, {17, 1}}}));
        setStringSetting("merge_plate_birth",
                         "4*3*0*" + std::to_string(nowSeconds() + c.secondsLeft) + "*0*0*0*");
        MergeConfigManager::set(EMergeConfig::Rubies, c.rubies);
        LayerMergeMain* main = open();
        tapCell(4, 3);
        ASSERT_EQ(shownSubPanel(), "recharge_panel") << c.secondsLeft;
        tapPanel("recharge_panel/refresh_button");
        EXPECT_EQ(MergeConfigManager::rubies(), c.rubiesAfter) << c.secondsLeft;
        // Ending the wait gives this producer its 18 births back. With births left it shows the
        // default panel, as in the first test's table.
        EXPECT_EQ(cell(4, 3)->production().birthsLeft, c.finished ? 18 : 0) << c.secondsLeft;
        EXPECT_EQ(main->getChildByName(kMergeStoreName) != nullptr, !c.finished) << c.secondsLeft;
        EXPECT_EQ(shownSubPanel(), c.finished ? "default_panel" : "recharge_panel") << c.secondsLeft;
        main->removeFromParent();
        step(0.1);
    }
    // A finished wait is saved with the board.
    setStringSetting("merge_plate_birth", "4*3*0*" + std::to_string(nowSeconds() + 7920) + "*0*0*0*");
    MergeConfigManager::set(EMergeConfig::Rubies, 5);
    open();
    tapCell(4, 3);
    tapPanel("recharge_panel/refresh_button");
    // Payment and births must both reach the settings: 5 - 5 = 0 rubies and 18 births. With one of
    // them lost, the player would pay twice or get the births for nothing.
    relaunchAndOpen();
    EXPECT_EQ(MergeConfigManager::rubies(), 0);
    EXPECT_EQ(cell(4, 3)->production().birthsLeft, 18);
}

TEST_F(MergeInfoTest, ABubbleLeftByAMergeIsSelectedAndOfferedForCoins) {
    setStringSetting("merge_plate2", plateWith({{0, 0, {1, 4}}, {1, 0, {1, 4}}}));
    open();
    // Scripted after open(), so that the draws go to the merge. They give the row before the
    // column, while cell(4, 3) takes the column first.
    engine::Random::script({0, 3, 4});  // a bubble, looked for from row 3, column 4
    drag(0, 0, 1, 0);
    step(0.5);
    ASSERT_TRUE(cell(4, 3)->bubbled());
    EXPECT_EQ(board()->selectedX(), 4);
    // No video is ready, so the bubble is offered for coins. Two items of level 4 made a bubble of
    // level 5, and the selection went to its cell, not to (1, 0) where the drag ended.
    EXPECT_EQ(shownSubPanel(), "before_caption");
    EXPECT_EQ(label("before_caption/opened_label"), nameLine(1, 5));
    EXPECT_EQ(label("before_caption/lower_group/buy_button/Text"), "4,000");
}

TEST_F(MergeInfoTest, TheInfoButtonOpensTheBoxOrTheChainInformation) {
    struct Case {
        MergeItemData item;
        const char* popup;
    };
    // Type 27 opens the box popup and type 5 the one for its merge chain; the child's name on the
    // screen tells which came.
    for (const Case& c : {Case{{27, 2}, LayerMergeBoxInfo::kName}, Case{{5, 3}, "LayerMergeInfomation"}}) {
        setStringSetting("merge_plate2", plateWith({{4, 3, c.item}}));
        LayerMergeMain* main = open();
        tapCell(4, 3);
        tapPanel("info_button");
        step(0.5);
        EXPECT_NE(main->getChildByName(c.popup), nullptr) << c.popup;
        main->removeFromParent();
        step(0.1);
    }
}

}  // namespace
