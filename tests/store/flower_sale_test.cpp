/*
 * Exercises the three-pack flower sale from its saved state up to its screens: choices and
 * purchase counts, pack contents, the buy and select flow, the grant after a purchase, the hourly
 * self-showing and the home icon. The sale's state sits behind static functions of LayerFlowerSale
 * and in one string setting, so a test can set choices before a screen exists. Tests that write
 * the setting by hand call relaunch() before reading it back. Screens are found as named children
 * of the scene, and time moves through engine::Clock or stepped frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "NodePath.h"
#include "StoreTest.h"
#include "app/ActivityRegistry.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/LayerRegistry.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "engine/Clock.h"
#include "engine/ui/Button.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "store/DailyAndDeals.h"
#include "store/FlowerSaleIcon.h"
#include "store/LayerFlowerSale.h"
#include "store/LayerFlowerSaleComplete.h"
#include "store/LayerFlowerSaleSelect.h"
#include "support/Touch.h"

namespace {

// The value is thirteen numbers joined by '*': three choices for each of packs 0 to 2, with -1 for
// none, then three purchase counts and one last number. Choice (pack, slot) is field pack * 3 +
// slot, counted from 0, so pack 1's first slot is field 3.
constexpr const char* kConfigKey = "flower_sale_config";
constexpr int kStartCoins = 5000;

bool operator==(const ShownReward& a, const ShownReward& b) {
    return a.item == b.item && a.count == b.count;
}

class FlowerSaleTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        registerDailyAndDeals();
    }
    // The sale ends `left` seconds from now.
    static void runSale(int left) {
        // The end is stored as an absolute time, so moving the clock forward afterwards shortens
        // what is left.
        ActivityScheduler::setEndTime(EActivitiesType::FlowerSale, nowSeconds() + left);
    }

    LayerFlowerSale* open() {
        auto* sale = LayerFlowerSale::create();
        scene_->addChild(sale, 0, nameFromTable(537));
        stepFrames(1);
        return sale;
    }
    LayerFlowerSaleSelect* select() const {
        // Looked up afresh at each call, so a popup that has been removed gives null instead of a
        // stale pointer.
        return dynamic_cast<LayerFlowerSaleSelect*>(
            scene_->getChildByName(LayerFlowerSaleSelect::kChildName));
    }
    static void chooseAll(int pack) {
        // The number of slots differs by pack: two are enough for packs 0 and 1, while pack 2
        // wants three.
        for (int slot = 0; slot < LayerFlowerSale::neededSlots(pack); ++slot)
            LayerFlowerSale::setChoice(pack, slot, 0);
    }
};

TEST_F(FlowerSaleTest, StartsWithNothingChosenAndFillsWhatTheSaveLacks) {
    for (int pack = 0; pack < 3; ++pack) {
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(LayerFlowerSale::choice(pack, slot), -1);
        EXPECT_EQ(LayerFlowerSale::purchases(pack), 0);
    }
    EXPECT_FALSE(LayerFlowerSale::hasAnyChoice());
    EXPECT_FALSE(LayerFlowerSale::canAutoShow());

    // A save cut short after two fields: those two are kept and the rest fall back to their
    // defaults. relaunch() makes the sale read the setting again.
    setStringSetting(kConfigKey, "2*1");
    relaunch();
    EXPECT_EQ(LayerFlowerSale::choice(0, 0), 2);
    EXPECT_EQ(LayerFlowerSale::choice(0, 1), 1);
    EXPECT_EQ(LayerFlowerSale::choice(0, 2), -1);
    EXPECT_EQ(LayerFlowerSale::choice(2, 2), -1);
    // One change writes all thirteen fields back: pack 1, slot 0 is field 1 * 3 + 0 = 3, so the 3
    // comes fourth and the gaps are filled in.
    LayerFlowerSale::setChoice(1, 0, 3);
    EXPECT_EQ(getStringSetting(kConfigKey, ""), "2*1*-1*3*-1*-1*-1*-1*-1*0*0*0*0");
    LayerFlowerSale::reset();
    EXPECT_EQ(getStringSetting(kConfigKey, ""), "-1*-1*-1*-1*-1*-1*-1*-1*-1*0*0*0*0");
}

TEST_F(FlowerSaleTest, ReadsAreClampedAndBadChoicesRefused) {
    // Choices are held to -1..3 and purchase counts to 0..2 on reading: 7 becomes 3, -5 becomes
    // -1, a count of 5 becomes 2 and one of -3 becomes 0.
    setStringSetting(kConfigKey, "7*-5*3*0*0*0*0*0*0*5*-3*2*0");
    relaunch();
    EXPECT_EQ(LayerFlowerSale::choice(0, 0), 3);
    EXPECT_EQ(LayerFlowerSale::choice(0, 1), -1);
    EXPECT_EQ(LayerFlowerSale::purchases(0), 2);
    EXPECT_EQ(LayerFlowerSale::purchases(1), 0);
    EXPECT_EQ(LayerFlowerSale::purchases(2), 2);
    // Each row breaks one limit: a value just past either end of -1..3, a pack past either end of
    // 0..2, or a fourth slot. Slot 2 of pack 0 held 3 from the save, so a refused value shows as
    // that 3 surviving.
    const struct {
        int pack, slot, value;
    } refused[] = {{0, 2, 4}, {0, 2, -2}, {3, 0, 1}, {-1, 0, 1}, {0, 3, 1}};
    for (const auto& r : refused)
        LayerFlowerSale::setChoice(r.pack, r.slot, r.value);
    EXPECT_EQ(LayerFlowerSale::choice(0, 2), 3);
    EXPECT_EQ(LayerFlowerSale::choice(3, 0), -1);
    EXPECT_EQ(LayerFlowerSale::purchases(5), 0);
}

TEST_F(FlowerSaleTest, APackGivesItsCoinsAndOnlyTheChosenItems) {
    LayerFlowerSale::setChoice(0, 1, 2);
    LayerFlowerSale::setChoice(2, 2, 0);
    // Position 0 is the pack's coins and position n is its choice slot n - 1. Slot 1 of pack 0
    // holds entry 2, so position 2 gives 8 of Robot, while position 1 looks at the empty slot 0.
    const struct {
        int pack, position;
        ShownReward expected;
    } cases[] = {
        {0, 0, {GameItem::Coins, 30000}},
        {1, 0, {GameItem::Coins, 42000}},
        {2, 0, {GameItem::Coins, 66000}},
        {0, 1, {}},  // unchosen: no item, never a neighbouring entry
        {0, 2, {GameItem::Robot, 8}},
        {2, 3, {GameItem::Coins, 24000}},
        {3, 0, {}},
        {0, 4, {}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(LayerFlowerSale::packReward(c.pack, c.position) == c.expected)
            << c.pack << "/" << c.position;
    // Pack 0's first slot has no entry 3, which reads as an empty reward; pack 2's first slot has
    // one. The extra parentheses in the second check keep the macro from splitting its argument at
    // the comma.
    EXPECT_TRUE(LayerFlowerSale::selectEntry(0, 0, 3) == ShownReward{});
    EXPECT_TRUE(LayerFlowerSale::selectEntry(2, 0, 3) == (ShownReward{GameItem::Robot, 28}));
    // A filled later slot does not hide an earlier gap: pack 0 has slot 1 chosen and pack 2 has
    // slot 2, yet both report slot 0.
    EXPECT_EQ(LayerFlowerSale::firstMissingChoice(0), 0);
    EXPECT_EQ(LayerFlowerSale::firstMissingChoice(2), 0);
}

TEST_F(FlowerSaleTest, BuyingNeedsEveryItemOfThePackChosen) {
    LayerFlowerSale* sale = open();
    const struct {
        int pack;
        std::vector<int> chosenSlots;
        int selectSlot;  // -1: the buy message goes out
    } cases[] = {
        {0, {}, 0},      {0, {0}, 1},    {0, {1}, 0},        {0, {0, 1}, -1},
        {1, {0, 1}, -1}, {2, {0, 1}, 2}, {2, {0, 1, 2}, -1},
    };
    for (const auto& c : cases) {
        // The cases share one saved state, so the pack is emptied first; -1 is an accepted value
        // and clears a slot.
        for (int slot = 0; slot < 3; ++slot)
            LayerFlowerSale::setChoice(c.pack, slot, -1);
        for (int slot : c.chosenSlots)
            LayerFlowerSale::setChoice(c.pack, slot, 1);
        java.clear();
        ASSERT_TRUE(tapWidget(nodeAt(sale, "pack" + std::to_string(c.pack)), "buy_button"));
        if (c.selectSlot < 0) {
            EXPECT_EQ(java.messages(), std::vector<int>{84 + c.pack}) << c.pack;
            EXPECT_EQ(select(), nullptr);
            continue;
        }
        EXPECT_TRUE(java.messages().empty());
        ASSERT_NE(select(), nullptr) << c.pack;
        EXPECT_EQ(select()->pack(), c.pack);
        EXPECT_EQ(select()->slot(), c.selectSlot);
        // The next case expects a popup of its own or none, and select() would still find this
        // one.
        select()->removeFromParent();
    }
}

TEST_F(FlowerSaleTest, TheFirstOpeningPromptsForTheFirstChoice) {
    LayerFlowerSale* sale = open();
    // The prompt comes between about 0.4 and 0.6 seconds after opening, so neither a prompt at
    // once nor a missing one passes.
    step(0.4);
    EXPECT_EQ(select(), nullptr);
    step(0.2);
    ASSERT_NE(select(), nullptr);
    EXPECT_EQ(select()->slot(), 0);

    ASSERT_TRUE(tapWidget(select(), "choice2"));
    EXPECT_EQ(LayerFlowerSale::choice(0, 0), 2);
    step(0.4);
    EXPECT_EQ(select(), nullptr);
    ASSERT_TRUE(tapWidget(nodeAt(sale, "pack2"), "choice2"));
    EXPECT_EQ(select()->pack(), 2);
    EXPECT_EQ(select()->slot(), 2);
    // Pack 0 has no third item: its cell is not there to tap, nor are empty entries.
    EXPECT_FALSE(tapWidget(nodeAt(sale, "pack0"), "choice2"));
    select()->removeFromParent();
    ASSERT_TRUE(tapWidget(nodeAt(sale, "pack0"), "choice0"));
    EXPECT_FALSE(tapWidget(select(), "choice3"));

    sale->removeFromParent();
    // The select popup is a child of the scene, so removing the sale leaves it there.
    select()->removeFromParent();
    open();
    step(1);
    EXPECT_EQ(select(), nullptr);
}

TEST_F(FlowerSaleTest, ABoughtPackIsGrantedRecordedAndShown) {
    LayerFlowerSale::setChoice(1, 0, 2);
    LayerFlowerSale::setChoice(1, 1, 0);
    open();
    const int radios = InventoryManager::itemCount(GameItem::RandomRadio);
    const int qualifiers = InventoryManager::itemCount(GameItem::Qualifier);
    // Item 35 is pack 1, as 34 below is pack 0. Entry 2 of its first slot is 25 radios and entry 0
    // of its second is 11 qualifiers.
    notifyItemBought(35);
    step(1);
    EXPECT_EQ(CoinWallet::coins(), kStartCoins + 42000);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::RandomRadio), radios + 25);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Qualifier), qualifiers + 11);
    EXPECT_EQ(LayerFlowerSale::purchases(1), 1);
    EXPECT_NE(scene_->getChildByName(LayerFlowerSaleComplete::kChildName), nullptr);

    // A pack bought after its choices were cleared (a new run) gives its coins, never a stray entry.
    LayerFlowerSale::reset();
    const int undos = InventoryManager::itemCount(GameItem::Undo);
    PurchaseRegistry::grant(scene_.get(), {34});
    EXPECT_EQ(CoinWallet::coins(), kStartCoins + 42000 + 30000);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Undo), undos);
    EXPECT_EQ(LayerFlowerSale::purchases(0), 1);
}

TEST_F(FlowerSaleTest, TheLastDayShowsItselfAtMostOnceAnHour) {
    EXPECT_FALSE(LayerFlowerSale::canAutoShow());
    setStringSetting(kConfigKey, "-1*-1*-1*-1*-1*-1*-1*-1*-1*0*0*0*23");
    relaunch();
    EXPECT_FALSE(LayerFlowerSale::canAutoShow()) << "not running";
    LayerFlowerSale::reset();
    // Ten seconds inside the last day. The steps add up to 23 hours, which leaves 86390 - 82800 =
    // 3590 seconds, so the extra hour after the loop runs past the end.
    runSale(86400 - 10);
    // Each step: hours that pass, then whether it shows; a showing is marked at once.
    const struct {
        int hours;
        bool shows;
    } steps[] = {{0, true},  {0, false}, {1, true},  {0, false}, {3, true},
                 {0, false}, {1, true},  {0, false}, {18, true}, {0, false}};
    int hour = 0;
    for (const auto& s : steps) {
        engine::Clock::advance(3600.0 * s.hours);
        hour += s.hours;
        EXPECT_EQ(ActivityRegistry::autoPopupDue(EActivitiesType::FlowerSale), s.shows) << "hour " << hour;
        if (s.shows)
            ActivityRegistry::markAutoPopupShown(EActivitiesType::FlowerSale);
    }
    engine::Clock::advance(3600);
    EXPECT_EQ(LayerFlowerSale::secondsLeft(), -1);
    EXPECT_FALSE(LayerFlowerSale::canAutoShow());
    // An end one second more than a day ahead also reads as -1, the same as a sale that is over.
    runSale(86401);
    EXPECT_EQ(LayerFlowerSale::secondsLeft(), -1);
}

TEST_F(FlowerSaleTest, ItsIconOpensTheSaleOnce) {
    runSale(7200);
    ASSERT_TRUE(ActivityRegistry::isRunning(EActivitiesType::FlowerSale));
    engine::Node* icon = ActivityRegistry::createHomeIcon(EActivitiesType::FlowerSale);
    ASSERT_NE(dynamic_cast<FlowerSaleIcon*>(icon), nullptr);
    icon->setPosition({80, 190});
    scene_->addChild(icon);
    stepFrames(1);
    // The second tap finds the sale already open and must not add another. The count below proves
    // it, as a lookup by name would succeed with one or two.
    for (int tap = 0; tap < 2; ++tap)
        ASSERT_TRUE(tapWidget(icon, "icon_button"));
    EXPECT_NE(dynamic_cast<LayerFlowerSale*>(scene_->getChildByName(nameFromTable(537))), nullptr);
    const auto& children = scene_->getChildren();
    EXPECT_EQ(std::count_if(children.begin(), children.end(),
                            [](engine::Node* c) { return dynamic_cast<LayerFlowerSale*>(c) != nullptr; }),
              1);

    // A new run of the activity starts from a clean state.
    LayerFlowerSale::setChoice(0, 0, 1);
    ActivityRegistry::start(EActivitiesType::FlowerSale);
    EXPECT_FALSE(LayerFlowerSale::hasAnyChoice());
}

// Each pack's buy button shows its price.
TEST_F(FlowerSaleTest, EachBuyButtonShowsItsPrice) {
    LayerFlowerSale* sale = open();
    ASSERT_NE(sale, nullptr);
    for (int pack = 0; pack < 3; ++pack) {
        auto* button =
            engine::findChild<engine::ui::Button>(nodeAt(sale, "pack" + std::to_string(pack)), "buy_button");
        ASSERT_NE(button, nullptr) << pack;
        // rfind from position 0 can match at the first character only, so 0 means the title begins
        // with '$'; otherwise the result is npos.
        EXPECT_EQ(button->getTitleText().rfind('$', 0), 0u) << pack;
    }
}

// The screen stands on a panel of its own below the home's top bar, and a chosen item's icon stands
// on its cell's icon holder.
TEST_F(FlowerSaleTest, ThePacksStandOnAPanelAndAChosenIconOnItsHolder) {
    chooseAll(0);
    LayerFlowerSale* sale = open();
    ASSERT_NE(sale, nullptr);
    engine::Node* back = sale->findChild("back");
    ASSERT_NE(back, nullptr);
    const engine::Rect panel = back->getWorldBoundingBox();
    const auto onPanel = [&panel](engine::Node* node) {
        const engine::Rect box = node->getWorldBoundingBox();
        return panel.containsPoint(box.origin) && panel.containsPoint({box.maxX(), box.maxY()});
    };
    EXPECT_LE(panel.maxY(), 640);
    for (const char* name : {"info_button", "close_button", "pack0", "pack1", "pack2"})
        EXPECT_TRUE(onPanel(sale->findChild(name))) << name;
    engine::Node* holder = nodeAt(sale, "pack0")->findChild("choice0")->findChild("icon");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    const engine::Rect cell = holder->getWorldBoundingBox();
    // The icon's own origin in world space, which has to land on the middle of the holder's box.
    const engine::Vec2 icon = holder->getChildren()[0]->convertToWorldSpace({});
    EXPECT_FLOAT_EQ(icon.x, cell.midX());
    EXPECT_FLOAT_EQ(icon.y, cell.midY());
}

}  // namespace
