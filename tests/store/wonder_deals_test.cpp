/*
 * Exercises the chain of wonder deals, from its value table and saved position to the screen, the
 * icon and the purchase of a paid deal. A saved index names the next deal. A free deal is granted
 * on the tap, while a paid one sends a request and is granted when the scene's poll finds the
 * report; both move the index on, and the open screen refills its cells. The run has an end time
 * of its own in ActivityScheduler, which the tests set relative to now.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreTest.h"
#include "app/ActivityRegistry.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/ui/Text.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "play/LevelDataManager.h"
#include "store/DailyAndDeals.h"
#include "store/LayerWonderDeals.h"
#include "store/LayerWonderDealsComplete.h"
#include "store/WonderDealsIcon.h"
#include "store/WonderDealsItem.h"
#include "support/Touch.h"

namespace {

// The value is a row of numbers joined by asterisks; the third is the index of the next deal.
constexpr const char* kConfigKey = "wonderdeals_config";
constexpr int kStartCoins = 5000;

class WonderDealsTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        loadLocalTexts();
        registerDailyAndDeals();
    }
    static void runDeals(int left) {
        ActivityScheduler::setEndTime(EActivitiesType::WonderDeals, nowSeconds() + left);
    }

    LayerWonderDeals* open() {
        auto* deals = LayerWonderDeals::create();
        scene_->addChild(deals, 0, nameFromTable(1065));
        stepFrames(1);
        return deals;
    }
    // Look the cell up again after a deal is taken, since the screen refills its holders and cell
    // 0 then shows the next deal. Null stands for a missing holder, an empty one or a child of
    // another type.
    static WonderDealsItem* cell(engine::Node* deals, int i) {
        engine::Node* holder = deals->findChild("cell" + std::to_string(i));
        return holder && !holder->getChildren().empty()
                   ? dynamic_cast<WonderDealsItem*>(holder->getChildren()[0])
                   : nullptr;
    }
};

TEST_F(WonderDealsTest, DealsPast32RepeatRows12To32) {
    // From 33 on the row is 12 + (deal - 12) % 21: 53 gives 32, 54 gives 12 again and 76 gives 13.
    // A negative deal, column -1 and column 10 read as 0.
    const struct {
        int deal, column, expected;
    } cases[] = {
        {0, 0, 1},    {0, 2, 11}, {0, 3, 1000}, {4, 0, 4},  {4, 1, 299}, {4, 9, 2},  {7, 6, 0},
        {32, 2, 3},   {32, 3, 1}, {33, 1, 299}, {33, 2, 4}, {53, 2, 3},  {53, 3, 1}, {54, 1, 299},
        {75, 1, 299}, {76, 2, 8}, {0, 10, 0},   {0, -1, 0}, {-1, 0, 0},  {5, 4, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LayerWonderDeals::dealValue(c.deal, c.column), c.expected) << c.deal << "/" << c.column;
    for (int column = 0; column < 10; ++column) {
        EXPECT_EQ(LayerWonderDeals::dealValue(33, column), LayerWonderDeals::dealValue(12, column));
        EXPECT_EQ(LayerWonderDeals::dealValue(53, column), LayerWonderDeals::dealValue(32, column));
        EXPECT_EQ(LayerWonderDeals::dealValue(54, column), LayerWonderDeals::dealValue(12, column));
    }
    // Column 1 is the price in cents, 299 for deal 4.
    EXPECT_EQ(LayerWonderDeals::priceText(4), "$2.99");
    EXPECT_EQ(LayerWonderDeals::dealRewards(11).size(), 2u);
}

TEST_F(WonderDealsTest, RunsForAtMostTwoDaysAndShowsItselfEvery20Minutes) {
    // The end may lie up to and including 172800 s ahead. One second more, or no time left, gives
    // -1, both directly and through the registry.
    const struct {
        int endIn, secondsLeft;
    } windows[] = {{172800, 172800}, {172801, -1}, {1, 1}, {0, -1}, {-5, -1}};
    for (const auto& w : windows) {
        runDeals(w.endIn);
        EXPECT_EQ(LayerWonderDeals::secondsLeft(), w.secondsLeft) << w.endIn;
        EXPECT_EQ(ActivityRegistry::secondsLeft(EActivitiesType::WonderDeals), w.secondsLeft) << w.endIn;
    }

    // The automatic popup needs a running deal, level 32 and more than 1200 s since it last
    // showed, so exactly 1200 is still too soon. The last check puts the end beyond two days,
    // which outweighs the elapsed wait.
    runDeals(86400);
    LevelDataManager::setLevel(31);
    EXPECT_FALSE(LayerWonderDeals::canAutoShow());
    LevelDataManager::setLevel(32);
    EXPECT_TRUE(ActivityRegistry::autoPopupDue(EActivitiesType::WonderDeals));
    ActivityRegistry::markAutoPopupShown(EActivitiesType::WonderDeals);
    EXPECT_FALSE(LayerWonderDeals::canAutoShow());
    engine::Clock::advance(1200);
    EXPECT_FALSE(LayerWonderDeals::canAutoShow());
    engine::Clock::advance(1);
    EXPECT_TRUE(LayerWonderDeals::canAutoShow());
    runDeals(172801);
    EXPECT_FALSE(LayerWonderDeals::canAutoShow());
}

TEST_F(WonderDealsTest, KeepsEverySavedSlotAndStartsARunAtTheFirstDeal) {
    EXPECT_EQ(LayerWonderDeals::dealIndex(), 0);
    setStringSetting(kConfigKey, "5*6*7*8");
    // The relaunch drops what was held in memory, so the index must come from the string just
    // stored.
    relaunch();
    EXPECT_EQ(LayerWonderDeals::dealIndex(), 7);
    // Starting a run sets the first three numbers to 0 and leaves the fourth as it was.
    ActivityRegistry::start(EActivitiesType::WonderDeals);
    EXPECT_EQ(getStringSetting(kConfigKey, ""), "0*0*0*8");
    // A negative index reads as the first deal.
    setStringSetting(kConfigKey, "0*0*-4");
    relaunch();
    EXPECT_EQ(LayerWonderDeals::dealIndex(), 0);
    LayerWonderDeals::setDealIndex(3);
    EXPECT_EQ(getStringSetting(kConfigKey, ""), "0*0*3");
}

TEST_F(WonderDealsTest, OnlyTheNextFreeDealCanBeTakenAndOnlyOnce) {
    // An empty result means refused: deal 1 is not next yet, deal 0 has been taken already, and
    // deal 4 has a price. The refusals pay no coins and leave the index alone.
    EXPECT_TRUE(LayerWonderDeals::takeFreeDeal(1).empty());
    EXPECT_EQ(LayerWonderDeals::takeFreeDeal(0).size(), 1u);
    EXPECT_EQ(CoinWallet::coins(), kStartCoins + 1000);
    EXPECT_TRUE(LayerWonderDeals::takeFreeDeal(0).empty());
    EXPECT_EQ(LayerWonderDeals::dealIndex(), 1);
    LayerWonderDeals::setDealIndex(4);
    EXPECT_TRUE(LayerWonderDeals::takeFreeDeal(4).empty()) << "a paid deal";
    EXPECT_EQ(LayerWonderDeals::dealIndex(), 4);
    EXPECT_EQ(CoinWallet::coins(), kStartCoins + 1000);
}

TEST_F(WonderDealsTest, TakingAFreeDealMovesTheChainOnAndUnlocksTheNext) {
    runDeals(86400);
    LayerWonderDeals* deals = open();
    ASSERT_NE(cell(deals, 0), nullptr);
    EXPECT_EQ(cell(deals, 0)->deal(), 0);
    EXPECT_FALSE(tapWidget(cell(deals, 1), "take_button")) << "locked";
    engine::Audio::instance().clearRecord();
    ASSERT_TRUE(tapWidget(cell(deals, 0), "take_button"));
    EXPECT_EQ(CoinWallet::coins(), kStartCoins + 1000);
    EXPECT_EQ(LayerWonderDeals::dealIndex(), 1);
    // Coins and index changed on the tap itself. The old item still stands in cell 0 until frames
    // pass, so it has to refuse a second tap on its own.
    EXPECT_FALSE(tapWidget(cell(deals, 0), "take_button")) << "taken";
    stepFrames(2);
    ASSERT_NE(cell(deals, 0), nullptr);
    EXPECT_EQ(cell(deals, 0)->deal(), 1);
    const auto sounds = soundsPlayed();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "mainland/wonder_deal_unlock.ogg"), sounds.end());
    const int robots = InventoryManager::itemCount(GameItem::Robot);
    ASSERT_TRUE(tapWidget(cell(deals, 0), "take_button"));
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Robot), robots + 1);
}

TEST_F(WonderDealsTest, APaidDealIsBoughtForTheDealItsCellShowed) {
    runDeals(86400);
    LayerWonderDeals::setDealIndex(4);
    LayerWonderDeals* deals = open();
    ASSERT_TRUE(tapWidget(cell(deals, 0), "take_button"));
    EXPECT_EQ(java.messages(), std::vector<int>{96});
    EXPECT_EQ(LayerWonderDeals::dealIndex(), 4) << "nothing until the purchase is reported";

    const int lights = InventoryManager::itemCount(GameItem::Light);
    // The scene's timed poll picks the report up, so a full second is stepped. Deal 4 gives 10000
    // coins and two Light items.
    notifyItemBought(LayerWonderDeals::kProduct);
    step(1);
    EXPECT_EQ(CoinWallet::coins(), kStartCoins + 10000);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Light), lights + 2);
    EXPECT_EQ(LayerWonderDeals::dealIndex(), 5);
    engine::Node* complete = scene_->getChildByName(LayerWonderDealsComplete::kChildName);
    ASSERT_NE(complete, nullptr);
    auto* title = engine::findChild<engine::ui::Text>(complete, "title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Thank you for your purchase!");
    stepFrames(1);
    EXPECT_EQ(cell(deals, 0)->deal(), 5);

    // A late report of an earlier deal grants it without moving the chain back.
    PurchaseRegistry::grant(scene_.get(), {LayerWonderDeals::kProduct, 4});
    EXPECT_EQ(CoinWallet::coins(), kStartCoins + 20000);
    EXPECT_EQ(LayerWonderDeals::dealIndex(), 5);
}

TEST_F(WonderDealsTest, ItsIconShowsWhileItRunsAndOpensTheDeals) {
    runDeals(3600);
    auto* icon =
        dynamic_cast<WonderDealsIcon*>(ActivityRegistry::createHomeIcon(EActivitiesType::WonderDeals));
    ASSERT_NE(icon, nullptr);
    icon->setPosition({80, 190});
    scene_->addChild(icon);
    stepFrames(1);
    EXPECT_TRUE(icon->isVisible());
    ASSERT_TRUE(tapWidget(icon, "icon_button"));
    EXPECT_NE(dynamic_cast<LayerWonderDeals*>(scene_->getChildByName(nameFromTable(1065))), nullptr);
    // Moves the clock to the end of the run in one go; the second of frames after it lets the icon
    // take notice.
    engine::Clock::advance(3600);
    step(1);
    EXPECT_FALSE(icon->isVisible());
}

// The deals stand on a panel of their own below the home's top bar, each reward icon on its holder.
TEST_F(WonderDealsTest, TheDealsStandOnAPanelAndEachIconOnItsHolder) {
    runDeals(3600);
    LayerWonderDeals* deals = open();
    ASSERT_NE(deals, nullptr);
    engine::Node* back = deals->findChild("back");
    ASSERT_NE(back, nullptr);
    const engine::Rect panel = back->getWorldBoundingBox();
    // The design height is 720, so the panel leaves at least 80 units at the top.
    EXPECT_LE(panel.maxY(), 640);
    for (const char* name : {"title", "close_button", "cell0", "cell3"}) {
        const engine::Rect box = deals->findChild(name)->getWorldBoundingBox();
        EXPECT_TRUE(panel.containsPoint(box.origin) && panel.containsPoint({box.maxX(), box.maxY()})) << name;
    }
    ASSERT_NE(cell(deals, 0), nullptr);
    engine::Node* holder = cell(deals, 0)->findChild("item0");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    const engine::Rect box = holder->getWorldBoundingBox();
    // It is the icon's local origin, not its bounding box, that must fall on the centre of the
    // holder.
    const engine::Vec2 icon = holder->getChildren()[0]->convertToWorldSpace({});
    EXPECT_FLOAT_EQ(icon.x, box.midX());
    EXPECT_FLOAT_EQ(icon.y, box.midY());
}

}  // namespace
