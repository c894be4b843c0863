/*
 * Turns the engine clock's local calendar fields into one running count of seconds, and formats
 * durations as text. Each calendar getter reads the clock afresh, so two calls in a row can fall
 * on either side of a minute or of midnight; nowSeconds and daysInCurrentMonth take one LocalTime
 * and work from that. The formatters keep no state and build on the same small helpers.
 */
#include "app/GameClock.h"

#include <cstdint>
#include <cstdio>

#include "engine/Clock.h"

namespace {
constexpr int kSecondsPerDay = 86400;
// 31 December of a leap year has yday 365, which still fits in a span of 366 days, so the next
// year starts above it.
constexpr std::int64_t kSecondsPerGameYear = 366LL * kSecondsPerDay;

std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

std::string hoursMinutesSeconds(int seconds) {
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second: this gives "01:01:01" and drops the
    // day, which the countdown formats put in front.
    return twoDigits(seconds % kSecondsPerDay / 3600) + ":" + twoDigits(seconds % 3600 / 60) + ":" +
           twoDigits(seconds % 60);
}

std::string wholeDays(int seconds) {
    return std::to_string(seconds / kSecondsPerDay) + "d ";
}

int daysInMonth(int year, int month) {
    switch (month) {
        case 2: {
            // 2000 counts as a leap year, 2100 does not.
            const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
            return leap ? 29 : 28;
        }
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        default:
            return 31;
    }
}
}  // namespace

int nowSeconds() {
    const engine::LocalTime t = engine::Clock::now();
    // Summed in 64 bits, so that only the cast below narrows the value.
    const std::int64_t seconds = (t.year - 2000) * kSecondsPerGameYear +
                                 std::int64_t{t.yday} * kSecondsPerDay + t.hour * 3600 + t.minute * 60 +
                                 t.second;
    return static_cast<std::int32_t>(seconds);
}

int localSecond() {
    return engine::Clock::now().second;
}
int localMinute() {
    return engine::Clock::now().minute;
}
int localHour() {
    return engine::Clock::now().hour;
}
int localDayOfMonth() {
    return engine::Clock::now().mday;
}
int localDayOfYear() {
    return engine::Clock::now().yday;
}
int localMonth() {
    return engine::Clock::now().month;
}
int localYear() {
    return engine::Clock::now().year;
}

int daysInCurrentMonth() {
    const engine::LocalTime t = engine::Clock::now();
    return daysInMonth(t.year, t.month);
}

std::string formatClockShort(int seconds) {
    if (seconds < 3600)
        return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
    return hoursMinutesSeconds(seconds);
}

std::string formatCountdownLong(int seconds) {
    if (seconds < kSecondsPerDay)
        return hoursMinutesSeconds(seconds);
    return wholeDays(seconds) + hoursMinutesSeconds(seconds);
}

std::string formatCountdownDaysHours(int seconds) {
    if (seconds < kSecondsPerDay)
        return hoursMinutesSeconds(seconds);
    return wholeDays(seconds) + " " + twoDigits(seconds % kSecondsPerDay / 3600) + "h";
}
