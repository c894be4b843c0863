// The dice board played by touch: opening, the roll and its walk, landings, stages, the board's
// completion, the popups that wait for a claim and the counters.
#include <string>

#include "DreamDashTest.h"
#include "app/Settings.h"
#include "dice/dreamdash/DreamDashPopups.h"
#include "dice/dreamdash/DreamDashState.h"
#include "engine/ui/LoadingBar.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"

namespace {
using State = DreamDashState;

class DreamDashBoardTest : public DreamDashTest {};

TEST_F(DreamDashBoardTest, OpeningConvertsTicketsDealsTheBoardAndShowsTheCounters) {
    setIntSetting("dream_ticket", 14);
    LayerDreamDash* board = openBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(State::diceCount(), 6);
    EXPECT_EQ(State::tickets(), 2);
    EXPECT_EQ(getIntSetting("dream_showtime", 0), nowSeconds() - 1);
    EXPECT_EQ(textAt(board->panel(), "roll_button/dice_label"), "6");
    EXPECT_EQ(textAt(board->panel(), "ticket_bar/dash_ticket_label"), "2/12");
    EXPECT_EQ(board->boardShown().slots.size(), 10u);
    EXPECT_TRUE(board->slotIcon(0) != nullptr);
    EXPECT_TRUE(shownAt(board->panel(), "roll_button"));
    EXPECT_FALSE(shownAt(board->panel(), "no_dice_panel"));
}

}  // namespace
