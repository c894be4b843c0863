// The merge screen's popups that hand things over: the video offer, the waiting chests and items,
// the welcome-back gift, the season's welcome and the producer boxes' information.
#include <string>
#include <vector>

#include "FlowTest.h"
#include "app/GameClock.h"
#include "app/HomeFeatureRegistry.h"
#include "app/LayerRegistry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "app/VideoAdManager.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"
#include "flow/LayerGuide.h"
#include "flow/SceneHome.h"
#include "merge/build/LayerMergeBoxInfo.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/popups/LayerMergeAddItem.h"
#include "merge/popups/LayerMergeItemReward.h"
#include "merge/popups/LayerMergePlateAdd.h"
#include "merge/popups/LayerMergeWelcome.h"
#include "merge/screen/LayerMergeMain.h"

namespace {

// The board's side of the deliveries: a number of free cells that take items as nodes of their own.
struct TestBoard {
    // Held by a RefPtr, so the node lives on when a test takes it off the screen and is freed only
    // with the board.
    engine::RefPtr<engine::Node> cells = engine::Node::create();
    int free = 0;
    std::vector<MergeItemData> placed;

    // Both lambdas capture this, so the board must stay where it is and outlive the popup that was
    // given the links. AddItemsFillTheFreeCellsAndTheRestWaitInOrder declares its board inside the
    // loop and steps the popup to its end before the loop drops it.
    MergeBoardCells links() {
        return {[this] { return free; },
                [this](MergeItemData item) -> engine::Node* {
                    // A full board answers with null and records nothing, so placed lists just the
                    // items that really got a cell.
                    if (free < 1)
                        return nullptr;
                    --free;
                    placed.push_back(item);
                    engine::Node* node = engine::Node::create();
                    // The item is already in placed here, so the first node stands at x 100, the
                    // second at 200, and no two share a spot.
                    node->setPosition({100.0f * static_cast<float>(placed.size()), 200});
                    cells->addChild(node);
                    return node;
                }};
    }
};

// Each test plays against the real merge screen under home and finds its popups by name among the
// screen's children. A popup that has closed is therefore seen as a null lookup rather than
// through a pointer kept from its opening.
class MergePopups : public FlowTest {
  protected:
    // Home at level 23 with the season running and the merge screen open, as its entry button opens it.
    void openScreen() {
        // A failed ASSERT leaves only this helper, not the test that called it. The running season
        // is asserted first because the screen belongs to it.
        boot(23);
        ASSERT_GT(LayerMergeMain::secondsLeft(), 0);
        ASSERT_NE(home(), nullptr);
        home()->addChild(LayerMergeMain::create(), 0, "SceneMerge");
    }
    // Gives null once the screen has been removed or home is gone, and popup() passes that null
    // on, so both can be asked at any moment of a test.
    engine::Node* screen() const { return home() ? home()->getChildByName("SceneMerge") : nullptr; }
    engine::Node* popup(const std::string& name) const {
        return screen() ? screen()->getChildByName(name) : nullptr;
    }
    // The half second lets the opening run before a test taps a button of the offer. An empty item
    // opens the chest offer, a real one the offer for that item.
    LayerMergeItemReward* openOffer(MergeItemData item, std::function<void()> popBubble = nullptr) {
        LayerMergeItemReward* offer = LayerMergeItemReward::open(screen(), item, std::move(popBubble));
        step(0.5);
        return offer;
    }
    // The cast gives null for a node that is no Sprite, so a caller that isn't sure of the path
    // asserts the result before using it.
    static engine::Sprite* sprite(engine::Node* root, const std::string& path) {
        return dynamic_cast<engine::Sprite*>(root->findChild(path));
    }
    static std::string text(engine::Node* root, const std::string& path) {
        auto* label = dynamic_cast<engine::ui::Text*>(root->findChild(path));
        return label ? label->getString() : "<none>";
    }
    // Writes the counts straight into the config, one per chest kind, without the checks a real
    // reward would pass. That is how a test can plant a negative count.
    static void setPendingChests(int kind0, int kind1, int kind2) {
        MergeConfigManager::set(EMergeConfig::PendingChest0, kind0);
        MergeConfigManager::set(EMergeConfig::PendingChest1, kind1);
        MergeConfigManager::set(EMergeConfig::PendingChest2, kind2);
    }
    static std::vector<int> pendingChests() {
        return {MergeConfigManager::get(EMergeConfig::PendingChest0),
                MergeConfigManager::get(EMergeConfig::PendingChest1),
                MergeConfigManager::get(EMergeConfig::PendingChest2)};
    }
    // The chests the player owns, by kind, as opposed to the ones still waiting in
    // pendingChests(). A hand-over moves a number from there to here.
    static std::vector<int> chestCounts() {
        return {ItemMergeChest::count(0), ItemMergeChest::count(1), ItemMergeChest::count(2)};
    }
};

// The empty item stands for the chest offer with its fixed picture, and {5, 3} for an item offer.
// The two differ in picture, scale and the kind of video requested, while title and button paths
// are the same.
TEST_F(MergePopups, TheOfferShowsItsRewardAndAsksForItsVideoAtEveryTap) {
    struct Case {
        MergeItemData item;
        std::string picture;
        float scale;
        VideoRequestType request;
    };
    const Case cases[] = {
        {{}, "blow/print/reason/shou_runtime.png", 0.55f, kVideoMergeReward},
        {{5, 3}, "", 0.7f, kVideoMergeRewardChoice},
    };
    openScreen();
    for (const Case& c : cases) {
        LayerMergeItemReward* offer = openOffer(c.item);
        // The item's picture is asked from NodeMergeItem, which is why its table row leaves the
        // picture blank.
        const std::string picture = c.item.none() ? c.picture : NodeMergeItem::pictureName(5, 3);
        engine::Sprite* shown = sprite(offer, "root/group/popup/image");
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getTextureName(), picture);
        EXPECT_FLOAT_EQ(shown->getScale(), c.scale);
        EXPECT_EQ(text(offer, "root/group/popup/title_text"),
                  LocalText::getCell("table_level_merge.csv", 63));
        // Messages sent while the offer opened must not count, so the number is taken just before
        // the taps. Two taps have to add two messages: the button is not locked by the first
        // request.
        const size_t sent = java.messages().size();
        tap(offer, "root/group/popup/merge_video_button");
        tap(offer, "root/group/popup/merge_video_button");
        EXPECT_EQ(java.messages().size(), sent + 2);
        EXPECT_EQ(java.messages().back(), 8);
        EXPECT_EQ(VideoAdManager::type, c.request);
        // Asking for a video doesn't close the offer. It stays until the video is reported as
        // watched or the close button is tapped.
        EXPECT_EQ(offer->getParent(), screen());
        // Both cases look the popup up under the same name, so the first offer has to be gone
        // before the second opens.
        tap(offer, "root/group/popup/close_button");
        step(0.5);
        EXPECT_EQ(popup(nameFromTable(LayerMergeItemReward::kNameSlot)), nullptr);
    }
}

TEST_F(MergePopups, TheDailyChestVideoHandsItsChestOverThroughThePlateAddPopup) {
    openScreen();
    // Pins the starting count of two, on which the three expected below rests.
    ASSERT_EQ(ItemMergeChest::count(0), 2);
    openOffer({});
    tap(popup(nameFromTable(LayerMergeItemReward::kNameSlot)), "root/group/popup/merge_video_button");
    // Stands in for the platform's report that the video ran to its end. The 1.1 seconds after it
    // cover the offer's closing and the opening of the plate-add popup.
    sendVideoWatched();
    step(1.1);
    EXPECT_EQ(popup(nameFromTable(LayerMergeItemReward::kNameSlot)), nullptr);
    ASSERT_NE(popup(LayerMergePlateAdd::kName), nullptr);
    // Handed over as the plate-add popup opened, before any flight.
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::ChestVideosToday), 1);
    // The waiting count is back at zero while the popup is still up, so the chest is either
    // waiting or owned and is not counted twice.
    EXPECT_EQ(pendingChests(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(ItemMergeChest::count(0), 3);
    // The flight is over by now. The count read after it is still 3, which shows that the
    // animation itself adds nothing.
    step(2.5);
    EXPECT_EQ(popup(LayerMergePlateAdd::kName), nullptr);
    // A relaunch reads the saved values again, so this proves that both the new count and the
    // emptied waiting list were stored.
    relaunch();
    EXPECT_EQ(ItemMergeChest::count(0), 3);
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::PendingChest0), 0);
}

TEST_F(MergePopups, TheBubbleVideoFreesTheOffersItem) {
    openScreen();
    int popped = 0;
    // The callback stands for the board's popping of the bubble. It has to run once, and since the
    // item is already on the board, no plate-add popup may follow.
    openOffer({5, 3}, [&popped] { ++popped; });
    tap(popup(nameFromTable(LayerMergeItemReward::kNameSlot)), "root/group/popup/merge_video_button");
    sendVideoWatched();
    step(1.1);
    EXPECT_EQ(popped, 1);
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::BubbleVideosToday), 1);
    EXPECT_EQ(popup(nameFromTable(LayerMergeItemReward::kNameSlot)), nullptr);
    EXPECT_EQ(popup(LayerMergePlateAdd::kName), nullptr);
}

TEST_F(MergePopups, AChestVideoWatchedAfterTheOfferClosedWaitsForTheNextHandOver) {
    openScreen();
    openOffer({});
    tap(popup(nameFromTable(LayerMergeItemReward::kNameSlot)), "root/group/popup/merge_video_button");
    // The request is already out when the offer closes, so the report arrives with no offer left
    // to react to it.
    tap(popup(nameFromTable(LayerMergeItemReward::kNameSlot)), "root/group/popup/close_button");
    step(0.5);
    sendVideoWatched();
    step(1.1);
    EXPECT_EQ(popup(LayerMergePlateAdd::kName), nullptr);
    // The reward is kept as one waiting chest of kind 0 instead of being lost. The next
    // showPendingChests() turns it into an owned one: 2 + 1 = 3.
    EXPECT_EQ(pendingChests(), (std::vector<int>{1, 0, 0}));
    EXPECT_NE(LayerMergePlateAdd::showPendingChests(screen()), nullptr);
    EXPECT_EQ(chestCounts(), (std::vector<int>{3, 0, 0}));
}

// The counts run on from one case to the next. From {2, 0, 0} the first case leads to {4, 0, 1}
// and the second to {4, 1, 1}.
TEST_F(MergePopups, ThePlateAddPopupShowsOneIconPerWaitingKindAndHandsThemOverAtOnce) {
    struct Case {
        std::vector<int> waiting;
        std::vector<std::string> labels;
        std::vector<std::string> pictures;
        // What each kind should gain, which differs from waiting where the saved count is
        // negative.
        std::vector<int> added;
    };
    const Case cases[] = {
        {{2, 0, 1},
         {"x2", "x1"},
         {"blow/print/reason/shou_runtime.png", "blow/print/reason/shou_telegraph.png"},
         {2, 0, 1}},
        // A damaged negative count waits as none and takes nothing.
        {{-3, 1, 0}, {"x1"}, {"blow/print/reason/shou_function.png"}, {0, 1, 0}},
    };
    openScreen();
    std::vector<int> expected = chestCounts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.labels.front());
        setPendingChests(c.waiting[0], c.waiting[1], c.waiting[2]);
        engine::Node* plate = LayerMergePlateAdd::showPendingChests(screen());
        ASSERT_NE(plate, nullptr);
        for (size_t kind = 0; kind < expected.size(); ++kind)
            expected[kind] += c.added[kind];
        // Checked with no step after the opening, so the chests must be owned as soon as
        // showPendingChests() returns.
        EXPECT_EQ(chestCounts(), expected);
        // The damaged -3 is set back to zero as well, so it can't swallow chests that are added to
        // the waiting count later.
        EXPECT_EQ(pendingChests(), (std::vector<int>{0, 0, 0}));
        std::vector<std::string> labels;
        std::vector<std::string> pictures;
        // The group holds other children besides the icons, and the icons are the ones named
        // "root". A kind with nothing waiting has no icon, so {2, 0, 1} gives two labels, "x2" and
        // "x1".
        for (engine::Node* icon : plate->findChild("root/group")->getChildren()) {
            if (icon->getName() != "root")
                continue;
            labels.push_back(text(icon, "count_label"));
            pictures.push_back(sprite(icon, "image")->getTextureName());
        }
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(pictures, c.pictures);
        step(2.1);
        EXPECT_EQ(popup(LayerMergePlateAdd::kName), nullptr);
        // Read again after the popup has gone, to catch a second hand-over at the end of the
        // flight.
        EXPECT_EQ(chestCounts(), expected);
    }
    relaunch();
    EXPECT_EQ(chestCounts(), expected);
}

TEST_F(MergePopups, NoChestWaitingOpensNoPlateAddPopup) {
    openScreen();
    // Null tells the caller that nothing was opened, and the owned chests stay as they were.
    EXPECT_EQ(LayerMergePlateAdd::showPendingChests(screen()), nullptr);
    EXPECT_EQ(chestCounts(), (std::vector<int>{2, 0, 0}));
}

// Items behave unlike chests: they leave the waiting list at the delivery, some time after the
// popup opens. The removals at 1.0 and 1.8 seconds lie on either side of that moment, so an item
// must be found either on the board or in the list, not in both and not in neither.
TEST_F(MergePopups, AddItemsFillTheFreeCellsAndTheRestWaitInOrder) {
    // When the popup goes: not at all, before the delivery, or right after it.
    struct Case {
        // Seconds after the opening, with -1 for a popup that is left to finish by itself.
        double removeAt;
        std::vector<MergeItemData> placed;
        std::vector<MergeItemData> waiting;
    };
    const std::vector<MergeItemData> queued{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    const Case cases[] = {
        {-1, {{1, 1}, {2, 2}}, {{3, 3}, {4, 4}, {5, 5}}},
        {1.0, {}, queued},
        {1.8, {{1, 1}, {2, 2}}, {{3, 3}, {4, 4}, {5, 5}}},
    };
    openScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removeAt);
        // The case before leaves three or five items in the saved list, which would come ahead of
        // the new ones.
        MergeConfigManager::clearPlateAddItems();
        for (const MergeItemData& item : queued)
            MergeConfigManager::queueAddItem(item.type, item.level);
        TestBoard board;
        // Two free cells for five items, so that the list has to be split.
        board.free = 2;
        screen()->addChild(board.cells.get());
        engine::Node* delivery = LayerMergeAddItem::showPendingItems(screen(), board.links());
        ASSERT_NE(delivery, nullptr);
        std::vector<float> xs;
        for (engine::Node* icon : delivery->findChild("root/group")->getChildren())
            if (icon->getName() == "root")
                xs.push_back(icon->getPositionX());
        // There is an icon for each item that fits, not for each that waits: two icons, 180 apart,
        // for five queued items.
        EXPECT_EQ(xs, (std::vector<float>{-360, -180}));
        if (c.removeAt > 0) {
            step(c.removeAt);
            delivery->removeFromParent();
        }
        // Long enough for the delivery and the closing. In the cases with a removal it also shows
        // that nothing more is delivered once the popup is gone.
        step(3);
        EXPECT_EQ(popup(LayerMergeAddItem::kName), nullptr);
        EXPECT_EQ(board.placed, c.placed);
        EXPECT_EQ(MergeConfigManager::plateAddItems(), c.waiting);
        // A delivered item must end up visible even when the popup that was flying it in has been
        // removed halfway, as in the 1.8 second case.
        for (engine::Node* cell : board.cells->getChildren())
            EXPECT_TRUE(cell->isVisible());
        // Takes this case's nodes off the screen before the next board adds its own.
        board.cells->removeFromParent();
    }
    relaunch();
    // The last case's remainder, {3, 3} to {5, 5}, has to come back from the save in the same
    // order.
    EXPECT_EQ(MergeConfigManager::plateAddItems(), cases[2].waiting);
}

TEST_F(MergePopups, TheAddItemPopupNeedsAWaitingItemAndAFreeCell) {
    openScreen();
    TestBoard board;
    board.free = 3;
    // Free cells but an empty list: nothing to open.
    EXPECT_EQ(LayerMergeAddItem::showPendingItems(screen(), board.links()), nullptr);
    MergeConfigManager::queueAddItem(7, 2);
    board.free = 0;
    EXPECT_EQ(LayerMergeAddItem::showPendingItems(screen(), board.links()), nullptr);
    // A full board refuses the popup without using up the item, which waits for a later try.
    EXPECT_EQ(MergeConfigManager::plateAddItems().size(), 1u);
}

TEST_F(MergePopups, ADamagedWaitingItemLeavesTheList) {
    openScreen();
    TestBoard board;
    board.free = 3;
    screen()->addChild(board.cells.get());
    // The list is saved as kind and level in turn. Here {7, 99} has a level that doesn't exist and
    // the second pair has no number for its kind, so neither can be shown.
    setStringSetting("merge_add_items", "7*99*x*2");
    EXPECT_EQ(LayerMergeAddItem::showPendingItems(screen(), board.links()), nullptr);
    EXPECT_EQ(getStringSetting("merge_add_items", "-"), "");
    // The same two bad pairs followed by a good one: {2, 2} must get through although it stands
    // behind them.
    setStringSetting("merge_add_items", "7*99*x*2*2*2");
    ASSERT_NE(LayerMergeAddItem::showPendingItems(screen(), board.links()), nullptr);
    // With the popup just opened the bad pairs are already gone from the list, while {2, 2} is
    // still in it and leaves at the delivery.
    EXPECT_EQ(MergeConfigManager::plateAddItems(), (std::vector<MergeItemData>{{2, 2}}));
    step(3);
    EXPECT_EQ(board.placed, (std::vector<MergeItemData>{{2, 2}}));
    EXPECT_TRUE(MergeConfigManager::plateAddItems().empty());
}

TEST_F(MergePopups, TheWelcomeBackGiftIsGivenWhenTheLateVisitIsSeen) {
    struct Case {
        // Counted back from now. A negative value puts the last visit into the future, as a clock
        // that was set back would.
        long long awaySeconds;  // 0: no visit before
        bool gift;
    };
    // The limit is 172800 seconds, two full days, and has to be exceeded: exactly two days give
    // nothing, one second more gives the gift.
    const Case cases[] = {{0, false}, {172800, false}, {172801, true}, {-500, false}};
    openScreen();
    int chests = ItemMergeChest::count(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.awaySeconds);
        const int now = nowSeconds();
        // No visit is stored as 0. Without the special case, now - 0 would store a visit made this
        // very second.
        MergeConfigManager::set(EMergeConfig::LastBoardEntry,
                                c.awaySeconds == 0 ? 0 : static_cast<int>(now - c.awaySeconds));
        EXPECT_EQ(LayerMergeWelcome::checkWelcomeBack(screen()), c.gift);
        // The visit is stamped whether or not there was a gift, so the same absence can't be
        // rewarded twice.
        EXPECT_EQ(MergeConfigManager::get(EMergeConfig::LastBoardEntry), now);
        // Added up over the cases, since the chests of one case are still owned in the next. The
        // gift is two chests of kind 0.
        chests += c.gift ? 2 : 0;
        EXPECT_EQ(ItemMergeChest::count(0), chests);
        EXPECT_EQ(popup(LayerMergeWelcome::kName) != nullptr, c.gift);
        // Removes the gift without its tap, so the popup check of the next case can't find this
        // one.
        screen()->removeChildByName(LayerMergeWelcome::kName);
    }
    // Leaving before the guide's tap keeps the gift.
    screen()->removeFromParent();
    step(1);
    relaunch();
    EXPECT_EQ(ItemMergeChest::count(0), chests);
}

TEST_F(MergePopups, TheWelcomeBackGiftFliesOffAfterTheTapThroughItsGuide) {
    openScreen();
    // 200000 seconds lie beyond the 172800 second limit, so the gift is due.
    MergeConfigManager::set(EMergeConfig::LastBoardEntry, nowSeconds() - 200000);
    ASSERT_TRUE(LayerMergeWelcome::checkWelcomeBack(screen()));
    engine::Node* gift = popup(LayerMergeWelcome::kName);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(text(gift, "root/group/title_text"), LocalText::getCell("table_level_merge.csv", 50));
    // The guide belongs to home and not to the merge screen, so it is not reached through popup().
    LayerGuide* guide = home()->guide();
    ASSERT_TRUE(guide->isVisible());
    // Time alone doesn't close the gift. It waits for the tap, which goes to the guide's button
    // and not to the popup's own.
    step(5);
    EXPECT_NE(popup(LayerMergeWelcome::kName), nullptr);
    tap(guide, "root/button");
    step(1.8);
    EXPECT_EQ(popup(LayerMergeWelcome::kName), nullptr);
    // Two chests at the start and two from the gift. They were owned before the tap, and the
    // flight must not add them again.
    EXPECT_EQ(ItemMergeChest::count(0), 4);
}

// Opens the information for three boxes and for {5, 1}, a kind without tabs or rows. A level past
// the tabs is covered too: box 27 at level 9 still shows three rows.
TEST_F(MergePopups, TheBoxInformationShowsEachLevelsItems) {
    struct Case {
        MergeItemType box;
        int level;
        int tabs;
        // The tab row sits at 0 when four tabs are shown and at 100 when there are fewer.
        float tabRowX;
        int rows;
        MergeItemData firstItem;
    };
    const Case cases[] = {
        {26, 4, 4, 0, 4, {22, 3}},   {27, 3, 3, 100, 5, {23, 2}}, {28, 1, 3, 100, 5, {29, 1}},
        {28, 3, 3, 100, 6, {29, 1}}, {27, 9, 3, 100, 3, {23, 1}}, {5, 1, 0, 100, 0, {}},
    };
    openScreen();
    // The expected rows hold for this season counter, so it is set before the first opening.
    MergeConfigManager::set(EMergeConfig::SeasonCounter, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.box) + " level " + std::to_string(c.level));
        LayerMergeBoxInfo* info = LayerMergeBoxInfo::open(screen(), c.box, c.level);
        ASSERT_NE(info, nullptr);
        step(0.5);
        EXPECT_EQ(info->getLocalZOrder(), 1);
        const std::string panel = "root/group/popup/";
        // Unused tabs stay in the tree and are merely hidden, so the visible ones have to be
        // counted. The rows are counted the same way.
        int tabs = 0;
        for (int t = 0; t < LayerMergeBoxInfo::kTabs; ++t)
            tabs += info->findChild(panel + "box_tabs/entry_" + std::to_string(t))->isVisible() ? 1 : 0;
        EXPECT_EQ(tabs, c.tabs);
        EXPECT_FLOAT_EQ(info->findChild(panel + "box_tabs")->getPositionX(), c.tabRowX);
        int rows = 0;
        for (int r = 0; r < LayerMergeBoxInfo::kRows; ++r)
            rows += info->findChild(panel + "box_rows/pack_" + std::to_string(r))->isVisible() ? 1 : 0;
        EXPECT_EQ(rows, c.rows);
        // Without rows the case has no first item to compare with.
        if (c.rows > 0) {
            EXPECT_EQ(sprite(info, panel + "box_rows/pack_0/image")->getTextureName(),
                      NodeMergeItem::pictureName(c.firstItem.type, c.firstItem.level));
            EXPECT_EQ(
                text(info, panel + "box_rows/pack_0/Text"),
                NodeMergeItem::displayName(c.firstItem.type) + " lv." + std::to_string(c.firstItem.level));
        }
        // Closed through its button, so that the next case opens a new popup under the free name.
        tap(info, panel + "close_button");
        step(0.5);
        EXPECT_EQ(popup(LayerMergeBoxInfo::kName), nullptr);
    }
}

TEST_F(MergePopups, ATabOfTheBoxInformationShowsItsLevel) {
    openScreen();
    MergeConfigManager::set(EMergeConfig::SeasonCounter, 2);
    LayerMergeBoxInfo* info = LayerMergeBoxInfo::open(screen(), 26, 1);
    step(0.5);
    const std::string tabs = "root/group/popup/box_tabs/";
    // Opened at level 1, so entry_0 is the chosen tab and is drawn at 0.75. A tab that isn't
    // chosen is drawn at 0.65.
    EXPECT_FLOAT_EQ(sprite(info, tabs + "entry_0/image")->getScale(), 0.75f);
    // Tabs count from 0 and levels from 1, so entry_3 is level 4.
    tap(info, tabs + "entry_3/button");
    EXPECT_FLOAT_EQ(sprite(info, tabs + "entry_0/image")->getScale(), 0.65f);
    EXPECT_FLOAT_EQ(sprite(info, tabs + "entry_3/image")->getScale(), 0.75f);
    EXPECT_EQ(sprite(info, tabs + "entry_3/chest_perk_mark")->getTextureName(),
              "blow/print/lantern/shou_constant.png");
    EXPECT_EQ(sprite(info, tabs + "entry_3/image")->getTextureName(), NodeMergeItem::pictureName(26, 4));
    // The rows follow the chosen tab. At level 4 the first row is {22, 3}, as the test above
    // expects, and the fourth is level 6 of the same kind.
    EXPECT_EQ(text(info, "root/group/popup/box_rows/pack_3/Text"), NodeMergeItem::displayName(22) + " lv.6");
}

}  // namespace
