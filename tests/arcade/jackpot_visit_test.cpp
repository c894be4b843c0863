// A visit to the board from the home scene, as a player makes it: the icon, a drop, its prize and
// the way back.
#include "app/Settings.h"
#include "engine/Director.h"
#include "events/EventEntryIcon.h"
#include "flow/SceneHome.h"
#include "jackpot_fixture.h"
#include "support/Touch.h"

namespace {

class JackpotVisit : public JackpotTest {};

TEST_F(JackpotVisit, TheIconOpensTheBoardWhereOneFreeDropWinsOnePrizeAndCloseReturnsHome) {
    setIntSetting("dropFreeCount", 1);
    ASSERT_NE(bootHome(), nullptr);
    auto* icon = dynamic_cast<EventEntryIcon*>(home()->leftIcon(EActivitiesType::JackpotDrop));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->root()->findChild("button/ready_mark")->isVisible());

    ASSERT_TRUE(stepUntil([this] { return home()->isInputOpen(); }));
    const size_t sounds = soundsPlayed().size();
    const int tappedAt = nowSeconds();
    ASSERT_TRUE(tapWidget(icon->root(), "button"));
    ASSERT_GT(soundsPlayed().size(), sounds);
    EXPECT_EQ(soundsPlayed()[sounds], "mainland/everyonebl_far_calendar.ogg");
    ASSERT_TRUE(stepUntil([this] { return board() != nullptr; }, 1));
    EXPECT_EQ(getIntSetting("last_jack_showtime", 0), tappedAt);

    ASSERT_TRUE(tapBoard("drop_button"));
    EXPECT_EQ(SceneJackpotDrop::freeDrops(), 0);
    const PrizeGoods before = PrizeGoods::now();
    ASSERT_TRUE(stepUntil([this] { return board()->isPrizeShown() || !board()->isPlaying(); }, 30));
    ASSERT_TRUE(board()->isPrizeShown());
    EXPECT_EQ(PrizeGoods::now().changesFrom(before), 1);
    ASSERT_TRUE(stepUntil([this] { return !board()->isPlaying(); }, 3));
    step(3);
    EXPECT_EQ(PrizeGoods::now().changesFrom(before), 1);

    ASSERT_TRUE(tapBoard("jackpot_close"));
    ASSERT_TRUE(stepUntil([this] { return home() != nullptr; }, 2));
    EXPECT_EQ(SceneHome::fromType, EnterLevelFromType::EventClosed);
    EXPECT_EQ(PrizeGoods::now().changesFrom(before), 1);
    // Without free drops the new home scene's icon shows no badge.
    auto* back = dynamic_cast<EventEntryIcon*>(home()->leftIcon(EActivitiesType::JackpotDrop));
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->root()->findChild("button/ready_mark")->isVisible());
}

}  // namespace
