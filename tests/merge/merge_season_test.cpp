// The merge season's clock, its reset and the automatic opening.
#include <string>

#include "app/GameClock.h"
#include "app/Settings.h"
#include "engine/Clock.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/screen/LayerMergeMain.h"
#include "play/LevelDataManager.h"
#include "support/GameTest.h"

namespace {

// Each test moves the game clock or plants settings, calls into the merge season code and reads
// back what changed. LayerMergeMain::secondsLeft is more than a reader: it also starts a season
// when one is due and writes merge_endtime, so the stored values are checked after it has been
// called. SetUp puts the player at the level where the game opens, and the closed cases lower it
// again.
constexpr int kSeason = LayerMergeMain::kSeasonSeconds;

class MergeSeasonTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        LevelDataManager::setLevel(23);
    }
    // Moves the clock so that the game clock reads `t`.
    void at(long long t) { engine::Clock::advance(static_cast<double>(t - nowSeconds())); }
    void dirtyTheSeason() {
        setStringSetting("merge_plate", "1*1*");
        setStringSetting("merge_bubbles", "3*1*4000");
        ItemMergeChest::addChests(3, 1);
        ItemMergeChest::addTickets(7);
        MergeConfigManager::addRubies(20);
        MergeConfigManager::queueAddItem(26, 1);
    }
};

TEST_F(MergeSeasonTest, BelowLevelTwentyThreeTheGameStaysClosedAndNothingStarts) {
    LevelDataManager::setLevel(22);
    EXPECT_EQ(LayerMergeMain::secondsLeft(), -1);
    EXPECT_EQ(getDoubleSetting("merge_endtime", 0.0), 0.0);
    EXPECT_FALSE(LayerMergeMain::shouldAutoShow());
}

TEST_F(MergeSeasonTest, TheClockAcrossTheSeasonEndAndItsGraceDay) {
    const long long start = nowSeconds();
    // This first call starts the season, which is why the stored end is read only on the next
    // line.
    EXPECT_EQ(LayerMergeMain::secondsLeft(), kSeason);
    EXPECT_EQ(static_cast<long long>(getDoubleSetting("merge_endtime", 0.0)), start + kSeason);
    EXPECT_EQ(MergeConfigManager::seasonVariant(), 0);
    dirtyTheSeason();
    const long long end = start + kSeason;

    at(end - 1);
    EXPECT_EQ(LayerMergeMain::secondsLeft(), 1);
    // The end second itself already counts as closed and gives -1, not 0.
    at(end);
    EXPECT_EQ(LayerMergeMain::secondsLeft(), -1);
    // This is the last second of the pause, and the three chests added earlier are still held
    // because the reset waits for the next season.
    at(end + 86399);
    EXPECT_EQ(LayerMergeMain::secondsLeft(), -1);
    EXPECT_EQ(ItemMergeChest::count(1), 3);

    at(end + 86400);
    EXPECT_EQ(LayerMergeMain::secondsLeft(), kSeason);
    // The new season is measured from the moment it starts, one day after the old end, and not
    // from the old end.
    EXPECT_EQ(static_cast<long long>(getDoubleSetting("merge_endtime", 0.0)), end + 86400 + kSeason);
    EXPECT_EQ(getStringSetting("merge_plate", "x"), "");
    EXPECT_EQ(getStringSetting("merge_bubbles", "x"), "");
    // The reset leaves two chests of kind 0 as a fresh stock, while the other kinds go to zero.
    EXPECT_EQ(ItemMergeChest::count(0), 2);
    EXPECT_EQ(ItemMergeChest::count(1), 0);
    EXPECT_EQ(MergeConfigManager::rubies(), 0);
    EXPECT_EQ(MergeConfigManager::seasonVariant(), 1);
    // Pending items and banked tickets carry over.
    EXPECT_EQ(MergeConfigManager::plateAddItems(), (std::vector<MergeItemData>{{26, 1}}));
    EXPECT_EQ(ItemMergeChest::ticket(), 7);
}

TEST_F(MergeSeasonTest, AnEndTooFarAheadStartsANewSeason) {
    const long long now = nowSeconds();
    // One second more than a full season cannot come from a season already begun, so the stored
    // end is dropped.
    setDoubleSetting("merge_endtime", static_cast<double>(now + kSeason + 1));
    ItemMergeChest::addChests(1, 2);
    EXPECT_EQ(LayerMergeMain::secondsLeft(), kSeason);
    EXPECT_EQ(ItemMergeChest::count(2), 0);
    // Exactly a season ahead is still this season.
    setDoubleSetting("merge_endtime", static_cast<double>(now + kSeason) + 0.75);
    // The fraction of 0.75 does not push the end over the limit, and the counter below stays at 1
    // because no second season was started.
    EXPECT_EQ(LayerMergeMain::secondsLeft(), kSeason);
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::SeasonCounter), 1);
}

TEST_F(MergeSeasonTest, AutoShowNeedsFiveChestsAndAPauseSinceTheLastOpening) {
    struct Case {
        int chests;
        int tickets;
        bool shown;
    };
    // Every 15 tickets weigh as much as one chest and the sum must reach five: 2 chests with 45
    // tickets make 2 + 3, while 44 tickets give only 2 + 2.
    const Case cases[] = {{4, 14, false}, {4, 15, true}, {5, 0, true}, {2, 44, false}, {2, 45, true}};
    for (const Case& c : cases) {
        setIntSetting("merge_chest_count0", c.chests);
        setIntSetting("merge_ticket", c.tickets);
        EXPECT_EQ(LayerMergeMain::shouldAutoShow(), c.shown) << c.chests << " chests, " << c.tickets;
    }
    setIntSetting("merge_chest_count0", 5);
    setIntSetting("merge_showtime", nowSeconds());
    at(static_cast<long long>(nowSeconds()) + 540);
    EXPECT_FALSE(LayerMergeMain::shouldAutoShow());
    // The clock already stands 540 seconds after the opening, so this makes 541, the first second
    // at which the pause is over.
    at(static_cast<long long>(nowSeconds()) + 1);
    EXPECT_TRUE(LayerMergeMain::shouldAutoShow());
}

TEST_F(MergeSeasonTest, TheWelcomeIsDueOnceTheHomeGuideIsPastItsFirstStep) {
    setIntSetting("merge_guide", 1);
    EXPECT_FALSE(MergeConfigManager::shouldShowWelcome());
    setIntSetting("merge_guide", 2);
    EXPECT_TRUE(MergeConfigManager::shouldShowWelcome());
    MergeConfigManager::set(EMergeConfig::WelcomeShown, 1);
    EXPECT_FALSE(MergeConfigManager::shouldShowWelcome());
    // The flag is cleared so that the level alone can be what holds the welcome back.
    MergeConfigManager::set(EMergeConfig::WelcomeShown, 0);
    LevelDataManager::setLevel(22);
    EXPECT_FALSE(MergeConfigManager::shouldShowWelcome());
}

}  // namespace
