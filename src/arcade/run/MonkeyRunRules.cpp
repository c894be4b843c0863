// The monkey run's saved state and rules, apart from the screens.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "app/GameClock.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "arcade/run/ItemBananaCount.h"
#include "arcade/run/LayerMonkeyRunStart.h"
#include "events/EventClock.h"

namespace {
constexpr const char* kLevelKey = "monkey_level";
constexpr const char* kTicketKey = "monkey_run_ticket";
constexpr const char* kFinishKey = "monkey_level_finish";
constexpr const char* kWonBananasKey = "monkey_level_bananas";
constexpr const char* kRestartKey = "monkey_restart_times";
// 1 from the step that completes stage 8 until the restart popup is answered.
constexpr const char* kRestartDueKey = "monkey_restart_due";
constexpr const char* kShowTimeKey = "monkey_run_showtime";
constexpr const char* kEndTimeKey = "monkey_run_endtime";

constexpr int kDefaultTickets = 30;
constexpr int kOpeningSeconds = 15;
constexpr int kAutoShowGap = 480;

EventClock& clock() {
    static EventClock clock(EActivitiesType::MonkeyRun, LayerMonkeyRunStart::kWindow);
    return clock;
}

[[maybe_unused]] const bool registered = ProcessState::registerReset([] {
    LayerMonkeyRunStart::isRestart = false;
    clock().cacheEndTime(-1);
});

int storedTickets() {
    return getIntSetting(kTicketKey, kDefaultTickets);
}
}  // namespace

bool LayerMonkeyRunStart::isRestart = false;

int LayerMonkeyRunStart::secondsLeft() {
    return clock().secondsLeft();
}

int LayerMonkeyRunStart::endTime() {
    return clock().endTime();
}

void LayerMonkeyRunStart::resetData() {
    // A win of the last period that was never collected is paid before its flag goes.
    collectWonBananas(1);
    setIntSetting(kLevelKey, 1);
    setIntSetting(kTicketKey, kDefaultTickets);
    setDoubleSetting(kEndTimeKey, static_cast<double>(nowSeconds()) + kWindow);
    setIntSetting(kRestartKey, 0);
    setIntSetting(kRestartDueKey, 0);
    setIntSetting(kFinishKey, 0);
}

// In the first seconds of a period the screen opens even without the tickets for a stage; later
// only with them. Either way not again within 480 s of the last opening.
bool LayerMonkeyRunStart::canAutoShow() {
    const int shown = getIntSetting(kShowTimeKey, 0);
    const int left = secondsLeft();
    if (left <= 0)
        return false;
    if (left <= kWindow - kOpeningSeconds && !hasTicketsForLevel())
        return false;
    return shown == 0 || nowSeconds() - shown > kAutoShowGap;
}

void LayerMonkeyRunStart::markShown() {
    setIntSetting(kShowTimeKey, nowSeconds());
}

// A negative stored count is replaced, not added to.
void LayerMonkeyRunStart::addTickets(int n) {
    const std::int64_t sum = std::int64_t{ticketCount()} + n;
    setIntSetting(kTicketKey, static_cast<int>(std::clamp<std::int64_t>(sum, 0, INT_MAX)));
}

int LayerMonkeyRunStart::ticketCount() {
    return std::max(0, storedTickets());
}

int LayerMonkeyRunStart::level() {
    return std::clamp(getIntSetting(kLevelKey, 1), 1, kStages);
}

int LayerMonkeyRunStart::levelTicketCost() {
    return StageMap::stageCost(level());
}

bool LayerMonkeyRunStart::hasTicketsForLevel() {
    return ticketCount() >= levelTicketCost();
}

PlaysAffordable LayerMonkeyRunStart::playableLevels() {
    return StageMap::playableStages(ticketCount(), level());
}

void LayerMonkeyRunStart::setLevelFinished(bool finished) {
    setIntSetting(kFinishKey, finished ? 1 : 0);
}

bool LayerMonkeyRunStart::isLevelFinished() {
    return getIntSetting(kFinishKey, 0) != 0;
}

void LayerMonkeyRunStart::finishLevel(int bananas) {
    setIntSetting(kWonBananasKey, std::max(bananas, 0));
    setLevelFinished(true);
}

void LayerMonkeyRunStart::collectWonBananas(int multiplier) {
    const int bananas = std::max(0, getIntSetting(kWonBananasKey, 0));
    setIntSetting(kWonBananasKey, 0);
    ItemBananaCount::addBananas(static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{bananas} * std::max(multiplier, 1), 0, INT_MAX)));
}

bool LayerMonkeyRunStart::payLevel() {
    if (!hasTicketsForLevel())
        return false;
    setIntSetting(kTicketKey, ticketCount() - levelTicketCost());
    return true;
}

StageMap::Completion LayerMonkeyRunStart::completeLevel() {
    StageMap::Completion done;
    done.level = level();
    // A won run that was never collected (the app stopped on its win layer) pays its bananas here.
    collectWonBananas(1);
    setLevelFinished(false);
    if (done.level < kStages)
        setIntSetting(kLevelKey, done.level + 1);
    else
        setIntSetting(kRestartDueKey, 1);
    if (done.level % 2 == 0)
        done.chest = done.level / 2 - 1;
    done.rewards = StageMap::grantChest(done.level);
    return done;
}

int LayerMonkeyRunRestart::restartCount() {
    return std::max(0, getIntSetting(kRestartKey, 0));
}

bool LayerMonkeyRunRestart::restartDue() {
    return getIntSetting(kRestartDueKey, 0) != 0;
}

void LayerMonkeyRunRestart::restart() {
    setIntSetting(kLevelKey, 1);
    setIntSetting(kFinishKey, 0);
    setIntSetting(kRestartDueKey, 0);
    setIntSetting(kRestartKey, restartCount() + (restartCount() < INT_MAX ? 1 : 0));
}
