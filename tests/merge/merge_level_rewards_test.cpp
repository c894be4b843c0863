// The plane reward ladder: its steps and endless tail, claims one at a time in order, and the reward
// popup that only shows what the claim granted.
#include <algorithm>
#include <string>
#include <vector>

#include "MergeScreenTest.h"
#include "app/GameClock.h"
#include "app/Settings.h"
#include "merge/boss/LayerMergeBoss.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/popups/LayerMergeLevelRewards.h"
#include "merge/popups/LayerMergeRewardPopup.h"
#include "merge/popups/MergePopupTexts.h"
#include "merge/screen/MergeWidgets.h"
#include "play/CoinWallet.h"

namespace {

using Ladder = LayerMergeLevelRewards;

// Progress lives in two saved values, the number of claimed steps and the plane total, and the
// static ladder functions work from these alone. Tests therefore set the track first and open the
// ladder just where taps or labels matter.
class MergeLevelRewardsTest : public MergeScreenTest {
  protected:
    // The step counts claims already made, so it is also the index of the next reward. The plane
    // total is a running score that a claim compares with but doesn't spend.
    void setTrack(int step, int planes) {
        MergeConfigManager::set(EMergeConfig::LevelRewardsClaimed, step);
        MergeConfigManager::set(EMergeConfig::PlanePoints, planes);
    }
    Ladder* openLadder() { return open(Ladder::create(), "LayerBuildPlaneQuest"); }
    // The index is a position on display, not a step: after one claim, cell 0 shows step 1.
    static std::string cell(int i, const std::string& path) {
        return "reward_cell_" + std::to_string(i) + "/last_day_mark/" + path;
    }
    LayerMergeRewardPopup* rewardPopup() const {
        return dynamic_cast<LayerMergeRewardPopup*>(
            scene_->getChildByName(LayerMergeRewardPopup::kChildName));
    }
    // Counts exact name matches in the whole record, so clear the record before the action to be
    // counted.
    int posted(const std::string& name) const {
        const std::vector<std::string> all = notifications();
        return static_cast<int>(std::count(all.begin(), all.end(), name));
    }
};

// Steps 0 to 28 have rows of their own; from 29 on, rows 21 to 28 come round again, so 37 pays the
// same as 29. The real need there is 12000 at step 29 and grows by 1000 a step.
TEST_F(MergeLevelRewardsTest, TheTailRepeatsTheLastEightRowsWithAGrowingNeed) {
    const struct {
        int step, item, count, tableNeed;
        long long need;
    } cases[] = {{0, 45, 2, 80, 80},           {28, 46, 2, 12000, 12000},
                 {29, 11, 8000, 5000, 12000},  {30, 46, 1, 6000, 13000},
                 {31, 11, 10000, 7000, 14000}, {32, 48, 40, 8000, 15000},
                 {34, 41, 2, 10000, 17000},    {36, 46, 2, 12000, 19000},
                 {37, 11, 8000, 5000, 20000},  {2000000000, 48, 40, 8000, 1999999983000}};
    for (const auto& c : cases) {
        const Ladder::Reward reward = Ladder::rewardAt(c.step);
        EXPECT_EQ(reward.item, c.item) << c.step;
        EXPECT_EQ(reward.count, c.count) << c.step;
        EXPECT_EQ(reward.planes, c.tableNeed) << c.step;
        // The need is a long long because step 2000000000 asks for 1999999983000 planes, far
        // beyond an int, while its row still comes from the table (the same as step 32).
        EXPECT_EQ(Ladder::planesNeeded(c.step), c.need) << c.step;
    }
}

TEST_F(MergeLevelRewardsTest, TheHintComparesStrictlyWithTheTableNeed) {
    const struct {
        int step, planes;
        bool hint, claims;
    } cases[] = {{0, 79, false, false},   {0, 80, false, true},    {0, 81, true, true},
                 {29, 6000, true, false}, {29, 12000, true, true}, {-5, 80, false, true}};
    // Hint and claim go by different numbers. At step 29 the row says 5000 and the real need is
    // 12000, so 6000 planes light the hint but claim nothing. A saved step of -5 counts as step 0.
    for (const auto& c : cases) {
        setTrack(c.step, c.planes);
        // Read the hint before claiming: a successful claim moves the step on and the hint would
        // then speak of the next reward.
        EXPECT_EQ(Ladder::canClaimNext(), c.hint) << c.step << " " << c.planes;
        EXPECT_EQ(Ladder::claimNext(), c.claims) << c.step << " " << c.planes;
        EXPECT_EQ(MergeConfigManager::get(EMergeConfig::PlanePoints), c.planes);
    }
}

// Steps 28 and 29 both need 12000 and step 30 needs 13000, so the third claim fails. The first
// pays two chests, the second 8000 coins.
TEST_F(MergeLevelRewardsTest, TwelveThousandPlanesAtStep28ClaimTwice) {
    setTrack(28, 12000);
    const int chests = ItemMergeChest::count(1);
    const int coins = CoinWallet::coins();
    EXPECT_TRUE(Ladder::claimNext());
    EXPECT_TRUE(Ladder::claimNext());
    EXPECT_FALSE(Ladder::claimNext());
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::LevelRewardsClaimed), 30);
    EXPECT_EQ(ItemMergeChest::count(1), chests + 2);
    EXPECT_EQ(CoinWallet::coins(), coins + 8000);
}

TEST_F(MergeLevelRewardsTest, AMergeItemStepQueuesOneItemPerCount) {
    setTrack(26, 10000);
    MergeConfigManager::clearPlateAddItems();
    ASSERT_TRUE(Ladder::claimNext());
    // A count of two becomes two separate entries in the queue, not one entry with a number.
    EXPECT_EQ(MergeConfigManager::plateAddItems(), (std::vector<MergeItemData>{{26, 4}, {26, 4}}));
}

TEST_F(MergeLevelRewardsTest, AnyButtonClaimsTheNextStepWhichTheRelaunchKeeps) {
    setTrack(0, 80);
    Ladder* ladder = openLadder();
    EXPECT_EQ(text(ladder, cell(0, "button/count_label")), "X80");
    EXPECT_EQ(text(ladder, cell(3, "locked_button/count_label")), "X240");
    EXPECT_EQ(text(ladder, "plane_count"), "80");
    const int chests = ItemMergeChest::count(0);
    // The tap lands on the fourth cell, yet the reward of step 0 is paid: which button is pressed
    // has no say in what is claimed.
    ASSERT_TRUE(tapAtPath(ladder, cell(3, "locked_button")));
    EXPECT_EQ(ItemMergeChest::count(0), chests + 2);
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::LevelRewardsClaimed), 1);
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::PlanePoints), 80);
    ASSERT_NE(rewardPopup(), nullptr);
    // The popup is still unconfirmed here, so the grant and the step must have been saved by the
    // tap itself.
    relaunch();
    EXPECT_EQ(ItemMergeChest::count(0), chests + 2);
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::LevelRewardsClaimed), 1);
}

TEST_F(MergeLevelRewardsTest, TheRewardPopupTellsTheLadderOnceAndTheLadderSlidesOn) {
    // 200 planes cover steps 0 and 1 (80 and 120), so a refused second claim can't be blamed on
    // the score.
    setTrack(0, 200);
    Ladder* ladder = openLadder();
    ASSERT_TRUE(tapAtPath(ladder, cell(0, "button")));
    LayerMergeRewardPopup* popup = rewardPopup();
    ASSERT_NE(popup, nullptr);
    // A second claim waits for the reward on display.
    tapAtPath(ladder, cell(1, "locked_button"));
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::LevelRewardsClaimed), 1);

    clearNotifications();
    const int rubies = MergeConfigManager::rubies();
    ASSERT_TRUE(tapWidget(popup, "confirm_button"));
    // Confirming twice must not send the notification twice; the later count of one depends on
    // this tap being refused.
    EXPECT_FALSE(tapWidget(popup, "confirm_button"));
    step(1.0);
    EXPECT_EQ(posted("merge_reward_item_complete"), 0);
    step(0.1);
    EXPECT_EQ(posted("merge_reward_item_complete"), 1);
    EXPECT_EQ(rewardPopup(), nullptr);
    step(3);
    EXPECT_EQ(posted("merge_reward_item_complete"), 1);
    EXPECT_EQ(MergeConfigManager::rubies(), rubies);
    EXPECT_EQ(text(ladder, cell(0, "button/count_label")), "X120");
    EXPECT_TRUE(shown(ladder, cell(0, "button")));
    EXPECT_FALSE(shown(ladder, cell(1, "button")));
    EXPECT_FALSE(shown(ladder, cell(0, "claimed_mark")));
    // Step 1 pays 10 rubies, granted with its claim.
    ASSERT_TRUE(tapAtPath(ladder, cell(2, "locked_button")));
    EXPECT_EQ(MergeConfigManager::rubies(), rubies + 10);
}

TEST_F(MergeLevelRewardsTest, TooFewPlanesClaimNothing) {
    // Step 1 needs 120, so 119 is the nearest miss.
    setTrack(1, 119);
    ItemMergeShowTips::contentString.clear();
    Ladder* ladder = openLadder();
    ASSERT_TRUE(tapAtPath(ladder, cell(0, "button")));
    EXPECT_EQ(rewardPopup(), nullptr);
    EXPECT_EQ(ItemMergeShowTips::contentString, mergeText(71));
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::LevelRewardsClaimed), 1);
    EXPECT_EQ(MergeConfigManager::rubies(), 0);
}

TEST_F(MergeLevelRewardsTest, TheSeasonTimeShowsDaysFromMoreThanOneDay) {
    // Exactly 86400 seconds still reads as a countdown. One second more switches to whole days,
    // rounded up, hence "2".
    for (int left : {86400, 86401}) {
        setDoubleSetting("merge_endtime", static_cast<double>(nowSeconds() + left));
        Ladder* ladder = openLadder();
        EXPECT_EQ(text(ladder, "time_label"),
                  left == 86400 ? formatCountdownLong(86400) : "2 " + localString(438));
        ladder->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(MergeLevelRewardsTest, InTheDayOfGraceTheLadderAndTheBossTrackShowZero) {
    setDoubleSetting("merge_endtime", static_cast<double>(nowSeconds() + 1));
    LayerMergeBoss* boss = open(LayerMergeBoss::create(), nameFromTable(LayerMergeBoss::kNameSlot));
    ASSERT_NE(boss, nullptr);
    // The season ends while the boss track is open, whereas the ladder is opened after the end;
    // both must show zero rather than the -1 that secondsLeft gives.
    step(2);
    ASSERT_EQ(LayerMergeMain::secondsLeft(), -1);
    EXPECT_EQ(text(boss, "season_clock/time_label"), "00:00:00");
    boss->removeFromParent();
    Ladder* ladder = openLadder();
    EXPECT_EQ(text(ladder, "time_label"), "00:00:00");
}

}  // namespace
