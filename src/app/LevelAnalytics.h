#pragma once

#include <string>

// Level analytics: the event name carries the level band (level / 50) as decimal digits and the
// payload is "%03d@%d" (level, value).
std::string levelEventName(const std::string& base, int level);
std::string levelEventPayload(int level, int value);
void logLevelEvent(const std::string& base, int level, int value);

// What a finished level reports.
struct LevelPlayStats {
    int cardsLeft = 0;
    int stars = 0;
    int score = 0;
    int tries = 0;
    int playSeconds = 0;
};

// "enter_play_times" with the tries of this level, while the level is at most 499.
void logLevelEntered(int level, int tries);
// The five win events, while the level is at most 499.
void logLevelWon(int level, const LevelPlayStats& stats);
// The four lose events, while the level is below 2000.
void logLevelLost(int level, const LevelPlayStats& stats);
// "a_test_bg" with the level and the stored A/B group, for won levels up to 19.
void logABGroupWin(int level);
