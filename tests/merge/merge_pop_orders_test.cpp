// The order board of variant-1 seasons as the player meets it: how many orders it lists, how they
// are drawn, saved and rearranged, delivering through taps with the new order on top, and folding.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "MergeBoardTest.h"
#include "app/GameClock.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "engine/Random.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/orders/ItemOrderIconPop.h"
#include "merge/orders/LayerMergePopOrders.h"
#include "merge/orders/MergeOrderItems.h"
#include "merge/popups/LayerMergeAddItem.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/screen/LayerMergeMain.h"
#include "merge/shop/MergeShop.h"
#include "play/CoinWallet.h"
#include "play/RewardIcons.h"
#include "support/Touch.h"

namespace {

using Found = std::set<std::pair<int, int>>;
using Pop = LayerMergePopOrders;

const std::string kIcon = "group/bottom_group/order_icon/button";

// An item is kind, level and the number held, so {3, 4, 2} means that two of kind 3 at level 4 are
// held.
MergeOrderPopData order(int kind, int amount, std::vector<MergeItemCountData> items) {
    return {kind, amount, std::move(items)};
}

// Without finds the board lists four orders, the base number. Most tests save a shorter list
// before opening, and the board under test is stored as merge_plate2.
class MergePopOrders : public MergeBoardTest {
  protected:
    void SetUp() override {
        MergeBoardTest::SetUp();
        unlock({});
        // The build guide on the icon is past: its overlay would take the taps.
        setIntSetting("merge_build_guide", 3);
    }
    static void unlock(Found found) {
        mergeOrderLinks().itemUnlocked = [found](MergeItemType type, int level) {
            return found.count({type, level}) > 0;
        };
    }
    // The refresh time is put 1000 seconds ahead so that loading doesn't replace the list as
    // outdated.
    static void saveOrders(const std::string& text) {
        setStringSetting(Pop::kDatasKey, text);
        MergeConfigManager::set(EMergeConfig::OrderBoardRefresh, nowSeconds() + 1000);
    }
    // Null until the icon is first tapped. Afterwards a folded panel is still found here, so ask
    // isOpen for its state.
    Pop* panel() const { return dynamic_cast<Pop*>(screen()->getChildByName(nameFromTable(5274))); }
    // The icon is a switch: a second call folds the panel and still returns it.
    Pop* tapIcon() {
        EXPECT_TRUE(tapWidget(screen()->root(), kIcon));
        step(0.5);
        return panel();
    }
    bool tapDeliver(int i) {
        // The player scrolls the cell into view first.
        auto* scroll = dynamic_cast<engine::ui::ScrollView*>(panel()->findChild("inner"));
        // The first three cells are taken to be in view already; for the others the list jumps
        // right to its end.
        if (scroll && i > 2)
            scroll->jumpToBottom();
        const bool tapped = tapWidget(panel()->findChild("pop_order_" + std::to_string(i)), "collect_button");
        step(0.1);
        return tapped;
    }
    // The amount on the reward icon of the top cell.
    std::string topAmount() const {
        engine::Node* cell = panel()->findChild("pop_order_0");
        engine::Node* box = cell ? cell->findChild("content/reward_box") : nullptr;
        engine::Node* icon = box ? box->getChildByTag(101) : nullptr;
        auto* label = icon ? dynamic_cast<engine::ui::Text*>(icon->findChild("Text")) : nullptr;
        return label ? label->getString() : "<none>";
    }
    // Reward kinds from top to bottom, with a space after each, so expected texts end in a space
    // as well.
    static std::string kinds() {
        std::string text;
        for (const MergeOrderPopData& o : Pop::datas)
            text += std::to_string(o.rewardItem) + " ";
        return text;
    }
};

TEST_F(MergePopOrders, TheCollectionsFindsSetHowManyOrdersThereAre) {
    // The best find decides: kind 8 at level 13 gives 9, and adding the lesser {7, 9} doesn't
    // raise it to more.
    const std::vector<std::pair<Found, int>> cases{
        {{}, 4}, {{{7, 9}}, 8}, {{{8, 13}, {7, 9}}, 9}, {{{7, 14}}, 12}};
    for (const auto& [found, n] : cases) {
        unlock(found);
        // The count alone doesn't change the list; drawing anew brings the number of entries in
        // line with it.
        Pop::generateOrders();
        EXPECT_EQ(Pop::orderCount(), n);
        EXPECT_EQ(Pop::datas.size(), static_cast<size_t>(n));
    }
}

TEST_F(MergePopOrders, AnOrderAsksForDistinctKindsWhoseChainsReachItsLevels) {
    // Template 8; kinds are drawn among those that qualify and are not asked for yet.
    engine::Random::script({8, 0, 0, 0});
    const MergeOrderPopData first = Pop::drawOrder();
    EXPECT_EQ(first.rewardItem, 49);
    ASSERT_EQ(first.items.size(), 3u);
    EXPECT_EQ(first.items[0].level, 7);
    EXPECT_EQ(first.items[1].level, 6);
    EXPECT_EQ(first.items[2].level, 5);
    engine::Random::seed(9);
    for (int round = 0; round < 200; ++round) {
        const MergeOrderPopData o = Pop::drawOrder();
        std::set<int> types;
        for (const MergeItemCountData& item : o.items) {
            types.insert(item.type);
            // A kind whose chain ends below the asked level could never be delivered.
            EXPECT_GE(NodeMergeItem::maxLevel(item.type), item.level);
            EXPECT_LE(item.type, NodeMergeItem::itemTypeRange());
        }
        // A set drops duplicates, so equal sizes mean that no kind is asked for twice.
        EXPECT_EQ(types.size(), o.items.size());
    }
}

TEST_F(MergePopOrders, TheSavedBoardIsReadAsWrittenAndDamagedOnesAreDrawnAnew) {
    // The text starts with the number of orders. Each order follows as reward kind, amount and
    // number of items, then kind, level and held count for each item.
    EXPECT_EQ(Pop::encode({order(48, 6, {{3, 4, 2}})}), "1*48*6*1*3*4*2");
    struct Case {
        std::string saved;
        size_t orders;
    };
    // The first case reads as two orders: 48 times 6 for one item, and 45 times 10 for two. Item
    // counts vary, so the reader can't tell damage by length alone and has to check each number as
    // it goes.
    const std::vector<Case> cases{
        {"2*48*6*1*3*4*2*45*10*2*5*7*0*6*6*1", 2},
        {"2*48*6*1*3*4*2*45*10*2*5*7*0*6", 0},        // cut short inside the last item
        {"13*48*6*1*3*4*2*45*10*2*5*7*0*6*6*1", 0},   // more orders than cells
        {"1*48*6*4*3*4*2*5*4*0*6*4*0*1*4*0", 0},      // four items
        {"1*48*999*1*3*4*2*45*10*2*5*7*0*6*6*1", 0},  // an amount no template pays
        {"1*48*6*1*3*40*2*45*10*2*5*7*0*6*6*1", 0},   // no such level
        {"1*48*6", 0},
    };
    for (const Case& c : cases) {
        // Decoding is all or nothing: a fault in the last item also discards the good orders
        // before it.
        const std::vector<MergeOrderPopData> read = Pop::decode(c.saved);
        EXPECT_EQ(read.size(), c.orders) << c.saved;
        Pop::datas.clear();
        saveOrders(c.saved);
        Pop::loadOrders();
        // A sound list keeps its own length, here 2, even though four orders are due; a rejected
        // one is replaced by four new orders.
        EXPECT_EQ(Pop::datas.size(), c.orders ? c.orders : 4u) << c.saved;
    }
    ASSERT_EQ(Pop::decode(cases[0].saved).size(), 2u);
    EXPECT_EQ(Pop::encode(Pop::decode(cases[0].saved)), cases[0].saved);
}

TEST_F(MergePopOrders, DeliverableOrdersMoveDownPastTheOthers) {
    // Of the three only order 38 has its item, and it has to give up the top place.
    Pop::datas = {order(38, 1, {{1, 4, 1}}), order(48, 6, {{2, 4, 0}}), order(45, 3, {{3, 5, 0}})};
    Pop::rearrangeOrders();
    EXPECT_EQ(kinds(), "45 38 48 ");
}

TEST_F(MergePopOrders, ADeliveryPaysAtOnceAndANewOrderTakesTheTop) {
    struct Case {
        std::string saved;
        int kind;
    };
    for (const Case& c : {Case{"1*48*6*1*3*4*0", 48}, Case{"1*45*3*1*3*4*0", 45}, Case{"1*38*1*1*3*4*0", 38},
                          Case{"1*35*2*1*3*4*0", 35}}) {
        // The saved held count is 0 in these texts although the board has the item; what the board
        // holds is what lets the delivery go through.
        saveOrders(c.saved);
        // Entries still waiting from the pass before would spoil the count below.
        MergeConfigManager::clearPlateAddItems();
        setStringSetting("merge_plate2", plateWith({{0, 0, {3, 4}}, {1, 0, {5, 1}}}));
        open();
        ASSERT_NE(tapIcon(), nullptr);
        const int rubies = MergeConfigManager::rubies();
        const int chests = ItemMergeChest::count(0);
        ASSERT_TRUE(tapDeliver(0)) << c.kind;
        EXPECT_EQ(itemAt(0, 0), (MergeItemData{})) << c.kind;
        // Rubies are paid within the tap, before any animation has run its time.
        EXPECT_EQ(MergeConfigManager::rubies(), rubies + (c.kind == 48 ? 6 : 0));
        const std::vector<MergeItemData> waiting = MergeConfigManager::plateAddItems();
        // Only merge items go to the waiting queue, one entry per piece: one for kind 38, two for
        // 35. Rubies and chests are paid without it.
        const size_t queued = c.kind == 38 ? 1 : c.kind == 35 ? 2 : 0;
        EXPECT_EQ(waiting.size(), queued) << c.kind;
        // Past the delay after which the new order is shown.
        step(1.5);
        EXPECT_EQ(ItemMergeChest::count(0), chests + (c.kind == 45 ? 3 : 0)) << c.kind;
        // The delivered order is replaced, not just removed, so the board keeps its length.
        EXPECT_EQ(Pop::datas.size(), 1u);
        EXPECT_NE(getStringSetting(Pop::kDatasKey, ""), c.saved);
        // Closing the screen keeps the replacement saved with the payment.
        const std::string after = getStringSetting(Pop::kDatasKey, "");
        screen()->removeFromParent();
        step(0.1);
        // Closing must not write an older list over the one saved at delivery, or the paid order
        // would come back.
        EXPECT_EQ(getStringSetting(Pop::kDatasKey, ""), after);
    }
}

TEST_F(MergePopOrders, AMergeItemRewardIsOfferedToTheBoardAtOnce) {
    saveOrders("1*38*1*1*3*4*0");
    MergeConfigManager::clearPlateAddItems();
    setStringSetting("merge_plate2", plateWith({{0, 0, {3, 4}}}));
    open();
    ASSERT_NE(tapIcon(), nullptr);
    ASSERT_EQ(screen()->getChildByName(LayerMergeAddItem::kName), nullptr);
    ASSERT_TRUE(tapDeliver(0));
    // The offer is there straight after the tap, without waiting for the replacement to appear.
    EXPECT_NE(screen()->getChildByName(LayerMergeAddItem::kName), nullptr);
    step(3);
    const MergeItemData reward = NodeMergeItem::mergeItemForGameItem(38);
    // Once placed, the item must leave the queue, or it would be handed out a second time.
    EXPECT_TRUE(MergeConfigManager::plateAddItems().empty());
    const std::vector<MergeItemData> plate = savedPlate();
    // Exactly one: the plate held only the delivered item before, so this one is the reward.
    EXPECT_EQ(std::count(plate.begin(), plate.end(), reward), 1);
}

TEST_F(MergePopOrders, TheInformationButtonsOpenTheChainsOfTheItemsAndOfAMergeItemReward) {
    struct Case {
        std::string saved;
        std::string button;  // below the top cell
        const char* opens;   // null: the button does not take the tap
    };
    // The order used for the panel cases asks for two items, so the third panel has nothing to
    // explain and must refuse the tap. Ruby and chest rewards have no chain to show either.
    const Case cases[] = {
        {"1*38*1*2*3*4*0*5*2*0", "reward_panel0/info_button", "LayerMergeInfomation"},
        {"1*38*1*2*3*4*0*5*2*0", "reward_panel1/info_button", "LayerMergeInfomation"},
        {"1*38*1*2*3*4*0*5*2*0", "reward_panel2/info_button", nullptr},
        // A producer box shows what it gives; a wild item its chain.
        {"1*38*1*2*3*4*0*5*2*0", "reward_box/info_button", "LayerMergeInfomationBirth"},
        {"1*35*2*1*3*4*0", "reward_box/info_button", "LayerMergeInfomation"},
        {"1*48*6*1*3*4*0", "reward_box/info_button", nullptr},
        {"1*45*3*1*3*4*0", "reward_box/info_button", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved + " " + c.button);
        saveOrders(c.saved);
        open();
        ASSERT_NE(tapIcon(), nullptr);
        engine::Node* cell = panel()->findChild("pop_order_0");
        ASSERT_NE(cell, nullptr);
        const std::string path = "content/" + c.button;
        // tapWidget takes a parent and a child name, so the path is split at its last slash.
        const size_t slash = path.rfind('/');
        EXPECT_EQ(tapWidget(cell->findChild(path.substr(0, slash)), path.substr(slash + 1)),
                  c.opens != nullptr);
        step(0.5);
        if (c.opens) {
            EXPECT_NE(screen()->getChildByName(c.opens), nullptr);
        }
        // The screen has to go, since the next case saves its own order and needs a fresh opening
        // to load it.
        screen()->removeFromParent();
        step(0.5);
    }
}

TEST_F(MergePopOrders, TheNewOrderShowsOnTopAfterTheReplacementDelay) {
    // Rewards from the top are 48, 45, 38 and 42; the board covers just the {4, 5} that order 45
    // asks for.
    saveOrders("4*48*6*1*3*4*0*45*3*1*4*5*0*38*1*1*5*4*0*42*1*1*6*6*0");
    setStringSetting("merge_plate2", plateWith({{0, 0, {4, 5}}}));
    open();
    ASSERT_NE(tapIcon(), nullptr);
    // The deliverable order is rearranged to the bottom.
    EXPECT_EQ(kinds(), "48 42 38 45 ");
    // Template 10 pays 10 rubies. The new order has kind 48 like the one below it, so only the
    // amounts 10 and 6 tell them apart.
    engine::Random::script({10, 0});
    ASSERT_TRUE(tapDeliver(3));
    // The board's change reloads the list, which rearranges it behind the new order.
    EXPECT_EQ(kinds(), "48 48 38 42 ");
    // The list already holds the new order, but the cells still show the old one: data changes
    // with the tap, the picture after a delay.
    EXPECT_EQ(topAmount(), RewardIcons::amountText(GameItem::MergeRubies, 6));
    step(1.2);
    EXPECT_EQ(topAmount(), RewardIcons::amountText(GameItem::MergeRubies, 10));
    EXPECT_EQ(Pop::datas.size(), 4u);
}

TEST_F(MergePopOrders, ItemsGoneBeforeTheTapPayNothing) {
    saveOrders("1*48*6*1*3*4*0");
    // The held list counts an item the storage no longer gives up.
    mergeBoardLinks().appendStoredItems = [](std::vector<MergeItemCountData>& held) {
        held.push_back({3, 4, 1});
    };
    open();
    ASSERT_NE(tapIcon(), nullptr);
    const int rubies = MergeConfigManager::rubies();
    ASSERT_TRUE(tapDeliver(0));
    step(1.5);
    EXPECT_EQ(MergeConfigManager::rubies(), rubies);
    // The order stays as it was and can still be filled later; paying and replacing both depend on
    // the items really being taken.
    EXPECT_EQ(getStringSetting(Pop::kDatasKey, ""), "1*48*6*1*3*4*0");
    // The link is shared state, so it is cleared by hand to keep the made-up item out of later
    // boards.
    mergeBoardLinks().appendStoredItems = nullptr;
}

TEST_F(MergePopOrders, TheIconFoldsAndUnfoldsAndClosingTheScreenFolds) {
    open();
    Pop* board = tapIcon();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->isOpen());
    tapIcon();
    EXPECT_FALSE(board->isOpen());
    // Folding hides the content and keeps the panel in the tree, which is why the pointer from the
    // first tap serves for the whole test.
    EXPECT_FALSE(board->getChildren().front()->isVisible());
    tapIcon();
    EXPECT_TRUE(board->isOpen());
    // A renewal costs 6000 coins here, so 5999 is one short: the store opens and nothing is spent.
    CoinWallet::addCoins(5999 - CoinWallet::coins());
    ASSERT_TRUE(tapWidget(board, "refresh_button"));
    step(0.5);
    EXPECT_NE(screen()->getChildByName(kMergeStoreName), nullptr);
    EXPECT_EQ(CoinWallet::coins(), 5999);
    // Takes the store away so that the second tap reaches the refresh button.
    screen()->getChildByName(kMergeStoreName)->removeFromParent();
    // Exactly 6000 is enough and leaves nothing.
    CoinWallet::addCoins(1);
    ASSERT_TRUE(tapWidget(board, "refresh_button"));
    EXPECT_EQ(CoinWallet::coins(), 0);
    ASSERT_TRUE(tapWidget(screen()->root(), "group/top_group/close_button"));
    step(0.2);
    // The panel must be told to fold when the screen closes, without a tap on its icon.
    EXPECT_FALSE(board->isOpen());
}

}  // namespace

// Each order has a row of its own, as tall as the board's step: its item pictures, its reward and
// its button lie inside it, clear of the next order's.
TEST_F(MergePopOrders, EachOrderIsReadInARowOfItsOwn) {
    // This find gives twelve orders, the longest list there is, and so the hardest one to lay out.
    unlock({{7, 14}});
    Pop::generateOrders();
    open();
    Pop* board = tapIcon();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(Pop::datas.size(), 12u);
    engine::Rect above;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        engine::Node* cell = board->findChild("pop_order_" + std::to_string(i));
        ASSERT_NE(cell, nullptr);
        const engine::Rect row = cell->getWorldBoundingBox();
        // Rows smaller than 160 would not fill the step from one order to the next.
        EXPECT_GE(row.size.height, 160);
        if (i > 0) {
            // Rows go down the screen while world y grows upwards, so the top of a row may at most
            // touch the bottom of the one before it.
            EXPECT_LE(row.maxY(), above.minY());
        }
        // The first and third panels stand for the ends of the item row; if both fit, so does what
        // lies between them.
        for (const char* part : {"content/reward_panel0/image", "content/reward_panel2/image",
                                 "content/reward_box", "content/collect_button"}) {
            engine::Node* node = cell->findChild(part);
            ASSERT_NE(node, nullptr) << part;
            const engine::Rect box = node->getWorldBoundingBox();
            // Both opposite corners have to be inside, which for upright rectangles means the
            // whole part is.
            EXPECT_TRUE(row.containsPoint(box.origin) && row.containsPoint({box.maxX(), box.maxY()})) << part;
        }
        above = row;
    }
}
