// The merge game's saved slots, pending items, rubies, season variant and ruby market.
#include <string>
#include <vector>

#include "app/Settings.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "merge/model/MergeConfigManager.h"
#include "support/GameTest.h"

namespace {

// The manager works from slots held in memory, so a test relaunches wherever it needs them read
// from the settings again.
class MergeConfigTest : public GameTest {
  protected:
    // Gives n zeros with stars between them and none at the end, the form in which save writes the
    // list: zeros(3) is "0*0*0".
    static std::string zeros(int n) {
        std::string text;
        for (int i = 0; i < n; ++i)
            text += i ? "*0" : "0";
        return text;
    }
    // The saved text as a relaunch reads it.
    void saved(const std::string& text) {
        setStringSetting("merge_config", text);
        relaunch();
    }
};

TEST_F(MergeConfigTest, SavedSlotsLoadWholeOrNotAtAll) {
    struct Case {
        const char* text;
        std::vector<int> first;
    };
    // A list needs two numbers to count. In the last row "x" reads as 0 and "5abc" as 5. The
    // closing 0 of a row checks that the slot after the listed values stays empty.
    const Case cases[] = {
        {"", {0, 0}},
        {"7", {0, 0}},  // a single number is ignored
        {"7*8", {7, 8, 0}},
        {"-3*x*5abc*", {-3, 0, 5, 0}},
    };
    for (const Case& c : cases) {
        saved(c.text);
        for (size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(MergeConfigManager::get(static_cast<int>(i)), c.first[i]) << c.text << " slot " << i;
        EXPECT_EQ(MergeConfigManager::get(124), 0) << c.text;
    }
    // A longer saved list keeps its extra values.
    saved(zeros(125) + "*9");
    MergeConfigManager::set(EMergeConfig::Rubies, 4);
    // Setting rubies to 4 swaps one digit for another, so the 125 slots still take 125 digits +
    // 124 stars = 249 characters and the extra value starts right behind them.
    EXPECT_EQ(getStringSetting("merge_config", "").substr(zeros(125).size()), "*9");
}

TEST_F(MergeConfigTest, SetSavesAndPostsOnlyOnAChange) {
    MergeConfigManager::load();
    MergeConfigManager::save();
    EXPECT_EQ(getStringSetting("merge_config", ""), zeros(125));
    // Emptying the setting directly leaves the manager's slots in memory, so a later save shows as
    // a text that is no longer empty.
    setStringSetting("merge_config", "");
    clearNotifications();

    MergeConfigManager::set(EMergeConfig::ChestVideosToday, 0);
    EXPECT_EQ(getStringSetting("merge_config", ""), "");
    EXPECT_TRUE(notifications().empty());

    MergeConfigManager::set(EMergeConfig::ChestVideosToday, 2);
    EXPECT_EQ(notifications(),
              (std::vector<std::string>{"daily_merge_reward_chest_times_change", "merge_chest_changed"}));
    clearNotifications();
    MergeConfigManager::set(EMergeConfig::BubbleVideosToday, 1);
    EXPECT_EQ(notifications(), (std::vector<std::string>{"daily_merge_reward_item_times_change"}));
    relaunch();
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::ChestVideosToday), 2);
}

TEST_F(MergeConfigTest, AddPostsFirstAndSavesEvenWithoutAChange) {
    // Unlike set, add doesn't ask whether the value changes: adding 0 still posts and writes all
    // 125 slots.
    MergeConfigManager::add(EMergeConfig::PlanePoints, 0);
    EXPECT_EQ(notifications(), (std::vector<std::string>{"merge_plane_count_change"}));
    EXPECT_EQ(getStringSetting("merge_config", ""), zeros(125));
    clearNotifications();
    MergeConfigManager::add(EMergeConfig::BossDropCount, 3);
    EXPECT_EQ(notifications(), (std::vector<std::string>{"merge_miss_boss_drop_count_change"}));
    relaunch();
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::BossDropCount), 3);
}

TEST_F(MergeConfigTest, RubiesNeverGoBelowZero) {
    MergeConfigManager::addRubies(30);
    clearNotifications();
    // 30 - 50 stops at 0 and the missing 20 are not owed: the 12 added next count in full, rather
    // than giving -8.
    MergeConfigManager::addRubies(-50);
    EXPECT_EQ(MergeConfigManager::rubies(), 0);
    EXPECT_EQ(notifications(), (std::vector<std::string>{"ruby_count_change"}));
    MergeConfigManager::addRubies(12);
    relaunch();
    EXPECT_EQ(MergeConfigManager::rubies(), 12);
}

TEST_F(MergeConfigTest, ANewSeasonClearsAllButTheCounterAndFlipsTheVariant) {
    // Filled with 3 so that a slot left uncleared shows. The season counter is slot 124: it goes
    // from 5 to 6, and the variant from 0 to 1 with it.
    std::vector<int> slots(125, 3);
    slots[124] = 5;
    setIntListSetting("merge_config", slots);
    setStringSetting("merge_add_items", "3*4");
    relaunch();
    EXPECT_EQ(MergeConfigManager::seasonVariant(), 0);
    MergeConfigManager::reset();
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::SeasonCounter), 6);
    EXPECT_EQ(MergeConfigManager::seasonVariant(), 1);
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::Rubies), 0);
    EXPECT_EQ(MergeConfigManager::get(0), 0);
    // Items waiting for the board are kept.
    EXPECT_EQ(MergeConfigManager::plateAddItems(), (std::vector<MergeItemData>{{3, 4}}));
    relaunch();
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::SeasonCounter), 6);
}

TEST_F(MergeConfigTest, PendingItemsReadInPairsAndQueueWhole) {
    struct Case {
        const char* text;
        std::vector<MergeItemData> items;
    };
    // Numbers pair up as type and level, and one without a partner is dropped: "3*4*5" gives a
    // single item. The rows need no relaunch, since the text is read again at each call.
    const Case cases[] = {
        {"", {}}, {"3", {}}, {"3*4*5", {{3, 4}}}, {"3*4*26*2", {{3, 4}, {26, 2}}}, {"a*4", {{0, 4}}},
    };
    for (const Case& c : cases) {
        setStringSetting("merge_add_items", c.text);
        EXPECT_EQ(MergeConfigManager::plateAddItems(), c.items) << c.text;
    }
    setStringSetting("merge_add_items", "3*4*5");
    // The stray 5 must go before the new pair is added; left in, the list would read as {3, 4},
    // {5, 26}.
    MergeConfigManager::queueAddItem(26, 2);
    EXPECT_EQ(getStringSetting("merge_add_items", ""), "3*4*26*2");
    MergeConfigManager::clearPlateAddItems();
    EXPECT_TRUE(MergeConfigManager::plateAddItems().empty());
    MergeConfigManager::queueAddItem(27, 1);
    EXPECT_EQ(getStringSetting("merge_add_items", ""), "27*1");
}

TEST_F(MergeConfigTest, AFreshMarketRollsByTheScriptedDraws) {
    MergeConfigManager::set(EMergeConfig::SeasonCounter, 2);  // variant 1
    setIntSetting("merge_build_index", 0);                    // kinds 1..6
    // Offers 1 to 7 take five draws each and offer 4 one more at the end, 36 in all; offer 0 is
    // fixed and takes none. The script must match the roll in number and order, or values slide
    // into the wrong fields.
    std::vector<int> draws;
    for (int offer = 1; offer < 8; ++offer)
        draws.insert(draws.end(), {offer, 3, 2, 5, offer % 2});  // kind, level 6, stock 5, 60 %, currency
    draws.push_back(5);                                          // offer 4's percent: 80
    engine::Random::script(draws);

    const auto offers = MergeConfigManager::marketRecords();
    EXPECT_EQ(offers[0].type, 26);
    EXPECT_EQ((std::vector<int>{offers[0].level, offers[0].stock, offers[0].pricePercent, offers[0].currency,
                                offers[0].price}),
              (std::vector<int>{1, 1, 0, 0, 0}));
    // Offer 4 uses up its five draws like its neighbours, but its type, level, stock and currency
    // don't follow from them. The same draw of 5 means 60 % for offer 1 and 80 % here.
    EXPECT_EQ((std::vector<int>{offers[4].type, offers[4].level, offers[4].stock, offers[4].pricePercent,
                                offers[4].currency, offers[4].price}),
              (std::vector<int>{27, 1, 2, 80, 2, 127}));
    // Offer 1: kind 2, level 6, stock 5, 60 %, rubies 120; offer 2: kind 3, coins 45000.
    EXPECT_EQ((std::vector<int>{offers[1].type, offers[1].level, offers[1].stock, offers[1].pricePercent,
                                offers[1].currency, offers[1].price}),
              (std::vector<int>{2, 6, 5, 60, 2, 120}));
    EXPECT_EQ(offers[2].type, 3);
    EXPECT_EQ(offers[2].currency, 1);
    EXPECT_EQ(offers[2].price, 45000);
    EXPECT_FALSE(engine::Random::hasScripted());
    // Rolled once: the next look draws nothing.
    MergeConfigManager::marketRecords();
    relaunch();
    EXPECT_EQ(MergeConfigManager::marketRecords()[1].type, 2);
}

TEST_F(MergeConfigTest, BuyingLowersEveryOfferOfThatItemWithStockLeft) {
    std::vector<int> slots(125, 0);
    const int offers[8][6] = {{26, 1, 1, 0, 0, 0},    {5, 4, 3, 10, 1, 14000}, {5, 4, 0, 10, 1, 14000},
                              {5, 4, 2, 20, 2, 32},   {27, 1, 2, 30, 2, 127},  {5, 5, 3, 10, 1, 25000},
                              {1, 3, 3, 10, 1, 8000}, {2, 3, 3, 10, 1, 8000}};
    // The market fills slots 1 to 48, six to an offer: type, level, stock, percent, currency,
    // price. The stock of offer 3 is slot 1 + 18 + 2 = 21.
    for (int k = 0; k < 8; ++k)
        for (int f = 0; f < 6; ++f)
            slots[static_cast<size_t>(1 + 6 * k + f)] = offers[k][f];
    setIntListSetting("merge_config", slots);
    relaunch();
    // Type and level both have to match, so offers 1 and 3 drop by one while offer 5, at level 5,
    // keeps its 3. Offer 2 matches too but stays at 0 rather than going to -1.
    MergeConfigManager::marketItemBought(5, 4);
    relaunch();
    const auto after = MergeConfigManager::marketRecords();
    EXPECT_EQ(after[1].stock, 2);
    EXPECT_EQ(after[2].stock, 0);
    EXPECT_EQ(after[3].stock, 1);
    EXPECT_EQ(after[5].stock, 3);
}

TEST_F(MergeConfigTest, TheMarketRefreshesAtEachSixHourBoundary) {
    engine::Clock::setFixed(2026, 3, 10, 13, 30, 0);
    // The next boundary after 13:30 is 18:00, which leaves 4 h 30 min = 16200 s.
    EXPECT_EQ(MergeConfigManager::marketRefreshSeconds(), 4 * 3600 + 30 * 60);
    const int refreshAt = MergeConfigManager::get(EMergeConfig::MarketRefreshTime);
    EXPECT_NE(refreshAt, 0);
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::MarketFirst), 26);

    // At the boundary the countdown reads 0 and the refresh time is now; the roll follows once
    // the refresh time has passed.
    MergeConfigManager::set(2, 9);
    engine::Clock::setFixed(2026, 3, 10, 18, 0, 0);
    EXPECT_EQ(MergeConfigManager::marketRefreshSeconds(), 0);
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::MarketRefreshTime), refreshAt);
    // Slot 2 is the level of offer 0, which a roll sets back to 1, so the 9 shows that none took
    // place.
    EXPECT_EQ(MergeConfigManager::get(2), 9);
    engine::Clock::setFixed(2026, 3, 10, 18, 0, 1);
    // The next boundary counts six hours from 18:00, not from the moment of the roll, so one
    // second later 21599 s are left.
    EXPECT_EQ(MergeConfigManager::marketRefreshSeconds(), 6 * 3600 - 1);
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::MarketRefreshTime), refreshAt + 6 * 3600);
    EXPECT_EQ(MergeConfigManager::get(2), 1);
}

}  // namespace
