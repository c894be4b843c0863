/*
 * Checks that game time, counted in seconds from the start of 2000, and the countdown texts come
 * out right. The clock tests freeze engine::Clock at a chosen moment, or start from the fixture's,
 * then read the game's clock functions; some move the clock on or shift its zone and read again.
 * The formatting test takes plain seconds, so it runs without the fixture.
 */
#include <gtest/gtest.h>

#include "app/GameClock.h"
#include "engine/Clock.h"
#include "support/GameTest.h"

namespace {

class GameClockTest : public GameTest {};

struct ClockCase {
    int year, month, day, hour, minute, second;
    int expected;
};

// A moment is (year - 2000) * 366 days, plus the zero-based day of the year, plus the seconds of
// the day.
TEST_F(GameClockTest, CountsEveryYearAs366Days) {
    const ClockCase cases[] = {
        {2000, 1, 1, 0, 0, 0, 0},
        {2000, 1, 1, 0, 0, 59, 59},
        {2026, 1, 2, 0, 0, 10, 26 * 31622400 + 86400 + 10},
        {2024, 12, 31, 23, 59, 59, 24 * 31622400 + 365 * 86400 + 86399},
        {2026, 1, 2, 12, 0, 0, 26 * 31622400 + 86400 + 43200},
    };
    for (const auto& c : cases) {
        engine::Clock::setFixed(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(nowSeconds(), c.expected) << c.year << "-" << c.month << "-" << c.day;
    }
}

// 2025 fills 365 of its 366 counted days, so its last second lies in day 364 and the next one
// opens year 26: 2 * 86400 - 86399 = 86401. A difference taken across such a year end is one day
// too long.
TEST_F(GameClockTest, JumpsADayAtTheEndOfA365DayYear) {
    engine::Clock::setFixed(2025, 12, 31, 23, 59, 59);
    const int lastSecond = nowSeconds();
    engine::Clock::advance(1);
    EXPECT_EQ(nowSeconds() - lastSecond, 86401);

    engine::Clock::setFixed(2024, 12, 31, 23, 59, 59);  // a leap year fills its 366 days
    const int leapLastSecond = nowSeconds();
    engine::Clock::advance(1);
    EXPECT_EQ(nowSeconds() - leapLastSecond, 1);
}

TEST_F(GameClockTest, FollowsTheLocalZone) {
    const int utc = nowSeconds();
    engine::Clock::setTimeZoneOffset(3 * 3600);
    EXPECT_EQ(nowSeconds() - utc, 3 * 3600);
    EXPECT_EQ(localHour(), 15);
}

TEST_F(GameClockTest, GivesTheCalendarParts) {
    engine::Clock::setFixed(2026, 3, 5, 7, 8, 9);
    EXPECT_EQ(localYear(), 2026);
    EXPECT_EQ(localMonth(), 3);
    EXPECT_EQ(localDayOfMonth(), 5);
    // Days of the year count from zero, so 5 March adds 4, not 5.
    EXPECT_EQ(localDayOfYear(), 31 + 28 + 4);
    EXPECT_EQ(localHour(), 7);
    EXPECT_EQ(localMinute(), 8);
    EXPECT_EQ(localSecond(), 9);
}

TEST_F(GameClockTest, KnowsTheDaysOfTheCurrentMonth) {
    const struct {
        int year, month, days;
    } cases[] = {{2100, 2, 28}, {2000, 2, 29}, {2024, 2, 29}, {2026, 2, 28}, {2026, 4, 30}, {2026, 12, 31}};
    for (const auto& c : cases) {
        engine::Clock::setFixed(c.year, c.month, 1, 12, 0, 0);
        EXPECT_EQ(daysInCurrentMonth(), c.days) << c.year << "-" << c.month;
    }
}

TEST(CountdownText, FormatsAtItsBoundaries) {
    // The formats part ways at a day: formatClockShort drops whole days, so 90061 = 86400 + 3661
    // shows 01:01:01, while formatCountdownDaysHours drops minutes and seconds once there is a day
    // to show.
    const struct {
        std::string (*format)(int);
        int seconds;
        const char* expected;
    } cases[] = {
        {formatClockShort, 0, "00:00"},
        {formatClockShort, 59, "00:59"},
        {formatClockShort, 3599, "59:59"},
        {formatClockShort, 3600, "01:00:00"},
        {formatClockShort, 86399, "23:59:59"},
        {formatClockShort, 90061, "01:01:01"},
        {formatCountdownLong, 59, "00:00:59"},
        {formatCountdownLong, 86399, "23:59:59"},
        {formatCountdownLong, 86400, "1d 00:00:00"},
        {formatCountdownLong, 10 * 86400 + 3661, "10d 01:01:01"},
        {formatCountdownDaysHours, 3599, "00:59:59"},
        {formatCountdownDaysHours, 86399, "23:59:59"},
        {formatCountdownDaysHours, 86400, "1d  00h"},
        {formatCountdownDaysHours, 2 * 86400 + 5 * 3600 + 59, "2d  05h"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.format(c.seconds), c.expected) << c.seconds;
}

}  // namespace
