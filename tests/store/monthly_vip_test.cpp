/*
 * Tests a monthly pass of thirty stages, where ten finished levels open a stage and each stage has
 * a free and a VIP reward. Progress, purchase and claims are kept in settings, which the tests
 * write directly before asking the static calls or opening the screen. The VIP rewards stay locked
 * until the purchase notice arrives. A new month clears the progress, the claims and the leftover
 * perks, and the home icon follows the same state through notifications and its own timeline.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "PassTest.h"
#include "app/GameClock.h"
#include "app/LayerRegistry.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "engine/Clock.h"
#include "engine/NotificationCenter.h"
#include "engine/Timeline.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "play/CoinWallet.h"
#include "store/LayerMonthlyVip.h"
#include "store/LayerMonthlyVipBuy.h"
#include "store/LayerMonthlyVipRewards.h"
#include "store/MonthlyVipIcon.h"

namespace {

// The first VIP stage gives these four; perks() returns its counts in the same order.
constexpr std::array<GameItem, 4> kPerks = {GameItem::PerkWinCoins, GameItem::PerkLifeRefill,
                                            GameItem::PerkLevelChest, GameItem::PerkStarChest};

class MonthlyVipTest : public PassTest {
  protected:
    // Writes the count directly, which skips the level check in addFinishedLevel and tells no open
    // view about the change.
    void setFinished(int levels) { setIntSetting("monthly_finished_level", levels); }
    LayerMonthlyVip* openPass() {
        return open(LayerMonthlyVip::create(), nameFromTable(LayerMonthlyVip::kNameSlot));
    }
    static engine::ui::ScrollView* stageList(LayerMonthlyVip* pass) {
        return dynamic_cast<engine::ui::ScrollView*>(find(pass, nameFromTable(21)));
    }
    // Columns are found by their position among the children, so the list must hold them in stage
    // order.
    static engine::Node* column(LayerMonthlyVip* pass, int stage) {
        return stageList(pass)->getInnerContainer()->getChildren().at(static_cast<size_t>(stage));
    }
    static std::string freeButton() { return "leaf/free_cell/collect_button"; }
    static std::string vipButton() { return "leaf/vip_cell/vip_button"; }
    static std::array<int, 4> perks() {
        std::array<int, 4> counts{};
        for (size_t i = 0; i < kPerks.size(); ++i)
            counts[i] = count(kPerks[i]);
        return counts;
    }
};

TEST_F(MonthlyVipTest, LevelsCountFromLevel67AndOpenAStageEveryTen) {
    LevelDataManager::setLevel(66);
    LayerMonthlyVip::addFinishedLevel();
    EXPECT_EQ(LayerMonthlyVip::finishedLevels(), 0);
    EXPECT_FALSE(LayerMonthlyVip::canAutoShow());
    LevelDataManager::setLevel(67);
    LayerMonthlyVip::addFinishedLevel();
    EXPECT_EQ(LayerMonthlyVip::finishedLevels(), 1);
    EXPECT_TRUE(LayerMonthlyVip::canAutoShow());

    // Open stages are finished levels divided by ten, rounded down: 59 gives 5, and with VIP 5 x 2
    // = 10 rewards. The stage count itself has no upper limit, so 450 gives 45, but rewards stop
    // at 30 x 2 = 60.
    const struct {
        int finished;
        bool vip;
        int open, collectable;
    } cases[] = {
        {9, false, 0, 0}, {10, false, 1, 1}, {10, true, 1, 2}, {59, true, 5, 10}, {450, true, 45, 60}};
    for (const auto& c : cases) {
        setFinished(c.finished);
        setIntSetting("monthly_vip", c.vip ? 1 : 0);
        EXPECT_EQ(LayerMonthlyVip::openStages(), c.open) << c.finished;
        EXPECT_EQ(LayerMonthlyVip::collectableCount(), c.collectable) << c.finished;
    }
}

TEST_F(MonthlyVipTest, AStageIsClaimedOnlyWhileOpenUnclaimedAndOnTheVipTrackBought) {
    setFinished(25);  // stages 0 and 1 open
    // The cases share one saved state, so their order matters: the VIP reward of stage 0 is
    // refused first and granted after the purchase flag is set. Stages run from 0 to 29, which
    // makes -1 and 30 the nearest bad values.
    const struct {
        int stage;
        bool vipTrack, vip, claimed;
    } cases[] = {{0, false, false, true},  {1, false, false, true},  {2, false, true, false},
                 {-1, false, true, false}, {30, false, true, false}, {0, true, false, false},
                 {0, true, true, true},    {2, true, true, false}};
    for (const auto& c : cases) {
        setIntSetting("monthly_vip", c.vip ? 1 : 0);
        EXPECT_EQ(LayerMonthlyVip::claimStage(c.stage, c.vipTrack, nullptr), c.claimed)
            << c.stage << (c.vipTrack ? " vip" : " free");
    }
    EXPECT_FALSE(LayerMonthlyVip::claimStage(0, false, nullptr));  // once only
    EXPECT_TRUE(LayerMonthlyVip::collected()[0] && LayerMonthlyVip::collected()[1]);
    EXPECT_TRUE(LayerMonthlyVip::collectedVip()[0]);
    relaunch();
    EXPECT_TRUE(LayerMonthlyVip::collected()[1]);
    EXPECT_FALSE(LayerMonthlyVip::collected()[2]);
    EXPECT_TRUE(LayerMonthlyVip::collectedVip()[0]);
    // Two open stages hold four rewards and three are taken, so the VIP reward of stage 1 is the
    // one left.
    EXPECT_EQ(LayerMonthlyVip::collectableCount(), 1);
}

TEST_F(MonthlyVipTest, StageTapsGrantAtOnceAndOnlyOnce) {
    LevelDataManager::setLevel(80);
    setFinished(15);
    LayerMonthlyVip* pass = openPass();
    ASSERT_NE(pass, nullptr);
    const int coins = CoinWallet::coins();
    ASSERT_TRUE(tapWidget(column(pass, 0), freeButton()));
    EXPECT_EQ(CoinWallet::coins(), coins + 1000);
    EXPECT_FALSE(tapWidget(column(pass, 0), freeButton()));
    EXPECT_FALSE(tapWidget(column(pass, 1), freeButton()));  // not open yet
    EXPECT_TRUE(shown(column(pass, 0), "leaf/free_cell/check_mark"));
    // The coins were paid at the tap, so removing the screen and letting time pass must neither
    // lose them nor pay again.
    pass->removeFromParent();
    step(3);
    EXPECT_EQ(CoinWallet::coins(), coins + 1000);
    EXPECT_EQ(getStringSetting("monthly_collected", "").substr(0, 3), "1*0");
}

TEST_F(MonthlyVipTest, TheVipTrackShowsItsRewardsUntilBoughtThenClaims) {
    LevelDataManager::setLevel(80);
    setFinished(15);
    LayerMonthlyVip* pass = openPass();
    const auto before = perks();
    ASSERT_TRUE(tapWidget(column(pass, 0), vipButton()));
    // Before the purchase the tap opens the reward list and grants nothing.
    EXPECT_EQ(perks(), before);
    EXPECT_NE(dynamic_cast<LayerMonthlyVipRewards*>(scene_->getChildByName(nameFromTable(1173))), nullptr);

    notifyItemBought(LayerMonthlyVip::kProduct);
    step(1.1);
    EXPECT_TRUE(LayerMonthlyVip::isVip());
    EXPECT_EQ(scene_->getChildByName(nameFromTable(1173)), nullptr);
    auto* bought = findLayer<LayerMonthlyVipBuy>();
    ASSERT_NE(bought, nullptr);
    // Fifteen levels open stage 0 only, so buying VIP does not unlock stage 1.
    EXPECT_FALSE(enabled(column(pass, 1), vipButton()));
    // The complete popup lies over the pass until it is closed.
    ASSERT_TRUE(tapWidget(column(pass, 0), vipButton()));
    EXPECT_EQ(perks(), before);
    ASSERT_TRUE(tapWidget(bought, nameFromTable(13)));
    step(0.5);
    ASSERT_TRUE(tapWidget(column(pass, 0), vipButton()));
    EXPECT_EQ(perks(), (std::array<int, 4>{before[0] + 5, before[1] + 5, before[2] + 5, before[3] + 5}));
    EXPECT_FALSE(tapWidget(column(pass, 0), vipButton()));
    // What remains is the free reward of stage 0, because the two tracks are claimed separately.
    EXPECT_EQ(LayerMonthlyVip::collectableCount(), 1);
}

TEST_F(MonthlyVipTest, TheStageListStartsAtTheCurrentStage) {
    LevelDataManager::setLevel(80);
    const struct {
        // Up to five open stages the list stays at 0; with six it stands at -475, and each further
        // stage moves it by the column width of 137. So 27 stages give -475 - 21 x 137 = -3352.
        // The next step would reach -3489 but stops at the end of the list, -3392.
        int finished;
        float x;
    } cases[] = {{59, 0}, {60, -475}, {270, -3352}, {280, -3392}, {600, -3392}};
    for (const auto& c : cases) {
        setFinished(c.finished);
        LayerMonthlyVip* pass = openPass();
        EXPECT_EQ(stageList(pass)->getInnerContainerPosition().x, c.x) << c.finished;
        EXPECT_EQ(column(pass, 0)->getPosition(), engine::Vec2(78, 175));
        EXPECT_EQ(column(pass, 29)->getPosition(), engine::Vec2(78 + 137 * 29, 175));
        pass->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(MonthlyVipTest, AllStagesOpenReplaceTheProgressPanel) {
    LevelDataManager::setLevel(80);
    // 299 is the last count with a stage still closed. The progress text keeps the remainder by
    // ten, so it goes from 9/10 to 0/10 as the panels change places.
    for (int finished : {299, 300}) {
        setFinished(finished);
        LayerMonthlyVip* pass = openPass();
        EXPECT_EQ(shown(pass, nameFromTable(933)), finished < 300);
        EXPECT_EQ(shown(pass, nameFromTable(934)), finished >= 300);
        EXPECT_EQ(text(pass, nameFromTable(459)), std::to_string(finished % 10) + "/10");
        EXPECT_EQ(text(pass, nameFromTable(2980)), "1 " + localString(147));
        EXPECT_EQ(text(pass, nameFromTable(2981)), "29 " + localString(125));
        pass->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(MonthlyVipTest, ANewMonthStartsThePassAgain) {
    LevelDataManager::setLevel(90);
    EXPECT_EQ(LayerMonthlyVip::monthIndex(), 1);
    setFinished(25);
    LayerMonthlyVip::setVip();
    ASSERT_TRUE(LayerMonthlyVip::claimStage(0, true, nullptr));
    ASSERT_TRUE(LayerMonthlyVip::claimStage(1, false, nullptr));
    // Makes sure there are perks to lose, or the zero counts after the month change would prove
    // nothing.
    for (GameItem perk : kPerks)
        EXPECT_GT(count(perk), 0);

    // Five seconds into February. No pass screen is opened from here on: with the icon bound, the
    // state must already read as a fresh month.
    engine::Clock::setFixed(2026, 2, 1, 0, 0, 5);
    engine::RefPtr<engine::Node> widget = engine::LayoutLoader::instance().createNode(nameFromTable(1033));
    scene_->addChild(widget.get());
    MonthlyVipIcon::create()->bindWidget(widget.get(), scene_.get());
    EXPECT_FALSE(LayerMonthlyVip::isVip());
    EXPECT_EQ(LayerMonthlyVip::finishedLevels(), 0);
    EXPECT_FALSE(LayerMonthlyVip::collected()[1]);
    EXPECT_FALSE(LayerMonthlyVip::collectedVip()[0]);
    EXPECT_EQ(getStringSetting("monthly_collected", "x"), "");
    EXPECT_EQ(perks(), (std::array<int, 4>{}));
    EXPECT_EQ(LayerMonthlyVip::monthIndex(), 2);
    EXPECT_EQ(getIntSetting("monthly_index", 0), 2);
}

TEST_F(MonthlyVipTest, TheBannerShowsThePriceAndTheRewardsButtonOpensTheList) {
    LevelDataManager::setLevel(80);
    LayerMonthlyVip* pass = openPass();
    EXPECT_EQ(text(find(pass, "buy_banner"), "Text"), "Buy $3.99");
    ASSERT_TRUE(tapWidget(pass, "buy_banner"));
    EXPECT_EQ(java.messages(), std::vector<int>{69});
    EXPECT_EQ(text(find(pass, "rewards_button"), "Text"), "VIP Rewards");
    ASSERT_TRUE(tapWidget(pass, "rewards_button"));
    auto* list = dynamic_cast<LayerMonthlyVipRewards*>(scene_->getChildByName(nameFromTable(1173)));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(text(find(list, nameFromTable(44)), "Text"), "Buy $3.99");
}

TEST_F(MonthlyVipTest, TheRewardListSumsTheVipTrack) {
    // The argument is the first stage to count and the keys are item numbers. The first ten stages
    // therefore hold the difference between the two calls: 55 - 50 = 5 of item 26 and 120000 -
    // 80000 = 40000 of item 11.
    auto totals = LayerMonthlyVipRewards::vipTotals(0);
    EXPECT_EQ(totals[26], 55);
    EXPECT_EQ(totals[27], 55);
    EXPECT_EQ(totals[28], 30);
    EXPECT_EQ(totals[29], 30);
    EXPECT_EQ(totals[11], 120000);
    // An item that the track does not give has no entry at all; count() asks without adding one,
    // as indexing a map would.
    EXPECT_EQ(totals.count(30), 0u);
    totals = LayerMonthlyVipRewards::vipTotals(10);
    EXPECT_EQ(totals[26], 50);
    EXPECT_EQ(totals[28], 15);
    EXPECT_EQ(totals[11], 80000);

    setFinished(100);
    auto* list = open(LayerMonthlyVipRewards::create());
    ASSERT_NE(list, nullptr);
    engine::Node* full = find(list, nameFromTable(104));
    // Items 0..6 and 26..29 fill the places in order; the coins keep their own.
    auto* button = dynamic_cast<engine::ui::Widget*>(find(full, "Node_7")->getChildren().back());
    ASSERT_NE(button, nullptr);
    // Seven items come before it, so item 26 lands in Node_7, and its tag is its number plus 100.
    // The eleven items end at Node_10, which leaves Node_11 empty.
    EXPECT_EQ(button->getTag(), 126);
    EXPECT_TRUE(find(full, "Node_11")->getChildren().empty());
    EXPECT_FLOAT_EQ(find(full, "Node_0")->getScale(), 0.43f);
    engine::Node* coming = find(list, nameFromTable(106));
    EXPECT_FALSE(find(coming, "Node_10")->getChildren().empty());
    ASSERT_TRUE(tapWidget(list, nameFromTable(44)));
    EXPECT_EQ(java.messages(), std::vector<int>{69});
}

TEST_F(MonthlyVipTest, TheIconShowsProgressAndWaitingRewards) {
    LevelDataManager::setLevel(66);
    engine::RefPtr<engine::Node> widget = engine::LayoutLoader::instance().createNode(nameFromTable(1033));
    scene_->addChild(widget.get());
    auto* icon = MonthlyVipIcon::create();
    icon->bindWidget(widget.get(), scene_.get());
    EXPECT_FALSE(widget->isVisible());

    setFinished(12);
    // The setting was written behind the icon's back, so it has to be told. Twelve levels make one
    // open stage and two towards the next, hence 2/10, 20 percent and one waiting reward.
    engine::NotificationCenter::instance().postNotification("update_monthly_icon");
    EXPECT_EQ(text(widget.get(), "progress_text"), "2/10");
    EXPECT_EQ(text(widget.get(), "count"), "1");
    EXPECT_TRUE(shown(widget.get(), "red_dot"));
    EXPECT_FALSE(shown(widget.get(), "vip_mark"));
    EXPECT_FLOAT_EQ(dynamic_cast<engine::ui::LoadingBar*>(find(widget.get(), "progress_bar"))->getPercent(),
                    20);
    EXPECT_TRUE(icon->getTimeline()->isLooping());
    EXPECT_EQ(icon->getTimeline()->lastPlayedRange(), std::make_pair(1, 221));

    LayerMonthlyVip::claimStage(0, false, nullptr);
    // Nothing is posted by hand this time: the claim itself must refresh the icon, and its
    // animation stops when no reward waits.
    EXPECT_EQ(text(widget.get(), "count"), "0");
    EXPECT_FALSE(shown(widget.get(), "red_dot"));
    EXPECT_FALSE(icon->getTimeline()->isPlaying());

    // All thirty stages open: the progress text says so rather than counting on.
    setFinished(300);
    engine::NotificationCenter::instance().postNotification("update_monthly_icon");
    EXPECT_EQ(text(widget.get(), "progress_text"), localString(142));

    // The level is still 66, which hid the icon earlier, so it is shown by hand for the tap.
    widget->setVisible(true);
    ASSERT_TRUE(tapWidget(widget.get(), "button"));
    EXPECT_EQ(LayerRegistry::takeRequest(), ELayers::MonthlyVip);
}

}  // namespace
