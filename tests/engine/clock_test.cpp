/*
 * Checks how Clock turns an instant into calendar fields, under a fixed time, a chosen zone,
 * manual advances and the system time. Its state is static: a fixed instant or zone set by one
 * test would carry over into the next, so the fixture resets it after each test. Several tests set
 * a zone or time first and then read it back through Clock::now().
 */
#include "engine/Clock.h"

#include <gtest/gtest.h>

#include <ctime>

using engine::Clock;
using engine::LocalTime;

namespace {

class ClockTest : public ::testing::Test {
  protected:
    void TearDown() override { Clock::reset(); }
};

// One date with the two derived fields expected for it. yday counts from 0, so 31 December of leap
// year 2024 is 365; wday counts from Sunday as 0, so Saturday 1 January 2000 is 6.
struct CalendarCase {
    int year, month, day, hour, minute, second;
    int yday, wday;
};

TEST_F(ClockTest, FixedTimeGivesItsCalendar) {
    // The dates sit at calendar edges. 2000 is a leap year and 2100 is not, so 29 February 2000
    // and 1 March 2100 both have yday 59 (31 + 28). The 1969 date lies before the epoch.
    const CalendarCase cases[] = {
        {2000, 1, 1, 0, 0, 0, 0, 6},     {2026, 1, 2, 0, 0, 10, 1, 5}, {2024, 12, 31, 23, 59, 59, 365, 2},
        {2000, 2, 29, 12, 30, 0, 59, 2}, {2100, 3, 1, 6, 0, 0, 59, 1}, {1969, 12, 31, 23, 0, 0, 364, 3},
    };
    for (const CalendarCase& c : cases) {
        Clock::setFixed(c.year, c.month, c.day, c.hour, c.minute, c.second);
        const LocalTime t = Clock::now();
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        EXPECT_EQ(t.year, c.year);
        EXPECT_EQ(t.month, c.month);
        EXPECT_EQ(t.mday, c.day);
        EXPECT_EQ(t.hour, c.hour);
        EXPECT_EQ(t.minute, c.minute);
        EXPECT_EQ(t.second, c.second);
        EXPECT_EQ(t.millis, 0);
        EXPECT_EQ(t.yday, c.yday);
        EXPECT_EQ(t.wday, c.wday);
    }
}

TEST_F(ClockTest, FixedTimeIsIndependentOfTheMachineZone) {
    Clock::setFixed(2026, 1, 2, 0, 0, 10);
    EXPECT_EQ(Clock::epochSeconds(), 1767312010);
    Clock::setFixedEpoch(1767312010.25);
    EXPECT_EQ(Clock::now().hour, 0);
    EXPECT_EQ(Clock::now().millis, 250);
    // Times before the epoch round down, not toward zero: -0.5 is second -1 plus 500 ms, which
    // reads as 23:59:59.500.
    Clock::setFixedEpoch(-0.5);
    EXPECT_EQ(Clock::epochSeconds(), -1);
    EXPECT_EQ(Clock::now().second, 59);
    EXPECT_EQ(Clock::now().millis, 500);
}

TEST_F(ClockTest, ZoneShiftsTheCalendarNotTheInstant) {
    // The zone has to be set before setFixed, which reads its fields as local time. Midnight five
    // hours west of UTC is 05:00 UTC, and setting the offset back to 0 shows that hour for the
    // same instant.
    Clock::setTimeZoneOffset(-5 * 3600);
    Clock::setFixed(2026, 1, 1, 0, 0, 0);
    EXPECT_EQ(Clock::epochSeconds(), 1767225600 + 5 * 3600);
    Clock::setTimeZoneOffset(0);
    const LocalTime utc = Clock::now();
    EXPECT_EQ(utc.mday, 1);
    EXPECT_EQ(utc.hour, 5);
}

// Seconds east of UTC that the zone gives, read back through the calendar of the epoch.
int offsetSeen() {
    // Leaves the clock fixed at the epoch. A zone west of UTC shows the evening of 31 December
    // 1969, so a day is taken off: UTC-0530 reads 18:30, and 66600 - 86400 = -19800.
    Clock::setFixedEpoch(0);
    const LocalTime t = Clock::now();
    return (t.year == 1970 ? 0 : -86400) + t.hour * 3600 + t.minute * 60;
}

TEST_F(ClockTest, ZoneNamesAndOffsets) {
    const std::pair<const char*, int> valid[] = {
        {"UTC", 0},           {"GMT", 0},           {"UTC+8", 8 * 3600},
        {"UTC-0530", -19800}, {"GMT+05:45", 20700}, {"UTC+14", 14 * 3600},
        {"UTC-1", -3600},
    };
    for (const auto& [zone, offset] : valid) {
        EXPECT_TRUE(Clock::setTimeZone(zone)) << zone;
        EXPECT_EQ(offsetSeen(), offset) << zone;
    }
    // A refused name must leave the earlier zone in force. Starting from UTC+2 makes a silent fall
    // back to UTC visible.
    Clock::setTimeZone("UTC+2");
    for (const char* zone :
         {"Europe/Paris", "utc", "UTC+", "UTC+15", "UTC+5:3", "UTC+05:60", "UTC 2", "UTC+123"}) {
        EXPECT_FALSE(Clock::setTimeZone(zone)) << zone;
        EXPECT_EQ(offsetSeen(), 2 * 3600) << zone;
    }
}

TEST_F(ClockTest, AdvanceMovesAcrossTheYearAndCountsTicks) {
    Clock::setFixed(2025, 12, 31, 23, 59, 59);
    EXPECT_EQ(Clock::clockTicks(), 0);
    Clock::advance(1.5);
    const LocalTime t = Clock::now();
    EXPECT_EQ(t.year, 2026);
    EXPECT_EQ(t.yday, 0);
    EXPECT_EQ(t.second, 0);
    EXPECT_EQ(t.millis, 500);
    // Ticks count only advanced time, from 0 after setFixed. Multiplying before dividing keeps the
    // half second in integer arithmetic.
    EXPECT_EQ(Clock::clockTicks(), CLOCKS_PER_SEC * 3 / 2);
    // Sixty float steps add up to about one second, from 0.5 to about 1.5, so rounding cannot push
    // the result across a whole second.
    for (int frame = 0; frame < 60; ++frame) {
        Clock::advance(1.0f / 60);
    }
    EXPECT_EQ(Clock::now().second, 1);
}

TEST_F(ClockTest, ResetReturnsToTheSystemTime) {
    Clock::setTimeZoneOffset(3600);
    Clock::setFixed(2001, 1, 1, 0, 0, 0);
    Clock::reset();
    const std::time_t system = std::time(nullptr);
    // The two clocks are read one after the other, so a few seconds of difference are allowed.
    EXPECT_NEAR(static_cast<double>(Clock::epochSeconds()), static_cast<double>(system), 5);
    std::tm local{};
    localtime_r(&system, &local);
    EXPECT_EQ(Clock::now().year, local.tm_year + 1900);
}

}  // namespace
