/*
 * Plays the Santa tower on its real screen: the start button, timed taps on moving blocks, falls,
 * gifts, the guided first run, the shop and its door. A test writes a saved list, opens the screen
 * on it, steps time to an exact moment, taps, and then compares what the screen shows with what
 * has been saved. Purchases are reported as the store would report them and are paid by the
 * scene's dispatcher, whether or not the tower is open. The timing constants have to match the
 * screen's animation, or taps miss their blocks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SnowSantaTest.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "flow/LayerGuide.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "seasonal/jolly_santa/JollySantaPopups.h"
#include "seasonal/jolly_santa/JollySantaState.h"
#include "seasonal/jolly_santa/LayerJollySanta.h"
#include "support/NodeTree.h"

namespace {
using S = JollySantaState;
using L = LayerJollySanta;

// The run's blocks start moving 245/60 s after the start button; a tap 1.1 s later lands on the
// first.
constexpr double kStartToBlocks = 245.0 / 60;
constexpr double kTimedTap = 1.1;

class SantaTowerTest : public SnowSantaTest {
  protected:
    // Starts from a reset state with the guide finished, so that runs are ordinary ones that take
    // taps; the guided test sets the step back itself.
    void SetUp() override {
        SnowSantaTest::SetUp();
        S::reset();
        S::setGuideStep(S::kLastGuideStep);
    }
    // A saved state read as the app would after a relaunch, and the screen opened on it.
    L* openWith(const std::string& saved) {
        setStringSetting(S::kKey, saved);
        // The restart makes the app read the string just written and gives the screen a fresh
        // scene.
        restart();
        return open();
    }
    L* open() {
        auto* layer = L::create();
        scene->addChild(layer, 0, nameFromTable(L::kNameSlot));
        step(1);
        return layer;
    }
    // Looks the screen up each time, so it gives null once the screen has closed and never a
    // pointer to an old one.
    L* santa() const { return L::find(scene.get()); }
    // A failed ASSERT here leaves this helper and not the test that called it, so the test goes on
    // to its next line.
    void tapButton(L::Button b) {
        ASSERT_TRUE(tapWidget(santa()->root(), santa()->button(b)->getName())) << b;
    }
    static void tapScreen() { tapAt({640, 420}); }
    void runBlocks() {
        tapButton(L::Start);
        step(kStartToBlocks);
        ASSERT_TRUE(santa()->isRunning());
    }
    static std::string saved() { return getStringSetting(S::kKey, ""); }
};

// Starting takes one of three tickets. The landing raises the shown height from 2 to 3 and books
// the bonus at once, but the saved height stays at 2 while the run lasts.
TEST_F(SantaTowerTest, ATimedTapLandsOnTheBlockAndBonusDrawsAboveEightyFivePay) {
    const struct {
        std::vector<int> draws;
        int bonus;
    } cases[] = {{{85}, 0}, {{86, 4}, 2000}, {{99, 1}, 1000}};
    for (const auto& c : cases) {
        L* layer = openWith("3*1*3*0*0*2*0*0");
        runBlocks();
        EXPECT_EQ(S::tickets(), 2);
        step(kTimedTap);
        // Scripted after the wait, so that nothing drawn while the blocks move can use up the
        // bonus draws.
        engine::Random::script(c.draws);
        tapScreen();
        EXPECT_TRUE(layer->isJumping());
        step(1);
        EXPECT_EQ(layer->shownHeight(), 3) << c.bonus;
        EXPECT_EQ(S::bonusCoins(), c.bonus);
        EXPECT_EQ(S::height(), 2) << "the height is saved when the run ends";
        EXPECT_FALSE(layer->isBusy());
    }
}

// The tap comes as the blocks start, 1.1 s before one can be landed on. The fall ends the run and
// saves height 4 with the ticket gone. With no new gift and no coins, no congratulation follows.
TEST_F(SantaTowerTest, AJumpTooEarlyFallsAndTheHeightIsSaved) {
    L* layer = openWith("3*1*3*0*0*4*0*0");
    runBlocks();
    tapScreen();
    step(2);
    EXPECT_FALSE(layer->isRunning());
    EXPECT_EQ(S::height(), 4);
    EXPECT_EQ(saved(), "2*1*3*0*0*4*0*0");
    step(3);
    EXPECT_FALSE(layer->isBusy());
    EXPECT_EQ(named(nameFromTable(L::kCongratsSlot)), nullptr);
}

TEST_F(SantaTowerTest, TapsBeforeTheBlocksComeDoNothing) {
    L* layer = openWith("3*1*3*0*0*0*0*0");
    tapButton(L::Start);
    // The waits add up to 3.8 s, still short of the 4.08 s at which the blocks start, so none of
    // the four taps may jump or spoil the run that follows.
    for (double t : {0.3, 1.0, 2.0, 0.5}) {
        step(t);
        tapScreen();
        EXPECT_FALSE(layer->isJumping()) << t;
    }
    step(0.5);
    EXPECT_TRUE(layer->isRunning());
}

// Height 6 is the first gift height, and the draws 86 and 0 pay 2000. Gift and coins are saved on
// landing, while the height is saved at the end of a run: closing in mid-run keeps the gift and
// coins but leaves the height at 5.
TEST_F(SantaTowerTest, AGiftHeightRaisesTheGiftsAtOnceAndClosingKeepsThem) {
    L* layer = openWith("3*1*3*0*0*5*0*0");
    runBlocks();
    step(kTimedTap);
    engine::Random::script({86, 0});
    tapScreen();
    step(1);
    EXPECT_EQ(layer->shownHeight(), 6);
    EXPECT_EQ(saved(), "2*1*3*1*0*5*2000*0");
    tapButton(L::Close);
    step(1);
    EXPECT_EQ(santa(), nullptr);
    relaunch();
    EXPECT_EQ(S::gifts(), 1);
    EXPECT_EQ(S::bonusCoins(), 2000);
    EXPECT_EQ(S::height(), 5);
}

// From 29 the landing reaches 30, the top, which gives the fourth gift and ends the run, so here
// the height is saved without a fall. The draw of 0 keeps bonus coins out of it.
TEST_F(SantaTowerTest, TheTopBlockEndsTheRunAndNoBlockIsTestedAbove) {
    L* layer = openWith("3*1*3*3*3*29*0*0");
    runBlocks();
    step(kTimedTap);
    engine::Random::script({0});
    tapScreen();
    step(1);
    EXPECT_EQ(layer->shownHeight(), 30);
    EXPECT_EQ(S::gifts(), 4);
    EXPECT_EQ(S::height(), 30);
    EXPECT_FALSE(layer->isRunning());
    step(2.5);
    ASSERT_NE(named(nameFromTable(L::kCongratsSlot)), nullptr);
    EXPECT_EQ(S::giftsShown(), 4);
    // The new pack is shown, then with four gifts the start button offers a new tower.
    step(3.5);
    engine::Node* info = named(nameFromTable(L::kInfoSlot));
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(tapWidget(info, nameFromTable(13)));
    step(4);
    // On a finished tower the start button opens a popup and takes no ticket: the count stays at
    // the 2 left by the first run.
    tapButton(L::Start);
    EXPECT_EQ(S::tickets(), 2);
    EXPECT_NE(named(nameFromTable(L::kPopupSlot)), nullptr);
}

// The guide layer has to be in the scene before the run. The blocks are watched on both sides of
// step 160, at 148 and 166; after it they stand still for as long as the player waits. The tap on
// the guide's own area then makes the jump, which lands.
TEST_F(SantaTowerTest, TheGuidedFirstRunPausesAfter160StepsUntilTheGuideIsTapped) {
    auto* guide = LayerGuide::create();
    scene->addChild(guide, 1);
    S::setGuideStep(2);
    L* layer = open();
    tapButton(L::Start);
    step(kStartToBlocks);
    tapScreen();
    EXPECT_FALSE(layer->isJumping()) << "the guide's run takes no tap of its own";
    stepFrames(80);  // 148 steps
    EXPECT_EQ(S::guideStep(), 2);
    stepFrames(10);  // 166 steps
    EXPECT_EQ(S::guideStep(), 3);
    const float x = layer->block(1)->getPositionX();
    step(1);
    EXPECT_EQ(layer->block(1)->getPositionX(), x);
    tapAt(guide->tapArea()->convertToWorldSpaceAR({}));
    EXPECT_TRUE(layer->isJumping());
    step(1);
    EXPECT_EQ(layer->shownHeight(), 1);
}

// Opening the screen already uses one of the three seconds, and four more take the door past its
// end. The running screen then brings the shop back and writes 0 as the end time.
TEST_F(SantaTowerTest, TheDoorHidesTheShopForTenHoursAndOpensWhileShown) {
    setDoubleSetting(S::kDoorKey, nowSeconds() + 3);
    L* layer = open();
    EXPECT_FALSE(layer->button(L::Shop)->isVisible());
    EXPECT_TRUE(layer->doorCountdown()->isVisible());
    step(4);
    EXPECT_TRUE(layer->button(L::Shop)->isVisible());
    EXPECT_EQ(getDoubleSetting(S::kDoorKey, -1), 0.0);
    setDoubleSetting(S::kDoorKey, nowSeconds() + 36001);
    layer->removeFromParent();
    EXPECT_TRUE(open()->button(L::Shop)->isVisible());
}

// The tower is never opened here, so everything is paid by the dispatcher. The third pack also
// pays the level reward, the 1000 saved coins and two boosters, shuts the door, and returns the
// state to stage 1 with an empty tower; tickets and guide step stay.
TEST_F(SantaTowerTest, ThreePacksBoughtWithTheScreenClosedPayTheLevelRewardAndStartANewTower) {
    setStringSetting(S::kKey, "4*1*3*2*2*15*1000*0");
    restart();
    const int coins = CoinWallet::coins();
    const int wild = InventoryManager::itemCount(GameItem::WildBooster);
    const int robots = InventoryManager::itemCount(GameItem::Robot);
    buy(72);
    EXPECT_EQ(S::stage(), 2);
    EXPECT_NE(named(LayerJollySantaShopComplete::kChildName), nullptr);
    buy(72);
    EXPECT_EQ(S::stage(), 3);
    EXPECT_FALSE(S::doorRunning());
    buy(72);
    // 3 * 35000 is the sum over the three packs, not the price of each: the relaunch test below
    // gets 20000 for the pack at stage 3.
    EXPECT_EQ(CoinWallet::coins(), coins + 3 * 35000 + 1000);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::WildBooster), wild + 3 * 2 + 2);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Robot), robots + 3 * 3);
    EXPECT_TRUE(S::doorRunning());
    // Slightly under 36000, because the clock runs on during the step in which the pack is
    // dispatched.
    EXPECT_GE(S::doorSecondsLeft(), 35998);
    restart();
    EXPECT_EQ(S::state(), (std::vector<int>{4, 1, 3, 0, 0, 0, 0, 0}));
}

// At stage 3 one pack completes the level. Stage and door change in the dispatch, before any popup
// is closed; the congratulation that follows displays what was paid, here one entry of two
// boosters as no coins were saved.
TEST_F(SantaTowerTest, AClaimOnScreenShowsTheLevelBarAndTheThirdTheLevelRewardAndDoor) {
    L* layer = openWith("4*3*3*1*1*8*0*0");
    buy(72);
    EXPECT_EQ(S::stage(), 1);
    EXPECT_TRUE(S::doorRunning());
    engine::Node* complete = named(LayerJollySantaShopComplete::kChildName);
    ASSERT_NE(complete, nullptr);
    ASSERT_TRUE(tapWidget(complete, nameFromTable(13)));
    step(3.5);
    auto* congrats = dynamic_cast<LayerJollySantaCongrats*>(named(nameFromTable(L::kCongratsSlot)));
    ASSERT_NE(congrats, nullptr);
    EXPECT_TRUE(congrats->levelRewardMode());
    ASSERT_EQ(congrats->shown().size(), 1u);
    EXPECT_EQ(congrats->shown()[0].item, GameItem::WildBooster);
    EXPECT_EQ(congrats->shown()[0].count, 2);
    step(4);
    EXPECT_EQ(named(nameFromTable(L::kCongratsSlot)), nullptr);
    EXPECT_FALSE(layer->button(L::Shop)->isVisible());
    EXPECT_TRUE(layer->doorCountdown()->isVisible());
    EXPECT_EQ(layer->shownHeight(), 0);
}

// The third pack of a level bought on the screen, relaunched at every few frames from the report
// through its complete popup and the level reward's congratulation: the pack and the level reward are
// paid once, in the dispatch.
TEST_F(SantaTowerTest, ARelaunchAtEveryFrameOfAPurchaseAndItsLevelRewardPaysOnce) {
    struct Books {
        int coins, wild, robots, counter;
        std::vector<int> state;
        bool operator==(const Books&) const = default;
    };
    const auto books = [] {
        return Books{CoinWallet::coins(), InventoryManager::itemCount(GameItem::WildBooster),
                     InventoryManager::itemCount(GameItem::Robot),
                     getIntSetting(boughtCounterKey(S::kProduct), -1), S::state()};
    };
    Books before{};
    Books paid{};
    const auto startEvents = [this] {
        ActivityScheduler::setEndTime(EActivitiesType::SnowmanRider, nowSeconds() + 80000);
        ActivityScheduler::setEndTime(EActivitiesType::JollySanta, nowSeconds() + 200000);
        restart();
    };
    relaunchAtEveryFrame(
        [&](RelaunchCut& cut) {
            startEvents();
            S::reset();
            S::setGuideStep(S::kLastGuideStep);
            // Written after the reset and the guide step, which would otherwise overwrite it; the
            // second startEvents() relaunches so that it is read.
            setStringSetting(S::kKey, "4*3*3*1*1*8*0*0");
            startEvents();
            ASSERT_NE(open(), nullptr);
            before = books();
            notifyItemBought(S::kProduct);
            cut.seconds(1.1);
            // Taken after the dispatch and before the popups, so a later difference would mean
            // that a popup paid something.
            paid = books();
            engine::Node* complete = named(LayerJollySantaShopComplete::kChildName);
            ASSERT_NE(complete, nullptr);
            ASSERT_TRUE(tapWidget(complete, nameFromTable(13)));
            cut.seconds(7.5);
        },
        [&](int) {
            startEvents();
            step(1.1);  // a report the last run did not dispatch is dispatched now
            EXPECT_TRUE(books() == paid);
            EXPECT_EQ(paid.coins, before.coins + 20000);
            // Zero means that no reported purchase is still waiting to be paid.
            EXPECT_EQ(paid.counter, 0);
            EXPECT_EQ(S::stage(), 1);
            EXPECT_TRUE(S::doorRunning());
            ASSERT_NE(open(), nullptr);
            // Long enough for a congratulation to come up on the reopened screen; the books must
            // stay the same through it.
            step(8);
            EXPECT_TRUE(books() == paid);
        },
        15);
}

// Creating the popup is what pays; it is never added to the scene here. The finished tower with
// coins shows coins and a booster, the new gift with coins shows the coins alone.
TEST_F(SantaTowerTest, ACongratulationShowsWhatItPaidAsItOpened) {
    const struct {
        const char* saved;
        size_t shown;
    } cases[] = {{"0*1*3*4*3*30*3000*0", 2}, {"0*1*3*2*1*14*1000*0", 1}};
    for (const auto& c : cases) {
        setStringSetting(S::kKey, c.saved);
        relaunch();
        const int coins = CoinWallet::coins();
        // The draw for the booster is not scripted, so the number of entries is checked and not
        // which booster it is.
        auto* congrats = LayerJollySantaCongrats::create();
        ASSERT_NE(congrats, nullptr);
        EXPECT_EQ(congrats->shown().size(), c.shown) << c.saved;
        EXPECT_GT(CoinWallet::coins(), coins) << c.saved;
        EXPECT_EQ(S::bonusCoins(), 0);
    }
}

}  // namespace

namespace {
TEST_F(SantaTowerTest, TheHelpTheShopTipAndThePackPreviewOpenOnTheirLayouts) {
    L* layer = open();
    const std::string top = nameFromTable(2819) + "/" + nameFromTable(111);
    const std::string shop = nameFromTable(2820) + "/" + nameFromTable(111);
    ASSERT_TRUE(tapWidget(layer->root(), top));
    step(0.5);
    engine::Node* help = named(nameFromTable(L::kHelpSlot));
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(tapWidget(help, nameFromTable(12)));
    step(0.5);
    EXPECT_EQ(named(nameFromTable(L::kHelpSlot)), nullptr);
    // The tip and the pack panel stand on the screen beside what opened them, clear of the buy button.
    const engine::Rect screen{0, 0, 1280, 720};
    const auto box = [&](const std::string& path) {
        engine::Node* node = layer->root()->findChild(path);
        return node ? node->getWorldBoundingBox() : engine::Rect{};
    };
    // Kept for the check below that the pack panel does not cover the buy button.
    const engine::Rect buy = santa()->button(L::Shop)->getWorldBoundingBox();
    ASSERT_TRUE(tapWidget(layer->root(), shop));
    step(0.5);
    const engine::Rect tip = box(nameFromTable(2879));
    EXPECT_TRUE(node_tree::contains(screen, tip)) << node_tree::rectText(tip);
    EXPECT_GE(tip.minX(), box(shop).maxX()) << node_tree::rectText(tip);
    EXPECT_TRUE(node_tree::contains(tip, node_tree::textWorldRect(layer->root()->findChild("txDes"))));
    ASSERT_TRUE(tapWidget(layer->root(), nameFromTable(2845) + "1"));
    step(0.5);
    const engine::Rect panel = box(nameFromTable(2873));
    EXPECT_TRUE(node_tree::contains(screen, panel)) << node_tree::rectText(panel);
    EXPECT_GE(panel.minX(), box(nameFromTable(2845) + "1").maxX()) << node_tree::rectText(panel);
    EXPECT_FALSE(node_tree::overlaps(panel, buy)) << node_tree::rectText(panel);
    // The panel goes away by itself, at the latest two seconds after the tap.
    step(1.5);
    EXPECT_EQ(layer->root()->findChild(nameFromTable(2873)), nullptr);
    tapButton(L::Shop);
    // The buy button sends a single message to the Java side; goods are paid when a purchase is
    // reported back, which is the part buy() plays.
    EXPECT_EQ(java.messages(), (std::vector<int>{122}));
}
}  // namespace
