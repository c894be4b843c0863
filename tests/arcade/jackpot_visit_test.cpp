// A visit to the board from the home scene, as a player makes it: the icon, a drop, its prize and
// the way back.
#include <vector>

#include "app/GameApp.h"
#include "app/Settings.h"
#include "engine/Director.h"
#include "events/EventEntryIcon.h"
#include "flow/SceneHome.h"
#include "jackpot_fixture.h"
#include "play/CoinWallet.h"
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

// The drop is paid at its tap and its prize granted where the ball lands. The app stopped at any frame
// in between gives the drop back, its free drop or its coins, when the board next opens; stopped
// later, the prize is kept; never both, and nothing twice.
TEST_F(JackpotVisit, ADropCutBeforeTheBallLandsIsGivenBackWhenTheBoardNextOpens) {
    for (const bool free : {true, false}) {
        const auto relaunchBoard = [this, free](bool fresh) {
            relaunch();
            nativeInit(nullptr);
            runEvent();
            if (fresh) {
                setIntSetting("dropFreeCount", free ? 1 : 0);
                CoinWallet::addCoins(4000 - CoinWallet::coins());
            }
            ASSERT_TRUE(openBoard());
        };
        // The uncut drop: when its ball lands and what it leaves.
        relaunchBoard(true);
        const PrizeGoods before = PrizeGoods::now();
        ASSERT_TRUE(tapBoard("drop_button"));
        int landing = 0;
        while (!board()->isPrizeShown() && landing < 35 * 60) {
            stepFrames(1);
            ++landing;
        }
        ASSERT_TRUE(board()->isPrizeShown());
        const PrizeGoods won = PrizeGoods::now();
        ASSERT_GE(won.changesFrom(before), 1);

        std::vector<int> cuts = {0, 1, 17, landing - 1, landing, landing + 1, landing + 120};
        for (int frames = 30; frames < landing; frames += 30)
            cuts.push_back(frames);
        for (const int frames : cuts) {
            relaunchBoard(true);
            ASSERT_TRUE(tapBoard("drop_button"));
            stepFrames(frames);
            for (int launch = 0; launch < 2; ++launch) {
                relaunchBoard(false);
                step(0.2);
                const PrizeGoods now = PrizeGoods::now();
                EXPECT_EQ(now.changesFrom(frames < landing ? before : won), 0)
                    << (free ? "free" : "coins") << " drop cut at " << frames << ", launch " << launch;
            }
        }
    }
}

}  // namespace
