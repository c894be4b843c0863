/*
 * Checks which activities ActivityScheduler starts, for how long, and what it writes back, driving
 * it through the saved "activities_config" list, the player's level and a fixed clock. A test sets
 * these up first and then calls init() or load(), since those calls read the saved list. In the
 * list, slot t holds the start count of activity t and slot 101 + t its end time in seconds. Tests
 * that call init() more than once either move the clock on or reset ProcessState between rounds.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/ActivityRegistry.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "app/Utilities.h"
#include "engine/Clock.h"
#include "play/LevelDataManager.h"
#include "support/GameTest.h"

namespace {

constexpr int kDay = 86400;

EActivitiesType type(int t) {
    return static_cast<EActivitiesType>(t);
}

class Scheduler : public GameTest {
  protected:
    // The local second decides the rotation of the trying order.
    void atSecond(int second) { engine::Clock::setFixed(2026, 1, 2, 12, 0, second); }

    std::set<int> active() const {
        std::set<int> types;
        for (EActivitiesType t : ActivityScheduler::activeList())
            types.insert(toInt(t));
        return types;
    }

    std::vector<int> startCounts() const {
        std::vector<int> counts;
        for (int t = 0; t < kActivityCount; ++t)
            counts.push_back(ActivityScheduler::getStartCount(type(t)));
        return counts;
    }

    // A saved list of 202 zeros with the given slots set.
    void storeSlots(const std::vector<std::pair<int, int>>& slots) {
        std::vector<int> values(202, 0);
        for (auto [slot, value] : slots)
            values[slot] = value;
        setIntListSetting("activities_config", values);
    }
};

struct FirstRun {
    int level;
    int second;
    std::set<int> started;
};

TEST_F(Scheduler, FirstRunStartsWhatTheLevelAllowsInTheRotatedOrder) {
    // Four activities may run, but the tournament (0) is not held back by that limit. Tried first
    // at second 0, it takes one of the four places; at seconds 1 and 5 four others start before it
    // and it still joins as the fifth.
    const FirstRun cases[] = {
        {25, 0, {}},
        {26, 0, {5, 15}},
        {28, 30, {5, 15}},
        {29, 0, {4, 5, 15}},
        {30, 0, {4, 5, 15}},       // the tournament needs level 31
        {31, 0, {0, 7, 1, 2}},     // the tournament first, then three others
        {31, 5, {4, 5, 6, 8, 0}},  // rotated by five places; the tournament ignores the limit
        {31, 1, {7, 1, 2, 3, 0}},
    };
    for (const FirstRun& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " second " << c.second);
        // An empty list and a reset process state make every row a first run, untouched by the row
        // before.
        setStringSetting("activities_config", "");
        ProcessState::resetAll();
        LevelDataManager::setLevel(c.level);
        atSecond(c.second);
        ActivityScheduler::init();
        EXPECT_EQ(active(), c.started);
        for (int t = 0; t < kActivityCount; ++t) {
            const bool started = c.started.contains(t);
            EXPECT_EQ(ActivityScheduler::getStartCount(type(t)), started ? 1 : 0) << t;
            const int end = started ? nowSeconds() + ActivityScheduler::duration(type(t)) : 0;
            EXPECT_EQ(ActivityScheduler::getEndTime(type(t)), end) << t;
        }
    }
}

TEST_F(Scheduler, CountsLaggingMoreThanFiveBehindAreRaised) {
    LevelDataManager::setLevel(26);
    // The highest count is 9, so counts below 4 lag by more than five and are raised to 4: the 2s
    // and the untouched 0s become 4, while 5 and 6 stay.
    std::vector<std::pair<int, int>> slots = {{0, 9}, {5, 6}, {15, 5}};
    for (int t : {1, 2, 3, 4, 6, 7})
        slots.emplace_back(t, 2);
    storeSlots(slots);
    ActivityScheduler::init();

    std::vector<int> expected(kActivityCount, 4);
    expected[0] = 9;
    expected[5] = 6;   // 6 - 4 > 1: refused
    expected[15] = 6;  // 5 - 4 = 1: started
    EXPECT_EQ(startCounts(), expected);
    EXPECT_EQ(active(), std::set<int>{15});
    const auto saved = splitString(getStringSetting("activities_config", ""), "*", false);
    ASSERT_EQ(saved.size(), 202u);
    EXPECT_EQ(saved[1], "4");
    EXPECT_EQ(saved[15], "6");
}

struct Cooldown {
    const char* what;
    int endFromNow;
    bool starts;
};

TEST_F(Scheduler, AnActivityReturnsTwentyDaysAfterItsEnd) {
    // Exactly 20 days after the end is already enough. An end in the future normally blocks a
    // start, but one more than 20 days ahead is disregarded, so the last two rows sit one second
    // apart.
    const Cooldown cases[] = {
        {"ended 19 days ago", -19 * kDay, false},
        {"ended 20 days ago", -20 * kDay, true},
        {"still running", 3600, false},
        {"end stored beyond the cool-down (clock set back)", 20 * kDay + 1, true},
        {"end stored exactly the cool-down ahead", 20 * kDay, false},
    };
    LevelDataManager::setLevel(26);
    for (const Cooldown& c : cases) {
        SCOPED_TRACE(c.what);
        // Both allowed activities have count 1 against a lowest count of 0, a lead of one that
        // does not block them, so the stored end in slot 106 alone decides for activity 5.
        storeSlots({{101 + 5, nowSeconds() + c.endFromNow}, {5, 1}, {15, 1}});
        ProcessState::resetAll();
        ActivityScheduler::init();
        EXPECT_EQ(ActivityScheduler::getStartCount(type(5)), c.starts ? 2 : 1);
        if (c.starts) {
            EXPECT_EQ(ActivityScheduler::getEndTime(type(5)), nowSeconds() + 172800);
        }
    }
}

TEST_F(Scheduler, AtMostFourRunAndAnEndedOneMakesRoomForOne) {
    LevelDataManager::setLevel(31);
    const int now = nowSeconds();
    storeSlots(
        {{101 + 0, now + 1000}, {101 + 7, now + 100}, {101 + 1, now + 100000}, {101 + 2, now + 100000}});
    ActivityScheduler::init();
    EXPECT_EQ(active(), (std::set<int>{0, 7, 1, 2}));
    EXPECT_EQ(startCounts(), std::vector<int>(kActivityCount, 0));

    engine::Clock::advance(200);  // the treasure wheel sale has ended
    ActivityScheduler::init();
    // Activity 7 ended 100 seconds ago and is cooling down, so its place goes to another. The test
    // counts the starts instead of naming the newcomer, which depends on the second.
    const std::set<int> running = active();
    EXPECT_EQ(running.size(), 4u);
    EXPECT_FALSE(running.contains(7));
    const std::vector<int> counts = startCounts();
    EXPECT_EQ(std::count(counts.begin(), counts.end(), 1), 1);
}

TEST_F(Scheduler, TheSavedListReadsLeniently) {
    struct Saved {
        const char* text;
        int slot0, slot1;
    };
    // Numbers too large for int stop at the highest int, and slots past the end of a short text
    // read 0.
    const Saved cases[] = {
        {"7", 0, 0},  // a single number is ignored
        {"7*3", 7, 3},
        {"-4*abc", -4, 0},  // text reads 0
        {"99999999999*1", 2147483647, 1},
    };
    for (const Saved& c : cases) {
        SCOPED_TRACE(c.text);
        setStringSetting("activities_config", c.text);
        ActivityScheduler::load();
        EXPECT_EQ(ActivityScheduler::get(EActivitiesConfig{0}), c.slot0);
        EXPECT_EQ(ActivityScheduler::get(EActivitiesConfig{1}), c.slot1);
        EXPECT_EQ(ActivityScheduler::get(EActivitiesConfig{201}), 0);
    }
}

TEST_F(Scheduler, ExtraSlotsAreKeptAndUnchangedWritesSkipped) {
    // The slot already reads 0, so writing 0 must not create the setting.
    ActivityScheduler::setEndTime(type(3), 0);
    EXPECT_EQ(getStringSetting("activities_config", "none"), "none");

    std::vector<int> values(205, 0);
    values[204] = 42;
    values[150] = -7;
    setIntListSetting("activities_config", values);
    ActivityScheduler::load();
    ActivityScheduler::change(EActivitiesConfig{2}, 3);
    EXPECT_EQ(ActivityScheduler::get(EActivitiesConfig{204}), 42);
    EXPECT_EQ(ActivityScheduler::get(EActivitiesConfig{205}), 0);
    // Comparing the whole text shows that changing slot 2 rewrote the list at its full 205
    // entries, with slots 150 and 204 intact.
    values[2] = 3;
    EXPECT_EQ(getStringSetting("activities_config", ""), joinIntList(values));
}

TEST_F(Scheduler, RegisteredActivitiesAnswerForThemselves) {
    int starts = 0;
    std::vector<int> cached;
    ActivityHooks hooks;
    hooks.start = [&] { ++starts; };
    hooks.cacheEndTime = [&](int end) { cached.push_back(end); };
    ActivityRegistry::registerActivity(EActivitiesType::CarRace, hooks);
    ActivityHooks running;
    // This hook alone makes the activity count as running: it is in the active list although the
    // scheduler never started it and its count stays 0.
    running.secondsLeft = [] { return 50; };
    ActivityRegistry::registerActivity(EActivitiesType::WishWheel, running);

    LevelDataManager::setLevel(26);
    ActivityScheduler::init();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(cached, std::vector<int>{nowSeconds() + 86400});
    EXPECT_EQ(active(), (std::set<int>{8, 5, 15}));
    EXPECT_EQ(ActivityScheduler::getStartCount(EActivitiesType::WishWheel), 0);
}

TEST_F(Scheduler, AnUnbuiltTournamentRunsTwoDaysAndRestartsTenDaysAfterItsEnd) {
    LevelDataManager::setLevel(31);
    atSecond(0);
    ActivityScheduler::init();
    const int end = nowSeconds() + 172800;
    EXPECT_EQ(ActivityScheduler::getEndTime(EActivitiesType::Tournament), end);
    EXPECT_GT(ActivityRegistry::secondsLeft(EActivitiesType::Tournament), 0);

    // Two days of running plus ten days less one second (864000 - 1): still too early, and the one
    // second added next reaches the limit.
    engine::Clock::advance(172800 + 863999);
    ActivityScheduler::init();
    EXPECT_EQ(ActivityScheduler::getStartCount(EActivitiesType::Tournament), 1);
    engine::Clock::advance(1);
    ActivityScheduler::init();
    EXPECT_EQ(ActivityScheduler::getStartCount(EActivitiesType::Tournament), 2);
}

}  // namespace
