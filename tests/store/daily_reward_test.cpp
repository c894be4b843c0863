/*
 * Checks the seven-day reward cycle on two levels: the static claim logic, driven by saved
 * settings, a movable clock and scripted random draws, and the popup that presents it. A claim
 * depends on two saved numbers, the day of the year and the reward day, so tests write those first
 * and then ask for the current day or claim. Coins and boosters are granted at the claim, while
 * the popup's show just runs afterwards, and several tests stop or outlast that show to prove it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StoreTest.h"
#include "app/GameClock.h"
#include "app/Settings.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "play/LevelDataManager.h"
#include "store/LayerDailyReward.h"
#include "support/Touch.h"

namespace {

// The balance a test starts from, so expected values read as start plus rewards.
constexpr int kStartCoins = 5000;

class DailyRewardTest : public StoreTest {
  protected:
    // The last claim as saved: the day of the year and the reward day.
    static void saveLastClaim(int dayOfYear, int index) {
        // Days of the year count from 0: on 2 January a saved 0 means yesterday. A pair of -1
        // stands for no claim at all.
        setIntSetting("daily_time_day", dayOfYear);
        setIntSetting("daily_time_index", index);
    }
    static int boosters() {
        return InventoryManager::itemCount(GameItem::Light) +
               InventoryManager::itemCount(GameItem::Qualifier);
    }

    LayerDailyReward* open() {
        auto* popup = LayerDailyReward::create();
        scene_->addChild(popup);
        stepFrames(1);
        return popup;
    }
    static bool isEnabled(engine::Node* popup, const std::string& name) {
        auto* button = dynamic_cast<engine::ui::Button*>(popup->findChild(name));
        return button && button->isEnabled();
    }
    // Searches the scene by type instead of using the popup pointer, which may dangle after the
    // popup has closed itself.
    bool isOpen() const {
        const auto& children = scene_->getChildren();
        return std::any_of(children.begin(), children.end(), [](engine::Node* child) {
            return dynamic_cast<LayerDailyReward*>(child) != nullptr;
        });
    }
    // Counts exact matches since the last clearNotifications, so a test can tell one post from
    // two.
    size_t posted(const std::string& name) const {
        const auto all = notifications();
        return static_cast<size_t>(std::count(all.begin(), all.end(), name));
    }
};

TEST_F(DailyRewardTest, ClaimsOnConsecutiveDaysWalkTheSevenDaysAndWrap) {
    const int start = boosters();
    // Five draws cover the whole walk: one each on reward days 3, 4 and 5, and two on day 6.
    engine::Random::script({0, 1, 0, 1, 1});
    std::vector<int> days, coins;
    for (int i = 0; i < 8; ++i) {
        const DailyRewardClaim claim = LayerDailyReward::claim();
        days.push_back(claim.day);
        coins.push_back(claim.coins);
        EXPECT_EQ(claim.boosters.size(), claim.day < 3 ? 0u : claim.day < 6 ? 1u : 2u) << i;
        // 86400 seconds move the clock to the same time on the next day, which makes the claim
        // just taken yesterday's.
        engine::Clock::advance(86400);
    }
    EXPECT_EQ(days, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0}));
    EXPECT_EQ(coins, (std::vector<int>{2000, 2500, 3000, 3500, 4000, 4500, 5000, 2000}));
    // A claim pays 2000 plus 500 times its reward day. Over the eight claims the days add up to
    // 0+1+2+3+4+5+6+0 = 21, giving 5000 + 16000 + 10500 = 31500.
    EXPECT_EQ(CoinWallet::coins(), kStartCoins + 2000 * 8 + 500 * 21);
    EXPECT_EQ(boosters(), start + 5);
}

TEST_F(DailyRewardTest, AnythingButYesterdayOrTodayRestartsTheCycle) {
    // The comparison uses the day of the year alone, with no year saved. So 1 January (day 0) does
    // not follow a saved 364, and the cycle restarts although the claim was made the day before.
    const struct {
        int year, month, day;  // of today
        int savedDay, savedIndex;
        int expected;
        bool restarts;  // the index 0 is stored at once
    } cases[] = {
        {2026, 1, 2, -1, -1, 0, true},     // never claimed
        {2026, 1, 2, 0, 3, 4, false},      // claimed yesterday
        {2026, 1, 2, 0, 6, 0, false},      // the day after the seventh
        {2026, 1, 2, 1, 3, 3, false},      // claimed today
        {2026, 1, 3, 0, 3, 0, true},       // a day skipped
        {2026, 12, 31, 363, 5, 6, false},  // the last day of the year
        {2027, 1, 1, 364, 2, 0, true},     // the year turned
        {2026, 1, 2, 0, 9, 0, true},       // a damaged index
        {2026, 1, 2, 1, -1, 0, true},      // a damaged claim of today
    };
    for (const auto& c : cases) {
        engine::Clock::setFixed(c.year, c.month, c.day, 12, 0, 0);
        saveLastClaim(c.savedDay, c.savedIndex);
        EXPECT_EQ(LayerDailyReward::currentDayIndex(), c.expected) << c.savedDay << "/" << c.savedIndex;
        // Asking for the day has a side effect: a restart writes index 0 straight away. Otherwise
        // the saved index stays as it was, so a claim saved yesterday with 3 returns 4 but still
        // reads 3 in the settings.
        EXPECT_EQ(getIntSetting("daily_time_index", -1), c.restarts ? 0 : c.savedIndex);
    }
}

TEST_F(DailyRewardTest, BoosterDaysDrawLightOrQualifierFromTheGenerator) {
    // In these rows an even draw gives Light and an odd one Qualifier. The index is yesterday's,
    // so 2 leads to reward day 3, the first with a booster, and 5 leads to day 6 with two.
    const struct {
        int index;  // of yesterday's claim
        std::vector<int> draws;
        std::vector<GameItem> expected;
    } cases[] = {
        {1, {}, {}},
        {2, {1}, {GameItem::Qualifier}},
        {4, {6}, {GameItem::Light}},
        {5, {3, 8}, {GameItem::Qualifier, GameItem::Light}},
    };
    for (const auto& c : cases) {
        // Has to be saved again for each row, because the claim below marks today as claimed.
        saveLastClaim(localDayOfYear() - 1, c.index);
        engine::Random::script(c.draws);
        // Items pile up from row to row, so each row compares with the counts just before its own
        // claim.
        const int light = InventoryManager::itemCount(GameItem::Light);
        const int qualifier = InventoryManager::itemCount(GameItem::Qualifier);
        EXPECT_EQ(LayerDailyReward::claim().boosters, c.expected) << c.index;
        const auto count = [&](GameItem item) {
            return static_cast<int>(std::count(c.expected.begin(), c.expected.end(), item));
        };
        EXPECT_EQ(InventoryManager::itemCount(GameItem::Light), light + count(GameItem::Light));
        EXPECT_EQ(InventoryManager::itemCount(GameItem::Qualifier), qualifier + count(GameItem::Qualifier));
    }
}

TEST_F(DailyRewardTest, ShowsItselfOncePerRunOnAnUnclaimedDayAboveLevelFour) {
    LevelDataManager::setLevel(4);
    EXPECT_FALSE(LayerDailyReward::canAutoShow());
    LevelDataManager::setLevel(5);
    EXPECT_TRUE(LayerDailyReward::canAutoShow());
    open();
    // Opening the popup is enough to stop the automatic show for the rest of this run, even with
    // nothing claimed.
    EXPECT_FALSE(LayerDailyReward::canAutoShow());
    // A relaunch forgets that the popup was shown; the scene has to be started again after it.
    relaunch();
    startScene();
    EXPECT_TRUE(LayerDailyReward::canAutoShow());
    // Now the saved claim blocks the show, not the per-run mark, so moving to the next day lifts
    // it without another relaunch.
    LayerDailyReward::claim();
    EXPECT_FALSE(LayerDailyReward::canAutoShow());
    engine::Clock::advance(86400);
    EXPECT_TRUE(LayerDailyReward::canAutoShow());
}

TEST_F(DailyRewardTest, TheFirstTapSavesAndGrantsTheClaimAndLocksBothButtons) {
    // Index 2 yesterday makes today reward day 3: 2000 + 3 * 500 = 3500 coins and one booster,
    // which draw 0 turns into Light.
    saveLastClaim(localDayOfYear() - 1, 2);
    engine::Random::script({0});
    LayerDailyReward* popup = open();
    ASSERT_TRUE(tapWidget(popup, "claim_button"));
    EXPECT_TRUE(LayerDailyReward::isClaimedToday());
    EXPECT_EQ(CoinWallet::coins(), kStartCoins + 3500);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Light), 4);
    EXPECT_FALSE(isEnabled(popup, "claim_button"));
    EXPECT_FALSE(isEnabled(popup, "close_button"));
    EXPECT_FALSE(tapWidget(popup, "claim_button"));
    EXPECT_FALSE(tapWidget(popup, "close_button"));

    // The popup goes in the middle of its show, the app dies: the claim stays, nothing comes twice.
    step(1);
    popup->removeFromParent();
    // Longer than the rest of the show, so a grant still waiting on a timer would turn up in the
    // checks below.
    step(5);
    relaunch();
    startScene();
    EXPECT_TRUE(LayerDailyReward::isClaimedToday());
    // A second claim on the same day grants neither boosters nor coins, even when called without
    // the popup.
    EXPECT_TRUE(LayerDailyReward::claim().boosters.empty());
    EXPECT_EQ(CoinWallet::coins(), kStartCoins + 3500);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Light), 4);
}

TEST_F(DailyRewardTest, TheShowEndsWithTheClosingAndTheNextAutomaticPopup) {
    LayerDailyReward* popup = open();
    ASSERT_TRUE(tapWidget(popup, "claim_button"));
    // Leaves just the notifications posted from the tap onwards to be counted.
    clearNotifications();
    // Saved at once, shown after 2.2 s, flown out 1.8333 s later, handed over 2 s after that.
    step(5.9);
    // The three waits add up to 6.03 s and the closing follows, so the popup is still there at 5.9
    // s and gone at 6.6 s.
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(posted("check_show_layer"), 0u);
    step(0.7);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(posted("check_show_layer"), 1u);
    EXPECT_EQ(CoinWallet::coins(), kStartCoins + 2000);
}

TEST_F(DailyRewardTest, CloseLeavesTheDayUnclaimed) {
    LayerDailyReward* popup = open();
    clearNotifications();
    ASSERT_TRUE(tapWidget(popup, "close_button"));
    // Closing without a claim skips the show: the popup goes between 0.45 and 0.55 s after the
    // tap, and the next automatic popup is asked for just once.
    step(0.45);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(posted("check_show_layer"), 0u);
    step(0.1);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(posted("check_show_layer"), 1u);
    EXPECT_FALSE(LayerDailyReward::isClaimedToday());
    EXPECT_EQ(CoinWallet::coins(), kStartCoins);
}

}  // namespace
