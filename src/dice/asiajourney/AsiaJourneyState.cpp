/*
 * Keeps the journey's counts, end times, current task and guide steps as integers in one saved
 * vector, reached through configs(). Counts and positions are clamped as they are read, so a
 * damaged save still gives callers usable numbers. Boosts, building timers and tasks are stored as
 * end times and compared with nowSeconds() on reading, so nothing has to tick here. Changes that
 * span several slots edit values() directly and save once. addDice, convertTickets, newTask and
 * addTaskProgress finish by posting a notification, which open screens can observe.
 */
#include <algorithm>
#include <cstdint>

#include "app/GameClock.h"
#include "dice/asiajourney/AsiaJourneyManager.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "play/Saturating.h"

namespace {
using M = AsiaJourneyManager;

// The numbers are positions in the saved vector, so moving one makes existing saves read under the
// wrong meaning. FirstProgress and FirstTimer open runs indexed by building: slots 7 to 14 and 21
// to 28, eight each. A ninth building would run into ExtraCoins and TaskGuide.
enum Slot : std::size_t {
    Tickets = 0,
    Dice = 1,
    Face = 2,
    Guide = 3,
    Position = 4,
    ExtraCoinsEnd = 5,
    SuperDiceEnd = 6,
    FirstProgress = 7,
    ExtraCoins = 15,
    TaskEnd = 16,
    TaskKind = 17,
    TaskGoal = 18,
    TaskDone = 19,
    Claimed = 20,
    FirstTimer = 21,
    TaskGuide = 29,
    BalloonGuide = 30,
    LastShown = 31,
};

constexpr const char* kDiceChanged = "aisa_dice_changed";
constexpr const char* kTaskChanged = "aisa_task_changed";
constexpr int kAutoShowGap = 1200;

int slot(Slot s) {
    return M::configs().get(s);
}

void post(const char* name) {
    engine::NotificationCenter::instance().postNotification(name);
}

// End minus now when it lies in 1..window, else 0.
int leftWithin(int end, int window) {
    // The difference is taken in 64 bits so that a damaged end time cannot overflow. An end
    // further off than the window, as after the device clock is set back, reads as over.
    const std::int64_t left = std::int64_t{end} - nowSeconds();
    return left >= 1 && left <= window ? static_cast<int>(left) : 0;
}

// A boost runs 30 minutes more from its end while that lies ahead, else from now; the end is held
// inside the window so that stacked purchases never read as over.
void extendBoost(Slot s, int window) {
    const int now = nowSeconds();
    const int end = slot(s);
    const int from = end > now ? end : now;
    // With 600 seconds left, one more step gives now + 2400, as long as the window is at least
    // that long.
    M::configs().set(s, clampToInt(std::min<std::int64_t>(std::int64_t{from} + M::kBoostStep,
                                                          std::int64_t{now} + window)));
}

int randomBelow(int below) {
    return engine::Random::next() % below;
}

// A new task into the list, not yet saved.
void drawTask(std::vector<int>& values) {
    const int type = randomBelow(5);
    int target = 2;
    switch (type) {
        case M::CellsMoved:
            target = randomBelow(20) + 30;
            break;
        case M::DiceUsed:
            target = randomBelow(10) + 10;
            break;
        case M::DicePoints:
            target = randomBelow(30) + 80;
            break;
        case M::CoinsCollected:
            target = randomBelow(6) * 1000 + 11000;
            break;
        default:
            target = randomBelow(4) + 2;
    }
    values[TaskKind] = type;
    values[TaskEnd] = saturatingAdd(nowSeconds(), M::kTaskSeconds);
    values[TaskGoal] = target;
    values[TaskDone] = 0;
}
}  // namespace

const std::array<int, M::kFaces> AsiaJourneyManager::diceSides = {1, 2, 3, 4, 5, 6, 10, 20};
// A super face is worth twice the plain face at the same index, 6 against 3 at index 2, so one
// stored face index works with both tables.
const std::array<int, M::kFaces> AsiaJourneyManager::superDiceSides = {2, 4, 6, 8, 10, 12, 20, 40};

// Values are clamped where they are read rather than the whole state reset when one is out of range:
// a reset would also drop the end times of boosts the player bought.
EventState& AsiaJourneyManager::configs() {
    static EventState state("asiajourney_config", std::vector<int>(kSlots, 0));
    return state;
}

EventClock& AsiaJourneyManager::clock() {
    static EventClock clock(EActivitiesType::AsiaJourney, kSpan);
    return clock;
}

// Starts a new run: the guide steps and the two boost ends carry over, and the other slots return
// to zero or a starting value. The new vector is built in full, task included, before it replaces
// the live one, so a single save covers the change.
void AsiaJourneyManager::reset() {
    std::vector<int>& values = configs().values();
    std::vector<int> fresh(kSlots, 0);
    for (Slot kept : {Guide, ExtraCoinsEnd, SuperDiceEnd, TaskGuide, BalloonGuide})
        fresh[kept] = kept < values.size() ? values[kept] : 0;
    fresh[Dice] = 2;
    fresh[Face] = 7;
    drawTask(fresh);
    values = std::move(fresh);
    configs().save();
}

int AsiaJourneyManager::tickets() {
    return std::max(slot(Tickets), 0);
}

void AsiaJourneyManager::addTickets(int n) {
    // A negative n spends tickets; the result stops at 0 instead of going into debt.
    configs().set(Tickets, std::max(0, saturatingAdd(tickets(), n)));
}

int AsiaJourneyManager::dice() {
    return std::max(slot(Dice), 0);
}

void AsiaJourneyManager::addDice(int n) {
    configs().set(Dice, std::max(0, saturatingAdd(dice(), n)));
    post(kDiceChanged);
}

// Counts the dice held plus those that whole ticket sets would give, without converting anything.
// Tickets short of a full set add nothing.
int AsiaJourneyManager::diceValue() {
    return saturatingAdd(dice(), std::int64_t{tickets() / kTicketsPerSet} * kDicePerSet);
}

void AsiaJourneyManager::convertTickets() {
    const int sets = tickets() / kTicketsPerSet;
    if (sets == 0)
        return;
    // Both counts change in one save, so a stop between them cannot pay a set twice or lose it.
    std::vector<int>& values = configs().values();
    // The number of sets was taken before this line, because from here on tickets() sees just the
    // remainder.
    values[Tickets] = tickets() % kTicketsPerSet;
    values[Dice] = saturatingAdd(dice(), std::int64_t{sets} * kDicePerSet);
    configs().save();
    post(kDiceChanged);
}

int AsiaJourneyManager::lastFace() {
    return std::clamp(slot(Face), 0, kNoFace);
}

void AsiaJourneyManager::setLastFace(int face) {
    if (face >= 0 && face < kFaces)
        configs().values()[Face] = face;
    // The save runs even when the face was out of range and the slot was left alone.
    configs().save();
}

// The table is chosen by the boost's state at the moment of the call, so the same face can change
// in value when the boost ends.
int AsiaJourneyManager::faceValue(int face) {
    if (face < 0 || face >= kFaces)
        return 1;
    const auto& sides = superDiceSecondsLeft() > 0 ? superDiceSides : diceSides;
    return sides[static_cast<std::size_t>(face)];
}

int AsiaJourneyManager::position() {
    return std::clamp(slot(Position), 0, kFinalPosition);
}

void AsiaJourneyManager::setPosition(int cell) {
    configs().set(Position, std::clamp(cell, 0, kFinalPosition));
}

int AsiaJourneyManager::buildingProgress(int building) {
    if (building < 0 || building >= kBuildings)
        return 0;
    return std::clamp(slot(static_cast<Slot>(FirstProgress + building)), 0, buildingCap(building));
}

void AsiaJourneyManager::setBuildingProgress(int building, int value) {
    if (building < 0 || building >= kBuildings)
        return;
    configs().set(FirstProgress + static_cast<std::size_t>(building),
                  std::clamp(value, 0, buildingCap(building)));
}

void AsiaJourneyManager::startBuildingTimer(int building) {
    if (building >= 0 && building < kBuildings)
        configs().set(FirstTimer + static_cast<std::size_t>(building),
                      saturatingAdd(nowSeconds(), kBuildingHour));
}

int AsiaJourneyManager::buildingTimerSecondsLeft(int building) {
    if (building < 0 || building >= kBuildings)
        return 0;
    return leftWithin(slot(static_cast<Slot>(FirstTimer + building)), kBuildingHour - 1);
}

void AsiaJourneyManager::extendExtraCoins() {
    extendBoost(ExtraCoinsEnd, kExtraCoinsWindow);
}

int AsiaJourneyManager::extraCoinsSecondsLeft() {
    return leftWithin(slot(ExtraCoinsEnd), kExtraCoinsWindow);
}

void AsiaJourneyManager::extendSuperDice() {
    extendBoost(SuperDiceEnd, kSuperDiceWindow);
}

int AsiaJourneyManager::superDiceSecondsLeft() {
    return leftWithin(slot(SuperDiceEnd), kSuperDiceWindow);
}

int AsiaJourneyManager::extraCoinsCount() {
    return std::max(slot(ExtraCoins), 0);
}

void AsiaJourneyManager::setExtraCoinsCount(int n) {
    configs().set(ExtraCoins, std::max(n, 0));
}

void AsiaJourneyManager::newTask() {
    drawTask(configs().values());
    configs().save();
    post(kTaskChanged);
}

// Progress of another type than the current task's is ignored. The stored sum may pass the goal,
// but taskProgress() cuts it on reading: 11 of 12 plus 6 stores 17 and reads as 12.
void AsiaJourneyManager::addTaskProgress(int type, int n) {
    if (type != slot(TaskKind))
        return;
    configs().set(TaskDone, saturatingAdd(taskProgress(), n));
    post(kTaskChanged);
}

int AsiaJourneyManager::taskType() {
    return std::clamp(slot(TaskKind), 0, 4);
}

// Returns at least 1 whatever is stored, which keeps the clamp in taskProgress() valid and lets
// the screens divide by the result.
int AsiaJourneyManager::taskTarget() {
    const int target = slot(TaskGoal);
    return target <= 0 ? 2 : target;
}

int AsiaJourneyManager::taskProgress() {
    return std::clamp(slot(TaskDone), 0, taskTarget());
}

int AsiaJourneyManager::taskSecondsLeft() {
    return leftWithin(slot(TaskEnd), kTaskSeconds);
}

int AsiaJourneyManager::tasksClaimed() {
    return std::max(slot(Claimed), 0);
}

void AsiaJourneyManager::setTasksClaimed(int n) {
    configs().set(Claimed, n);
}

int AsiaJourneyManager::guideStep() {
    return slot(Guide);
}

void AsiaJourneyManager::setGuideStep(int step) {
    configs().set(Guide, step);
}

int AsiaJourneyManager::taskGuideStep() {
    return slot(TaskGuide);
}

void AsiaJourneyManager::setTaskGuideStep(int step) {
    configs().set(TaskGuide, step);
}

int AsiaJourneyManager::balloonIndex() {
    return slot(BalloonGuide);
}

void AsiaJourneyManager::setBalloonIndex(int step) {
    configs().set(BalloonGuide, step);
}

// Pairs a getter with its setter, so the guide layer can advance a step without knowing the slot.
// The lambdas capture nothing and may outlive the caller.
GuideStepCounter AsiaJourneyManager::guideCounter() {
    return {[] { return guideStep(); }, [](int step) { setGuideStep(step); }};
}

GuideStepCounter AsiaJourneyManager::taskGuideCounter() {
    return {[] { return taskGuideStep(); }, [](int step) { setTaskGuideStep(step); }};
}

GuideStepCounter AsiaJourneyManager::balloonGuideCounter() {
    return {[] { return balloonIndex(); }, [](int step) { setBalloonIndex(step); }};
}

void AsiaJourneyManager::markShown() {
    configs().set(LastShown, nowSeconds());
}

// Needs more than 20 minutes since markShown(), at least two dice counting convertible tickets,
// and event time left. A zero LastShown, as after reset(), passes the first test.
bool AsiaJourneyManager::shouldAutoShow() {
    const std::int64_t since = std::int64_t{nowSeconds()} - slot(LastShown);
    return since > kAutoShowGap && diceValue() > 1 && secondsLeft() > 0;
}
