#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// A broken-down local calendar time.
struct LocalTime {
    int year = 1970;
    int yday = 0;   // day of the year, 1 January is 0
    int month = 1;  // 1..12
    int mday = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millis = 0;
    int wday = 4;  // 0 is Sunday
};

// The time the game reads. By default the system clock in the machine's zone; tests fix the time and
// the zone so that the calendar is the same on every machine.
class Clock {
  public:
    static LocalTime now();
    // Seconds since 1970-01-01 UTC, like time(nullptr).
    static std::int64_t epochSeconds();
    // Processor-clock ticks, CLOCKS_PER_SEC a second, like clock(). While fixed: the time advanced
    // since the time was fixed, so that seeds taken from it repeat.
    static std::int64_t clockTicks();

    // Fixes the time at this calendar time in the current zone (UTC unless set).
    static void setFixed(int year, int month, int day, int hour, int minute, int second);
    static void setFixedEpoch(double epochSeconds);
    // Moves a fixed time on; starts from the system time when none was fixed.
    static void advance(double seconds);

    // "UTC", "GMT", or either followed by an offset "+8", "-05:30", "+0530". False (zone unchanged)
    // for anything else.
    static bool setTimeZone(const std::string& zone);
    static void setTimeZoneOffset(int secondsEastOfUtc);

    // Back to the system time in the machine's zone.
    static void reset();

  private:
    static std::optional<std::int64_t> fixedMicros_;
    static std::int64_t advancedMicros_;
    static std::optional<int> zoneOffset_;
};

}  // namespace engine
