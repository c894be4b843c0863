// A visit from the home scene as a player makes it: the icon, the map's current board, rolls until the
// dice run out and the sale opens, then the way back; and the automatic opening on entering home.
#include <string>

#include "DreamDashTest.h"
#include "app/HomeFeatureRegistry.h"
#include "app/Settings.h"
#include "dice/dreamdash/DreamDashState.h"
#include "dice/dreamdash/LayerDreamDashLevels.h"
#include "dice/dreamdash/LayerDreamDashSale.h"
#include "engine/Random.h"
#include "events/EventEntryIcon.h"
#include "flow/SceneHome.h"

namespace {
using State = DreamDashState;

class DreamDashVisitTest : public DreamDashTest {
  protected:
    template <typename T>
    T* popup(const char* name) const {
        return home() ? dynamic_cast<T*>(home()->getChildByName(name)) : nullptr;
    }
    LayerDreamDashLevels* map() const { return popup<LayerDreamDashLevels>("LayerDreamDashLevels"); }
    LayerDreamDash* board() const { return popup<LayerDreamDash>("LayerDreamDash"); }
};

TEST_F(DreamDashVisitTest, TheIconLeadsThroughTheMapToTheBoardWhereTheDiceRunOutAndTheSaleOpens) {
    ASSERT_NE(bootHome(), nullptr);
    auto* icon = dynamic_cast<EventEntryIcon*>(home()->leftIcon(EActivitiesType::DreamDash));
    ASSERT_NE(icon, nullptr);
    step(1);
    ASSERT_TRUE(tapWidget(icon->root(), "button"));
    ASSERT_NE(map(), nullptr);
    step(3);
    tap(map(), "root/main_panel/btn_level_1/level_button");
    ASSERT_TRUE(stepUntil([this] { return board() != nullptr && map() == nullptr; }, 2));
    step(1);
    // A new board: no gold star collected on it yet.
    EXPECT_EQ(textAt(board()->panel(), "gold_star_label"), "0");

    // The first roll is 2 and 4, the next two 1 and 1: cells 6, 8 and 10.
    const std::vector<std::vector<int>> rolls = {{0, 1, 2, 3, 4, 5}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    for (const std::vector<int>& draws : rolls) {
        engine::Random::script(draws);
        rollAndWait(board());
        step(1.2);
        // The first roll's tutorial covers the board until it is tapped away.
        if (shownAt(board()->panel(), "guide_next_button")) {
            tap(board()->panel(), "guide_next_button");
            step(0.5);
        }
    }
    EXPECT_EQ(State::diceCount(), 0);
    EXPECT_EQ(State::arrowIndex(), 10);
    EXPECT_EQ(State::money(), 200 + 81 + 44);
    step(0.5);
    auto* sale = childOf<LayerDreamDashSale>(board());
    ASSERT_NE(sale, nullptr);
    EXPECT_TRUE(board()->noDicePanel()->isVisible());
    step(0.7);
    tap(sale, "root/main_panel/jackpot_close");
    step(0.5);
    EXPECT_EQ(childOf<LayerDreamDashSale>(board()), nullptr);

    tap(board()->panel(), "top_bar/jackpot_close");
    ASSERT_TRUE(stepUntil([this] { return board() == nullptr && map() != nullptr; }, 2));
    tap(map(), "root/top_bar/jackpot_close");
    ASSERT_TRUE(stepUntil([this] { return map() == nullptr; }, 2));
}

TEST_F(DreamDashVisitTest, EnteringHomeWithASetOfTicketsOpensTheMapFirstThenTheBoard) {
    setIntSetting("dream_ticket", 12);
    ASSERT_NE(bootHome(), nullptr);
    step(1);
    ASSERT_TRUE(HomeFeatureRegistry::tryAutoPopup(EAutoPopup::DreamDash, home()));
    ASSERT_NE(map(), nullptr);
    step(3);
    tap(map(), "root/main_panel/btn_level_1/level_button");
    ASSERT_TRUE(stepUntil([this] { return board() != nullptr; }, 2));
    // Opening the board turned the set into dice and recorded the visit: not due again.
    EXPECT_EQ(State::tickets(), 0);
    EXPECT_FALSE(State::shouldAutoShow());
    tap(board()->panel(), "top_bar/jackpot_close");
    ASSERT_TRUE(stepUntil([this] { return board() == nullptr; }, 2));
    tap(map(), "root/top_bar/jackpot_close");
    ASSERT_TRUE(stepUntil([this] { return map() == nullptr; }, 2));

    EXPECT_FALSE(HomeFeatureRegistry::tryAutoPopup(EAutoPopup::DreamDash, home()));
    setIntSetting("dream_ticket", 12);
    setIntSetting("dream_showtime", nowSeconds() - 1021);
    ASSERT_TRUE(HomeFeatureRegistry::tryAutoPopup(EAutoPopup::DreamDash, home()));
    EXPECT_NE(board(), nullptr);
    EXPECT_EQ(map(), nullptr);
}

}  // namespace
