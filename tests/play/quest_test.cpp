/*
 * Tests the suit quest from its stored settings to its widget and rewards. Quest state lives in
 * settings and in static members of ItemQuest, so a test writes the state first, scripts random
 * draws where they matter, and then binds the quest or calls it directly. Card points gather in
 * tempCount; the bound quest moves them into the current count, grants the reward at the target
 * and starts the next quest. RecordingPane stands in for the reward pane and notes what it is
 * handed.
 */
#include <gtest/gtest.h>

#include "HudTest.h"
#include "app/GameClock.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "play/CoinWallet.h"
#include "play/GameConfigStore.h"
#include "play/HudLinks.h"
#include "play/ItemQuest.h"
#include "play/LevelDataManager.h"

namespace {

// The home scene's reward pane: what it was given to show.
class RecordingPane : public engine::Node, public QuestRewardPaneLink {
  public:
    static RecordingPane* create() { return engine::createRef<RecordingPane>(); }
    void addItem(GameItem item, int count, engine::Vec2) override { items.push_back({item, count}); }
    // Stores how many items had arrived at the time of the call, so {2} means a single show after
    // two rewards.
    void show() override { shownWith.push_back(items.size()); }
    std::vector<ShownReward> items;
    std::vector<size_t> shownWith;
};

class QuestTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        // Above level 19, where the quest hides and counts no cards.
        loadLevel(25);
        // The quest calls this when it needs a pane. The member keeps a plain pointer to the
        // latest one, and null means that none was asked for.
        hudLinks().questRewardPane = [this] {
            pane = RecordingPane::create();
            return pane;
        };
    }
    void TearDown() override {
        // The link holds a lambda that captures this fixture, so it must go before the fixture
        // does.
        hudLinks() = HudLinks();
        HudTest::TearDown();
    }
    // Writes a quest that still has 10,000 seconds to run. A next of 0 means that the following
    // target has not been chosen yet. The reward settings are not touched.
    void runningQuest(int type, int current, int target, int next = 0) {
        setIntSetting("quest_type", type);
        setIntSetting("quest_current_count", current);
        setIntSetting("quest_finish_count", target);
        setIntSetting("quest_end_time", nowSeconds() + 10000);
        setIntSetting("quest_next_finish_count", next);
    }
    ItemQuest* bind() {
        widget = itemWidget(755);
        quest = ItemQuest::create();
        quest->bindWidget(widget, scene.get());
        return quest;
    }

    engine::Node* widget = nullptr;
    ItemQuest* quest = nullptr;
    RecordingPane* pane = nullptr;
};

TEST_F(QuestTest, TheFirstQuestIsHeartsForFiftyPointsWithinADay) {
    // The single draw gives the extra hours: 3 hours on top of one day. The suit and the target of
    // a first quest need no draw.
    engine::Random::script({3});
    bind();
    EXPECT_EQ(ItemQuest::questType(), 0);
    EXPECT_EQ(ItemQuest::target(), 50);
    EXPECT_EQ(ItemQuest::current(), 0);
    EXPECT_EQ(ItemQuest::endTime(), nowSeconds() + 3 * 3600 + 86400);
    EXPECT_EQ(textOf(widget, slotPath({769}) + "/Text"), "0/50");
    EXPECT_EQ(textOf(widget, slotPath({96}) + "/Text"), formatCountdownLong(3 * 3600 + 86400));
    EXPECT_NE(widget->findChild(slotPath({757, 326}) + "/item"), nullptr);
    EXPECT_TRUE(widget->isVisible());
}

TEST_F(QuestTest, NextTargetsFollowTheQuestBefore) {
    const struct {
        bool running;
        int target;
        int stored;
        std::vector<int> draws;
        int next;
    } cases[] = {
        {true, 80, 120, {}, 120},      // already chosen
        {false, 0, 0, {}, 50},         // no quest yet
        {false, 50, 0, {7}, 100},      // ended: odd draw
        {false, 50, 0, {8}, 80},       // ended: even draw
        {true, 150, 0, {70, 3}, 500},  // above 100: a big one
        {true, 150, 0, {64, 2}, 200},  // above 100: a middle one
        {true, 80, 0, {}, 130},        // else 50 more
    };
    for (const auto& c : cases) {
        runningQuest(1, 0, c.target, c.stored);
        // An end time of 0 lies in the past, which turns the quest just written into an ended one.
        if (!c.running)
            setIntSetting("quest_end_time", 0);
        engine::Random::script(c.draws);
        // With false the chosen target is stored and stays. With true the same value comes back
        // and the store is cleared to 0, so a target is drawn once and used once.
        EXPECT_EQ(ItemQuest::nextTarget(false), c.next) << c.target << " " << c.stored;
        EXPECT_EQ(getIntSetting("quest_next_finish_count", 0), c.next);
        EXPECT_EQ(ItemQuest::nextTarget(true), c.next);
        // The default of -1 tells a stored 0 from a setting that is absent.
        EXPECT_EQ(getIntSetting("quest_next_finish_count", -1), 0);
    }
}

TEST_F(QuestTest, RewardsGrowWithTheTarget) {
    const int s = nowSeconds();
    const struct {
        int target;
        int slot;
    } cases[] = {{150, s % 7}, {200, s % 7}, {250, s % 3 + 7}, {300, s % 3 + 7}, {500, s % 4 + 10}};
    auto* item = ItemQuest::create();
    for (const auto& c : cases) {
        // The target under test goes in as the stored next one, so newQuest takes it over without
        // a draw.
        runningQuest(2, 30, 100, c.target);
        item->newQuest();
        EXPECT_EQ(ItemQuest::target(), c.target);
        EXPECT_EQ(ItemQuest::current(), 0);
        EXPECT_EQ(ItemQuest::questType(), 2);  // the running quest keeps its suit
        EXPECT_EQ(ItemQuest::rewardItem(), ItemQuest::kRewards[c.slot].item) << c.target;
        EXPECT_EQ(ItemQuest::rewardCount(), ItemQuest::kRewards[c.slot].count) << c.target;
    }
    // Damaged rewards read as the fallbacks.
    setIntSetting("quest_reward_item", -4);
    setIntSetting("quest_reward_item_count", 0);
    EXPECT_EQ(ItemQuest::rewardItem(), GameItem::UnlimitedRandomRadio);
    EXPECT_EQ(ItemQuest::rewardCount(), 10);
}

TEST_F(QuestTest, AfterTwelveHoursWithoutAWinTwoEasyQuestsFollow) {
    runningQuest(1, 10, 300, 0);
    // One second more than 12 x 3600 = 43,200. Binding then replaces the running quest for 300
    // points with an easy one.
    GameConfigStore::set(EGameConfig::LastWinTime, nowSeconds() - 43201);
    bind();
    EXPECT_EQ(ItemQuest::target(), 50);
    EXPECT_EQ(ItemQuest::rewardItem(), ItemQuest::kRewards[0].item);
    quest->newQuest();
    EXPECT_EQ(ItemQuest::target(), 50);
    EXPECT_EQ(ItemQuest::rewardItem(), ItemQuest::kRewards[1].item);
    // Both easy quests are used up at 2, so the next newQuest goes back to the usual targets.
    EXPECT_EQ(ItemQuest::longTimeReEnterIndex, 2);
    quest->newQuest();
    EXPECT_NE(ItemQuest::target(), 50);
}

TEST_F(QuestTest, CardsOfTheQuestSuitCountTheirPoints) {
    runningQuest(2, 0, 100);
    const struct {
        int type;
        int number;
        bool counts;
        int points;
    } cases[] = {{2, 0, true, 1},    {2, 8, true, 9},   {2, 9, true, 10}, {2, 12, true, 10},
                 {2, 100, true, 10}, {2, -3, true, -2}, {1, 5, false, 0}, {-1, 5, false, 0}};
    // A matching card gives its number plus one, at most 10: number 8 gives 9, number 12 gives 10.
    // There is no lower limit, so -3 gives -2. tempCount is static and is reset for each row.
    for (const auto& c : cases) {
        ItemQuest::tempCount = 0;
        EXPECT_EQ(ItemQuest::addProgress(c.type, c.number), c.counts) << c.type << " " << c.number;
        EXPECT_EQ(ItemQuest::tempCount, c.points);
    }
    LevelDataManager::setLevel(19);
    EXPECT_FALSE(ItemQuest::addProgress(2, 5));
}

TEST_F(QuestTest, PendingPointsCompleteQuestsAndTheirRewardsAreGrantedAtOnce) {
    runningQuest(0, 40, 50, 100);
    setIntSetting("quest_reward_item", 11);
    setIntSetting("quest_reward_item_count", 2000);
    // Enough for two quests: 10 points fill 40 to 50, 100 fill the second, and the 140 left stay
    // below the third target of 150.
    ItemQuest::tempCount = 250;
    const int coins = CoinWallet::coins();
    bind();
    EXPECT_TRUE(ItemQuest::hasPendingReward());
    // The points fly in (15 icons over about 1.6 s), then the count-up starts.
    step(2);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(scene->getChildByName(nameFromTable(776)), pane);
    ASSERT_EQ(pane->items.size(), 1u);
    EXPECT_EQ(pane->items[0].item, GameItem::Coins);
    // The coins are in the wallet while the pane has not been shown yet, so the grant does not
    // wait for the display.
    EXPECT_EQ(CoinWallet::coins() - coins, 2000);
    EXPECT_TRUE(pane->shownWith.empty());
    EXPECT_EQ(ItemQuest::target(), 100);

    step(4);
    // One show for both rewards, once the second had been added.
    EXPECT_EQ(pane->shownWith, std::vector<size_t>{2});
    EXPECT_EQ(ItemQuest::target(), 150);
    step(8);
    EXPECT_EQ(ItemQuest::current(), 140);
    EXPECT_EQ(ItemQuest::tempCount, 0);
    EXPECT_FALSE(quest->isPopupShown());
    EXPECT_EQ(pane->items.size(), 2u);
}

TEST_F(QuestTest, TheCountUpStepsByAHundredthAndNeverPastTheTargetOrThePoints) {
    runningQuest(0, 100, 500, 900);
    bind();
    const struct {
        int current;
        int pending;
        std::vector<int> steps;
    } cases[] = {{100, 20, {105, 110, 115}}, {497, 10, {498, 499, 500}}, {100, 7, {105, 107, 107}}};
    for (const auto& c : cases) {
        ItemQuest::setCurrent(c.current);
        ItemQuest::tempCount = c.pending;
        std::vector<int> seen;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            quest->countUpStep();
            seen.push_back(ItemQuest::current());
        }
        EXPECT_EQ(seen, c.steps) << c.current << " +" << c.pending;
    }
}

TEST_F(QuestTest, AnEndedQuestMakesWayForANewSuit) {
    runningQuest(0, 20, 100, 0);
    bind();
    setIntSetting("quest_end_time", nowSeconds() - 5);
    // The 2 returns as the extra hours and the 3 as the new suit.
    engine::Random::script({2, 3});
    step(1.05);
    EXPECT_EQ(ItemQuest::questType(), 3);
    EXPECT_EQ(ItemQuest::endTime(), nowSeconds() + 2 * 3600 + 86400);
    EXPECT_EQ(ItemQuest::current(), 0);
    EXPECT_EQ(ItemQuest::target(), 150);
}

TEST_F(QuestTest, ATapShowsThePopupForThreeSeconds) {
    runningQuest(1, 0, 100);
    bind();
    tap(widget, nameFromTable(95));
    EXPECT_TRUE(quest->isPopupShown());
    EXPECT_EQ(quest->getTimeline()->lastPlayedRange(), std::make_pair(0, 15));
    step(3.1);
    EXPECT_FALSE(quest->isPopupShown());
    EXPECT_EQ(quest->getTimeline()->lastPlayedRange(), std::make_pair(35, 50));
    // The first tap opens the popup again and the second closes it, without waiting for the three
    // seconds.
    tap(widget, nameFromTable(95));
    tap(widget, nameFromTable(95));
    EXPECT_FALSE(quest->isPopupShown());
}

TEST_F(QuestTest, BelowLevelTwentyTheQuestHides) {
    LevelDataManager::setLevel(19);
    bind();
    EXPECT_FALSE(widget->isVisible());
}

}  // namespace
