/*
 * Works out and saves the result of a roll, a chest, a balloon flight or a task claim, and returns
 * it as a record of what happened. Both kinds of roll spend their die through rollDie. A map roll
 * then plans the walk, saves the new position, pays the arrival and may open a chest, whose
 * balloon moves the saved position once more. Cell types come from the map's layout, and the
 * position, progress and counts are kept behind the manager's accessors, so the order of saving
 * and reading matters.
 */
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "app/GameClock.h"
#include "app/NameTable.h"
#include "dice/asiajourney/AsiaJourneyManager.h"
#include "dice/asiajourney/LayerAsiaJourneyBoard.h"
#include "engine/LayoutLoader.h"
#include "engine/Random.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "play/Saturating.h"

namespace {
using M = AsiaJourneyManager;

// A flight from 314 with the full reach of 30 ends at 344; from any later cell balloonSteps gives
// 0.
constexpr int kLastBalloonStart = 314;
constexpr int kBalloonReach = 30;
constexpr int kBalloonRedrawBelow = 10;
// Walks of up to 4 cells are jumps throughout; longer ones jump twice and slide the rest.
constexpr int kLongMove = 4;
constexpr int kFastSlides = 6;
// Seconds shared by all the slides of a walk of more than kFastSlides cells.
constexpr float kSlideRun = 2;
constexpr float kShortSlide = 0.3f;

// Gives 0 to below - 1; below must not be 0, as it divides.
int randomBelow(int below) {
    return engine::Random::next() % below;
}

// A cell's type as its layout marks it: a decimal number in its custom property, 0 without one.
int typeOf(const engine::Node* cell) {
    const std::string* text =
        cell ? cell->getComponentProperty(AsiaJourneyManager::kCellTypeProperty) : nullptr;
    if (!text || text->empty())
        return M::Plain;
    // std::stoi throws on text that starts with no number and on one too large for int; both count
    // as plain. Digits followed by other text give the digits' value.
    try {
        return std::stoi(*text);
    } catch (...) {
        return M::Plain;
    }
}

// The map's cell types, read once from its layout; every position beyond the layout is plain.
const std::array<int, M::kPositions>& mapTypes() {
    // The lambda runs on the first call and its result is kept until the process ends. If the
    // layout gives no map, the loop is skipped and every cell but the start stays plain from then
    // on.
    static const std::array<int, M::kPositions> types = [] {
        std::array<int, M::kPositions> read{};
        read[0] = M::Start;
        engine::RefPtr<engine::Node> map(
            engine::LayoutLoader::instance().createNode(nameFromTable(AsiaJourneyManager::kMapSlot)));
        for (int p = 1; map && p < M::kPositions; ++p)
            read[static_cast<std::size_t>(p)] = typeOf(map->findChild(AsiaJourneyManager::cellName(p)));
        return read;
    }();
    return types;
}
}  // namespace

// Positions outside the table are plain instead of an error, so balloonSteps can look ahead
// without checking for the end.
int AsiaJourneyManager::cellType(int position) {
    if (position < 0 || position >= kPositions)
        return Plain;
    return mapTypes()[static_cast<std::size_t>(position)];
}

int AsiaJourneyManager::readCellType(const engine::Node* cell) {
    return typeOf(cell);
}

// Only computes the walk and saves nothing. From cell 10 with value 8 and no building between, it
// ends at 18: 2 jumps and 6 slides of 2 / 6, about 0.33 seconds. With value 5 it has 2 jumps and 3
// slides of 0.3 seconds.
AsiaJourneyManager::Move AsiaJourneyManager::planMove(int from, int value) {
    Move move;
    move.from = std::clamp(from, 0, kFinalPosition);
    move.to = std::min(saturatingAdd(move.from, std::max(value, 0)), kFinalPosition);
    // A type above Chest stops the walk at the first such cell, whatever points remain. The
    // planned end needs no check, as the walk stops there anyway.
    for (int p = move.from + 1; p < move.to; ++p)
        if (cellType(p) > Chest) {
            move.to = p;
            break;
        }
    move.steps = move.to - move.from;
    if (move.steps > kLongMove) {
        move.jumps = 2;
        move.slides = move.steps - 2;
        move.slideSeconds =
            move.steps > kFastSlides ? kSlideRun / static_cast<float>(move.slides) : kShortSlide;
    } else {
        move.jumps = move.steps;
    }
    return move;
}

int AsiaJourneyManager::drawCoinWin() {
    return randomBelow(2) * 1000 + 1000;
}

// Zero or less pays nothing, so callers pass the coins of a move without asking whether there was
// a win.
void AsiaJourneyManager::payCoinWin(int coins) {
    if (coins <= 0)
        return;
    CoinWallet::addCoins(coins);
    addTaskProgress(CoinsCollected, coins);
}

namespace {
// A die spent and the face drawn, counted for the tasks.
bool rollDie(M::Roll& roll) {
    // A refused roll leaves the caller's record untouched and spends nothing; an accepted one
    // clears the record first, so no result of an earlier roll remains.
    if (!M::canRoll())
        return false;
    roll = M::Roll{};
    M::addDice(-1);
    M::addTaskProgress(M::DiceUsed, 1);
    roll.face = randomBelow(M::kFaces);
    M::setLastFace(roll.face);
    roll.value = M::faceValue(roll.face);
    M::addTaskProgress(M::DicePoints, roll.value);
    return true;
}

// The three rewards of a building, granted: item and count at building × 3 + 0, 1, 2.
void grantBuildingRewards(int building) {
    // Building 2 reads entries 6, 7 and 8, so both tables need three entries for each building.
    for (int i = 0; i < 3; ++i) {
        const std::size_t k = static_cast<std::size_t>(building * 3 + i);
        const auto item = static_cast<GameItem>(LayerAsiaJourneyBoard::rewardItems[k]);
        const int count = LayerAsiaJourneyBoard::rewardCounts[k];
        if (item == GameItem::AsiaDice)
            M::addDice(count);
        else
            InventoryManager::addItem(item, count);
    }
}
}  // namespace

bool AsiaJourneyManager::rollOnMap(Roll& roll) {
    const int from = position();
    if (!rollDie(roll))
        return false;
    // At the end of the map the points go to the final building instead of a walk.
    if (from == kFinalPosition) {
        roll.build = true;
        Build& points = roll.points;
        points.building = kFinalBuilding;
        points.before = buildingProgress(kFinalBuilding);
        setBuildingProgress(kFinalBuilding, saturatingAdd(points.before, roll.value));
        // Progress is read back rather than computed, so finished compares what was stored. Asking
        // that it was below the cap before makes only the roll that reaches the cap pay.
        points.after = buildingProgress(kFinalBuilding);
        points.finished = points.before < kFinalCap && points.after == kFinalCap;
        if (points.finished) {
            // The big win and the next run are one step: the map can never pay its end twice.
            points.coins = saturatingAdd(kBigWinCoins, extraCoinsCount());
            CoinWallet::addCoins(points.coins);
            reset();
        }
        return true;
    }
    roll.move = planMove(from, roll.value);
    // Saved before the chest is opened, because takeBalloon starts from position().
    setPosition(roll.move.to);
    addTaskProgress(CellsMoved, roll.move.steps);
    roll.arrivalType = cellType(roll.move.to);
    // A coin cell always pays; a plain cell pays only while the extra coins boost runs.
    if (roll.arrivalType == Coin || (roll.arrivalType == Plain && extraCoinsSecondsLeft() > 0))
        roll.arrivalCoins = drawCoinWin();
    else if (isBuildingType(roll.arrivalType))
        startBuildingTimer(roll.arrivalType - FirstBuilding);
    payCoinWin(roll.arrivalCoins);
    // The chest the walk ends at is opened with the roll, so that leaving the map before it shows
    // loses nothing.
    if (roll.arrivalType == Chest)
        roll.chest = openChest();
    return true;
}

bool AsiaJourneyManager::rollOnBuilding(int building, Roll& roll) {
    // The building is checked before rollDie, so a wrong index costs no die.
    if (building < 0 || building >= kMapBuildings || !rollDie(roll))
        return false;
    roll.build = true;
    Build& points = roll.points;
    points.building = building;
    points.before = buildingProgress(building);
    setBuildingProgress(building, saturatingAdd(points.before, roll.value));
    points.after = buildingProgress(building);
    points.finished = points.before < kBuildingCap && points.after == kBuildingCap;
    if (points.finished) {
        points.coins = buildingPrize(building);
        payCoinWin(points.coins);
        // The coins are paid for finishing at any time, the three rewards only while the
        // building's timer still runs.
        points.rewardsPaid = buildingTimerSecondsLeft(building) > 0;
        if (points.rewardsPaid)
            grantBuildingRewards(building);
    }
    return true;
}

int AsiaJourneyManager::balloonSteps() {
    const int p = position();
    if (p > kLastBalloonStart)
        return 0;
    // A building on the current cell or the next 29 rules the flight out, so the balloon carries
    // nobody past one.
    for (int k = p; k < p + kBalloonReach; ++k)
        if (cellType(k) >= FirstBuilding)
            return 0;
    // Takes the farthest plain cell: from 100, with a chest at 130 and a plain cell at 129, the
    // flight is 29 steps.
    for (int a = kBalloonReach; a >= 1; --a)
        if (cellType(p + a) == Plain)
            return a;
    return 0;
}

AsiaJourneyManager::Balloon AsiaJourneyManager::takeBalloon() {
    Balloon balloon;
    balloon.from = position();
    balloon.steps = balloonSteps();
    // Without a place to land, the position stays and no coins are drawn.
    if (balloon.steps <= 0)
        return balloon;
    setPosition(balloon.from + balloon.steps);
    if (extraCoinsSecondsLeft() > 0)
        balloon.coins = drawCoinWin();
    payCoinWin(balloon.coins);
    return balloon;
}

// The order matters: openChest's second draw takes rows 0 to 4, so the balloon must stay out of
// them, and kBalloonReward must remain the balloon's row.
const std::array<AsiaJourneyManager::ChestReward, 9> AsiaJourneyManager::chestRewards = {{
    {GameItem::Light, 2},
    {GameItem::Robot, 2},
    {GameItem::AsiaDice, 2},
    {GameItem::WildBooster, 1},
    {static_cast<GameItem>(kMapCoinsItem), 2000},
    {static_cast<GameItem>(kBalloonItem), 1},
    {static_cast<GameItem>(kMapCoinsItem), 3000},
    {GameItem::RandomRadio, 2},
    {static_cast<GameItem>(kMapCoinsItem), 5000},
}};

// Expects the position to be at the chest already. Map coins do not go to the wallet here; they
// raise the count that rollOnMap adds to the big win.
AsiaJourneyManager::ChestOpening AsiaJourneyManager::openChest() {
    addTaskProgress(ChestsOpened, 1);
    ChestOpening opening;
    opening.index = randomBelow(static_cast<int>(chestRewards.size()));
    // A balloon that would carry the traveller a few cells at most is drawn again, among the boosters.
    if (opening.index == kBalloonReward && balloonSteps() < kBalloonRedrawBelow)
        opening.index = randomBelow(5);
    const ChestReward& reward = chestRewards[static_cast<std::size_t>(opening.index)];
    if (opening.index == kBalloonReward)
        opening.balloon = takeBalloon();
    else if (toInt(reward.item) == kMapCoinsItem)
        setExtraCoinsCount(saturatingAdd(extraCoinsCount(), reward.count));
    else if (reward.item == GameItem::AsiaDice)
        addDice(reward.count);
    else
        InventoryManager::addItem(reward.item, reward.count);
    return opening;
}

AsiaJourneyManager::Claim AsiaJourneyManager::claimTask() {
    Claim claim;
    if (taskProgress() < taskTarget() || taskSecondsLeft() < 1)
        return claim;
    // Read before it is raised: counts 0, 1 and 2 bring the bonus, so the first three claims have
    // it and the fourth does not.
    const int claimed = tasksClaimed();
    claim.paid = true;
    claim.bonus = claimed <= 2;
    addDice(3);
    if (claim.bonus)
        InventoryManager::addItem(GameItem::AddFive, 1);
    setTasksClaimed(claimed + 1);
    newTask();
    return claim;
}

// Numbering of the layout's cells starts after the start cell, so position 1 has suffix 0 and
// position 7 has suffix 6.
std::string AsiaJourneyManager::cellName(int position) {
    if (position <= 0)
        return nameFromTable(kStartSlot);
    return nameFromTable(kCellSlot) + std::to_string(position - 1);
}
