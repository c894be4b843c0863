#include "app/ActivityScheduler.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "app/GameClock.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "play/LevelDataManager.h"
#include "play/Saturating.h"

namespace {
constexpr const char* kConfigKey = "activities_config";
constexpr size_t kSlotCount = static_cast<size_t>(EActivitiesConfig::SlotCount);
// A saved text of one piece is taken as no list at all.
constexpr size_t kMinimumPieces = 2;

struct ActivityRule {
    int minLevel;
    int duration;
};

// By type. The tournament's own rule starts it above level 30 and runs it for two days.
constexpr std::array<ActivityRule, kActivityCount> kRules = {{
    {31, 172800},  // tournament
    {31, 172800},  // monkey runner
    {31, 172800},  // magic pair
    {31, 259200},  // shell game
    {29, 432000},  // monopoly board
    {26, 172800},  // ball-drop jackpot
    {31, 432000},  // dream dash
    {31, 86400},   // treasure wheel sale
    {31, 86400},   // wish wheel
    {31, 86400},   // treasure express
    {31, 172800},  // magical contract
    {31, 86400},   // flower sale
    {31, 86400},   // jigsaw board
    {31, 432000},  // Asia journey
    {31, 172800},  // wonder deals
    {26, 86400},   // car race
    {31, 86400},   // super roulette
    {31, 86400},   // snowman rider
    {31, 604800},  // panda home
    {31, 259200},  // egg smash
    {31, 777600},  // panda maze
    {31, 259200},  // jolly Santa
    {31, 432000},  // decorate home
    {31, 86400},   // panda bingo
}};

// The order of trying; the treasure wheel sale comes right after the tournament.
constexpr std::array<int, kActivityCount> kTryOrder = {0,  7,  1,  2,  3,  4,  5,  6,  8,  9,  10, 11,
                                                       12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};

EActivitiesType typeAt(int index) {
    return static_cast<EActivitiesType>(index);
}
}  // namespace

std::vector<int> ActivityScheduler::configs;
std::vector<EActivitiesType> ActivityScheduler::actives;
int ActivityScheduler::max = 0;
int ActivityScheduler::min = 0;
const bool ActivityScheduler::registeredReset = ProcessState::registerReset([] {
    configs.clear();
    actives.clear();
    max = 0;
    min = 0;
});

int ActivityScheduler::minLevel(EActivitiesType type) {
    return isActivityType(toInt(type)) ? kRules[toInt(type)].minLevel : std::numeric_limits<int>::max();
}

int ActivityScheduler::duration(EActivitiesType type) {
    return isActivityType(toInt(type)) ? kRules[toInt(type)].duration : 0;
}

void ActivityScheduler::load() {
    configs = getWholeIntListSetting(kConfigKey, kSlotCount, kMinimumPieces);
}

void ActivityScheduler::save() {
    setIntListSetting(kConfigKey, configs);
}

int ActivityScheduler::get(EActivitiesConfig slot) {
    if (configs.empty())
        load();
    const int index = static_cast<int>(slot);
    return index >= 0 && static_cast<size_t>(index) < configs.size() ? configs[index] : 0;
}

void ActivityScheduler::set(EActivitiesConfig slot, int value) {
    if (configs.empty())
        load();
    const int index = static_cast<int>(slot);
    if (index < 0 || static_cast<size_t>(index) >= configs.size() || configs[index] == value)
        return;
    configs[index] = value;
    save();
}

void ActivityScheduler::change(EActivitiesConfig slot, int delta) {
    if (configs.empty())
        load();
    const int index = static_cast<int>(slot);
    if (index < 0 || static_cast<size_t>(index) >= configs.size())
        return;
    configs[index] = saturatingAdd(configs[index], delta);
    save();
}

int ActivityScheduler::getEndTime(EActivitiesType type) {
    return get(endTimeSlot(type));
}

void ActivityScheduler::setEndTime(EActivitiesType type, int end) {
    set(endTimeSlot(type), end);
}

int ActivityScheduler::getStartCount(EActivitiesType type) {
    return get(startCountSlot(type));
}

void ActivityScheduler::addStartCount(EActivitiesType type) {
    change(startCountSlot(type), 1);
}

void ActivityScheduler::addActive(EActivitiesType type) {
    if (std::find(actives.begin(), actives.end(), type) == actives.end())
        actives.push_back(type);
}

bool ActivityScheduler::canStartMore() {
    return actives.size() < static_cast<size_t>(kMaxActive);
}

void ActivityScheduler::init() {
    actives.clear();
    load();
    evenOutCounts();
    rebuildActiveList();
    checkAll();
}

void ActivityScheduler::evenOutCounts() {
    max = 0;
    min = configs[0];
    for (int t = 0; t < kActivityCount; ++t) {
        max = std::max(max, configs[t]);
        min = std::min(min, configs[t]);
    }
    if (std::int64_t{max} - min <= kMaxCountLag)
        return;
    min = max - kMaxCountLag;
    for (int t = 0; t < kActivityCount; ++t) {
        if (configs[t] < min) {
            configs[t] = min;
            save();
        }
    }
}

void ActivityScheduler::rebuildActiveList() {
    for (int t : kTryOrder) {
        if (ActivityRegistry::isRunning(typeAt(t)))
            addActive(typeAt(t));
    }
}

void ActivityScheduler::checkAll() {
    for (int i = 0; i < kActivityCount; ++i) {
        // The second is read at every step, so which types win the free places depends on when
        // the home scene was built.
        const int second = localSecond();
        tryType(typeAt(kTryOrder[((second + i) % kActivityCount + kActivityCount) % kActivityCount]));
    }
}

void ActivityScheduler::tryType(EActivitiesType type) {
    if (type == EActivitiesType::Tournament) {
        // Its own rule decides, outside the count, limit and cool-down tests.
        if (ActivityRegistry::needsRestart(type))
            grantRun(type);
        return;
    }
    if (!tryStart(type, minLevel(type), duration(type), kCooldown))
        return;
    addActive(type);
    ActivityRegistry::start(type);
}

void ActivityScheduler::grantRun(EActivitiesType type) {
    if (!isActivityType(toInt(type)))
        return;
    if (configs.empty())
        load();
    // The tournament's start stores its own end time.
    if (type == EActivitiesType::Tournament)
        addStartCount(type);
    else
        beginRun(type, duration(type));
    addActive(type);
    ActivityRegistry::start(type);
}

void ActivityScheduler::beginRun(EActivitiesType type, int duration) {
    const int newEnd = clampToInt(std::int64_t{nowSeconds()} + duration);
    ActivityRegistry::cacheEndTime(type, newEnd);
    addStartCount(type);
    setEndTime(type, newEnd);
}

bool ActivityScheduler::tryStart(EActivitiesType type, int minLevel, int duration, int cooldown) {
    if (!isActivityType(toInt(type)))
        return false;
    if (configs.empty())
        load();
    const std::int64_t end = getEndTime(type);
    const std::int64_t now = nowSeconds();
    if (std::int64_t{getStartCount(type)} - min > 1)
        return false;
    if (LevelDataManager::level() < minLevel)
        return false;
    if (!canStartMore())
        return false;
    if (end != 0 && now - end < cooldown && end - now <= cooldown)
        return false;
    beginRun(type, duration);
    return true;
}
