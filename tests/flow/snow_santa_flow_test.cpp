// The snowman rider and jolly Santa reached as a player reaches them: their home icons, and their
// panels in the level-won dialog.
#include <string>

#include "FlowTest.h"
#include "app/ActivityScheduler.h"
#include "app/GameApp.h"
#include "app/GameClock.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "engine/Tap.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/EventTicketCounter.h"
#include "flow/LayerLevelWin.h"
#include "flow/SceneHome.h"
#include "flow/SceneLevel.h"
#include "play/LayerGameTable.h"
#include "play/LevelDataManager.h"
#include "play/NodeCard.h"
#include "seasonal/jolly_santa/JollySantaState.h"
#include "seasonal/jolly_santa/LayerJollySanta.h"
#include "seasonal/snowman_rider/LayerSnowmanRider.h"
#include "seasonal/snowman_rider/SnowmanRiderState.h"

namespace {
using Rider = SnowmanRiderState;
using Santa = JollySantaState;

// Runs both events side by side with their guides finished, so icons and panels answer at once. A
// reset leaves 30 rider tickets and 2 Santa tickets, the base for the sums in the tests.
class SnowSantaFlow : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        writeLevel(40, oneCardLevel());
        ActivityScheduler::setEndTime(EActivitiesType::SnowmanRider, nowSeconds() + 80000);
        ActivityScheduler::setEndTime(EActivitiesType::JollySanta, nowSeconds() + 200000);
        Rider::reset();
        Rider::setGuideStep(Rider::kLastGuideStep);
        Santa::reset();
        Santa::setGuideStep(Santa::kLastGuideStep);
        boot(40);
        ASSERT_NE(home(), nullptr);
        step(2);
    }
    float barOf(engine::Node* panel) const {
        auto* bar = engine::findChild<engine::ui::LoadingBar>(panel, nameFromTable(86));
        // -1 lies outside a bar's range, so a missing bar cannot pass for an empty or a full one.
        return bar ? bar->getPercent() : -1;
    }
};

TEST_F(SnowSantaFlow, TheHomeIconsOpenBothScreens) {
    const struct {
        EActivitiesType type;
        int nameSlot;
    } events[] = {{EActivitiesType::SnowmanRider, LayerSnowmanRider::kNameSlot},
                  {EActivitiesType::JollySanta, LayerJollySanta::kNameSlot}};
    for (const auto& e : events) {
        engine::Node* icon = home()->leftIcon(e.type);
        ASSERT_NE(icon, nullptr) << toInt(e.type);
        tap(icon, nameFromTable(95));
        step(1);
        engine::Node* screen = home()->getChildByName(nameFromTable(e.nameSlot));
        ASSERT_NE(screen, nullptr) << toInt(e.type);
        // The first screen has to go before the second icon is tapped, or it would still lie over
        // the home scene.
        screen->removeFromParent();
        step(0.5);
    }
}

TEST_F(SnowSantaFlow, ALevelWonWithoutTicketsStillShowsBothPanels) {
    SceneLevel::replaceRunning();
    ASSERT_TRUE(waitForPlay());
    winLevel();
    // Whatever the level's cards carried, the panels find no tickets to credit.
    NodeSnowmanRiderTicket::count = 0;
    NodeJollySantaTicket::count = 0;
    LayerLevelWin* dialog = waitForWinDialog();
    ASSERT_NE(dialog, nullptr);
    engine::Node* rider = dialog->findChild(nameFromTable(2213));
    engine::Node* santa = dialog->findChild(nameFromTable(2217));
    ASSERT_NE(rider, nullptr);
    ASSERT_NE(santa, nullptr);
    // Read as soon as the dialog is up, since the bar has moved on to 100 by the later check.
    EXPECT_EQ(barOf(santa), 0);
    step(3);
    EXPECT_EQ(Rider::ticketCount(), 30);
    EXPECT_EQ(Santa::tickets(), 2);
    EXPECT_NEAR(barOf(rider), 0, 0.01);    // 30 tickets buy the first ride: none left over
    EXPECT_NEAR(barOf(santa), 100, 0.01);  // the bar fills to 1/1 from empty
}

TEST_F(SnowSantaFlow, TheLevelsTicketsAreCreditedOnceByEachPanel) {
    SceneLevel::replaceRunning();
    ASSERT_TRUE(waitForPlay());
    winLevel();
    // Overwrites what the level's cards left, so the sums are known: 30 + 5 = 35 and 2 + 1 = 3.
    NodeSnowmanRiderTicket::count = 5;
    NodeJollySantaTicket::count = 1;
    ASSERT_NE(waitForWinDialog(), nullptr);
    EXPECT_EQ(Rider::ticketCount(), 35);
    EXPECT_EQ(Santa::tickets(), 3);
    // The panels' first making used up the counters, so making them again for the same win credits
    // nothing.
    ActivityRegistry::createWinPanel(EActivitiesType::SnowmanRider);
    ActivityRegistry::createWinPanel(EActivitiesType::JollySanta);
    EXPECT_EQ(Rider::ticketCount(), 35);
    EXPECT_EQ(Santa::tickets(), 3);
}
// The level's tickets, from the winning tap through the won dialog and its panels to continuing
// home, relaunched every few frames: each event's tickets are credited with the win the save
// records, once; a win lost with the app before its dialog is played again and credits them then.
TEST_F(SnowSantaFlow, TheLevelsTicketsRelaunchedEveryFewFramesOfTheWinAreCreditedOnce) {
    int riderBefore = 0;
    int santaBefore = 0;
    // -1 is below any starting count, so the check below fails if no run ever recorded its won
    // totals.
    int riderWon = -1;
    int santaWon = -1;
    // Used for the first play and again by the check when a win was lost, so both carry the same 5
    // and 1 tickets. An assertion in here leaves only this lambda, not the test.
    const auto playToTheWinningTap = [this] {
        SceneLevel::replaceRunning();
        ASSERT_TRUE(waitForPlay());
        // What the level's cards carried into the HUD's counters.
        NodeSnowmanRiderTicket::count = 5;
        NodeJollySantaTicket::count = 1;
        // Deals until the desk's card fits, then plays it: the winning tap.
        for (int deal = 0; deal < 10; ++deal) {
            // Taps wait until the table accepts them again, after the opening deal and after each
            // card drawn from the stock.
            ASSERT_TRUE(stepUntil([] { return !LayerGameTable::isForbid; }, 3));
            NodeCard* card = table()->findPlayableCard();
            if (card && table()->canPlayOnOpenCard(*card)) {
                ASSERT_TRUE(engine::tapNamedWidget(card, "button"));
                return;
            }
            // Each round without a fitting card uses one card of the stock, and front() on an
            // empty pile would be undefined.
            ASSERT_FALSE(table()->stockPile().empty());
            ASSERT_TRUE(engine::tapNamedWidget(table()->stockPile().front().get(), "button"));
            step(0.5);
        }
        FAIL() << "the desk's card never fitted";
    };
    relaunchAtEveryFrame(
        [&](RelaunchCut& cut) {
            ActivityScheduler::setEndTime(EActivitiesType::SnowmanRider, nowSeconds() + 80000);
            ActivityScheduler::setEndTime(EActivitiesType::JollySanta, nowSeconds() + 200000);
            // Each run starts from the same counts, so the totals recorded by one run hold for the
            // check after another.
            Rider::reset();
            Rider::setGuideStep(Rider::kLastGuideStep);
            Santa::reset();
            Santa::setGuideStep(Santa::kLastGuideStep);
            setIntSetting("piggy_guide", 1);
            boot(40);
            ASSERT_TRUE(stepUntil([this] { return home() != nullptr; }));
            step(2);
            riderBefore = Rider::ticketCount();
            santaBefore = Santa::tickets();
            playToTheWinningTap();
            // The piggy bank's guide, seen before, counts its gain and lets the dialog open.
            for (int frame = 0; frame < 15 * 60 && !winDialog(); ++frame)
                cut.frames(1);
            ASSERT_NE(winDialog(), nullptr);
            // Read when the dialog appears, as the panels have credited their tickets by then. The
            // frames after it only show them and lead home.
            riderWon = Rider::ticketCount();
            santaWon = Santa::tickets();
            cut.seconds(3);
            ASSERT_TRUE(engine::tapNamedWidget(winDialog(), "continue_button"));
            for (int frame = 0; frame < 10 * 60 && !home(); ++frame)
                cut.frames(1);
            ASSERT_NE(home(), nullptr);
            cut.seconds(1);
        },
        [&](int) {
            nativeInit(nullptr);
            // Switches the automatic popups off, so none covers the home scene. The app starts
            // from its save as it stands, since the level read below has to be the saved one.
            SceneHome::openDueAutoPopup = nullptr;
            ASSERT_TRUE(gameApp()->boot());
            ASSERT_TRUE(stepUntil([this] { return home() != nullptr; }));
            step(2);
            ASSERT_GT(riderWon, riderBefore);
            ASSERT_GT(santaWon, santaBefore);
            // Two outcomes are allowed: both events credited or neither. With 30 and 2 before the
            // win, 35 and 3 or 30 and 2 pass, while 35 with 2 fails.
            const bool credited = Rider::ticketCount() == riderWon;
            EXPECT_TRUE(credited || Rider::ticketCount() == riderBefore) << Rider::ticketCount();
            EXPECT_EQ(Santa::tickets(), credited ? santaWon : santaBefore);
            // Level 41 means the win was saved, and such a win cannot be played again. Its tickets
            // therefore have to be in the same save.
            if (LevelDataManager::level() == 41) {
                EXPECT_TRUE(credited) << "the level went on without its tickets";
            }
            // Without the credit the level must still be 40. Playing it again then has to bring
            // the same totals as an uncut run.
            if (!credited) {
                ASSERT_EQ(LevelDataManager::level(), 40);
                playToTheWinningTap();
                ASSERT_NE(waitForWinDialog(), nullptr);
            }
            EXPECT_EQ(Rider::ticketCount(), riderWon);
            EXPECT_EQ(Santa::tickets(), santaWon);
            // A second restart shows that neither the credit nor the replay is applied again from
            // the save.
            relaunch();
            nativeInit(nullptr);
            ASSERT_TRUE(gameApp()->boot());
            ASSERT_TRUE(stepUntil([this] { return home() != nullptr; }));
            EXPECT_EQ(Rider::ticketCount(), riderWon);
            EXPECT_EQ(Santa::tickets(), santaWon);
        },
        20);
}
}  // namespace
