#pragma once

#include <string>

// The game clock and the local calendar, read from the engine clock on every call.
//
// The clock counts local seconds from the start of 2000 with every year taken as 366 days, so it
// jumps a day forward at the end of each 365-day year and moves with the time zone. Features only
// compare it with values of the same clock. It wraps in 2067, as 32-bit values do.
int nowSeconds();

int localSecond();
int localMinute();
int localHour();
int localDayOfMonth();
int localDayOfYear();  // 1 January is 0
int localMonth();      // 1..12
int localYear();
int daysInCurrentMonth();  // 28..31

// Countdown texts for zero or more seconds; callers clamp a negative remaining time first.
// mm:ss below an hour, else hh:mm:ss with the hours taken within the day.
std::string formatClockShort(int seconds);
// hh:mm:ss below a day, else "<D>d hh:mm:ss".
std::string formatCountdownLong(int seconds);
// hh:mm:ss below a day, else "<D>d  hhh" (two spaces, then the hours and the letter h).
std::string formatCountdownDaysHours(int seconds);
