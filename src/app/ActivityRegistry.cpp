/*
 * Forwards questions and events about an activity to the hooks its subsystem registered, kept in
 * one table indexed by the type's number. A forwarding call first looks up the entry, then tests
 * the one hook it needs, because calling an empty std::function throws. Seconds left, start and
 * restart fall back on the end time held by ActivityScheduler; without a hook the other calls do
 * nothing or answer false or null. The scheduler in turn calls back here to start runs and to
 * learn which are running.
 */
#include "app/ActivityRegistry.h"

#include <array>
#include <cstdint>
#include <optional>

#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "play/LevelDataManager.h"
#include "play/Saturating.h"

namespace {
// A finished tournament is followed by a new one once this long has passed since its end.
constexpr std::int64_t kTournamentRestartAfter = 864000;
// Level 30 itself is still refused; 31 is the first level to pass.
constexpr int kTournamentLevelAbove = 30;

// Built on first use, so a registration made during static initialisation finds the table ready.
std::array<std::optional<ActivityHooks>, kActivityCount>& entries() {
    static std::array<std::optional<ActivityHooks>, kActivityCount> hooks;
    return hooks;
}

// The hooks of a registered type; null for an unregistered one or a number outside the enumeration.
const ActivityHooks* hooksOf(EActivitiesType type) {
    // The range test has to come first, since the array's operator[] checks no bounds.
    if (!isActivityType(toInt(type)) || !entries()[toInt(type)])
        return nullptr;
    // Points into the table itself, so registering the type again changes what the pointer shows.
    return &*entries()[toInt(type)];
}

bool genericNeedsRestart(EActivitiesType type) {
    if (type != EActivitiesType::Tournament || LevelDataManager::level() <= kTournamentLevelAbove)
        return false;
    const std::int64_t end = ActivityScheduler::getEndTime(type);
    const std::int64_t now = nowSeconds();
    // With a stored end of 1000000 and a run of 172800 s, a restart is due from 1864000 on, or
    // before 827200, when the end lies too far ahead to be real.
    return end == 0 || now - end >= kTournamentRestartAfter || end - now > ActivityScheduler::duration(type);
}
}  // namespace

void ActivityRegistry::registerActivity(EActivitiesType type, ActivityHooks hooks) {
    if (isActivityType(toInt(type)))
        entries()[toInt(type)] = std::move(hooks);
}

bool ActivityRegistry::isRegistered(EActivitiesType type) {
    return hooksOf(type) != nullptr;
}

int ActivityRegistry::genericSecondsLeft(EActivitiesType type) {
    if (!isActivityType(toInt(type)))
        return -1;
    const std::int64_t left = std::int64_t{ActivityScheduler::getEndTime(type)} - nowSeconds();
    // For a run of 86400 s, 86400 left still counts as running, while 86401 and 0 both give -1.
    // The upper bound also makes the narrowing to int lossless.
    return left > 0 && left <= ActivityScheduler::duration(type) ? static_cast<int>(left) : -1;
}

int ActivityRegistry::secondsLeft(EActivitiesType type) {
    const ActivityHooks* hooks = hooksOf(type);
    // The hook's answer is passed on without the generic range check, and isRunning relies on it.
    if (hooks && hooks->secondsLeft)
        return hooks->secondsLeft();
    return genericSecondsLeft(type);
}

void ActivityRegistry::start(EActivitiesType type) {
    const ActivityHooks* hooks = hooksOf(type);
    if (hooks && hooks->start) {
        hooks->start();
        return;
    }
    // The scheduler stores the other types' end times before it calls start, but for the
    // tournament it only raises the start count.
    if (type == EActivitiesType::Tournament)
        ActivityScheduler::setEndTime(type, saturatingAdd(nowSeconds(), ActivityScheduler::duration(type)));
}

void ActivityRegistry::cacheEndTime(EActivitiesType type, int end) {
    const ActivityHooks* hooks = hooksOf(type);
    if (hooks && hooks->cacheEndTime)
        hooks->cacheEndTime(end);
}

bool ActivityRegistry::needsRestart(EActivitiesType type) {
    const ActivityHooks* hooks = hooksOf(type);
    if (hooks && hooks->needsRestart)
        return hooks->needsRestart();
    return genericNeedsRestart(type);
}

bool ActivityRegistry::autoPopupDue(EActivitiesType type) {
    const ActivityHooks* hooks = hooksOf(type);
    return hooks && hooks->autoPopupDue && hooks->autoPopupDue();
}

void ActivityRegistry::markAutoPopupShown(EActivitiesType type) {
    const ActivityHooks* hooks = hooksOf(type);
    if (hooks && hooks->markAutoPopupShown)
        hooks->markAutoPopupShown();
}

engine::Node* ActivityRegistry::createHomeIcon(EActivitiesType type) {
    const ActivityHooks* hooks = hooksOf(type);
    return hooks && hooks->createHomeIcon ? hooks->createHomeIcon() : nullptr;
}

engine::Node* ActivityRegistry::createWinPanel(EActivitiesType type) {
    const ActivityHooks* hooks = hooksOf(type);
    return hooks && hooks->createWinPanel ? hooks->createWinPanel() : nullptr;
}

void ActivityRegistry::onLevelWon(EActivitiesType type, int stars) {
    const ActivityHooks* hooks = hooksOf(type);
    // Asked last, so the time left is computed only when there is a hook to call.
    if (hooks && hooks->onLevelWon && isRunning(type))
        hooks->onLevelWon(stars);
}

void ActivityRegistry::playIconEffectAfterWin(EActivitiesType type, engine::Node* icon) {
    const ActivityHooks* hooks = hooksOf(type);
    if (icon && hooks && hooks->playIconEffectAfterWin && isRunning(type))
        hooks->playIconEffectAfterWin(icon);
}

bool ActivityRegistry::showGuideStep(EActivitiesType type, engine::Node* host) {
    const ActivityHooks* hooks = hooksOf(type);
    return hooks && hooks->showGuideStep && hooks->showGuideStep(host);
}

void ActivityRegistry::settleAfterStop() {
    for (const auto& hooks : entries())
        if (hooks && hooks->settleAfterStop)
            hooks->settleAfterStop();
}
