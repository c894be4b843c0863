/*
 * Turns an activity's scheduled end time into seconds left, and forgets the cached end time on a
 * process reset.
 */
#include "events/EventClock.h"

#include <cstdint>

#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/ProcessState.h"

EventClock::EventClock(EActivitiesType type, int span) : type_(type), span_(span) {
    ProcessState::registerReset([this] { endTime_ = -1; });
}

int EventClock::secondsLeft() {
    endTime_ = ActivityScheduler::getEndTime(type_);
    return secondsLeftOfSpan(endTime_, span_);
}

int secondsLeftOfSpan(int end, int span) {
    // Widened to 64 bits before subtracting, so the difference is not cut to an int until it is
    // known to fit the span.
    const std::int64_t left = std::int64_t{end} - nowSeconds();
    return left > 0 && left <= span ? static_cast<int>(left) : -1;
}
