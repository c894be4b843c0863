// The monopoly board played from its home icon: rolls until the dice run out, a building bought and
// its reward collected, the treasure box, the completion, and the level-won panel.
#include <string>

#include "FlowTest.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/Settings.h"
#include "dice/monopoly/LayerMonopolyBoard.h"
#include "dice/monopoly/MonopolyPopups.h"
#include "dice/monopoly/MonopolyState.h"
#include "engine/Random.h"
#include "flow/LayerLevelWin.h"
#include "flow/SceneHome.h"
#include "play/CoinWallet.h"
#include "play/ItemLevelScore.h"

namespace {
using State = MonopolyState;

class MonopolyBoard : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        ActivityScheduler::setEndTime(EActivitiesType::MonopolyBoard, nowSeconds() + 200000);
        boot(40);
        step(2);
        State::reset();
    }
    LayerMonopolyBoard* board() const {
        return dynamic_cast<LayerMonopolyBoard*>(home()->getChildByName(LayerMonopolyBoard::kName));
    }
    LayerMonopolyBoard* openBoard() {
        engine::Node* icon = home()->leftIcon(EActivitiesType::MonopolyBoard);
        EXPECT_NE(icon, nullptr);
        if (icon)
            tap(icon, "button");
        step(0.5);
        return board();
    }
    void roll() {
        tap(board(), "monopoly_board/roll_group/roll_button");
        stepUntil([this] { return !board()->isRolling(); }, 20);
        step(3);
    }
};

TEST_F(MonopolyBoard, RollsUntilTheDiceRunOutThenTheOutOfDicePanelShows) {
    LayerMonopolyBoard* screen = openBoard();
    ASSERT_NE(screen, nullptr);
    // From 0: a 2 and a 2 (square 4), a 1 and a 2 (square 7), a 1 and a 1 (square 9, 1000 coins).
    for (auto [a, b] : {std::pair{2, 2}, std::pair{1, 2}, std::pair{1, 1}}) {
        engine::Random::script({a - 1, b - 1, 0, 0, 0, 0});
        roll();
        EXPECT_EQ(screen->shownSquare(), State::position());
    }
    EXPECT_EQ(State::position(), 9);
    EXPECT_EQ(State::diceCount(), 0);
    EXPECT_EQ(State::cash(), 9 * 185);
    EXPECT_FALSE(screen->findChild("monopoly_board/roll_group/roll_button")->isVisible());
    EXPECT_TRUE(screen->findChild("monopoly_board/no_dice_group/no_dice_panel")->isVisible());
    tap(screen, "monopoly_board/close_group/close_button");
    clearNotifications();
    step(1);
    EXPECT_EQ(board(), nullptr);
    EXPECT_NE(std::find(notifications().begin(), notifications().end(), "check_show_layer"),
              notifications().end());
}

TEST_F(MonopolyBoard, TheTwelfthBuildingsRewardThenTheCompletion) {
    setIntSetting("monopoly_finish_count", 11);
    setIntSetting("monopoly_cash_count", 25000);
    setIntSetting("monopoly_extra_coin", 10000);
    LayerMonopolyBoard* screen = openBoard();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->findChild("monopoly_board/roll_group/roll_button")->isVisible());
    tap(screen, "monopoly_board/building_layer/build_marker/spot_button");
    EXPECT_EQ(State::finishCount(), 12);
    EXPECT_EQ(State::cash(), 0);
    step(5);
    ASSERT_NE(screen->getChildByName(LayerMonopolyItems::kName), nullptr);
    const int coins = CoinWallet::coins();
    tap(screen->getChildByName(LayerMonopolyItems::kName), "monopoly_items/main_panel/claim_button");
    EXPECT_EQ(CoinWallet::coins(), coins + 2000);
    step(3);
    ASSERT_NE(screen->getChildByName(LayerMonopolyComplete::kName), nullptr);
    EXPECT_FALSE(screen->findChild("monopoly_board/building_layer/build_marker")->isVisible());
    tap(screen->getChildByName(LayerMonopolyComplete::kName),
        "monopoly_complete/main_panel/prize_collect_button");
    EXPECT_EQ(CoinWallet::coins(), coins + 2000 + 50000);
    EXPECT_EQ(State::diceCount(), 3);
    step(2);
    EXPECT_EQ(screen->getChildByName(LayerMonopolyComplete::kName), nullptr);
    EXPECT_TRUE(screen->findChild("monopoly_board/roll_group/roll_button")->isVisible());
}

TEST_F(MonopolyBoard, AnUncollectedBoxIsOfferedAgainAfterARelaunch) {
    setIntSetting("monopoly_user_pos", 10);
    LayerMonopolyBoard* screen = openBoard();
    ASSERT_NE(screen, nullptr);
    engine::Random::script({0, 0, 0, 0, 3, 0, 14, 11, 50});
    tap(screen, "monopoly_board/roll_group/roll_button");
    relaunch();
    boot(40);
    step(2);
    screen = openBoard();
    ASSERT_NE(screen, nullptr);
    step(0.5);
    engine::Node* box = screen->getChildByName(LayerMonopolyBox::kName);
    ASSERT_NE(box, nullptr);
    const int dice = State::diceCount();
    for (int i : {1, 2, 3})
        tap(box, "monopoly_box/main_panel/Node_" + std::to_string(i + 1) + "/button");
    const int coins = CoinWallet::coins();
    tap(box, "monopoly_box/main_panel/claim_button");
    EXPECT_EQ(State::diceCount(), dice + 1);
    EXPECT_EQ(CoinWallet::coins(), coins + 2050);
    EXPECT_FALSE(State::pendingBox());
}

TEST_F(MonopolyBoard, ThePanelCreditsTheStarsOncePerWin) {
    setIntSetting("monopoly_ticket", 10);
    ItemLevelScore::starsCount = 3;
    ++LayerLevelWin::winsRecorded;
    auto* panel = LayerMonopolyWin::create();
    ASSERT_NE(panel, nullptr);
    EXPECT_NEAR(panel->shownPercent(), 100.0f / 12, 0.01f);
    EXPECT_EQ(State::tickets(), 13);
    EXPECT_EQ(State::diceAhead(), 6);
    // A dialog built again for the same win credits nothing.
    auto* again = LayerMonopolyWin::create();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(State::tickets(), 13);
    ItemLevelScore::starsCount = 0;
    ++LayerLevelWin::winsRecorded;
    LayerMonopolyWin::create();
    EXPECT_EQ(State::tickets(), 13);
}
}  // namespace
