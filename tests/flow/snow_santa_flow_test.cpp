// The snowman rider and jolly Santa reached as a player reaches them: their home icons, and their
// panels in the level-won dialog.
#include <string>

#include "FlowTest.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/NameTable.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/EventTicketCounter.h"
#include "flow/LayerLevelWin.h"
#include "flow/SceneHome.h"
#include "flow/SceneLevel.h"
#include "seasonal/jolly_santa/JollySantaState.h"
#include "seasonal/jolly_santa/LayerJollySanta.h"
#include "seasonal/snowman_rider/LayerSnowmanRider.h"
#include "seasonal/snowman_rider/SnowmanRiderState.h"

namespace {
using Rider = SnowmanRiderState;
using Santa = JollySantaState;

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
    NodeSnowmanRiderTicket::count = 5;
    NodeJollySantaTicket::count = 1;
    ASSERT_NE(waitForWinDialog(), nullptr);
    EXPECT_EQ(Rider::ticketCount(), 35);
    EXPECT_EQ(Santa::tickets(), 3);
    ActivityRegistry::createWinPanel(EActivitiesType::SnowmanRider);
    ActivityRegistry::createWinPanel(EActivitiesType::JollySanta);
    EXPECT_EQ(Rider::ticketCount(), 35);
    EXPECT_EQ(Santa::tickets(), 3);
}
}  // namespace
