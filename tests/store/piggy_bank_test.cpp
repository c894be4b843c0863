/*
 * Exercises the piggy bank, a coin store that fills over a six-day period, can be bought for its
 * coins, and rests six days before it starts again empty. Its state lives in the settings, so the
 * tests write the piggy_ values directly and read them back through LayerPiggyBank. The popups and
 * the home icon work from that state, and so does the clock: asking for the seconds left may
 * itself start a new period and empty the bank.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PassTest.h"
#include "app/GameClock.h"
#include "app/LayerRegistry.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/SettingsStore.h"
#include "engine/ui/LoadingBar.h"
#include "play/CoinCounter.h"
#include "play/CoinWallet.h"
#include "play/LevelFlowHooks.h"
#include "store/LayerPiggyBank.h"
#include "store/LayerPiggyBankGuide.h"
#include "store/LayerPiggyBankHelp.h"
#include "store/LayerPiggyBankOpen.h"
#include "store/PiggyBankIcon.h"

namespace {

class PiggyBankTest : public PassTest {
  protected:
    void SetUp() override {
        PassTest::SetUp();
        LevelDataManager::setLevel(30);
    }
    // A running period with `left` seconds to go (a negative value: ended that long ago).
    static void setPeriod(int left) {
        engine::SettingsStore::instance().setDouble("piggy_endtime",
                                                    static_cast<double>(nowSeconds() + left));
    }
    // Writes the stored value as it is, past the cap in coins(), so a test can store 67000 in a
    // bank that reads as 65000.
    static void setBank(int coins, bool bought = false) {
        setIntSetting("piggy_coins", coins);
        setIntSetting("piggy_buy", bought ? 1 : 0);
    }
    LayerPiggyBank* openBank() {
        return open(LayerPiggyBank::create(), nameFromTable(LayerPiggyBank::kNameSlot));
    }
    static std::string bankPath(int slot) { return nameFromTable(3) + "/" + nameFromTable(slot); }
};

TEST_F(PiggyBankTest, APeriodRunsSixDaysThenRestsSixDays) {
    // Asking for the time left is what starts the first period. At level 24 the answer is -1 and
    // nothing is stored; at level 25 the end is written as now plus 6 * 86400 = 518400 seconds.
    LevelDataManager::setLevel(24);
    EXPECT_EQ(LayerPiggyBank::secondsLeft(), -1);
    EXPECT_FALSE(engine::SettingsStore::instance().has("piggy_endtime"));

    LevelDataManager::setLevel(25);
    const int start = nowSeconds();
    EXPECT_EQ(LayerPiggyBank::secondsLeft(), 518400);
    EXPECT_EQ(engine::SettingsStore::instance().getDouble("piggy_endtime", 0), start + 518400.0);
    LayerPiggyBank::addCoins(45000);
    LayerPiggyBank::markShown();

    // The advances add up: 518399 leaves one second, one more ends the period and gives -1, and
    // the rest lasts until 1036800 seconds after the start, when a new period begins. The coins
    // outlive the period's end and are cleared at that restart, together with the stage that
    // markShown() had raised.
    const struct {
        double advance;
        int left;
        int coins;
    } steps[] = {{518399, 1, 45000}, {1, -1, 45000}, {518399, -1, 45000}, {1, 518400, 0}};
    for (const auto& s : steps) {
        engine::Clock::advance(s.advance);
        EXPECT_EQ(LayerPiggyBank::secondsLeft(), s.left) << nowSeconds() - start;
        EXPECT_EQ(LayerPiggyBank::coins(), s.coins) << nowSeconds() - start;
    }
    EXPECT_EQ(getIntSetting("piggy_show", -1), 0);
}

TEST_F(PiggyBankTest, AClockMovedBackBeyondAPeriodStartsANewOne) {
    setPeriod(518400);
    setBank(1000);
    EXPECT_EQ(LayerPiggyBank::secondsLeft(), 518400);
    EXPECT_EQ(LayerPiggyBank::coins(), 1000);
    // A period has at most 518400 seconds left, so 518401 means the clock went back, and a fresh,
    // empty period replaces the stored one. The end time of 1e300, far beyond an int, takes the
    // same route.
    setPeriod(518401);
    EXPECT_EQ(LayerPiggyBank::secondsLeft(), 518400);
    EXPECT_EQ(LayerPiggyBank::coins(), 0);
    engine::SettingsStore::instance().setDouble("piggy_endtime", 1e300);
    EXPECT_EQ(LayerPiggyBank::secondsLeft(), 518400);
}

TEST_F(PiggyBankTest, TheBankIsCappedAtItsFullCount) {
    setPeriod(1000);
    setBank(64000);
    EXPECT_TRUE(LayerPiggyBank::isDropDue());
    // The sum is stored uncapped, 64000 + 3500 = 67500, and coins() caps it at 65000 on reading.
    // The next addition starts from the capped value, so 100 more stores 65100, and taking away
    // 70000 reads as 0 rather than as a negative count.
    LayerPiggyBank::addCoins(3500);
    EXPECT_EQ(getIntSetting("piggy_coins", 0), 67500);
    EXPECT_EQ(LayerPiggyBank::coins(), 65000);
    EXPECT_FALSE(LayerPiggyBank::isDropDue());
    LayerPiggyBank::addCoins(100);
    EXPECT_EQ(getIntSetting("piggy_coins", 0), 65100);
    LayerPiggyBank::addCoins(-70000);
    EXPECT_EQ(LayerPiggyBank::coins(), 0);
    setBank(100, true);
    EXPECT_FALSE(LayerPiggyBank::isDropDue());
}

TEST_F(PiggyBankTest, ItShowsItselfAtMostFourTimesAPeriod) {
    // piggy_show is the stage reached, and each stage has its own condition. Stage 0 needs a
    // running period, stage 1 needs 40000 coins, stage 2 a full bank and stage 3 less than 86400
    // seconds left; at stage 4 nothing is due. A bought bank is still due at stage 0 but not at 1
    // or 3.
    const struct {
        int stage;
        bool bought;
        int coins, left;
        bool due;
    } cases[] = {
        {0, false, 0, 518400, true},      {0, true, 0, 518400, true},      {0, false, 0, -10, false},
        {1, false, 39999, 400000, false}, {1, false, 40000, 400000, true}, {1, true, 50000, 400000, false},
        {2, false, 64999, 400000, false}, {2, false, 66000, 400000, true}, {3, false, 0, 86400, false},
        {3, false, 0, 86399, true},       {3, true, 0, 86399, false},      {4, false, 65000, 86399, false},
    };
    for (const auto& c : cases) {
        setPeriod(c.left);
        setBank(c.coins, c.bought);
        setIntSetting("piggy_show", c.stage);
        EXPECT_EQ(LayerPiggyBank::canAutoShow(), c.due) << "stage " << c.stage << ", coins " << c.coins;
    }
    LayerPiggyBank::markShown();
    EXPECT_EQ(getIntSetting("piggy_show", 0), 5);
}

TEST_F(PiggyBankTest, ThePopupTellsHowFarTheBankIsFromBuyable) {
    // The bank becomes buyable at 40000 coins, so 39999 asks for 1 more. The bar measures against
    // the full 65000 instead, about 61.5 percent at 40000, and stays at 100 for the overfull
    // 67000.
    const struct {
        int coins, left;
        bool buyable;
        std::string message;
        float percent;
    } cases[] = {
        {39999, 300000, false, localString(580) + " 1 " + localString(581), 39999 * 100.0f / 65000},
        {40000, 300000, true, localString(584), 40000 * 100.0f / 65000},
        {67000, 300000, true, localString(589), 100},
    };
    for (const auto& c : cases) {
        setPeriod(c.left);
        setBank(c.coins);
        LayerPiggyBank* bank = openBank();
        ASSERT_NE(bank, nullptr);
        EXPECT_EQ(enabled(layoutOf(bank), bankPath(44)), c.buyable) << c.coins;
        EXPECT_EQ(shown(layoutOf(bank), bankPath(44) + "/Text"), c.buyable);
        EXPECT_EQ(shown(layoutOf(bank), bankPath(44) + "/" + nameFromTable(2257)), !c.buyable);
        // The button says what a tap costs, or that it is locked.
        EXPECT_EQ(text(layoutOf(bank), bankPath(44) + (c.buyable ? "/Text" : "/" + nameFromTable(2257))),
                  c.buyable ? "$2.99" : "Locked");
        EXPECT_TRUE(shown(layoutOf(bank), bankPath(243)));
        EXPECT_FALSE(shown(layoutOf(bank), bankPath(2253)));
        EXPECT_EQ(text(layoutOf(bank), bankPath(243)), c.message) << c.coins;
        auto* bar = dynamic_cast<engine::ui::LoadingBar*>(
            find(layoutOf(bank), bankPath(457) + "/" + nameFromTable(130)));
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->getPercent(), c.percent);
        bank->removeFromParent();
        stepFrames(1);
    }

    // In the last day the coins show in place of the message, and the countdown runs.
    setPeriod(86399);
    setBank(41234);
    LayerPiggyBank* bank = openBank();
    EXPECT_TRUE(shown(layoutOf(bank), bankPath(2253)));
    EXPECT_FALSE(shown(layoutOf(bank), bankPath(243)));
    EXPECT_EQ(text(layoutOf(bank), bankPath(2253) + "/" + nameFromTable(10)), "41,234");
    EXPECT_EQ(text(layoutOf(bank), bankPath(474) + "/Text"), "23:59:59");
    step(1.0);
    EXPECT_EQ(text(layoutOf(bank), bankPath(474) + "/Text"), "23:59:58");
}

TEST_F(PiggyBankTest, BuyingPaysTheCoinsWhenThePurchaseIsTaken) {
    setPeriod(300000);
    setBank(52000);
    LayerPiggyBank* bank = openBank();
    ASSERT_TRUE(tapWidget(layoutOf(bank), bankPath(44)));
    EXPECT_EQ(java.messages(), std::vector<int>{68});

    // Read after the tap, so the pay-out is measured from the reported purchase alone.
    const int coins = CoinWallet::coins();
    notifyItemBought(LayerPiggyBank::kProduct);
    step(1.1);
    EXPECT_EQ(CoinWallet::coins(), coins + 52000);
    EXPECT_TRUE(LayerPiggyBank::isBought());
    EXPECT_EQ(getIntSetting("item_bought18", -1), 0);
    EXPECT_EQ(scene_->getChildByName(nameFromTable(LayerPiggyBank::kNameSlot)), nullptr);
    auto* payOut = dynamic_cast<LayerPiggyBankOpen*>(scene_->getChildByName(LayerPiggyBankOpen::kChildName));
    ASSERT_NE(payOut, nullptr);
    EXPECT_EQ(text(layoutOf(payOut), bankPath(1113) + "/" + nameFromTable(194)), "52,000");

    step(1.3);
    ASSERT_TRUE(tapWidget(layoutOf(payOut), bankPath(250)));
    // The wallet has held the coins since the purchase was taken, but the counter shows the old
    // amount until the flying coins arrive. The two agree again further down.
    EXPECT_EQ(CoinCounter::displayedCoins(), coins) << "the paid coins fly to the counter";
    step(1.0);
    EXPECT_EQ(scene_->getChildByName(LayerPiggyBankOpen::kChildName), nullptr);
    step(2.0);
    EXPECT_EQ(CoinCounter::displayedCoins(), coins + 52000);
    EXPECT_EQ(CoinWallet::coins(), coins + 52000);
    // Relaunching reads the save again, which shows that the payment was stored. 52000 is below
    // the full count, so it is the bought mark that keeps further drops away.
    relaunch();
    EXPECT_EQ(CoinWallet::coins(), coins + 52000);
    EXPECT_FALSE(LayerPiggyBank::isDropDue());
}

TEST_F(PiggyBankTest, TheHelpOpensBesideTheBank) {
    setPeriod(300000);
    LayerPiggyBank* bank = openBank();
    ASSERT_TRUE(tapWidget(layoutOf(bank), bankPath(111)));
    auto* help = dynamic_cast<LayerPiggyBankHelp*>(scene_->getChildByName(LayerPiggyBankHelp::kChildName));
    ASSERT_NE(help, nullptr);
    stepFrames(1);
    ASSERT_TRUE(tapWidget(layoutOf(help), bankPath(12)));
    step(0.5);
    EXPECT_EQ(scene_->getChildByName(LayerPiggyBankHelp::kChildName), nullptr);
    EXPECT_NE(scene_->getChildByName(nameFromTable(LayerPiggyBank::kNameSlot)), nullptr);
    // Cleared so that the one notice expected below comes from closing the bank, not from the help
    // before it.
    clearNotifications();
    ASSERT_TRUE(tapWidget(layoutOf(bank), bankPath(12)));
    step(0.5);
    EXPECT_EQ(notifications(), std::vector<std::string>{"check_show_layer"});
}

TEST_F(PiggyBankTest, TheDropIsBankedAtOnceAndTheFirstOneWaitsForATap) {
    setPeriod(300000);
    setBank(10000);
    // The level end reaches the bank through hooks, so each is checked to be set before it is
    // used.
    ASSERT_TRUE(LevelEndHandOver::piggyBankOfferDue && LevelEndHandOver::piggyBankOfferDue());
    ASSERT_TRUE(LevelEndHandOver::createPiggyBankGuide);

    int finished = 0;
    // The scripted number fixes the gain: 12500 gives 3500. It is already in the bank when the
    // popup opens, turning 10000 into 13500, and the popup then displays a drop that no longer
    // depends on it.
    engine::Random::script({12500});
    auto* guide = open(LayerPiggyBankGuide::create([&finished] { ++finished; }));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->gain(), 3500);
    EXPECT_EQ(LayerPiggyBank::coins(), 13500);
    EXPECT_EQ(text(layoutOf(guide), bankPath(2297) + "/" + nameFromTable(1833) + "/Text"), "13,500");
    EXPECT_FALSE(shown(layoutOf(guide), bankPath(2296)));
    step(0.6);
    EXPECT_TRUE(shown(layoutOf(guide), bankPath(2296)));
    EXPECT_EQ(getIntSetting("piggy_guide", 0), 1);
    // Five more seconds pass without an end, because piggy_guide was unset when the popup was made
    // and the first drop waits for a tap.
    step(5);
    EXPECT_EQ(finished, 0);

    ASSERT_TRUE(tapWidget(layoutOf(guide), nameFromTable(1)));
    EXPECT_FALSE(shown(layoutOf(guide), bankPath(2296)));
    // The number counts down evenly over half a second: 0.1 s takes off a fifth, 3500 - 700 =
    // 2800, and 0.6 s after the tap it stands at 0.
    step(0.1);
    EXPECT_EQ(text(layoutOf(guide), bankPath(512) + "/" + nameFromTable(2300)), "2800");
    step(0.5);
    EXPECT_EQ(text(layoutOf(guide), bankPath(512) + "/" + nameFromTable(2300)), "0");
    step(2.1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(findLayer<LayerPiggyBankGuide>(), nullptr);
    EXPECT_EQ(LayerPiggyBank::coins(), 13500);
}

TEST_F(PiggyBankTest, LaterDropsCountThemselvesIn) {
    setPeriod(300000);
    // With the guide marked as seen, the popup counts down and finishes without a tap, between 3.0
    // and 3.2 s.
    setIntSetting("piggy_guide", 1);
    int finished = 0;
    engine::Random::script({999});
    auto* guide = open(LayerPiggyBankGuide::create([&finished] { ++finished; }));
    EXPECT_EQ(guide->gain(), 3999);
    step(3.0);
    EXPECT_EQ(text(layoutOf(guide), bankPath(512) + "/" + nameFromTable(2300)), "0");
    EXPECT_EQ(finished, 0);
    step(0.2);
    EXPECT_EQ(finished, 1);

    // A drop whose popup goes early has been banked all the same.
    guide = open(LayerPiggyBankGuide::create([&finished] { ++finished; }));
    // Read after the popup is made, so the amount includes the new drop whatever its gain. Early
    // removal takes no coins back and does not run the callback, so finished stays at 1.
    const int banked = LayerPiggyBank::coins();
    guide->removeFromParent();
    step(4);
    EXPECT_EQ(LayerPiggyBank::coins(), banked);
    EXPECT_EQ(finished, 1);
}

TEST_F(PiggyBankTest, TheIconShowsWhileThePeriodRunsUnbought) {
    LevelDataManager::setLevel(25);
    engine::RefPtr<engine::Node> widget = engine::LayoutLoader::instance().createNode(nameFromTable(2286));
    ASSERT_NE(widget, nullptr);
    scene_->addChild(widget.get());
    auto* icon = PiggyBankIcon::create();
    icon->bindWidget(widget.get(), scene_.get());
    EXPECT_EQ(scene_->getChildByName(PiggyBankIcon::kChildName), icon);
    EXPECT_TRUE(widget->isVisible());
    const std::string mark =
        nameFromTable(95) + "/" + nameFromTable(507) + "/" + nameFromTable(2289) + "/" + nameFromTable(853);
    EXPECT_FALSE(shown(widget.get(), mark));
    // No period was set beforehand, so reading the time at level 25 has started one and the label
    // shows the full six days.
    EXPECT_EQ(text(widget.get(), nameFromTable(95) + "/" + nameFromTable(96) + "/Text"), "6d 00:00:00");

    // Moves the clock to where 86399 seconds remain, the last day, when the mark appears. The
    // second of frames after each change gives the icon time to refresh.
    engine::Clock::advance(518400 - 86399);
    step(1.0);
    EXPECT_TRUE(shown(widget.get(), mark));
    setIntSetting("piggy_buy", 1);
    step(1.0);
    EXPECT_FALSE(widget->isVisible());

    // The icon hid its widget once the bank was bought; showing it by hand lets it be tapped
    // without waiting for the next refresh.
    widget->setVisible(true);
    setIntSetting("piggy_buy", 0);
    ASSERT_TRUE(tapWidget(widget.get(), nameFromTable(95)));
    EXPECT_EQ(LayerRegistry::takeRequest(), ELayers::PiggyBank);
}

}  // namespace
