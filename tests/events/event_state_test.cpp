/*
 * Checks how an event keeps its numbers as a '*'-joined list in a string setting, how long an
 * event still runs, and how many plays a number of tickets buys. Most list tests write the raw
 * setting under one shared key, make the state load again through unload() or relaunch(), and then
 * compare values(). The time and cost tests compare results with worked numbers around the limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/Settings.h"
#include "events/EventClock.h"
#include "events/EventState.h"
#include "support/GameTest.h"

namespace {
class EventStateTest : public GameTest {};

// Event states are process-wide objects, as the events keep them.
EventState& plainState() {
    static EventState state("test_event", {0, 0, 0});
    return state;
}

struct LoadCase {
    const char* saved;
    std::vector<int> expected;
};

TEST_F(EventStateTest, LoadsTheSavedListByTheStrictRule) {
    const std::string twelveDigits = "999999999999";
    const LoadCase cases[] = {
        {"", {0, 0, 0}},
        {"5", {0, 0, 0}},             // one piece reads as all zeros
        {"5*7", {5, 7, 0}},           // missing slots are 0
        {"4*x*9", {4, 0, 9}},         // a non-number piece is 0
        {"12ab*-3*+2", {12, -3, 2}},  // leading sign and digits
        {"999999999999*-999999999999*1", {2147483647, -2147483648, 1}},
        {"1*2*3*4*5", {1, 2, 3, 4, 5}},  // extra slots are kept
    };
    for (const LoadCase& c : cases) {
        setStringSetting("test_event", c.saved);
        // Drops the list loaded for the previous case, so that values() parses this case's text.
        plainState().unload();
        EXPECT_EQ(plainState().values(), c.expected) << '"' << c.saved << '"';
    }
}

TEST_F(EventStateTest, SavesEveryValueJoinedWithoutATrailingSeparator) {
    std::vector<int> many(200);
    for (int i = 0; i < 200; ++i)
        many[i] = i - 100;
    plainState().values() = many;
    plainState().save();
    const std::string saved = getStringSetting("test_event", "");
    EXPECT_NE(saved.back(), '*');
    relaunch();
    EXPECT_EQ(plainState().values(), many);
}

TEST_F(EventStateTest, ADamagedSlotIsHeldInItsRangeAndEveryOtherSlotIsKept) {
    // Slots 0 to 2 have ranges and slot 3 has none: 99 in slot 1 comes back as 8 and 3 in slot 2
    // as 1, while -4 in slot 3 stays.
    static EventState state("test_event", {10, 1, 0, 0}, {{0, {0, INT_MAX}}, {1, {1, 8}}, {2, {0, 1}}});
    const LoadCase cases[] = {
        {"50*99*3*-4", {50, 8, 1, -4}},  // stage past its table, flag past 1; a slot with no range as read
        {"-7*0*-1*6", {0, 1, 0, 6}},     // tickets and flags at their floor, stage at its first
        {"50*8*1*3", {50, 8, 1, 3}},
    };
    for (const LoadCase& c : cases) {
        setStringSetting("test_event", c.saved);
        relaunch();
        EXPECT_EQ(state.values(), c.expected) << '"' << c.saved << '"';
    }
}

TEST_F(EventStateTest, AListIsMendedAsItIsReadAndSavedOnlyWhenTheMendAsks) {
    // Static because the lambda captures nothing and is kept by a state that outlives the test
    // body.
    static bool saveMend = false;
    static EventState state("test_event", {0, 0}, {}, [](std::vector<int>& v) {
        v[1] = std::min(v[1], 5);
        return saveMend;
    });
    setStringSetting("test_event", "3*40");
    relaunch();
    EXPECT_EQ(state.values(), (std::vector<int>{3, 5}));
    EXPECT_EQ(getStringSetting("test_event", ""), "3*40");
    // The setting still holds 3*40, so the next load cuts 40 to 5 again and this time writes the
    // result back.
    saveMend = true;
    relaunch();
    EXPECT_EQ(state.values(), (std::vector<int>{3, 5}));
    EXPECT_EQ(getStringSetting("test_event", ""), "3*5");
}

TEST_F(EventStateTest, AddsHoldTheirRangeAndSaveAtOnce) {
    static EventState state("test_event", {0, 1}, {{1, {1, 8}}});
    // Slot 0 has no range of its own, yet an add stops at 0 below and at 2147483647 above instead
    // of wrapping.
    EXPECT_EQ(state.add(0, -5), 0);
    EXPECT_EQ(state.add(0, 2147483647), 2147483647);
    EXPECT_EQ(state.add(0, 1), 2147483647);
    EXPECT_EQ(state.add(1, 20), 8);
    EXPECT_EQ(state.add(1, -20), 1);
    // Passing false lifts the floor of 0: 2147483647 - 2147483648 leaves -1.
    EXPECT_EQ(state.add(0, -2147483647 - 1, false), -1);
    EXPECT_EQ(getStringSetting("test_event", ""), "-1*1");
}

TEST_F(EventStateTest, SecondsLeftCountsOnlyWithinTheSpan) {
    const int now = nowSeconds();
    const int span = 86400;
    EXPECT_EQ(secondsLeftOfSpan(now + span, span), span);
    // An end further off than the span gives -1, just as one already reached does; an end exactly
    // at now does not give 0.
    EXPECT_EQ(secondsLeftOfSpan(now + span + 1, span), -1);
    EXPECT_EQ(secondsLeftOfSpan(now, span), -1);
    EXPECT_EQ(secondsLeftOfSpan(now + 1, span), 1);
    EXPECT_EQ(secondsLeftOfSpan(0, span), -1);

    static EventClock clock(EActivitiesType::EggSmash, span);
    ActivityScheduler::setEndTime(EActivitiesType::EggSmash, now + 100);
    EXPECT_EQ(clock.secondsLeft(), 100);
    EXPECT_EQ(clock.endTime(), now + 100);
    step(101);
    EXPECT_EQ(clock.secondsLeft(), -1);
}

struct PlaysCase {
    int tickets;
    int step;
    PlaysAffordable expected;
};

TEST_F(EventStateTest, PlaysAffordableWalksTheStepTableThenTheFlatCost) {
    // Tickets pay for the rising steps first: 59 at step 1 spend 36 on the eight table entries and
    // 20 on two plays at 10, which makes 10 plays with 3 left. At step 12 the table is already
    // behind, so 25 buy two plays at 10.
    const std::vector<int> rising = {1, 2, 3, 4, 5, 6, 7, 8};
    const PlaysCase cases[] = {
        {0, 1, {0, 0, 1}},   {1, 1, {1, 0, 2}},    {3, 1, {2, 0, 3}},  {5, 1, {2, 2, 3}},
        {36, 1, {8, 0, 10}}, {59, 1, {10, 3, 10}}, {9, 8, {1, 1, 10}}, {25, 12, {2, 5, 10}},
        {-4, 3, {0, 0, 3}},  {7, 0, {3, 1, 4}},  // step 0 counts as the first
    };
    for (const PlaysCase& c : cases) {
        const PlaysAffordable got = playsAffordable(c.tickets, c.step, rising, 10);
        EXPECT_EQ(got.plays, c.expected.plays) << c.tickets << " at " << c.step;
        EXPECT_EQ(got.left, c.expected.left) << c.tickets << " at " << c.step;
        EXPECT_EQ(got.nextCost, c.expected.nextCost) << c.tickets << " at " << c.step;
    }
    const PlaysAffordable flat = playsAffordable(95, 1, std::vector<int>(8, 30), 30);
    EXPECT_EQ(flat.plays, 3);
    EXPECT_EQ(flat.left, 5);
    EXPECT_EQ(flat.nextCost, 30);
    EXPECT_EQ(playsAffordable(2147483647, 1, {}, 1).plays, 2147483647);
}
}  // namespace
