// The super roulette played from its home icon: a free spin saved on its tap and only shown by the
// wheel, the spark and the meter; the tenfold wheel with its purchase, kept or given up; relaunches
// mid spin; and the roulette's spin panel in the level-won dialog.
#include <cmath>
#include <string>

#include "FlowTest.h"
#include "app/ActivityRegistry.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/LayerRegistry.h"
#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "chance/roulette/LayerSuperRoulette.h"
#include "chance/roulette/SuperRouletteState.h"
#include "engine/Random.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/EventTicketCounter.h"
#include "flow/LayerGuide.h"
#include "flow/LayerLevelWin.h"
#include "flow/SceneHome.h"
#include "flow/SceneLevel.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "store/LayerMultiReward.h"
#include "support/Touch.h"

namespace {
using State = SuperRouletteState;

// The free wheel, the tenfold wheel and the quit dialog share this path to their panels, so one
// prefix serves all three.
const std::string kPanel = "root/group/popup/";
const std::string kClose = "root/top_group/close_button";

// Plays the roulette through taps and stepped time. The tests compare the saved state, which
// changes at once, with what the layers show, which follows later.
class SuperRouletteScreen : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        writeLevel(40, oneCardLevel());
        ActivityScheduler::setEndTime(EActivitiesType::SuperRoulette, nowSeconds() + 80000);
        bootHome();
        State::reset();
        // Marks the guide as already shown. At step 0 it would appear over the wheel as soon as
        // that opens.
        State::setGuideStep(1);
    }
    // Also called after a relaunch, which is why it leaves the saved state alone; the reset
    // belongs to SetUp.
    void bootHome() {
        boot(40);
        step(2);
    }
    // Gives null when there is no home scene, no child of that name or a child of another type, so
    // the tests use null to tell that a layer is closed. The pointer must be fetched again after a
    // relaunch.
    template <typename Layer>
    Layer* child(int slot) const {
        return home() ? dynamic_cast<Layer*>(home()->getChildByName(nameFromTable(slot))) : nullptr;
    }
    LayerSuperRoulette* wheel() const { return child<LayerSuperRoulette>(LayerSuperRoulette::kNameSlot); }
    LayerSuperRoulettePaid* paid() const {
        return child<LayerSuperRoulettePaid>(LayerSuperRoulettePaid::kNameSlot);
    }
    engine::Node* quit() const {
        return home() ? home()->getChildByName(LayerSuperRoulettePaid::kQuitName) : nullptr;
    }
    // Half a second is also long enough for the tenfold wheel to follow when the meter is full,
    // since that takes a third of a second. Tests that set the meter to 2 can therefore use paid()
    // right after this call.
    LayerSuperRoulette* openWheel() {
        engine::Node* icon = home()->leftIcon(EActivitiesType::SuperRoulette);
        EXPECT_NE(icon, nullptr);
        if (icon)
            tap(icon, "button");
        step(0.5);
        return wheel();
    }
    // The bar shows 0, 50 or 100 for a meter of 0, 1 or 2. During a spin it lags behind
    // State::meterCount(), which has already moved on.
    static float barOf(LayerSuperRoulette* roulette) {
        return engine::findChild<engine::ui::LoadingBar>(roulette, kPanel + "progress_bar")->getPercent();
    }
    static std::string ticketsOf(LayerSuperRoulette* roulette) {
        return engine::findChild<engine::ui::Text>(roulette, kPanel + "roulette_tickets")->getString();
    }
    // Counts the prize dialogs among the home scene's children; the cast gives null for other
    // layers, which add nothing.
    int prizePopups() const {
        int n = 0;
        for (engine::Node* c : home()->getChildren())
            n += dynamic_cast<LayerMultiReward*>(c) ? 1 : 0;
        return n;
    }
    // Spins the free wheel onto the sector and steps until it has landed.
    void spinOnto(LayerSuperRoulette* roulette, int sector) {
        // The script has to be in place before the tap, because the tap itself makes the draw.
        engine::Random::script({sector});
        tap(roulette, kPanel + "spin_button");
        // The disc ends twelve full turns on, less 45 degrees for each sector: sector 5 rests at
        // 4320 - 225 = 4095. These whole numbers are exact in a float, so the wait can compare for
        // equality. Two spins in a row should use different sectors, or the disc may already stand
        // at the awaited angle.
        const float rest = static_cast<float>(4320 - 45 * sector);
        ASSERT_TRUE(
            stepUntil([roulette, rest] { return roulette->wheel().wheel()->getRotation() == rest; }, 7));
    }
};

TEST_F(SuperRouletteScreen, AFreeSpinIsPaidAndGrantedOnItsTapAndTheWheelOnlyShowsIt) {
    LayerSuperRoulette* roulette = openWheel();
    ASSERT_NE(roulette, nullptr);
    EXPECT_EQ(ticketsOf(roulette), "30");
    EXPECT_EQ(engine::findChild<engine::ui::Text>(roulette, kPanel + "spin_button/Text")->getString(),
              "Spin");
    const int coins = CoinWallet::coins();
    engine::Random::script({2});
    tap(roulette, kPanel + "spin_button");
    EXPECT_EQ(State::ticketCount(), 0);
    EXPECT_EQ(ticketsOf(roulette), "0");
    EXPECT_EQ(CoinWallet::coins(), coins + 4000);
    EXPECT_EQ(State::lastFreeSector(), 2);
    EXPECT_EQ(State::meterCount(), 1);
    // The wheel cannot be closed while it spins.
    EXPECT_FALSE(tapWidget(roulette, kClose));
    // Taken straight after the tap and compared again at the end, to show that the animation, the
    // prize dialog and the refused second tap write nothing more.
    const std::string saved = getStringSetting("super_roulette_config", "");

    // Twelve turns less two eighths in 6 s, slowing by a sine ease-out eased once more.
    engine::Node* disc = roulette->wheel().wheel();
    // 180 frames are 3 s, half of the spin's time.
    stepFrames(180);
    // Half the time gives sin(0.785) = 0.707, and easing that again gives sin(1.111) = 0.896. The
    // disc should thus be near 3790 of its 4230 degrees, well past the middle.
    const float half = std::sin(std::sin(0.5f * 1.5707964f) * 1.5707964f);
    EXPECT_NEAR(disc->getRotation(), 4230 * half, 10);
    // The saved meter is already 1, but the bar waits for the wheel to land.
    EXPECT_FLOAT_EQ(barOf(roulette), 0);
    ASSERT_TRUE(stepUntil([roulette] { return roulette->wheel().highlight()->isVisible(); }, 4));
    EXPECT_FLOAT_EQ(disc->getRotation(), 4230);
    // Landing lights the sector first; the prize dialog follows within the next 1.35 s and the bar
    // moves after it.
    EXPECT_EQ(prizePopups(), 0);
    step(1.35);
    EXPECT_EQ(prizePopups(), 1);
    step(0.5);
    EXPECT_FLOAT_EQ(barOf(roulette), 50);
    ASSERT_TRUE(stepUntil([this] { return prizePopups() == 0; }, 5));
    // The button takes taps again once the dialog has gone, but with 0 tickets the tap only brings
    // up the tip.
    EXPECT_TRUE(tapWidget(roulette, kPanel + "spin_button"));
    stepFrames(1);
    EXPECT_TRUE(roulette->tipBubble()->isVisible());
    step(5);
    EXPECT_EQ(CoinWallet::coins(), coins + 4000);
    EXPECT_EQ(getStringSetting("super_roulette_config", ""), saved);
    EXPECT_EQ(paid(), nullptr);
}

// The prize stands on a frame of its own, not over the dimmed wheel: the frame lies under the title
// and the prize, and inside the screen.
TEST_F(SuperRouletteScreen, ThePrizeShowsOnAFrameUnderItsTitle) {
    LayerSuperRoulette* roulette = openWheel();
    ASSERT_NE(roulette, nullptr);
    spinOnto(roulette, 2);
    ASSERT_TRUE(stepUntil([this] { return prizePopups() == 1; }, 3));
    step(20.0 / 60);  // its opening frames
    engine::Node* popup = nullptr;
    // Keeps the match found so far when a later child is of another type, so the dialog need not
    // be the last child.
    for (engine::Node* c : home()->getChildren())
        popup = dynamic_cast<LayerMultiReward*>(c) ? c : popup;
    const auto* frame = engine::findChild<engine::Node>(popup, "multi_reward/panel/frame");
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->isVisible());
    const engine::Rect ground = frame->getWorldBoundingBox();
    EXPECT_GE(ground.minX(), 0);
    EXPECT_LE(ground.maxX(), 1280);
    EXPECT_GE(ground.minY(), 0);
    EXPECT_LE(ground.maxY(), 720);
    const auto* area = engine::findChild<engine::Node>(popup, "multi_reward/panel/reward_area");
    ASSERT_NE(area, nullptr);
    // The title comes first and the prizes after it, so that one loop can check them all against
    // the frame.
    std::vector<const engine::Node*> shown = {
        engine::findChild<engine::Node>(popup, "multi_reward/panel/title/Image")};
    for (const engine::Node* prize : area->getChildren())
        shown.push_back(prize);
    // One title and one prize. Without this check an empty reward area would pass the loop below
    // unnoticed.
    ASSERT_EQ(shown.size(), 2u);
    for (const engine::Node* node : shown) {
        ASSERT_NE(node, nullptr);
        const engine::Rect box = node->getWorldBoundingBox();
        // The boxes are aligned to the axes, so two opposite corners inside the frame mean that
        // the whole box is inside.
        EXPECT_TRUE(ground.containsPoint({box.minX(), box.minY()}) &&
                    ground.containsPoint({box.maxX(), box.maxY()}))
            << node->getName() << " off its frame";
    }
}

TEST_F(SuperRouletteScreen, TheSecondSpinFillsTheMeterAndOpensTheTenfoldWheelAfterTheSpark) {
    // Together with the reset's 30 this pays for the two spins that fill the meter.
    State::addTickets(30);
    LayerSuperRoulette* roulette = openWheel();
    ASSERT_NE(roulette, nullptr);
    spinOnto(roulette, 1);
    ASSERT_TRUE(stepUntil([this] { return prizePopups() == 1; }, 2));
    ASSERT_TRUE(stepUntil([this] { return prizePopups() == 0; }, 5));
    EXPECT_FLOAT_EQ(barOf(roulette), 50);
    spinOnto(roulette, 5);
    // The meter was saved as full on the tap, long before the bar or the tenfold wheel shows it.
    EXPECT_EQ(State::meterCount(), 2);
    // The two checks enclose the opening: at 162 frames the bar is full but the tenfold wheel is
    // not there yet, and 12 frames later, at 2.9 s, it is.
    stepFrames(162);  // 2.7 s after the spark set off
    EXPECT_EQ(paid(), nullptr);
    EXPECT_FLOAT_EQ(barOf(roulette), 100);
    stepFrames(12);
    ASSERT_NE(paid(), nullptr);
    EXPECT_EQ(engine::findChild<engine::ui::Text>(paid(), kPanel + "spin_button/Text")->getString(),
              "Spin  $1.99");

    // Opened again with the meter full, the free wheel opens the tenfold wheel 1/3 s after itself.
    relaunch();
    bootHome();
    engine::Node* icon = home()->leftIcon(EActivitiesType::SuperRoulette);
    ASSERT_NE(icon, nullptr);
    tap(icon, "button");
    // 18 frames are 0.3 s and 21 are 0.35 s, so the checks stand on either side of the delay of 20
    // frames.
    stepFrames(18);
    EXPECT_NE(wheel(), nullptr);
    EXPECT_EQ(paid(), nullptr);
    stepFrames(3);
    EXPECT_NE(paid(), nullptr);
}

TEST_F(SuperRouletteScreen, KeepingTheTenfoldWheelLeavesTheMeterAndGivingItUpEmptiesIt) {
    // Set before the wheel opens, since it is on opening that the free wheel looks for a full
    // meter.
    State::setMeterCount(2);
    LayerSuperRoulette* roulette = openWheel();
    ASSERT_NE(roulette, nullptr);
    ASSERT_NE(paid(), nullptr);
    EXPECT_FLOAT_EQ(barOf(roulette), 100);
    tap(paid(), kClose);
    ASSERT_NE(quit(), nullptr);
    // Closing the tenfold wheel only asks a question. Keeping it removes the quit dialog and
    // leaves the wheel and the meter as they were.
    tap(quit(), kPanel + "keep_button");
    step(0.5);
    EXPECT_EQ(quit(), nullptr);
    ASSERT_NE(paid(), nullptr);
    EXPECT_EQ(State::meterCount(), 2);

    tap(paid(), kClose);
    ASSERT_NE(quit(), nullptr);
    tap(quit(), kPanel + "give_up_button");
    // Giving up empties the saved meter and the bar on the tap, while the two layers take up to
    // half a second to go.
    EXPECT_EQ(State::meterCount(), 0);
    EXPECT_FLOAT_EQ(barOf(roulette), 0);
    step(0.5);
    EXPECT_EQ(quit(), nullptr);
    EXPECT_EQ(paid(), nullptr);
    // The free wheel stays open throughout and is still the same object, not one opened anew.
    EXPECT_EQ(wheel(), roulette);
}

TEST_F(SuperRouletteScreen, TheBoughtTenfoldSpinIsGrantedWhenTheStoreReportsIt) {
    State::setMeterCount(2);
    LayerSuperRoulette* roulette = openWheel();
    ASSERT_NE(paid(), nullptr);
    tap(paid(), kPanel + "spin_button");
    EXPECT_EQ(java.messages().back(), 97);
    // Read after the tap on the button, so the difference checked below is what the store's report
    // grants.
    const int coins = CoinWallet::coins();
    engine::Random::script({0});
    notifyItemBought(47);
    // The report is not acted on at once, so time is stepped until it has been picked up. By then
    // the prize is granted, ten times the 50000 of sector 0, and the wheel has only begun to turn.
    step(1.1);
    EXPECT_EQ(CoinWallet::coins(), coins + 500000);
    EXPECT_EQ(State::lastPaidSector(), 0);
    EXPECT_EQ(State::meterCount(), 0);
    ASSERT_NE(paid(), nullptr);
    EXPECT_TRUE(paid()->isSpinning());
    EXPECT_FALSE(tapWidget(paid(), kClose));
    // The free wheel still shows the full meter until the tenfold wheel has paid out.
    EXPECT_FLOAT_EQ(barOf(roulette), 100);
    // The tenfold wheel closes by itself once it has landed, and only then do the prize dialog and
    // the emptied bar appear.
    step(7.5);
    EXPECT_EQ(paid(), nullptr);
    EXPECT_EQ(prizePopups(), 1);
    EXPECT_FLOAT_EQ(barOf(roulette), 0);
    step(5);
    // The dialog has run its course without adding the coins a second time.
    EXPECT_EQ(CoinWallet::coins(), coins + 500000);
}

TEST_F(SuperRouletteScreen, ASpinBoughtWithNoWheelOpenIsGrantedOnceAndShownOnTheHomeScene) {
    State::setMeterCount(2);
    const int boosters = InventoryManager::itemCount(GameItem::Light);
    // The draw is made when the purchase is handled, so it is scripted before the store's report.
    engine::Random::script({3});
    notifyItemBought(47);
    step(1.1);
    // The tenfold wheel pays ten times the free one, so these 20 are 2 of sector 3's prize times
    // ten.
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Light), boosters + 20);
    EXPECT_EQ(State::meterCount(), 0);
    // The home scene opens the tenfold wheel without the free one beneath it.
    ASSERT_NE(paid(), nullptr);
    step(8);
    EXPECT_EQ(paid(), nullptr);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Light), boosters + 20);
    // The default of -1 tells a missing setting from a written one: 0 means that the purchase was
    // marked as dealt with, and not that it was never recorded.
    EXPECT_EQ(getIntSetting("item_bought47", -1), 0);
}

TEST_F(SuperRouletteScreen, ARelaunchMidSpinKeepsTheTicketsThePrizeAndTheMeterOnce) {
    LayerSuperRoulette* roulette = openWheel();
    ASSERT_NE(roulette, nullptr);
    const int coins = CoinWallet::coins();
    engine::Random::script({4});
    tap(roulette, kPanel + "spin_button");
    // The relaunch cuts the 6 s spin in half, before the landing and the prize dialog.
    step(3);
    relaunch();
    bootHome();
    EXPECT_EQ(State::ticketCount(), 0);
    EXPECT_EQ(CoinWallet::coins(), coins + 10000);
    EXPECT_EQ(State::meterCount(), 1);
    // The earlier pointer belonged to the scene that the relaunch tore down, so the wheel is
    // looked up anew.
    roulette = openWheel();
    ASSERT_NE(roulette, nullptr);
    // The bar takes its level from the saved meter on opening, so the step whose animation was cut
    // short still shows.
    EXPECT_FLOAT_EQ(barOf(roulette), 50);

    // Mid tenfold spin.
    State::setMeterCount(2);
    engine::Random::script({4});
    notifyItemBought(47);
    step(3);
    relaunch();
    bootHome();
    // The free spin's 10000 and the bought spin's 10 * 10000 are both there after the second
    // relaunch.
    EXPECT_EQ(CoinWallet::coins(), coins + 110000);
    EXPECT_EQ(State::meterCount(), 0);
    EXPECT_EQ(State::lastPaidSector(), 4);
    // Long enough for a purchase handled twice, or a spin resumed, to show up as extra coins.
    step(8);
    EXPECT_EQ(CoinWallet::coins(), coins + 110000);
}

// A spin relaunched at every few frames from its tap to its end: the tickets paid once, the prize
// and the meter's step paid once.
TEST_F(SuperRouletteScreen, ARelaunchAtEveryFrameOfASpinPaysItOnce) {
    // Kept outside both steps below, because the check after a relaunch compares with the balance
    // from before the spin.
    int coins = 0;
    // Puts the level and the event's end time back before each boot. It must not reset the
    // roulette, as the second step calls it too and has to find the state that the cut left
    // behind.
    const auto bootWheel = [this] {
        writeLevel(40, oneCardLevel());
        ActivityScheduler::setEndTime(EActivitiesType::SuperRoulette, nowSeconds() + 80000);
        bootHome();
    };
    relaunchAtEveryFrame(
        [&](RelaunchCut& cut) {
            // Only this first step resets the state, so each run starts with 30 tickets and an
            // empty meter.
            bootWheel();
            State::reset();
            State::setGuideStep(1);
            coins = CoinWallet::coins();
            LayerSuperRoulette* roulette = openWheel();
            ASSERT_NE(roulette, nullptr);
            engine::Random::script({4});
            tap(roulette, kPanel + "spin_button");
            // Cuts can fall during the 6 s of turning as well as shortly after the landing.
            cut.seconds(7);
        },
        [&](int) {
            bootWheel();
            EXPECT_EQ(State::ticketCount(), 0);
            EXPECT_EQ(CoinWallet::coins(), coins + 10000);
            EXPECT_EQ(State::meterCount(), 1);
            LayerSuperRoulette* roulette = openWheel();
            ASSERT_NE(roulette, nullptr);
            EXPECT_FLOAT_EQ(barOf(roulette), 50);
            // Another full spin's time passes with the wheel open, in which nothing may be granted
            // or charged again.
            step(7);
            EXPECT_EQ(CoinWallet::coins(), coins + 10000);
            EXPECT_EQ(State::ticketCount(), 0);
        },
        12);
}

TEST_F(SuperRouletteScreen, WithoutThirtyTicketsTheTipShowsAndNothingIsSpent) {
    // One ticket short of the price.
    State::configs().set(0, 29);
    LayerSuperRoulette* roulette = openWheel();
    ASSERT_NE(roulette, nullptr);
    tap(roulette, kPanel + "spin_button");
    EXPECT_TRUE(roulette->tipBubble()->isVisible());
    EXPECT_EQ(State::ticketCount(), 29);
    EXPECT_FALSE(roulette->isSpinning());
    // The tip hides by itself within 3 s.
    step(3);
    EXPECT_FALSE(roulette->tipBubble()->isVisible());
    tap(roulette, "root/bottom_group/help_button");
    // The help is a child of the home scene, not of the wheel, and is therefore looked up there by
    // its name.
    engine::Node* help = home()->getChildByName(LayerSuperRoulette::kHelpName);
    ASSERT_NE(help, nullptr);
    tap(help, "root/group/close_button");
    step(0.5);
    EXPECT_EQ(home()->getChildByName(LayerSuperRoulette::kHelpName), nullptr);
}

TEST_F(SuperRouletteScreen, OnAWideScreenTheTenfoldWheelsBarsStandAtTheEdges) {
    // Set before the wheel opens, so that its groups are placed for the wide layout, and undone at
    // the end.
    setWideLayout(true);
    State::setMeterCount(2);
    openWheel();
    ASSERT_NE(paid(), nullptr);
    // The zero point of each group turned into world space is the group's own origin, so these are
    // places on the screen and not offsets within a parent. The lower group stands at 0 and the
    // upper one 160 to its right.
    const float right = paid()->findChild("root/top_group")->convertToWorldSpace({}).x;
    const float left = paid()->findChild("root/bottom_group")->convertToWorldSpace({}).x;
    EXPECT_FLOAT_EQ(right - left, 160);
    EXPECT_FLOAT_EQ(left, 0);
    setWideLayout(false);
}

TEST_F(SuperRouletteScreen, TheGuidePointsAtTheSpinButtonOnceAndItsTapSpins) {
    // Undoes the step from SetUp, which otherwise keeps the guide away.
    State::setGuideStep(0);
    LayerSuperRoulette* roulette = openWheel();
    ASSERT_NE(roulette, nullptr);
    // The step is saved when the guide appears, not when its button is tapped, so leaving early
    // does not bring it back.
    EXPECT_EQ(State::guideStep(), 1);
    ASSERT_NE(LayerGuide::instance, nullptr);
    EXPECT_TRUE(LayerGuide::instance->isVisible());
    // The guide lets this tap through to the wheel, so it pays and starts a real spin.
    tap(roulette, kPanel + "spin_button");
    EXPECT_EQ(State::ticketCount(), 0);
    EXPECT_TRUE(roulette->isSpinning());
}

TEST_F(SuperRouletteScreen, TheHomeSceneOpensTheWheelByItselfOnceInFiveMinutes) {
    EXPECT_TRUE(ActivityRegistry::autoPopupDue(EActivitiesType::SuperRoulette));
    ActivityRegistry::markAutoPopupShown(EActivitiesType::SuperRoulette);
    EXPECT_FALSE(ActivityRegistry::autoPopupDue(EActivitiesType::SuperRoulette));
    // The pause holds back only the automatic show: the wheel can still be opened directly while
    // it lasts.
    EXPECT_TRUE(SceneHome::openLayer(ELayers::SuperRoulette));
    EXPECT_NE(wheel(), nullptr);
}

TEST_F(SuperRouletteScreen, TheLevelWonDialogCreditsTheLevelsTicketsOnceThroughTheSpinPanel) {
    // Neither this balance nor the level's 12 tickets is enough for a spin alone, but together
    // they make 37.
    State::configs().set(0, 25);
    SceneLevel::replaceRunning();
    ASSERT_TRUE(waitForPlay());
    NodeSuperRouletteTicket::count = 12;
    winLevel();
    LayerLevelWin* dialog = waitForWinDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(State::ticketCount(), 37);
    // The level's count is emptied as it is credited, so a panel made later finds nothing to add.
    EXPECT_EQ(NodeSuperRouletteTicket::count, 0);
    engine::Node* panel = dialog->findChild(nameFromTable(2212));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(engine::findChild<engine::ui::Text>(panel, "root/popup/panel_title")->getString(),
              "Super Roulette");
    step(3);
    // The panel counts in tens: 37 tickets are 3 full tens, shown on the ready mark, and 7 towards
    // the next.
    EXPECT_EQ(engine::findChild<engine::ui::Text>(panel, "root/popup/used_label")->getString(), "7/10");
    EXPECT_EQ(engine::findChild<engine::ui::Text>(panel, "root/popup/ready_mark/count_label")->getString(),
              "3");
    // Building a second panel must not credit the level again, so the balance below is still 37.
    EXPECT_NE(ActivityRegistry::createWinPanel(EActivitiesType::SuperRoulette), nullptr);
    EXPECT_EQ(State::ticketCount(), 37);
}

TEST_F(SuperRouletteScreen, ALostLevelCreditsNothing) {
    SceneLevel::replaceRunning();
    ASSERT_TRUE(waitForPlay());
    // The same 12 tickets as in the won level. Quitting leaves the balance at the reset's 30,
    // since the credit belongs to the win.
    NodeSuperRouletteTicket::count = 12;
    tapQuitButton();
    step(3);
    EXPECT_EQ(State::ticketCount(), 30);
}
}  // namespace
