// The decorate-home tickets of a level: the marked card's ticket flies into the HUD's counter, and
// the event's row of the level-won dialog credits it once; a lost level credits nothing.
#include <gtest/gtest.h>

#include "app/ActivityRegistry.h"
#include "app/LocalText.h"
#include "decorate/DecorateHomeIcon.h"
#include "decorate_flow.h"
#include "engine/ui/LoadingBar.h"
#include "flow/LayerLevelWin.h"
#include "flow/SceneLevel.h"
#include "play/LayerGameHud.h"
#include "play/LayerGameRoot.h"
#include "play/LayerGameTable.h"
#include "play/NodePokerCard.h"

namespace {
class DecorateLevel : public DecorateFlow {
  protected:
    // The cards of the table that carry the event's ticket.
    int markedCards() const {
        int marked = 0;
        for (const auto& card : table()->tableCards())
            if (auto* poker = dynamic_cast<NodePokerCard*>(card.get()))
                marked += poker->tickets(EventTicket::DecorateHome);
        return marked;
    }
    engine::Node* row(LayerLevelWin* dialog) const { return dialog->findChild(nameFromTable(2218)); }
};

TEST_F(DecorateLevel, AWonLevelWhoseMarkedCardWasPlayedCreditsItsTicketOnce) {
    SceneLevel::replaceRunning();
    ASSERT_TRUE(waitForPlay());
    // The level's card carries the event's ticket, as the table's marker lays it.
    for (const auto& card : table()->tableCards())
        if (auto* poker = dynamic_cast<NodePokerCard*>(card.get()))
            poker->setTickets(EventTicket::DecorateHome, 1);
    EXPECT_EQ(markedCards(), 1);
    engine::Node* widget = engine::findChild<engine::Node>(level()->root()->hud(), nameFromTable(4660));
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_EQ(NodeDecorateHomeReceive::count, 0);
    winLevel();
    LayerLevelWin* dialog = waitForWinDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(State::tickets(), 3);
    EXPECT_EQ(NodeDecorateHomeReceive::count, 0);
    engine::Node* panel = row(dialog);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(textOf(panel, nameFromTable(82)), LocalText::getCell("table_level_panda_maze.csv", 79));
    step(2);
    EXPECT_EQ(textOf(engine::findChild<engine::Node>(panel, nameFromTable(88)), "Text"), "3");
    EXPECT_EQ(textOf(panel, nameFromTable(84)), "1/1");
    auto* bar = engine::findChild<engine::ui::LoadingBar>(panel, nameFromTable(86));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);
    // A row built again has nothing more to credit.
    engine::RefPtr<engine::Node> again(ActivityRegistry::createWinPanel(EActivitiesType::DecorateHome));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(State::tickets(), 3);
}

TEST_F(DecorateLevel, TicketsFlownInCountAtOnceAndTheLabelFollowsTheirFlights) {
    SceneLevel::replaceRunning();
    ASSERT_TRUE(waitForPlay());
    engine::Node* hud = level()->root()->hud();
    engine::Node* widget = engine::findChild<engine::Node>(hud, nameFromTable(4660));
    ASSERT_NE(widget, nullptr);
    engine::RefPtr<NodeDecorateHomeReceive> counter(NodeDecorateHomeReceive::create());
    counter->bindWidget(widget, hud);
    const engine::Vec2 origin = widget->convertToWorldSpace({0, 0});
    counter->flyTickets(origin - engine::Vec2(900, 0), 1);
    counter->flyTickets(origin, 2);
    EXPECT_EQ(NodeDecorateHomeReceive::count, 3);
    const std::string label = nameFromTable(53) + "/Text";
    EXPECT_EQ(textOf(widget, label), "x0");
    // The flight from the widget's own origin takes no time and still ends with the label.
    step(0.4);
    EXPECT_EQ(textOf(widget, label), "x3");
    step(1.5);
    EXPECT_EQ(textOf(widget, label), "x3");
    EXPECT_EQ(NodeDecorateHomeReceive::takeCount(), 3);
    EXPECT_EQ(NodeDecorateHomeReceive::count, 0);
}

TEST_F(DecorateLevel, ALevelWithoutTicketsStillFillsTheRowAndCreditsNothing) {
    State::configs().set(0, 0);
    NodeDecorateHomeReceive::count = 0;
    engine::RefPtr<engine::Node> panel(ActivityRegistry::createWinPanel(EActivitiesType::DecorateHome));
    ASSERT_NE(panel, nullptr);
    home()->addChild(panel.get());
    EXPECT_FALSE(engine::findChild<engine::Node>(panel.get(), nameFromTable(88))->isVisible());
    step(2);
    EXPECT_EQ(State::tickets(), 0);
    EXPECT_FLOAT_EQ(engine::findChild<engine::ui::LoadingBar>(panel.get(), nameFromTable(86))->getPercent(),
                    100);
    EXPECT_EQ(textOf(engine::findChild<engine::Node>(panel.get(), nameFromTable(88)), "Text"), "0");
    EXPECT_FALSE(engine::findChild<engine::Node>(panel.get(), nameFromTable(88))->isVisible());
    // A negative count cannot take the tickets below zero.
    NodeDecorateHomeReceive::count = -4;
    panel = ActivityRegistry::createWinPanel(EActivitiesType::DecorateHome);
    EXPECT_EQ(State::tickets(), 0);
}

TEST_F(DecorateLevel, ALevelLeftWithoutAWinCreditsNothing) {
    SceneLevel::replaceRunning();
    ASSERT_TRUE(waitForPlay());
    NodeDecorateHomeReceive::count = 1;
    // The level is left without a win: no row, and the next level's counter starts again.
    SceneLevel::replaceRunning();
    ASSERT_TRUE(waitForPlay());
    EXPECT_EQ(NodeDecorateHomeReceive::count, 0);
    EXPECT_EQ(State::tickets(), 2);
}
}  // namespace
