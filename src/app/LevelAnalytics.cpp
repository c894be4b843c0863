/*
 * Turns level results into pairs of an event name and a short text and hands them to logEvent. The
 * enter, win and lose functions each test the level against a limit and then go through
 * logLevelEvent, so name and payload are formatted in one place. logABGroupWin builds its own text
 * and sends it under a name without a level band.
 */
#include "app/LevelAnalytics.h"

#include <cstdio>
#include <initializer_list>
#include <utility>

#include "app/JavaCalls.h"
#include "app/Settings.h"

namespace {
constexpr int kLastReportedWin = 499;
constexpr int kFirstUnreportedLoss = 2000;
constexpr int kLastABGroupWin = 19;

using NamedValues = std::initializer_list<std::pair<const char*, int>>;

void logAll(int level, NamedValues events) {
    for (const auto& [name, value] : events)
        logLevelEvent(name, level, value);
}
}  // namespace

std::string levelEventName(const std::string& base, int level) {
    // Integer division gives bands of 50 levels: 49 ends in 0, 50 in 1 and 499 in 9.
    return base + std::to_string(level / 50);
}

std::string levelEventPayload(int level, int value) {
    char payload[32];
    // The width is a minimum: level 7 with value 3 gives 007@3, while level 1234 keeps its four
    // digits.
    std::snprintf(payload, sizeof payload, "%03d@%d", level, value);
    return payload;
}

void logLevelEvent(const std::string& base, int level, int value) {
    logEvent(levelEventName(base, level), levelEventPayload(level, value));
}

void logLevelEntered(int level, int tries) {
    if (level <= kLastReportedWin)
        logLevelEvent("enter_play_times", level, tries);
}

void logLevelWon(int level, const LevelPlayStats& stats) {
    if (level > kLastReportedWin)
        return;
    // Score goes out in whole thousands and play time in whole units of 600 seconds, so 599
    // seconds report 0.
    logAll(level, {{"win_left_blcards", stats.cardsLeft},
                   {"win_stars", stats.stars},
                   {"win_score", stats.score / 1000},
                   {"win_play_times", stats.tries},
                   {"win_play_how_long", stats.playSeconds / 600}});
}

void logLevelLost(int level, const LevelPlayStats& stats) {
    if (level >= kFirstUnreportedLoss)
        return;
    logAll(level, {{"lose_left_cards", stats.cardsLeft},
                   {"lose_score", stats.score / 1000},
                   {"lose_play_times", stats.tries},
                   {"lose_play_how_long", stats.playSeconds / 600}});
}

void logABGroupWin(int level) {
    if (level > kLastABGroupWin)
        return;
    const int group = getIntSetting("a_test_bg", 0);
    // An unset group reads as 0 and reports nothing.
    if (group != 1 && group != 2)
        return;
    logEvent("a_test_bg", std::to_string(level) + "@" + std::to_string(group) + "r");
}
