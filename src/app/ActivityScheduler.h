#pragma once

#include <vector>

#include "app/ActivityRegistry.h"

// A slot of the scheduler's saved list: slot t counts the starts of activity t, slot 101 + t holds
// the end time of its latest run (0 when it never ran). Every other slot is carried along as read.
enum class EActivitiesConfig : int {
    StartCountFirst = 0,
    EndTimeFirst = 101,
    SlotCount = 202,
};

constexpr EActivitiesConfig startCountSlot(EActivitiesType type) {
    return static_cast<EActivitiesConfig>(static_cast<int>(EActivitiesConfig::StartCountFirst) + toInt(type));
}
constexpr EActivitiesConfig endTimeSlot(EActivitiesType type) {
    return static_cast<EActivitiesConfig>(static_cast<int>(EActivitiesConfig::EndTimeFirst) + toInt(type));
}

// Decides which limited-time activities start, how long each runs, how soon each may return, keeps
// their start counts level and runs at most 4 at once. Only counts and end times are its own; each
// activity keeps its run's state and answers its seconds left through the activity registry. The
// list is saved whole under "activities_config", as decimal numbers joined by "*".
class ActivityScheduler {
  public:
    static constexpr int kMaxActive = 4;
    static constexpr int kCooldown = 1728000;  // 20 days after a run's end
    static constexpr int kMaxCountLag = 5;

    // The whole decision, once per set-up of the home scene.
    static void init();

    static int getEndTime(EActivitiesType type);
    // Saves unless the slot already holds the value.
    static void setEndTime(EActivitiesType type, int end);

    // Starts a new run when the type has not been started more than once beyond the least-started
    // one, the player has reached minLevel, fewer than 4 run and the last run ended at least the
    // cool-down ago (an end stored further ahead than the cool-down, a clock set back, does not block).
    static bool tryStart(EActivitiesType type, int minLevel, int duration, int cooldown);
    // Grants a run now, whatever the tests above say: the end time, the start count, the active
    // list and the activity's start, as when a try succeeds.
    static void grantRun(EActivitiesType type);
    // Tries every type once, in the fixed order rotated by the current local second.
    static void checkAll();
    static void rebuildActiveList();
    static void addActive(EActivitiesType type);
    static bool canStartMore();
    static const std::vector<EActivitiesType>& activeList() { return actives; }

    static int getStartCount(EActivitiesType type);
    static void addStartCount(EActivitiesType type);

    // Slots outside the list read 0 and are not written.
    static int get(EActivitiesConfig slot);
    // Saves only when the value changes.
    static void set(EActivitiesConfig slot, int value);
    static void change(EActivitiesConfig slot, int delta);

    static void load();
    static void save();

    // The player level from which the activity may start, and the length of one run in seconds.
    static int minLevel(EActivitiesType type);
    static int duration(EActivitiesType type);

  private:
    static void tryType(EActivitiesType type);
    static void beginRun(EActivitiesType type, int duration);
    static void evenOutCounts();

    static std::vector<int> configs;
    static std::vector<EActivitiesType> actives;
    static int max;
    static int min;
    static const bool registeredReset;
};
