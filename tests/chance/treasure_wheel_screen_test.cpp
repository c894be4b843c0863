// The treasure wheel sale played from its home icon: a bought spin decided, paid and marked on its
// tap, the wheels and the flying x100 badge only showing it; the keep-offers of the first close; the
// countdown; and the sale's automatic opening.
#include <algorithm>
#include <string>
#include <vector>

#include "FlowTest.h"
#include "app/ActivityRegistry.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/LayerRegistry.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "chance/sale/LayerSaleTreasureWheel.h"
#include "chance/sale/TreasureWheelState.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "flow/SceneHome.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "support/Touch.h"

namespace {
using State = TreasureWheelState;

// The paths start at the layer's root node. These strings are built in the order written, so
// kBoosters has to stand above kSpin, which is made from it.
const std::string kBox = "root/group/bottom_group/label_box/";
const std::string kBoosters = "root/group/wheel_area/booster_wheel_group/";
const std::string kSpin = kBoosters + "spin_button";
const std::string kClose = "root/group/top_group/close_button";
const std::string kConfirm = "root/group/popup/confirm_button";

std::string textAt(engine::Node* root, const std::string& path) {
    engine::Node* label = engine::findChild<engine::Node>(root, path);
    if (auto* text = dynamic_cast<engine::ui::Text*>(label))
        return text->getString();
    auto* bitmap = dynamic_cast<engine::ui::TextBMFont*>(label);
    return bitmap ? bitmap->getString() : "<none>";
}

// What a relaunch would find of a spin: the wallet, the boosters and the sale's keys.
struct Saved {
    int coins;
    int boosters;
    int waiting;
    int purchases;
    std::string marks;
    // The defaulted comparison covers all members, so a field added here joins the checks by
    // itself.
    bool operator==(const Saved&) const = default;
};
// The defaults -1 and "?" differ from a saved 0 or an empty text, so a key that was not written at
// all can be told apart.
Saved saved() {
    return {CoinWallet::coins(), InventoryManager::itemCount(GameItem::AddFive),
            getIntSetting("treasure_wheel_bought", -1), getIntSetting("treasure_wheel_bought_times", -1),
            getStringSetting("treasure_wheel_elite", "?")};
}

// Drives the sale through taps and stepped time on the home scene, and reads the outcome both from
// the screen's nodes and from the saved keys. The layers are looked up again by name on each call,
// so a helper returns null once its layer is gone.
class TreasureWheelScreen : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        writeLevel(40, oneCardLevel());
        // The end time is set before the home scene starts, so the sale is already running when
        // the scene comes up. The reset comes last and gives the test a run without purchases or
        // marks.
        ActivityScheduler::setEndTime(EActivitiesType::TreasureWheel, nowSeconds() + 80000);
        bootHome();
        State::reset();
    }
    // Leaves the sale's keys alone, which lets the tests use it after a relaunch to see what was
    // really saved.
    void bootHome() {
        boot(40);
        step(2);
    }
    template <typename Layer = engine::Node>
    Layer* named(const std::string& name) const {
        // Gives null without a home scene, without a child of that name, and also when the child
        // is not of the type asked for.
        return home() ? dynamic_cast<Layer*>(home()->getChildByName(name)) : nullptr;
    }
    LayerSaleTreasureWheel* sale() const {
        return named<LayerSaleTreasureWheel>(nameFromTable(LayerSaleTreasureWheel::kNameSlot));
    }
    engine::Node* sure() const { return named(nameFromTable(LayerSaleTreasureWheelSure::kNameSlot)); }
    LayerSaleTreasureWheelPopup* offer() const {
        return named<LayerSaleTreasureWheelPopup>(nameFromTable(LayerSaleTreasureWheelPopup::kNameSlot));
    }
    engine::Node* complete() const { return named(LayerSaleTreasureWheelComplete::kName); }
    // Goes through the home icon as a player would. The half second lets the layer open; the
    // caller has to check the result for null.
    LayerSaleTreasureWheel* openSale() {
        engine::Node* icon = home()->leftIcon(EActivitiesType::TreasureWheel);
        EXPECT_NE(icon, nullptr);
        if (icon)
            tap(icon, "button");
        step(0.5);
        return sale();
    }
    // Reports the purchase and leaves the game 1.1 seconds to take it up, so callers can check the
    // screen and the keys right after.
    void buy() {
        notifyItemBought(State::kProduct);
        step(1.1);
    }
    static std::string countOf(engine::Node* s, int sector) {
        return textAt(s, kBoosters + "wheel/entry_" + std::to_string(sector) + "/Text");
    }
    static std::string eliteCountOf(engine::Node* s) { return textAt(s, kBox + "elite_panel/value_text"); }
};

TEST_F(TreasureWheelScreen, TheFirstSpinPaysBothWheelsOnItsTapAndTheBadgeMarksTheSectorAfterTheClaim) {
    LayerSaleTreasureWheel* s = openSale();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->findChild(kBox + "buy_button")->isVisible());
    // Without a bought spin the spin button asks for one.
    tap(s, kSpin);
    // The confirm button of the offer that appears with two elite sectors sends this same message.
    EXPECT_EQ(java.messages().back(), 62);
    buy();
    EXPECT_FALSE(s->findChild(kBox + "buy_button")->isVisible());
    EXPECT_TRUE(s->findChild(kBox + "bought_label")->isVisible());
    // Taken after the purchase and before the tap, so the difference to the next snapshot is the
    // spin's own pay: 11500 coins for coin sector 4 and 16 boosters for booster sector 2.
    const Saved before = saved();
    engine::Random::script({0, 2, 4});  // sector 0 is elite: booster sector 2; coin sector 4
    tap(s, kSpin);
    const Saved after = saved();
    EXPECT_EQ(after.coins, before.coins + 11500);
    EXPECT_EQ(after.boosters, before.boosters + 16);
    EXPECT_EQ(after.waiting, 0);
    EXPECT_EQ(after.marks, "0*0*1*0*0*0*0*0");
    // The wheels only show it: the mark appears when the badge lands, after the claim.
    EXPECT_FALSE(s->eliteMark(2)->isVisible());
    // The sector is marked in the save already, but the label has to show x16, the amount this
    // spin pays, until the badge arrives.
    EXPECT_EQ(countOf(s, 2), "x16");
    // The close button does not take taps while the spin plays.
    EXPECT_FALSE(tapWidget(s, kClose));
    // The two steps bracket the moment the claim popup opens: not yet there 5.3 seconds after the
    // tap, there at 5.5.
    step(5.3);
    EXPECT_EQ(complete(), nullptr);
    step(0.2);
    ASSERT_NE(complete(), nullptr);
    EXPECT_EQ(textAt(complete(), "root/group/popup/gain_holder/gain_amount"), "11,500");
    EXPECT_EQ(textAt(complete(), "root/group/popup/booster_gain/gain_amount"), "x16");
    // Empties the list first, so that what is found below was posted by the claim and not by the
    // spin or the purchase.
    clearNotifications();
    tap(complete(), kConfirm);
    // The popup takes between 0.3 and 0.4 seconds to close, and the badge is in flight by the time
    // it has gone.
    step(0.3);
    EXPECT_NE(complete(), nullptr);
    step(0.1);
    EXPECT_EQ(complete(), nullptr);
    std::vector<std::string> posted = notifications();
    EXPECT_NE(std::find(posted.begin(), posted.end(), "treasure_wheel_claimed"), posted.end());
    EXPECT_TRUE(s->badge()->isVisible());
    step(1.3);
    EXPECT_TRUE(s->eliteMark(2)->isVisible());
    EXPECT_EQ(countOf(s, 2), "x100");
    EXPECT_FALSE(s->badge()->isVisible());
    step(2.5);
    // Two stands for sector 2 and sector 0, which is elite from the start.
    EXPECT_EQ(eliteCountOf(s), "2");
    EXPECT_FALSE(s->isSpinning());
    // The snapshot from the tap still holds after the claim and the badge, so neither of them paid
    // or marked a second time.
    EXPECT_EQ(saved(), after);
    EXPECT_TRUE(tapWidget(s, kClose));
}

TEST_F(TreasureWheelScreen, NothingSavedChangesFromTheSpinsTapToTheClaimsEnd) {
    LayerSaleTreasureWheel* s = openSale();
    ASSERT_NE(s, nullptr);
    buy();
    // Sector 5 is not elite, so the first draw is accepted and 1 is left for the coin wheel.
    engine::Random::script({5, 1});
    tap(s, kSpin);
    const Saved after = saved();
    EXPECT_EQ(after.marks, "0*0*0*0*0*1*0*0");
    // Runs 720 frames, 12 seconds at 60 a second, which covers the spin, the claim and the badge.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        // The popup stays in the scene for a while after its confirm, so the closing check keeps
        // the loop from tapping it again on each of those frames.
        if (complete() && !named<FramedPopup>(LayerSaleTreasureWheelComplete::kName)->isClosing())
            tap(complete(), kConfirm);
        stepFrames(1);
        // Compares on each frame, so that a change that is undone later is caught too; the assert
        // stops at the first one and prints its frame.
        ASSERT_EQ(saved(), after) << frame;
    }
    EXPECT_FALSE(s->isSpinning());
    // A relaunch in the middle finds the same: one reward, one spin used, one mark.
    buy();
    engine::Random::script({3, 7});
    tap(s, kSpin);
    const Saved second = saved();
    // Three seconds is before the claim popup opens, so the relaunch cuts the spin while the
    // wheels still turn. The reward has to come from the tap alone.
    step(3);
    relaunch();
    bootHome();
    EXPECT_EQ(saved(), second);
    EXPECT_EQ(second.marks, "0*0*0*1*0*1*0*0");
    EXPECT_EQ(second.waiting, 0);
}

TEST_F(TreasureWheelScreen, TheFirstCloseOffersTheSaleAgainAndTheSecondCloses) {
    LayerSaleTreasureWheel* s = openSale();
    ASSERT_NE(s, nullptr);
    // Sector 0 is the one elite sector here, which brings up the first of the two offers. The sale
    // stays open under it.
    tap(s, kClose);
    ASSERT_NE(sure(), nullptr);
    EXPECT_EQ(offer(), nullptr);
    // A purchase while the offer is open removes it and shows the bought spin.
    buy();
    EXPECT_EQ(sure(), nullptr);
    EXPECT_TRUE(s->findChild(kBox + "bought_label")->isVisible());
    clearNotifications();
    // The first close has been answered by the offer, so this one closes the screen, within 0.2 to
    // 0.4 seconds, though a bought spin still waits.
    tap(s, kClose);
    step(0.2);
    EXPECT_NE(sale(), nullptr);
    step(0.2);
    EXPECT_EQ(sale(), nullptr);
    std::vector<std::string> posted = notifications();
    EXPECT_NE(std::find(posted.begin(), posted.end(), "check_show_layer"), posted.end());

    // With two elite sectors the first close opens the other offer, which a purchase closes.
    State::markElite(4);
    s = openSale();
    ASSERT_NE(s, nullptr);
    tap(s, kClose);
    ASSERT_NE(offer(), nullptr);
    EXPECT_EQ(sure(), nullptr);
    tap(offer(), kConfirm);
    EXPECT_EQ(java.messages().back(), 62);
    buy();
    EXPECT_EQ(offer(), nullptr);
    // One purchase was made over each offer and no spin was used in between, so both wait.
    EXPECT_EQ(State::waitingSpins(), 2);
    EXPECT_TRUE(s->findChild(kBox + "elite_panel")->isVisible());
    EXPECT_FALSE(s->findChild(kBox + "hint_label")->isVisible());
}

TEST_F(TreasureWheelScreen, TwoPurchasesBeforeASpinGiveTwoSpins) {
    LayerSaleTreasureWheel* s = openSale();
    ASSERT_NE(s, nullptr);
    buy();
    buy();
    EXPECT_EQ(State::waitingSpins(), 2);
    engine::Random::script({1, 0});
    tap(s, kSpin);
    // Waits for the popup itself and not for a fixed time, with seven seconds as the limit.
    ASSERT_TRUE(stepUntil([this] { return complete() != nullptr; }, 7));
    tap(complete(), kConfirm);
    ASSERT_TRUE(stepUntil([s] { return !s->isSpinning(); }, 6));
    // One spin is used and one is left, so the label for a bought spin has to be back once the
    // wheels rest.
    EXPECT_TRUE(s->findChild(kBox + "bought_label")->isVisible());
    engine::Random::script({6, 0});
    tap(s, kSpin);
    EXPECT_EQ(State::waitingSpins(), 0);
    EXPECT_EQ(State::eliteMarks(), "0*1*0*0*0*0*1*0");
}

// Spins bought ahead draw by their own turn in the run, not by the purchases so far: the first
// three avoid the elite sectors and the fourth finds one, however the app is relaunched between.
TEST_F(TreasureWheelScreen, SpinsBoughtAheadDrawByTheirOwnTurnThroughRelaunchesMidSpin) {
    for (int i = 0; i < 4; ++i)
        buy();
    const Saved start = saved();
    EXPECT_EQ(start.waiting, 4);
    // Each spin's booster draw, then its coin draw.
    const std::vector<std::vector<int>> draws = {{2, 4}, {3, 1}, {5, 0}, {0, 6}};
    for (const std::vector<int>& draw : draws) {
        LayerSaleTreasureWheel* s = openSale();
        ASSERT_NE(s, nullptr);
        engine::Random::script(draw);
        tap(s, kSpin);
        EXPECT_FALSE(engine::Random::hasScripted()) << draw[0];
        // Two seconds into the spin neither wheel's result has been claimed, and the relaunch
        // drops the screen. The next round opens the sale again with one spin fewer.
        step(2);
        relaunch();
        bootHome();
    }
    const Saved end = saved();
    EXPECT_EQ(end.waiting, 0);
    EXPECT_EQ(end.purchases, 4);
    // The last spin stops on sector 0, which is elite without a mark, so three marks stand for
    // four spins.
    EXPECT_EQ(end.marks, "0*0*1*1*0*1*0*0");
    // Sectors 2, 3 and 5 pay their plain amounts and sector 0 pays 100, in the order of the draws
    // above.
    EXPECT_EQ(end.boosters - start.boosters, 16 + 14 + 12 + 100);
    EXPECT_EQ(end.coins - start.coins, 11500 + 13000 + 22000 + 17500);
}

// The sale's paid sequence from the purchase to the claim's end, relaunched at every few frames: the
// spin bought is spun once, its coins and boosters paid once, its sector marked once.
TEST_F(TreasureWheelScreen, ARelaunchAtEveryFrameFromThePurchaseToTheClaimPaysTheSpinOnce) {
    // Declared outside both callbacks: the playing one fills it before the purchase and the
    // checking one compares against it after the relaunch.
    Saved start{};
    // Shared by both callbacks and therefore without a reset, which would wipe the very keys the
    // second one is to check.
    const auto bootSale = [this] {
        writeLevel(40, oneCardLevel());
        ActivityScheduler::setEndTime(EActivitiesType::TreasureWheel, nowSeconds() + 80000);
        bootHome();
    };
    relaunchAtEveryFrame(
        [&](RelaunchCut& cut) {
            bootSale();
            State::reset();
            start = saved();
            LayerSaleTreasureWheel* s = openSale();
            ASSERT_NE(s, nullptr);
            // Calls the report itself and not buy(), because the waiting afterwards has to go
            // through the cut for a relaunch to fall into it.
            notifyItemBought(State::kProduct);
            cut.seconds(1.1);
            engine::Random::script({0, 2, 4});
            tap(s, kSpin);
            cut.seconds(5.5);
            ASSERT_NE(complete(), nullptr);
            tap(complete(), kConfirm);
            cut.seconds(4);
        },
        [&](int) {
            bootSale();
            // A relaunch before the tap leaves the spin waiting. It is then played with the same
            // draws, so the sums below hold wherever the cut fell; after the tap there is nothing
            // left to spin.
            if (State::waitingSpins() == 1) {
                // The sale may already be open after the boot, so the icon is tapped just when it
                // is not.
                LayerSaleTreasureWheel* s = sale() ? sale() : openSale();
                ASSERT_NE(s, nullptr);
                engine::Random::script({0, 2, 4});
                tap(s, kSpin);
                step(10);
            }
            const Saved end = saved();
            EXPECT_EQ(end.coins, start.coins + 11500);
            EXPECT_EQ(end.boosters, start.boosters + 16);
            EXPECT_EQ(end.waiting, 0);
            EXPECT_EQ(end.purchases, 1);
            EXPECT_EQ(end.marks, "0*0*1*0*0*0*0*0");
            // The product's counter is back at 0, so the purchase has been used up and would not
            // be credited again on a later start.
            EXPECT_EQ(getIntSetting(boughtCounterKey(State::kProduct), -1), 0);
        },
        20);
}

TEST_F(TreasureWheelScreen, TheCountdownRunsOutAtZeroAndTheScreenStays) {
    ActivityScheduler::setEndTime(EActivitiesType::TreasureWheel, nowSeconds() + 3);
    LayerSaleTreasureWheel* s = openSale();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(textAt(s, "root/group/wheel_area/countdown_holder/clock/Text"), "00:00:03");
    // About 4.5 seconds have passed since the end was set 3 seconds ahead. The state goes below
    // zero to -1, but the clock stops at zero.
    step(4);
    EXPECT_EQ(State::secondsLeft(), -1);
    EXPECT_EQ(textAt(s, "root/group/wheel_area/countdown_holder/clock/Text"), "00:00:00");
    // Compares the pointers: the screen is the one opened above, not a new one. Its help button
    // has to work after the end too.
    EXPECT_EQ(sale(), s);
    tap(s, "root/group/bottom_group/label_box/help_button");
    engine::Node* help = named(LayerSaleTreasureWheel::kHelpName);
    ASSERT_NE(help, nullptr);
    tap(help, "root/group/close_button");
    step(0.5);
    EXPECT_EQ(named(LayerSaleTreasureWheel::kHelpName), nullptr);
}

TEST_F(TreasureWheelScreen, TheSaleOpensByItselfOnceForAllRuns) {
    // The home scene counts as entered from a level, which the automatic opening is checked for
    // here.
    SceneHome::fromType = EnterLevelFromType::LevelLeft;
    EXPECT_TRUE(ActivityRegistry::autoPopupDue(EActivitiesType::TreasureWheel));
    ActivityRegistry::markAutoPopupShown(EActivitiesType::TreasureWheel);
    EXPECT_TRUE(SceneHome::openLayer(ELayers::SaleTreasureWheel));
    EXPECT_NE(sale(), nullptr);
    EXPECT_FALSE(ActivityRegistry::autoPopupDue(EActivitiesType::TreasureWheel));
    // Begins a new run of the activity, which must not make the opening due again.
    ActivityRegistry::start(EActivitiesType::TreasureWheel);
    EXPECT_FALSE(ActivityRegistry::autoPopupDue(EActivitiesType::TreasureWheel));
}
}  // namespace
