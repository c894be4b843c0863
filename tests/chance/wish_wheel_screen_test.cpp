// The wish wheel played from its home icon: a spin saved on its tap and only shown by the wheel, the
// swing and the badge; the pack bought with the wheel open or closed; the wish panel of the
// level-won dialog; and the home icon's badge and motion.
#include <algorithm>
#include <string>
#include <vector>

#include "FlowTest.h"
#include "app/ActivityRegistry.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "chance/wish/LayerWishWheel.h"
#include "chance/wish/WishWheelState.h"
#include "engine/Random.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "events/EventTicketCounter.h"
#include "flow/LayerLevelWin.h"
#include "flow/SceneHome.h"
#include "flow/SceneLevel.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "support/Touch.h"

namespace {
using State = WishWheelState;

// Paths from the layer's root node. kSpin is made from kWheelPanel, which has to be built before
// it.
const std::string kWheelPanel = "root/group/popup/wheel_panel/";
const std::string kSpin = kWheelPanel + "spin_button";
const std::string kRewards = "root/group/popup/reward_panel/";
const std::string kClose = "root/group/top_group/close_button";

std::string textAt(engine::Node* root, const std::string& path) {
    engine::Node* label = engine::findChild<engine::Node>(root, path);
    if (auto* text = dynamic_cast<engine::ui::Text*>(label))
        return text->getString();
    auto* bitmap = dynamic_cast<engine::ui::TextBMFont*>(label);
    return bitmap ? bitmap->getString() : "<none>";
}

// Opens the wheel from its home icon and compares what it shows with what State has saved. The
// panel tests further down build on the same setup.
class WishWheelScreen : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        writeLevel(40, oneCardLevel());
        ActivityScheduler::setEndTime(EActivitiesType::WishWheel, nowSeconds() + 80000);
        bootHome();
        // Runs after the boot, so the test starts with ten tickets, a record of 30 and no spins,
        // whatever the start did to the keys.
        State::reset();
    }
    // Does not reset the wheel, so tests can call it after a relaunch and read the keys as they
    // were saved.
    void bootHome() {
        boot(40);
        step(2);
    }
    LayerWishWheel* wheel() const {
        return home() ? dynamic_cast<LayerWishWheel*>(
                            home()->getChildByName(nameFromTable(LayerWishWheel::kNameSlot)))
                      : nullptr;
    }
    engine::Node* icon() const { return home()->leftIcon(EActivitiesType::WishWheel); }
    // The half second lets the layer open. The result is null if it did not, which callers have to
    // check.
    LayerWishWheel* openWheel() {
        EXPECT_NE(icon(), nullptr);
        if (icon())
            tap(icon(), "button");
        step(0.5);
        return wheel();
    }
    static std::string ticketsOf(LayerWishWheel* w) { return textAt(w, kSpin + "/spin_caption/count_label"); }
    static bool shown(engine::Node* root, const std::string& path) {
        return root->findChild(path)->isVisible();
    }
    // Steps until the wheel has stopped at the sector's twelve turns.
    bool stepUntilStopped(LayerWishWheel* w, int sector) {
        // Twelve turns are 12 * 360 = 4320 degrees, so sector 1 rests at 4365. These whole numbers
        // are exact as floats, which lets the next line compare with ==.
        const auto rest = static_cast<float>(4320 + 45 * sector);
        return stepUntil([w, rest] { return w->wheel()->getRotation() == rest; }, 7);
    }
};

TEST_F(WishWheelScreen, ASpinIsPaidAndRecordedOnItsTapAndTheWheelOnlyShowsIt) {
    State::addTickets(5);
    LayerWishWheel* w = openWheel();
    ASSERT_NE(w, nullptr);
    // The first number is the tickets held, ten from the reset and five added, and the second the
    // price of a spin.
    EXPECT_EQ(ticketsOf(w), "15/10");
    EXPECT_EQ(textAt(w, kRewards + "record_badge/gift_progress"), "30%");
    // The wheel opens at the record's sector: 30 % lies on sector 3, at 3 * 45 = 135 degrees.
    EXPECT_FLOAT_EQ(w->wheel()->getRotation(), 135);
    EXPECT_TRUE(shown(w, kSpin + "/ready_caption"));
    engine::Random::script({5});  // 90 %
    tap(w, kSpin);
    // State is checked before any time is stepped, so the tickets, the record and the count must
    // have been saved by the tap itself.
    EXPECT_EQ(State::ticketCount(), 5);
    EXPECT_EQ(State::record(), 90);
    EXPECT_EQ(State::spinTimes(), 1);
    EXPECT_EQ(w->lastSector(), 5);
    EXPECT_FALSE(tapWidget(w, kClose));
    // The screen shows the wheel as it was until the spin has played.
    EXPECT_EQ(ticketsOf(w), "15/10");
    EXPECT_EQ(textAt(w, kRewards + "record_badge/gift_progress"), "30%");
    ASSERT_TRUE(stepUntil([w] { return w->highlight()->isVisible(); }, 7));
    // The rest is 4320 + 225 = 4545 degrees, sector 5 after its full turns.
    EXPECT_FLOAT_EQ(w->wheel()->getRotation(), 4320 + 45 * 5);
    step(0.6);
    // The swing has reached its far side, but the labels still hold the old values; they change
    // during the next 1.5 seconds, together with the pack raised to the 90 % amounts.
    EXPECT_FLOAT_EQ(w->swing()->getRotation(), 90);
    EXPECT_EQ(ticketsOf(w), "15/10");
    step(1.5);
    EXPECT_EQ(ticketsOf(w), "5/10");
    EXPECT_EQ(textAt(w, kRewards + "record_badge/gift_progress"), "90%");
    EXPECT_EQ(textAt(w, kRewards + "pack_coins"), "x34,000");
    EXPECT_EQ(textAt(w, kRewards + "pack_wild"), "x3");
    // The swing goes back and the highlight goes out, which ends the spin and frees the close
    // button.
    step(1);
    EXPECT_FLOAT_EQ(w->swing()->getRotation(), 0);
    EXPECT_FALSE(w->isSpinning());
    EXPECT_FALSE(w->highlight()->isVisible());
    // Five tickets buy no spin: the button is off and says so.
    EXPECT_FALSE(tapWidget(w, kSpin));
    EXPECT_FALSE(shown(w, kSpin + "/ready_caption"));
    EXPECT_TRUE(shown(w, kSpin + "/short_caption"));
    EXPECT_TRUE(tapWidget(w, kClose));
    // The two steps bracket the closing: the layer is still there after 0.4 seconds and gone after
    // 0.6.
    step(0.4);
    EXPECT_NE(wheel(), nullptr);
    step(0.2);
    EXPECT_EQ(wheel(), nullptr);
}

TEST_F(WishWheelScreen, ASpinBelowTheRecordChangesOnlyTheTicketsAndTheCount) {
    State::setRecord(90);
    State::addTickets(10);
    LayerWishWheel* w = openWheel();
    ASSERT_NE(w, nullptr);
    // Opens at sector 5, where the record of 90 lies.
    EXPECT_FLOAT_EQ(w->wheel()->getRotation(), 225);
    engine::Random::script({1});  // 50 %
    tap(w, kSpin);
    // The new rotation, 4365, tells that the wheel has stopped; three more seconds then let the
    // spin end.
    ASSERT_TRUE(stepUntilStopped(w, 1));
    step(3);
    EXPECT_FLOAT_EQ(w->swing()->getRotation(), 0);
    EXPECT_EQ(State::record(), 90);
    EXPECT_EQ(ticketsOf(w), "10/10");
    // Without a new record the highlight stays on the sector, whereas a new record puts it out at
    // the end.
    EXPECT_TRUE(w->highlight()->isVisible());
    // Ten of the twenty tickets are left, which is enough for the button to take another tap.
    EXPECT_TRUE(tapWidget(w, kSpin));
}

TEST_F(WishWheelScreen, ARelaunchMidSpinKeepsThePaidTicketsAndTheRecord) {
    LayerWishWheel* w = openWheel();
    ASSERT_NE(w, nullptr);
    engine::Random::script({7});  // 70 %
    tap(w, kSpin);
    // The relaunch comes four seconds after the tap. The payment and the record were saved on the
    // tap, so the cut can neither lose nor repeat them.
    step(4);
    relaunch();
    bootHome();
    EXPECT_EQ(State::ticketCount(), 0);
    EXPECT_EQ(State::record(), 70);
    EXPECT_EQ(State::spinTimes(), 1);
    w = openWheel();
    ASSERT_NE(w, nullptr);
    // The wheel opens at the sector of the new record, 7 * 45 = 315, without playing the
    // interrupted spin.
    EXPECT_FLOAT_EQ(w->wheel()->getRotation(), 315);
    EXPECT_EQ(textAt(w, kRewards + "pack_coins"), "x30,000");
}

// A spin relaunched at every few frames from its tap to its end: ten tickets paid once, the record
// raised once.
TEST_F(WishWheelScreen, ARelaunchAtEveryFrameOfASpinPaysAndRecordsItOnce) {
    // Used by both callbacks, so the reset stays out of it and is done in the playing one alone.
    const auto bootWheel = [this] {
        writeLevel(40, oneCardLevel());
        ActivityScheduler::setEndTime(EActivitiesType::WishWheel, nowSeconds() + 80000);
        bootHome();
    };
    relaunchAtEveryFrame(
        [&](RelaunchCut& cut) {
            bootWheel();
            State::reset();
            LayerWishWheel* w = openWheel();
            ASSERT_NE(w, nullptr);
            engine::Random::script({7});  // 70 %
            tap(w, kSpin);
            // Time goes through the cut just here, after the tap. The checking callback can
            // therefore expect the spin to be paid and recorded wherever the relaunch falls.
            cut.seconds(7);
        },
        [&](int) {
            bootWheel();
            EXPECT_EQ(State::ticketCount(), 0);
            EXPECT_EQ(State::record(), 70);
            EXPECT_EQ(State::spinTimes(), 1);
            LayerWishWheel* w = openWheel();
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(textAt(w, kRewards + "record_badge/gift_progress"), "70%");
            // Keeps the reopened wheel running for as long as the spin had, to show that nothing
            // left over from it changes the record.
            step(7);
            EXPECT_EQ(State::record(), 70);
        },
        12);
}

TEST_F(WishWheelScreen, ThePackBoughtOnTheWheelIsGrantedAtTheRecordAndTheWheelStartsOver) {
    State::setRecord(120);
    State::addTickets(25);
    LayerWishWheel* w = openWheel();
    ASSERT_NE(w, nullptr);
    tap(w, kRewards + "buy_button");
    EXPECT_EQ(java.messages().back(), 81);
    // Read after the buy button is tapped, since that tap just asks for the purchase; the report
    // below grants it.
    const int coins = CoinWallet::coins();
    notifyItemBought(31);
    step(1.1);
    EXPECT_EQ(CoinWallet::coins(), coins + 39000);
    // The wheel is open during the grant and has to refresh itself: the record is back at 30 and
    // the 35 tickets have become the starting ten.
    EXPECT_EQ(textAt(w, kRewards + "record_badge/gift_progress"), "30%");
    EXPECT_EQ(ticketsOf(w), "10/10");
    engine::Node* complete = home()->getChildByName(LayerWishWheelComplete::kName);
    ASSERT_NE(complete, nullptr);
    // The popup shows the pack as it was paid, at 120 %, although the wheel behind it has started
    // over already.
    EXPECT_EQ(textAt(complete, "root/group/popup/coin_amount"), "39,000");
    EXPECT_EQ(textAt(complete, "root/group/popup/leaf0/bitmap_label"), "X4");
    tap(complete, "root/group/popup/confirm_button");
    step(0.5);
    EXPECT_EQ(home()->getChildByName(LayerWishWheelComplete::kName), nullptr);
    // Confirming the pack brings up one more popup. Closing it must not grant anything again.
    engine::Node* keep = home()->getChildByName(LayerWishWheelKeepSpining::kName);
    ASSERT_NE(keep, nullptr);
    tap(keep, "root/group/popup/close_button");
    step(0.5);
    EXPECT_EQ(home()->getChildByName(LayerWishWheelKeepSpining::kName), nullptr);
    EXPECT_EQ(CoinWallet::coins(), coins + 39000);
}

TEST_F(WishWheelScreen, ThePackBoughtWithTheWheelClosedIsGrantedOnce) {
    State::setRecord(160);
    const int coins = CoinWallet::coins();
    const GameItem kinds[] = {GameItem::WildBooster, GameItem::Undo, GameItem::AddFive,
                              GameItem::RandomRadio};
    std::vector<int> before;
    for (GameItem kind : kinds)
        before.push_back(InventoryManager::itemCount(kind));
    // The wheel has not been opened here, so the home scene alone has to take up the purchase.
    notifyItemBought(31);
    step(1.1);
    EXPECT_EQ(CoinWallet::coins(), coins + 46000);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(InventoryManager::itemCount(kinds[i]), before[i] + 5);
    EXPECT_EQ(State::record(), 30);
    EXPECT_EQ(State::ticketCount(), 10);
    relaunch();
    bootHome();
    EXPECT_EQ(CoinWallet::coins(), coins + 46000);
    // The purchase's counter is saved as 0. Otherwise the relaunch above could find it open and
    // grant the pack a second time.
    EXPECT_EQ(getIntSetting("item_bought31", -1), 0);
}

TEST_F(WishWheelScreen, TheIconMovesAndShowsItsBadgeOnlyWhileTheTicketsBuyASpin) {
    ASSERT_NE(icon(), nullptr);
    auto* entry = dynamic_cast<EventEntryIcon*>(icon());
    ASSERT_NE(entry, nullptr);
    step(1.5);
    EXPECT_TRUE(shown(icon(), "root/button/ready_mark"));
    // The badge counts whole spins: ten tickets make one, and 37 further down make three.
    EXPECT_EQ(textAt(icon(), "root/button/ready_mark/Text"), "1");
    // A frame other than 0 shows that the icon's animation is running.
    EXPECT_NE(entry->timeline()->getCurrentFrame(), 0);
    EXPECT_TRUE(shown(icon(), "root/button/icon/picture_banner"));
    EXPECT_FALSE(shown(icon(), "root/button/icon/text_banner"));
    setIntSetting("wwt", 5);
    // The key is written behind the icon's back, so it gets a little over a second to notice.
    step(1.1);
    EXPECT_FALSE(shown(icon(), "root/button/ready_mark"));
    EXPECT_EQ(entry->timeline()->getCurrentFrame(), 0);
    // Looks again after another second, so that a running animation that happened to be at frame 0
    // would not pass as stopped.
    step(1.1);
    EXPECT_EQ(entry->timeline()->getCurrentFrame(), 0);
    setIntSetting("wwt", 37);
    step(1.1);
    EXPECT_EQ(textAt(icon(), "root/button/ready_mark/Text"), "3");
}

// The wish panel of the level-won dialog ------------------------------------------------------------

class WishPanel : public WishWheelScreen {
  protected:
    LayerSpinWinPanel* panelWith(int tickets, int level) {
        setIntSetting("wwt", tickets);
        // The level's tickets are set before the panel is created, because creating it credits
        // them to the wheel and sets this count to 0.
        NodeWishWheelTicket::count = level;
        LayerSpinWinPanel* panel = LayerWishWheelWin::create();
        EXPECT_NE(panel, nullptr);
        if (panel)
            home()->addChild(panel, 10);
        return panel;
    }
    static float barOf(LayerSpinWinPanel* panel) {
        // Uses the bar without a null check, so the panel has to contain it.
        return engine::findChild<engine::ui::LoadingBar>(panel, "root/popup/panel_bar")->getPercent();
    }
    static std::string countOf(LayerSpinWinPanel* panel) { return textAt(panel, "root/popup/used_label"); }
    static std::string spinsOf(LayerSpinWinPanel* panel) {
        return textAt(panel, "root/popup/ready_mark/count_label");
    }
    static bool spinsShown(LayerSpinWinPanel* panel) {
        return panel->findChild("root/popup/ready_mark")->isVisible();
    }
};

TEST_F(WishPanel, PassingAFullTenWrapsTheBar) {
    LayerSpinWinPanel* panel = panelWith(7, 5);
    ASSERT_NE(panel, nullptr);
    // The save has the new total, 12, as soon as the panel exists, while the label starts from the
    // old 7 and counts up with the bar.
    EXPECT_EQ(State::ticketCount(), 12);
    EXPECT_EQ(NodeWishWheelTicket::count, 0);
    EXPECT_EQ(countOf(panel), "7/10");
    EXPECT_FALSE(spinsShown(panel));
    bool full = false;
    for (int frame = 0; frame < 150; ++frame) {
        stepFrames(1);
        // Notes whether the bar came close to full on some frame. Without this a bar that fell
        // straight from 70 to 20 would pass as well.
        full = full || barOf(panel) > 95;
    }
    EXPECT_TRUE(full);
    // Twelve tickets are one spin and two tenths of the next.
    EXPECT_FLOAT_EQ(barOf(panel), 20);
    EXPECT_EQ(countOf(panel), "2/10");
    EXPECT_EQ(spinsOf(panel), "1");
    EXPECT_TRUE(spinsShown(panel));
}

TEST_F(WishPanel, ProgressWithinTheTenCountsUpWithoutAWrapAndEndsOnTheNewTotal) {
    struct Case {
        int tickets;
        int level;
        std::vector<std::string> counts;
        float bar;
        std::string spins;
    };
    // From 3 the first case goes to 7 and the second to 16, which is one spin and 6. The full ten
    // of the second is not played as a turn of the bar; it counts from 3 to 6.
    const Case cases[] = {{3, 4, {"3/10", "4/10", "5/10", "6/10", "7/10"}, 70, "0"},
                          {3, 13, {"3/10", "4/10", "5/10", "6/10"}, 60, "1"}};
    for (const Case& c : cases) {
        LayerSpinWinPanel* panel = panelWith(c.tickets, c.level);
        ASSERT_NE(panel, nullptr);
        std::vector<std::string> counts;
        float highest = 0;
        for (int frame = 0; frame < 150; ++frame) {
            stepFrames(1);
            // The highest value has to equal the last one, so the bar may neither overshoot nor
            // fill up on its way.
            highest = std::max(highest, barOf(panel));
            // Keeps a text when it differs from the one before, which turns 150 frames into the
            // list of steps shown.
            if (counts.empty() || counts.back() != countOf(panel))
                counts.push_back(countOf(panel));
        }
        EXPECT_FLOAT_EQ(highest, c.bar) << c.level;
        EXPECT_EQ(counts, c.counts) << c.level;
        EXPECT_EQ(spinsOf(panel), c.spins) << c.level;
        panel->removeFromParent();
    }
}

TEST_F(WishPanel, ALevelThatLeavesTheBarWhereItWasKeepsItStillWithTheNewTotal) {
    // Totals of 3 and 13 both leave three tickets towards the next spin, so nothing may move; the
    // number of spins is what tells them apart.
    for (int level : {0, 10}) {
        LayerSpinWinPanel* panel = panelWith(3, level);
        ASSERT_NE(panel, nullptr);
        for (int frame = 0; frame < 150; ++frame) {
            stepFrames(1);
            ASSERT_FLOAT_EQ(barOf(panel), 30) << level << " frame " << frame;
            ASSERT_EQ(countOf(panel), "3/10") << level << " frame " << frame;
        }
        EXPECT_EQ(spinsOf(panel), level == 10 ? "1" : "0");
        EXPECT_EQ(spinsShown(panel), level == 10);
        panel->removeFromParent();
    }
}

TEST_F(WishPanel, TheLevelWonDialogCreditsTheLevelsTicketsOnce) {
    SceneLevel::replaceRunning();
    ASSERT_TRUE(waitForPlay());
    // Set once the level is in play, as if the player had collected four tickets in it.
    NodeWishWheelTicket::count = 4;
    winLevel();
    LayerLevelWin* dialog = waitForWinDialog();
    ASSERT_NE(dialog, nullptr);
    // Ten from the reset and the four of the level.
    EXPECT_EQ(State::ticketCount(), 14);
    engine::Node* panel = dialog->findChild(nameFromTable(2208));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(textAt(panel, "root/popup/panel_title"), "Wish Wheel");
    // Makes a second panel after the dialog's own. The count was used up by the first, so the
    // total stays at 14.
    EXPECT_NE(ActivityRegistry::createWinPanel(EActivitiesType::WishWheel), nullptr);
    EXPECT_EQ(State::ticketCount(), 14);
}

TEST_F(WishPanel, AQuitLevelCreditsNothing) {
    SceneLevel::replaceRunning();
    ASSERT_TRUE(waitForPlay());
    NodeWishWheelTicket::count = 4;
    // The four tickets are lost with the level: they reach the wheel through the win panel, which
    // quitting does not bring up.
    tapQuitButton();
    step(3);
    EXPECT_EQ(State::ticketCount(), 10);
}
}  // namespace
