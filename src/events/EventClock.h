#pragma once

#include "app/ActivityRegistry.h"

// An event's run as its screens see it: the scheduler's end time of its activity, cached here
// whenever it is read, and the span, the longest time left for which the event counts as running.
// One static object per event.
class EventClock {
  public:
    EventClock(EActivitiesType type, int span);

    // End time minus now when that is 1..span; else -1 (ended, never started, or too far ahead).
    // Refreshes the cached end time.
    int secondsLeft();
    bool isRunning() { return secondsLeft() > 0; }
    // The end time last read, -1 before the first read.
    int endTime() const { return endTime_; }
    void cacheEndTime(int end) { endTime_ = end; }

    EActivitiesType type() const { return type_; }
    int span() const { return span_; }

  private:
    EActivitiesType type_;
    int span_;
    int endTime_ = -1;
};

// Seconds left of a run that ends at `end`, by the same rule.
int secondsLeftOfSpan(int end, int span);
