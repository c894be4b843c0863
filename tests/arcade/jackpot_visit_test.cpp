// A visit to the board from the home scene, as a player makes it: the icon, a drop, its prize and
// the way back.
#include <vector>

#include "app/GameApp.h"
#include "app/Settings.h"
#include "engine/Director.h"
#include "engine/Physics.h"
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

// A free drop and then a 3500-coin drop, each from its tap through the landing in its cup to its prize
// panel's collect, relaunched every other frame: on the next opening a drop cut before it landed is
// back in hand, a landed one kept its prize, and the drops left then play out to the same books.
TEST_F(JackpotVisit, TwoPaidDropsRelaunchedEveryOtherFrameLoseAndRepeatNothing) {
    constexpr int kCoins = 4000;
    // Each drop's ball is put over a cup as it falls: a booster, then 2800 coins.
    constexpr int kCups[] = {0, 2};
    const auto waitFor = [](RelaunchCut& cut, auto condition, int most) {
        for (int frame = 0; frame < most && !condition(); ++frame)
            cut.frames(1);
    };
    // The goods before the first tap and after each landing, and the frame of each landing.
    std::vector<PrizeGoods> books;
    std::vector<int> landedAt;
    relaunchAtEveryFrame(
        [&](RelaunchCut& cut) {
            nativeInit(nullptr);
            runEvent();
            setIntSetting("dropFreeCount", 1);
            CoinWallet::addCoins(kCoins - CoinWallet::coins());
            ASSERT_TRUE(openBoard());
            books = {PrizeGoods::now()};
            landedAt.clear();
            for (int drop = 0; drop < 2; ++drop) {
                ASSERT_TRUE(tapWidget(board()->root(), "drop_button")) << drop;
                waitFor(
                    cut, [this] { return ballBody()->isGravityEnabled(); }, 60);
                cut.seconds(0.2);
                placeBall(slotMiddle(kCups[drop]));
                waitFor(
                    cut, [this] { return board()->isPrizeShown(); }, 3 * 60);
                ASSERT_TRUE(board()->isPrizeShown()) << drop;
                landedAt.push_back(cut.framesPassed());
                books.push_back(PrizeGoods::now());
                cut.seconds(1.7);
                ASSERT_TRUE(tapWidget(board()->root(), "prize_panel/close_button")) << drop;
                waitFor(
                    cut, [this] { return !board()->isPlaying() && !board()->isPrizeShown(); }, 5 * 60);
                cut.seconds(0.6);
            }
        },
        [&](int cutAt) {
            nativeInit(nullptr);
            runEvent();
            ASSERT_TRUE(openBoard());
            int landed = 0;
            for (const int frame : landedAt)
                landed += cutAt >= frame;
            // What the board shows on opening is the books before the drop that was cut.
            EXPECT_EQ(PrizeGoods::now().changesFrom(books[static_cast<size_t>(landed)]), 0)
                << landed << " landed";
            EXPECT_EQ(getIntSetting("jackpot_drop_in_flight", -1), 0);
            EXPECT_FALSE(board()->isPrizeShown());
            EXPECT_EQ(board()->ball()->getPosition(), SceneJackpotDrop::kBallStart);
            // The drops left, played out: each pays its price once and wins one prize once.
            for (int drop = landed; drop < 2; ++drop) {
                const PrizeGoods before = PrizeGoods::now();
                ASSERT_TRUE(startDrop()) << drop;
                const PrizeGoods paid = PrizeGoods::now();
                EXPECT_EQ(paid.freeDrops, drop == 0 ? 0 : before.freeDrops);
                EXPECT_EQ(paid.coins, drop == 0 ? before.coins : before.coins - SceneJackpotDrop::kPrice);
                placeBall(slotMiddle(kCups[drop]));
                ASSERT_TRUE(stepUntil([this] { return board()->isPrizeShown(); }, 3)) << drop;
                EXPECT_EQ(PrizeGoods::now().changesFrom(paid), 1) << drop;
                ASSERT_TRUE(stepUntil([this] { return !board()->isPlaying(); }, 5)) << drop;
                step(2);
                EXPECT_EQ(PrizeGoods::now().changesFrom(paid), 1) << drop;
            }
            const PrizeGoods end = PrizeGoods::now();
            EXPECT_EQ(end.freeDrops, 0);
            EXPECT_EQ(end.coins, kCoins - SceneJackpotDrop::kPrice + 2800);
            for (const int count : end.items)
                EXPECT_GE(count, 0);
            EXPECT_GE(end.unlimitedLives, 0);
            EXPECT_EQ(getIntSetting("jackpot_drop_in_flight", -1), 0);
            // Nothing more comes of a further opening.
            relaunch();
            nativeInit(nullptr);
            ASSERT_TRUE(openBoard());
            EXPECT_EQ(PrizeGoods::now().changesFrom(end), 0);
        },
        2);
}

// The board may never open again once the event is over: a drop cut then comes back at launch.
TEST_F(JackpotVisit, ADropCutAsTheEventEndsIsGivenBackAtTheNextLaunch) {
    constexpr int kCoins = 4000;
    CoinWallet::addCoins(kCoins - CoinWallet::coins());
    ASSERT_TRUE(openBoard());
    ASSERT_TRUE(startDrop());
    ASSERT_EQ(CoinWallet::coins(), kCoins - SceneJackpotDrop::kPrice);
    relaunch();
    nativeInit(nullptr);
    ActivityScheduler::setEndTime(EActivitiesType::JackpotDrop, nowSeconds() - 1);
    ASSERT_NE(bootHome(), nullptr);
    EXPECT_EQ(home()->leftIcon(EActivitiesType::JackpotDrop), nullptr);
    EXPECT_EQ(CoinWallet::coins(), kCoins);
    EXPECT_EQ(getIntSetting("jackpot_drop_in_flight", -1), 0);
    relaunch();
    nativeInit(nullptr);
    ASSERT_NE(bootHome(), nullptr);
    EXPECT_EQ(CoinWallet::coins(), kCoins);
}

}  // namespace
