/*
 * Supplies calendar time, epoch seconds and clock ticks, either from the system or from a fixed
 * instant. The state is static: the fixed instant in UTC microseconds, the total advanced and a
 * zone offset. Fixing or advancing the clock stops it from following the system; it then moves
 * only through further calls until reset(). With a fixed instant or an offset the calendar is
 * computed here in integers, otherwise the machine's zone applies.
 */
#include "engine/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <string_view>

namespace engine {
namespace {

constexpr std::int64_t kMicrosPerSecond = 1000000;
constexpr std::int64_t kSecondsPerDay = 86400;

// Integer division truncates toward zero, while times before 1970 need rounding down: second -1
// belongs to day -1, not day 0, and floorMod() then gives second 86399 of that day. The divisor
// must not be 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

std::int64_t floorMod(std::int64_t a, std::int64_t b) {
    return a - floorDiv(a, b) * b;
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's civil algorithms).
std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    year -= month <= 2;
    const std::int64_t era = floorDiv(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    // Gives the days before each month, counted from March: for 1 April, (153 * 1 + 2) / 5 = 31,
    // plus 1 - 1.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 years have 146097 days; 719468 shifts the count so that 1970-01-01 is day 0.
    return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(std::int64_t days, LocalTime& out) {
    days += 719468;
    const std::int64_t era = floorDiv(days, 146097);
    const std::int64_t dayOfEra = days - era * 146097;
    // Leap days are taken out before dividing by 365. On the last day of an era, 146096 - 100 + 4
    // - 1 = 145999, which gives year 399 and not 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // 0 is March
    out.mday = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    out.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    // Undoes the March-based year for January and February.
    out.year = static_cast<int>(yearOfEra + era * 400 + (out.month <= 2));
}

// The calendar of a UTC instant shifted by a fixed offset, independent of the machine's zone.
LocalTime breakDown(std::int64_t localMicros) {
    const std::int64_t seconds = floorDiv(localMicros, kMicrosPerSecond);
    const std::int64_t days = floorDiv(seconds, kSecondsPerDay);
    const std::int64_t secondOfDay = seconds - days * kSecondsPerDay;
    LocalTime t;
    civilFromDays(days, t);
    t.yday = static_cast<int>(days - daysFromCivil(t.year, 1, 1));
    // Sunday is 0, so day 0 gives 4 and day -1 gives 3.
    t.wday = static_cast<int>(floorMod(days + 4, 7));  // 1970-01-01 was a Thursday
    t.hour = static_cast<int>(secondOfDay / 3600);
    t.minute = static_cast<int>(secondOfDay / 60 % 60);
    t.second = static_cast<int>(secondOfDay % 60);
    // The floored remainder keeps this in 0 to 999 before 1970 too.
    t.millis = static_cast<int>(floorMod(localMicros, kMicrosPerSecond) / 1000);
    return t;
}

LocalTime systemLocalTime(std::int64_t micros) {
    const std::time_t seconds = static_cast<std::time_t>(floorDiv(micros, kMicrosPerSecond));
    std::tm tm{};
    localtime_r(&seconds, &tm);
    LocalTime t;
    // std::tm counts years from 1900 and months from 0; yday is 0-based in both structures.
    t.year = tm.tm_year + 1900;
    t.yday = tm.tm_yday;
    t.month = tm.tm_mon + 1;
    t.mday = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    t.millis = static_cast<int>(floorMod(micros, kMicrosPerSecond) / 1000);
    t.wday = tm.tm_wday;
    return t;
}

std::int64_t systemMicros() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

std::int64_t toMicros(double seconds) {
    return std::llround(seconds * static_cast<double>(kMicrosPerSecond));
}

std::optional<int> parseDigits(std::string_view text, size_t minLength, size_t maxLength) {
    // Callers allow at most two digits, so the sum below cannot overflow.
    if (text.size() < minLength || text.size() > maxLength) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// "", "+h", "+hh", "+hhmm", "+h:mm", "+hh:mm" (or with "-") → seconds east of UTC.
std::optional<int> parseOffset(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    if (text[0] != '+' && text[0] != '-') {
        return std::nullopt;
    }
    const int sign = text[0] == '-' ? -1 : 1;
    text.remove_prefix(1);
    const size_t colon = text.find(':');
    // Without a colon, npos makes this the whole text.
    std::string_view hoursText = text.substr(0, colon);
    std::string_view minutesText = colon == std::string_view::npos ? "" : text.substr(colon + 1);
    // "0530" splits into 05 and 30. Three digits stay together as hours and fail the two-digit
    // limit.
    if (colon == std::string_view::npos && text.size() == 4) {
        hoursText = text.substr(0, 2);
        minutesText = text.substr(2);
    }
    const std::optional<int> hours = parseDigits(hoursText, 1, 2);
    // Minutes may be left out only along with the colon: "+5" is accepted, "+5:" is not.
    const std::optional<int> minutes =
        minutesText.empty() && colon == std::string_view::npos ? 0 : parseDigits(minutesText, 2, 2);
    if (!hours || !minutes || *hours > 14 || *minutes > 59) {
        return std::nullopt;
    }
    // The sign covers both parts: "-3:30" is -(10800 + 1800) = -12600.
    return sign * (*hours * 3600 + *minutes * 60);
}

}  // namespace

std::optional<std::int64_t> Clock::fixedMicros_;
std::int64_t Clock::advancedMicros_ = 0;
std::optional<int> Clock::zoneOffset_;

LocalTime Clock::now() {
    const std::int64_t micros = fixedMicros_.value_or(systemMicros());
    if (!fixedMicros_ && !zoneOffset_) {
        return systemLocalTime(micros);
    }
    // The instant is shifted by the offset and then read as UTC. A fixed clock with no offset
    // therefore shows UTC, not the machine's zone.
    return breakDown(micros + zoneOffset_.value_or(0) * kMicrosPerSecond);
}

std::int64_t Clock::epochSeconds() {
    if (!fixedMicros_) {
        return static_cast<std::int64_t>(std::time(nullptr));
    }
    return floorDiv(*fixedMicros_, kMicrosPerSecond);
}

std::int64_t Clock::clockTicks() {
    if (!fixedMicros_) {
        return static_cast<std::int64_t>(std::clock());
    }
    // Counts only advanced time: 0 after setFixed(), then 1.5 seconds' worth of ticks after
    // advance(1.5).
    return advancedMicros_ * CLOCKS_PER_SEC / kMicrosPerSecond;
}

void Clock::setFixed(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t local =
        daysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    // The fields are local to the offset in force now. Changing the offset later alters what now()
    // shows, not the stored instant.
    fixedMicros_ = (local - zoneOffset_.value_or(0)) * kMicrosPerSecond;
    advancedMicros_ = 0;
}

void Clock::setFixedEpoch(double epochSeconds) {
    fixedMicros_ = toMicros(epochSeconds);
    advancedMicros_ = 0;
}

void Clock::advance(double seconds) {
    const std::int64_t step = toMicros(seconds);
    // On a running clock this freezes it at the current time plus the step.
    fixedMicros_ = fixedMicros_.value_or(systemMicros()) + step;
    advancedMicros_ += step;
}

bool Clock::setTimeZone(const std::string& zone) {
    const std::string_view name(zone);
    if (!name.starts_with("UTC") && !name.starts_with("GMT")) {
        return false;
    }
    const std::optional<int> offset = parseOffset(name.substr(3));
    // A bare "UTC" parses as 0 and "GMT+2" as 7200; a failed parse keeps the previous offset.
    if (offset) {
        zoneOffset_ = offset;
    }
    return offset.has_value();
}

void Clock::setTimeZoneOffset(int secondsEastOfUtc) {
    zoneOffset_ = secondsEastOfUtc;
}

void Clock::reset() {
    fixedMicros_.reset();
    advancedMicros_ = 0;
    zoneOffset_.reset();
}

}  // namespace engine
