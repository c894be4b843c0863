// The merge screen's way into the screens around it, played by touch: the stores, the market and
// the video offer from their buttons, and the popups that hand waiting items, chests and gifts to the
// board as the screen opens, the market closes or the add-item button is tapped.
#include <string>
#include <vector>

#include "MergeBoardTest.h"
#include "app/GameClock.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/Settings.h"
#include "app/VideoAdManager.h"
#include "merge/build/LayerMergeBoxInfo.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/popups/LayerMergeAddItem.h"
#include "merge/popups/LayerMergeBossHelp.h"
#include "merge/popups/LayerMergeItemChain.h"
#include "merge/popups/LayerMergeItemReward.h"
#include "merge/popups/LayerMergePlateAdd.h"
#include "merge/popups/LayerMergeWelcome.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/screen/LayerMergeMain.h"
#include "merge/screen/LayerMergeRubyMarket.h"
#include "merge/screen/MergeWidgets.h"
#include "merge/shop/LayerMergeStore.h"
#include "merge/shop/LayerMergeStoreDiscount.h"
#include "support/Touch.h"

namespace {

constexpr const char* kStoreButton = "group/top_group/sale_button";
constexpr const char* kChest0 = "group/merge_board_area/chest0_node/content/group/button";
constexpr const char* kRubyCounter = "group/bottom_group/ruby_node/tap_button";
constexpr const char* kMarketButton = "group/second_column/market_group/market_node/market_button";
constexpr const char* kDailyCell = "group/merge_board_area/daily_node/daily_button";
constexpr const char* kAddItemButton = "group/bottom_group/build_group/add_item_node/button";

class MergeWiring : public MergeBoardTest {
  protected:
    void SetUp() override {
        MergeBoardTest::SetUp();
        // Past the first visit's help and guide and the market's guides, so that no guide holds the taps.
        setIntSetting("merge_guide", 3);
        MergeConfigManager::set(EMergeConfig::StoreGuideStep, 2);
    }
    engine::Node* popup(const std::string& name) const { return screen()->getChildByName(name); }
    // Every usable cell taken: the given cells by the given items, the others by level-1 items.
    static std::string fullPlateWith(const std::vector<Placed>& items) {
        std::vector<Placed> full;
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x)
                if (LayerMergeBoard::isUsableCell(x, y))
                    full.push_back({x, y, {1 + (x + y) % 6, 1}});
        for (Placed& cell : full)
            for (const Placed& p : items)
                if (p.x == cell.x && p.y == cell.y)
                    cell.item = p.item;
        return plateWith(full);
    }
};

// Each opener of the screen, tapped, opens its screen on the merge screen under the name the rest of
// the game looks for; nothing is spent by opening it.
TEST_F(MergeWiring, EachButtonOpensItsScreenOnTheMergeScreen) {
    enum class Kind { Store, DiscountStore, Market, VideoOffer };
    const struct {
        const char* what;
        int variant;
        int chests;  // kind-0 chests before the tap
        bool video;  // a rewarded video ready
        const char* button;
        std::string name;
        Kind kind;
    } cases[] = {
        {"store button, variant 1", 1, 2, false, kStoreButton, "LayerMergeStore", Kind::Store},
        {"store button, variant 0", 0, 2, false, kStoreButton, "LayerMergeStore", Kind::DiscountStore},
        {"empty chest, variant 1", 1, 0, false, kChest0, "LayerMergeStore", Kind::Store},
        {"empty chest, variant 0", 0, 0, false, kChest0, "LayerMergeStoreSeaside", Kind::DiscountStore},
        {"ruby counter", 1, 2, false, kRubyCounter, "LayerMergeStore", Kind::Store},
        {"market button", 1, 2, false, kMarketButton, LayerMergeRubyMarket::kChildName, Kind::Market},
        {"daily chest cell", 1, 0, true, kDailyCell, nameFromTable(LayerMergeItemReward::kNameSlot),
         Kind::VideoOffer},
    };
    for (const auto& c : cases) {
        useVariant(c.variant);
        ItemMergeChest::addChests(c.chests - ItemMergeChest::count(0), 0);
        // The daily cell shows while no chest is left, a video is ready and its last chest is 30 s old;
        // the kind-0 chest button gives way to it.
        VideoAdManager::isReady = c.video;
        MergeConfigManager::set(EMergeConfig::DailyChestChange, nowSeconds() - 30);
        LayerMergeMain* main = open();
        ASSERT_TRUE(tapWidget(main->root(), c.button)) << c.what;
        stepFrames(1);
        engine::Node* opened = popup(c.name);
        ASSERT_NE(opened, nullptr) << c.what;
        EXPECT_EQ(opened->getLocalZOrder(), 0) << c.what;
        switch (c.kind) {
            case Kind::Store:
                EXPECT_NE(dynamic_cast<LayerMergeStore*>(opened), nullptr) << c.what;
                break;
            case Kind::DiscountStore:
                EXPECT_NE(dynamic_cast<LayerMergeStoreDiscount*>(opened), nullptr) << c.what;
                break;
            case Kind::Market:
                EXPECT_NE(dynamic_cast<LayerMergeRubyMarket*>(opened), nullptr) << c.what;
                break;
            case Kind::VideoOffer: {
                auto* offer = dynamic_cast<LayerMergeItemReward*>(opened);
                ASSERT_NE(offer, nullptr) << c.what;
                EXPECT_FALSE(offer->hasItem()) << c.what;
                break;
            }
        }
        EXPECT_EQ(ItemMergeChest::count(0), c.chests) << c.what;
        main->removeFromParent();
        step(0.1);
    }
    VideoAdManager::isReady = false;
}

// Items bought in the market wait until it closes; then the board asks for its first guide and the
// add-item popup places them.
TEST_F(MergeWiring, ClosingTheMarketAsksForTheGuideAndPlacesTheBoughtItems) {
    setIntSetting("merge_guide", 2);
    setStringSetting("merge_plate2", plateWith({{7, 1, {4, 1}}, {8, 1, {4, 1}}}));
    LayerMergeMain* main = open();
    ASSERT_TRUE(tapWidget(main->root(), kMarketButton));
    stepFrames(1);
    MergeConfigManager::queueAddItem(5, 2);
    engine::Node* market = popup(LayerMergeRubyMarket::kChildName);
    ASSERT_NE(market, nullptr);
    ASSERT_TRUE(tapWidget(market, "root/group/popup/close_button"));
    step(0.3);
    EXPECT_EQ(popup(LayerMergeAddItem::kName), nullptr);
    EXPECT_EQ(getIntSetting("merge_guide", 0), 2);
    step(0.1);
    EXPECT_EQ(popup(LayerMergeRubyMarket::kChildName), nullptr);
    EXPECT_EQ(getIntSetting("merge_guide", 0), 3);
    ASSERT_NE(popup(LayerMergeAddItem::kName), nullptr);
    step(2.5);
    EXPECT_EQ(popup(LayerMergeAddItem::kName), nullptr);
    EXPECT_TRUE(MergeConfigManager::plateAddItems().empty());
    int placed = 0;
    for (const MergeItemData& item : savedPlate())
        placed += item == MergeItemData{5, 2} ? 1 : 0;
    EXPECT_EQ(placed, 1);
}

// Opening the screen hands over what waits: the welcome-back gift after two days away, else the
// waiting items when a cell is free.
TEST_F(MergeWiring, OpeningTheScreenShowsTheWelcomeGiftOrElseTheWaitingItems) {
    const struct {
        const char* what;
        int away;  // seconds since the last visit; 0: none recorded
        bool itemsWait;
        bool boardFull;
        const char* shown;  // null: neither popup
    } cases[] = {
        {"back after two days", 172801, true, false, LayerMergeWelcome::kName},
        {"back the next day", 86400, true, false, LayerMergeAddItem::kName},
        {"a first visit", 0, true, false, LayerMergeAddItem::kName},
        {"nothing waits", 86400, false, false, nullptr},
        {"no free cell", 86400, true, true, nullptr},
    };
    for (const auto& c : cases) {
        MergeConfigManager::set(EMergeConfig::LastBoardEntry, c.away > 0 ? nowSeconds() - c.away : 0);
        MergeConfigManager::clearPlateAddItems();
        if (c.itemsWait)
            MergeConfigManager::queueAddItem(5, 1);
        setStringSetting("merge_plate2", c.boardFull ? fullPlateWith({}) : plateWith({{0, 0, {5, 1}}}));
        const int opened = nowSeconds();
        LayerMergeMain* main = open();
        EXPECT_EQ(MergeConfigManager::get(EMergeConfig::LastBoardEntry), opened) << c.what;
        for (const char* name : {LayerMergeWelcome::kName, LayerMergeAddItem::kName})
            EXPECT_EQ(popup(name) != nullptr, c.shown && std::string(c.shown) == name)
                << c.what << " " << name;
        main->removeFromParent();
        step(3);
    }
}

// With no free cell the add-item button only tips; once a cell is freed it opens the popup, which
// places what fits and leaves the rest waiting.
TEST_F(MergeWiring, TheAddItemButtonPlacesWaitingItemsOnceACellIsFree) {
    MergeConfigManager::queueAddItem(5, 3);
    MergeConfigManager::queueAddItem(7, 2);
    // A coin item, paid and gone at its second tap, frees the only cell.
    setStringSetting("merge_plate2", fullPlateWith({{0, 0, {22, 1}}}));
    LayerMergeMain* main = open();
    EXPECT_EQ(popup(LayerMergeAddItem::kName), nullptr);
    ASSERT_TRUE(tapWidget(main->root(), kAddItemButton));
    EXPECT_EQ(ItemMergeShowTips::contentString, LocalText::getCell("table_level_merge.csv", 84));
    EXPECT_EQ(popup(LayerMergeAddItem::kName), nullptr);
    tapCell(0, 0);
    tapCell(0, 0);
    ASSERT_TRUE(itemAt(0, 0).none());
    ASSERT_TRUE(tapWidget(main->root(), kAddItemButton));
    stepFrames(1);
    ASSERT_NE(popup(LayerMergeAddItem::kName), nullptr);
    step(2.5);
    EXPECT_EQ(itemAt(0, 0), (MergeItemData{5, 3}));
    EXPECT_EQ(MergeConfigManager::plateAddItems(), std::vector<MergeItemData>{(MergeItemData{7, 2})});
}

// The market shows an offer's chain beside itself; the board opens its other popups on the screen:
// waiting chests, and an item's information, a producer box's contents or else its chain.
TEST_F(MergeWiring, TheBoardAndTheMarketOpenTheirPopupsOnTheScreen) {
    LayerMergeMain* main = open();
    ASSERT_TRUE(tapWidget(main->root(), kMarketButton));
    stepFrames(1);
    engine::Node* market = popup(LayerMergeRubyMarket::kChildName);
    ASSERT_NE(market, nullptr);
    ASSERT_TRUE(tapWidget(market, "root/group/popup/title/entry_0/info_button"));
    engine::Node* chain = popup(LayerMergeItemChain::kName);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->getLocalZOrder(), 1);
    chain->removeFromParent();
    market->removeFromParent();

    board()->showPendingChestsPopup();
    EXPECT_EQ(popup(LayerMergePlateAdd::kName), nullptr);
    MergeConfigManager::set(EMergeConfig::PendingChest0, 1);
    board()->showPendingChestsPopup();
    EXPECT_NE(popup(LayerMergePlateAdd::kName), nullptr);

    const struct {
        MergeItemType kind;
        const char* name;
    } infos[] = {{27, LayerMergeBoxInfo::kName}, {5, LayerMergeItemChain::kName}};
    for (const auto& c : infos) {
        board()->showItemInfo(c.kind, 2);
        engine::Node* info = popup(c.name);
        ASSERT_NE(info, nullptr) << c.kind;
        EXPECT_EQ(info->getLocalZOrder(), 1) << c.kind;
        EXPECT_EQ(info->getParent(), main) << c.kind;
        info->removeFromParent();
    }
}

// The boss help, in the merge help's form, asks the board for its first-merge guide 1/3 s after its
// close is tapped, and goes.
TEST_F(MergeWiring, TheBossHelpAsksForTheBoardGuideAThirdOfASecondAfterItsClose) {
    setIntSetting("merge_guide", 2);
    LayerMergeMain* main = open();
    engine::Node* help =
        addNamedPopup(main, "LayerMergeMissBossHelp", [] { return LayerMergeBossHelp::create(); });
    step(2.1);
    ASSERT_TRUE(tapWidget(help, "close_button"));
    step(0.3);
    EXPECT_EQ(getIntSetting("merge_guide", 0), 2);
    step(0.1);
    EXPECT_EQ(getIntSetting("merge_guide", 0), 3);
    EXPECT_EQ(main->getChildByName("LayerMergeMissBossHelp"), nullptr);
}

}  // namespace
