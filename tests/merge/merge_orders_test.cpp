// The order screen of variant-0 seasons as the player meets it: how many orders the collection's
// finds open, how they are drawn and saved, the four-hour period, delivering through taps and the
// paid renewal.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "MergeBoardTest.h"
#include "app/GameClock.h"
#include "app/LocalText.h"
#include "app/Settings.h"
#include "engine/Random.h"
#include "merge/build/ItemMergeBuildIcon.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/orders/ItemOrderIcon.h"
#include "merge/orders/LayerMergeOrders.h"
#include "merge/orders/MergeOrderItems.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/screen/LayerMergeMain.h"
#include "merge/screen/MergeWidgets.h"
#include "merge/shop/MergeShop.h"
#include "merge/storage/LayerMergeCollection.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "support/Touch.h"

namespace {

using Found = std::set<std::pair<int, int>>;

const std::string kIcon = "group/bottom_group/order_icon/button";

// The set-up leaves one find, kind 1 at level 7, which gives three orders, the smallest number
// that opens the icon. Tests that need more orders, or none, call unlock again before they open
// the screen or draw.
class MergeOrders : public MergeBoardTest {
  protected:
    void SetUp() override {
        // The base set-up comes first; the variant, the finds and the guide steps are laid over
        // what it prepares.
        MergeBoardTest::SetUp();
        useVariant(0);
        unlock({{1, 7}});
        // The order and build guides are past: their overlay would take the taps.
        setIntSetting("merge_order_guide", 3);
        setIntSetting("merge_build_guide", 3);
    }
    // Replaces the link through which the orders ask the collection what has been found. The set
    // is captured by value, so the link stays usable after the caller's argument is gone.
    static void unlock(Found found) {
        mergeOrderLinks().itemUnlocked = [found](MergeItemType type, int level) {
            return found.count({type, level}) > 0;
        };
    }
    // Saved orders inside a running period, as a new period would have drawn them.
    static void saveOrders(const std::string& text) {
        setStringSetting(LayerMergeOrders::kDatasKey, text);
        // 1000 seconds ahead is well inside the 14400 of a period, so loading keeps the list
        // instead of drawing a new one.
        setIntSetting(LayerMergeOrders::kEndKey, nowSeconds() + 1000);
    }
    LayerMergeOrders* popup() const {
        return dynamic_cast<LayerMergeOrders*>(screen()->getChildByName(ItemOrderIcon::kPopupName));
    }
    // A failed tap is only recorded, and the result may be null, so callers assert on it before
    // they use the popup.
    LayerMergeOrders* openOrders() {
        EXPECT_TRUE(tapWidget(screen()->root(), kIcon));
        step(0.5);
        return popup();
    }
    // The popup must be open. The index is the order's place in the saved list.
    void tapOrder(int i) {
        ASSERT_TRUE(tapWidget(popup()->findChild("pack_" + std::to_string(i)), "collect_button")) << i;
        step(0.1);
    }
    static int count(MergeItemData item, const std::vector<MergeItemData>& plate) {
        int n = 0;
        for (const MergeItemData& cell : plate)
            n += cell == item;
        return n;
    }
};

TEST_F(MergeOrders, TheCollectionsFindsSetHowManyOrdersThereAre) {
    const std::vector<std::pair<Found, int>> cases{
        {{}, 0}, {{{1, 7}}, 3}, {{{1, 7}, {7, 9}}, 4}, {{{8, 13}}, 5}, {{{7, 14}, {8, 13}}, 7}};
    // The highest find decides and finds don't add up: kind 8 at level 13 alone gives 5, and kind
    // 7 at level 14 gives 7 with or without it.
    for (const auto& [found, n] : cases) {
        unlock(found);
        EXPECT_EQ(LayerMergeOrders::orderCount(), n);
    }
    // As the game wires it, the count follows the collection's own marks.
    registerMergeOrders();
    EXPECT_EQ(LayerMergeOrders::orderCount(), 0);
    LayerMergeCollection::setUnlocked(1, 7, true);
    EXPECT_EQ(LayerMergeOrders::orderCount(), 3);
}

TEST_F(MergeOrders, ThreeOrdersAreDrawnInOrderAndSaved) {
    // Order 0: reward pick, walk start, second type, second level. Order 1 (special): roll, first
    // type, second type, second level. Order 2 as order 0.
    engine::Random::script({1, 2, 3, 4, 80, 1, 5, 2, 0, 0, 0, 0});
    LayerMergeOrders::generateOrders();
    EXPECT_EQ(getStringSetting(LayerMergeOrders::kDatasKey, ""), "11*4000*1*7*4*5*35*2*8*10*6*3*2*5*1*7*1*1");
    // Twelve numbers for three orders must all be used. One draw more or less would shift the
    // later orders, and this shows it.
    EXPECT_FALSE(engine::Random::hasScripted());
}

TEST_F(MergeOrders, AWalkStartOfTheLargestDrawWrapsWithoutOverflow) {
    // 2147483647 is the largest int, so adding to it before bringing it into the range of kinds
    // would overflow. The walk must still end at kind 1, the one found.
    engine::Random::script({0, 2147483647, 0, 0});
    MergeOrderData order;
    LayerMergeOrders::setOrderDataByLevel(7, order, {11}, {4000});
    EXPECT_EQ(order.itemType1, 1);
    unlock({});
    engine::Random::script({0, 2147483647, 0, 0});
    LayerMergeOrders::setOrderDataByLevel(12, order, {11}, {4000});
    // No kind is found at level 12: the walk, from kind 8, takes the first whose chain reaches it.
    EXPECT_EQ(order.itemType1, 8);
}

TEST_F(MergeOrders, SevenOrdersAreNeverOfLevelTwelveAndAThirteenIsLevelSeven) {
    unlock({{7, 14}});
    // Whatever the first draws roll, order 0 must come out at level 7 with a level-7 reward, 5 of
    // item 2.
    engine::Random::script({5, 6, 0, 0, 0, 0});
    LayerMergeOrders::generateOrders();
    ASSERT_EQ(LayerMergeOrders::datas.size(), 7u);
    EXPECT_EQ(LayerMergeOrders::datas[0].itemLevel1, 7);
    EXPECT_EQ(LayerMergeOrders::datas[0].rewardItem, 2);
    EXPECT_EQ(LayerMergeOrders::datas[0].rewardCount, 5);
    engine::Random::seed(7);
    std::set<int> levels;
    for (int round = 0; round < 40; ++round) {
        LayerMergeOrders::generateOrders();
        // Order 1 is the special one with a roll of its own, so its level says nothing about the
        // rule tested here.
        for (size_t i = 0; i < LayerMergeOrders::datas.size(); ++i)
            if (i != 1)
                levels.insert(LayerMergeOrders::datas[i].itemLevel1);
    }
    // The set is compared whole: 12 and 13 must be absent, and the other levels must turn up
    // somewhere in the 240 orders drawn from the fixed seed.
    EXPECT_EQ(levels, (std::set<int>{7, 8, 9, 10, 11, 14}));
}

TEST_F(MergeOrders, SavedOrdersAreReadBackAndDamagedOnesDrawnAnew) {
    const std::string three = "11*4000*3*7*5*2*35*1*7*9*2*3*2*5*4*7*1*1";
    struct Case {
        std::string saved;
        bool kept;
    };
    // Three orders are due and an order takes six pieces, so 18 is the least that is accepted. The
    // last case has 18 pieces too and fails because some aren't numbers.
    const std::vector<Case> cases{
        {three, true},
        {"11*4000*3*7*5*2*35*1*7*9*2*3", false},              // 12 pieces: too few
        {three + "*11*4000", true},                           // a partial order is left out
        {"11*4000*3*7*5*2*99*1*7*9*2*3*2*5*4*7*1*1", false},  // an unknown reward
        {"11*999999999*3*7*5*2*35*1*7*9*2*3*2*5*4*7*1*1", false},
        {"11*4000*3*40*5*2*35*1*7*9*2*3*2*5*4*7*1*1", false},  // no such level
        {"x*y*z*4000*3*7*5*2*35*1*7*9*2*3*2*5*4*7", false},
    };
    for (const Case& c : cases) {
        // Clearing the shared list makes sure that what is checked afterwards was put there by
        // loadOrders.
        LayerMergeOrders::datas.clear();
        saveOrders(c.saved);
        engine::Random::seed(3);
        LayerMergeOrders::loadOrders();
        if (c.kept) {
            ASSERT_EQ(LayerMergeOrders::datas.size(), 3u) << c.saved;
            EXPECT_EQ(LayerMergeOrders::encode(LayerMergeOrders::datas), three);
        } else {
            EXPECT_EQ(LayerMergeOrders::datas.size(), 3u) << c.saved;
            // A damaged list is also replaced in the settings, not just in memory, so the next
            // start doesn't meet it again.
            EXPECT_NE(getStringSetting(LayerMergeOrders::kDatasKey, ""), c.saved);
        }
    }
    // The struct holds both kinds before both levels, but the text pairs a kind with its level: 3,
    // 5, 7, 2 is written as 3*7*5*2.
    const MergeOrderData one{11, 4000, 3, 5, 7, 2};
    EXPECT_EQ(LayerMergeOrders::encode({one}), "11*4000*3*7*5*2");
    EXPECT_EQ(LayerMergeOrders::encode({one, one}), "11*4000*3*7*5*2*11*4000*3*7*5*2");
}

TEST_F(MergeOrders, APeriodRunsFourHoursAndAnEndTooFarAheadStartsANewOne) {
    const int now = nowSeconds();
    struct Case {
        int end;
        int left;
    };
    // The limit of 14400 seconds is inclusive. One second more can't come from a running period,
    // so it counts as expired.
    for (const Case& c : {Case{0, -1}, Case{now, -1}, Case{now - 5, -1}, Case{now + 100, 100},
                          Case{now + 14400, 14400}, Case{now + 14401, -1}}) {
        setIntSetting(LayerMergeOrders::kEndKey, c.end);
        EXPECT_EQ(LayerMergeOrders::secondsToRefresh(), c.left) << c.end - now;
        // Asking for the time has a side effect: when it answers -1 it has already saved the end
        // of a new period. A second call would therefore see a running one.
        if (c.left == -1) {
            EXPECT_EQ(getIntSetting(LayerMergeOrders::kEndKey, 0), nowSeconds() + 14400);
        }
    }
    // The clock set back: the saved list is drawn anew with the new period.
    saveOrders("11*4000*3*7*5*2*35*1*7*9*2*3*2*5*4*7*1*1");
    // This must follow saveOrders, which writes an end of its own.
    setIntSetting(LayerMergeOrders::kEndKey, nowSeconds() + 20000);
    engine::Random::seed(11);
    LayerMergeOrders::loadOrders();
    EXPECT_NE(getStringSetting(LayerMergeOrders::kDatasKey, ""), "11*4000*3*7*5*2*35*1*7*9*2*3*2*5*4*7*1*1");
}

TEST_F(MergeOrders, OneHeldItemCountsForBothHalvesButDeliversNothing) {
    // Both halves of order 0 ask for kind 3 at level 7, and the board holds just one such item.
    saveOrders("11*4000*3*7*3*7*35*1*7*9*2*3*2*5*4*7*1*1");
    setStringSetting("merge_plate", plateWith({{0, 0, {3, 7}}}));
    open();
    ASSERT_NE(openOrders(), nullptr);
    // The held counts are worked out half by half, so the single item shows in both. The delivery
    // has to check that two separate items are there.
    EXPECT_EQ(LayerMergeOrders::datas[0].heldCount1, 1);
    EXPECT_EQ(LayerMergeOrders::datas[0].heldCount2, 1);
    const int coins = CoinWallet::coins();
    tapOrder(0);
    EXPECT_EQ(CoinWallet::coins(), coins);
    EXPECT_EQ(itemAt(0, 0), (MergeItemData{3, 7}));
}

TEST_F(MergeOrders, DeliveringTakesBothItemsAndPaysOnceEachTime) {
    saveOrders("11*4000*3*7*5*2*35*1*7*9*2*3*2*5*4*7*1*1");
    // Two full sets for order 0, plus a {6, 1} that no order asks for and that must stay where it
    // is.
    setStringSetting(
        "merge_plate",
        plateWith({{0, 0, {3, 7}}, {1, 0, {5, 2}}, {2, 0, {3, 7}}, {3, 0, {5, 2}}, {4, 0, {6, 1}}}));
    open();
    ASSERT_NE(openOrders(), nullptr);
    EXPECT_TRUE(screen()->root()->findChild(kIcon + "/chest_badge")->isVisible());
    const int coins = CoinWallet::coins();
    for (int delivery = 1; delivery <= 2; ++delivery) {
        tapOrder(0);
        EXPECT_EQ(CoinWallet::coins(), coins + 4000 * delivery);
        // The saved plate is checked, not the one on screen: items and payment must leave and
        // arrive together, or a restart could pay twice.
        EXPECT_EQ(count({3, 7}, savedPlate()), 2 - delivery);
        EXPECT_EQ(count({5, 2}, savedPlate()), 2 - delivery);
        // Long enough for a late animation to end; it must not pay again.
        step(1.5);
        EXPECT_EQ(CoinWallet::coins(), coins + 4000 * delivery);
    }
    // A delivered order stays in the list unchanged, which is why the same order could be filled
    // twice.
    EXPECT_EQ(LayerMergeOrders::encode(LayerMergeOrders::datas), "11*4000*3*7*5*2*35*1*7*9*2*3*2*5*4*7*1*1");
    EXPECT_FALSE(screen()->root()->findChild(kIcon + "/chest_badge")->isVisible());
    // Nothing left to give: the tap sends the player back to the board.
    tapOrder(0);
    step(0.5);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(CoinWallet::coins(), coins + 8000);
    EXPECT_EQ(itemAt(4, 0), (MergeItemData{6, 1}));
}

TEST_F(MergeOrders, TheItemsAnOrderTakesLeaveTheBuildsRecord) {
    saveOrders("11*4000*1*7*2*2*35*1*7*9*2*3*2*5*4*7*1*1");
    setStringSetting("merge_plate", plateWith({{0, 0, {1, 7}}, {1, 0, {2, 2}}, {2, 0, {1, 5}}}));
    open();
    // Both sand items build a piece of the first build.
    ASSERT_EQ(ItemMergeBuildIcon::finishedItems, (std::vector<MergeItemData>{{1, 7}, {1, 5}}));
    ASSERT_NE(openOrders(), nullptr);
    tapOrder(0);
    // The record must drop {1, 7} along with the board, or the build would count a piece the
    // player has given away.
    EXPECT_EQ(ItemMergeBuildIcon::finishedItems, (std::vector<MergeItemData>{{1, 5}}));
}

TEST_F(MergeOrders, AMergeItemRewardNeedsRoomAndLandsOnTheBoard) {
    saveOrders("11*4000*3*7*5*2*36*2*7*9*2*3*2*5*4*7*1*1");
    // Every usable cell taken but the last one.
    std::vector<Placed> items{{0, 0, {7, 9}}, {1, 0, {2, 3}}};
    // Fills the board with {1, 1} around the two items order 1 asks for in the top left, leaving
    // (6, 6) free.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            if (LayerMergeBoard::isUsableCell(x, y) && (y > 0 || x > 1) && !(y == 6 && x == 6))
                items.push_back({x, y, {1, 1}});
    setStringSetting("merge_plate", plateWith(items));
    open();
    ASSERT_NE(openOrders(), nullptr);
    ASSERT_EQ(board()->freeCellCount(), 1);
    // The reward is two items and one cell is free. The delivery would free two more, yet it is
    // refused: room is checked before anything is taken.
    tapOrder(1);
    EXPECT_EQ(ItemMergeShowTips::contentString, localString(423));
    EXPECT_EQ(itemAt(0, 0), (MergeItemData{7, 9}));
    // With a second free cell the same tap goes through.
    board()->removeAt(5, 6);
    const int boosters = InventoryManager::itemCount(static_cast<GameItem>(36));
    tapOrder(1);
    EXPECT_EQ(count({24, 4}, savedPlate()), 2);
    EXPECT_EQ(count({7, 9}, savedPlate()), 0);
    EXPECT_EQ(count({2, 3}, savedPlate()), 0);
    // The items reach the board and are also counted in the inventory.
    EXPECT_EQ(InventoryManager::itemCount(static_cast<GameItem>(36)), boosters + 2);
}

TEST_F(MergeOrders, RenewingCostsFiveHundredCoinsOrOpensTheStore) {
    saveOrders("11*4000*3*7*5*2*35*1*7*9*2*3*2*5*4*7*1*1");
    open();
    ASSERT_NE(openOrders(), nullptr);
    struct Case {
        int coins;
        bool renewed;
    };
    // The refused case runs first, because the paid one replaces the list that both compare with.
    for (const Case& c : {Case{499, false}, Case{500, true}}) {
        // Adding the difference sets the balance to exactly the wanted sum, whatever it was
        // before.
        CoinWallet::addCoins(c.coins - CoinWallet::coins());
        engine::Random::seed(5);
        ASSERT_TRUE(tapWidget(popup(), "refresh_button")) << c.coins;
        step(0.5);
        EXPECT_EQ(CoinWallet::coins(), c.renewed ? 0 : 499);
        EXPECT_EQ(screen()->getChildByName(kMergeStoreName) != nullptr, !c.renewed);
        EXPECT_EQ(
            getStringSetting(LayerMergeOrders::kDatasKey, "") != "11*4000*3*7*5*2*35*1*7*9*2*3*2*5*4*7*1*1",
            c.renewed);
        // The store lies over the orders and has to go before the next pass taps the button again.
        if (engine::Node* store = screen()->getChildByName(kMergeStoreName))
            store->removeFromParent();
        step(0.1);
    }
}

// Each order is a card of its own on the screen's frame: its two item pictures, its reward and its
// button lie inside it, clear of each other and of the next card.
TEST_F(MergeOrders, EachOrderIsReadOnACardOfItsOwn) {
    unlock({{1, 7}, {7, 9}});
    open();
    LayerMergeOrders* orders = openOrders();
    ASSERT_NE(orders, nullptr);
    ASSERT_EQ(LayerMergeOrders::datas.size(), 4u);
    engine::Node* frameNode = orders->findChild("frame");
    ASSERT_NE(frameNode, nullptr);
    // World boxes are used throughout, since the parts have different parents and their local
    // positions can't be compared.
    const engine::Rect frame = frameNode->getWorldBoundingBox();
    // Two opposite corners are enough for upright rectangles.
    const auto inside = [](const engine::Rect& outer, const engine::Rect& inner) {
        return outer.containsPoint(inner.origin) && outer.containsPoint({inner.maxX(), inner.maxY()});
    };
    engine::Rect before;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        engine::Node* cell = orders->findChild("pack_" + std::to_string(i));
        ASSERT_NE(cell, nullptr);
        engine::Node* back = cell->getChildByName("pack_back");
        ASSERT_NE(back, nullptr);
        const engine::Rect card = back->getWorldBoundingBox();
        EXPECT_TRUE(inside(frame, card));
        if (i > 0) {
            // Cards run from left to right; touching edges are allowed, overlap is not.
            EXPECT_GE(card.minX(), before.maxX());
        }
        std::vector<engine::Rect> parts;
        for (const char* name : {"order_item1", "order_item2", "collect_button"}) {
            engine::Node* part = cell->getChildByName(name);
            ASSERT_NE(part, nullptr) << name;
            parts.push_back(part->getWorldBoundingBox());
            EXPECT_TRUE(inside(card, parts.back())) << name;
        }
        EXPECT_FALSE(parts[0].intersects(parts[1]));
        EXPECT_FALSE(parts[0].intersects(parts[2]));
        EXPECT_FALSE(parts[1].intersects(parts[2]));
        // The reward's icon stands between the items and the button.
        const engine::Vec2 reward = cell->getChildByName("reward_holder")->convertToWorldSpace({0, 0});
        EXPECT_TRUE(card.containsPoint(reward));
        // World y grows upwards, so the reward has to be under the lower item picture and over the
        // top of the button.
        EXPECT_LT(reward.y, std::min(parts[0].minY(), parts[1].minY()));
        EXPECT_GT(reward.y, parts[2].maxY());
        before = card;
    }
}

TEST_F(MergeOrders, BelowThreeOrdersTheIconIsLockedAndANewSeasonClearsTheList) {
    unlock({});
    open();
    EXPECT_FALSE(tapWidget(screen()->root(), kIcon));
    EXPECT_TRUE(screen()->root()->findChild(kIcon + "/tier_lock")->isVisible());
    saveOrders("11*4000*3*7*5*2*35*1*7*9*2*3*2*5*4*7*1*1");
    LayerMergeOrders::reset();
    // The defaults "x" and -5 tell a value that was written as empty or zero from a key that is
    // missing.
    EXPECT_EQ(getStringSetting(LayerMergeOrders::kDatasKey, "x"), "");
    EXPECT_EQ(getIntSetting(LayerMergeOrders::kEndKey, -5), 0);
}

}  // namespace
