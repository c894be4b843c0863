/*
 * Keeps the whole event in one saved list of integers and applies the rules that change it. A
 * round goes through layOutBoard, which draws the reveal order, paySmash, which trades hammers for
 * the armed flag, and smash, which uses up that flag, takes the next code of the order and grants
 * its reward. When code 0 comes up, smash moves straight on to the next board, which then waits
 * for layOutBoard. The shop offers advance on their own slots of the same list.
 */
#include "chance/egg/EggSmashState.h"

#include <algorithm>

#include "app/GameClock.h"
#include "app/Settings.h"
#include "app/Utilities.h"
#include "engine/Random.h"
#include "play/InventoryManager.h"
#include "play/Saturating.h"

namespace {
constexpr std::size_t kTickets = 0;
constexpr std::size_t kBoard = 1;
constexpr std::size_t kRow = 2;
constexpr std::size_t kReveals = 3;
constexpr std::size_t kOrder = 4;
constexpr std::size_t kCollected = 14;
constexpr std::size_t kBroken = 24;
constexpr std::size_t kArmed = 35;
constexpr std::size_t kGuide = 36;
constexpr std::size_t kOffer = 37;
constexpr std::size_t kLoop = 39;
constexpr int kNotLaidOut = -1;
constexpr int kBoxCoins = 2000;
constexpr const char* kShowTimeKey = "EggSmash_run_showtime";
constexpr int kEarlyInRun = 172785;
constexpr int kShowAgainAfter = 900;

std::vector<int> resetValues() {
    std::vector<int> values(EggSmashState::kSlots, 0);
    values[kTickets] = 10;
    values[kBoard] = 1;
    std::fill(values.begin() + kOrder, values.begin() + kOrder + EggSmashState::kCells, kNotLaidOut);
    return values;
}

// A laid-out board reveals every code once; a board not laid out has revealed nothing.
bool soundBoard(const std::vector<int>& v) {
    // Reveals stay below 10 in a saved board: the order holds code 0 once, so the board ends at
    // the tenth reveal at the latest, and smash sets the counter back to 0 before it saves.
    if (v[kRow] < 0 || v[kRow] > 1 || v[kReveals] < 0 || v[kReveals] >= EggSmashState::kCells)
        return false;
    const auto first = v.begin() + kOrder;
    const auto last = first + EggSmashState::kCells;
    if (std::all_of(first, last, [](int code) { return code == kNotLaidOut; }))
        return v[kReveals] == 0;
    std::array<bool, EggSmashState::kCells> seen{};
    for (auto it = first; it != last; ++it) {
        if (*it < 0 || *it >= EggSmashState::kCells || seen[static_cast<std::size_t>(*it)])
            return false;
        seen[static_cast<std::size_t>(*it)] = true;
    }
    return true;
}

// Every fifth board shows row 1.
int rowOfBoard(int board) {
    return board % 5 == 0 ? 1 : 0;
}

// Slots 14..34 are emptied in either case. The fill stops before slot 35, the armed flag, when the
// payment is kept and takes it in otherwise. The row is left alone.
void clearBoard(std::vector<int>& v, bool keepPayment) {
    v[kReveals] = 0;
    std::fill(v.begin() + kOrder, v.begin() + kOrder + EggSmashState::kCells, kNotLaidOut);
    std::fill(v.begin() + kCollected, v.begin() + kArmed + (keepPayment ? 0 : 1), 0);
}

void nextBoard(std::vector<int>& v) {
    v[kBoard] = saturatingAdd(v[kBoard], 1);
    clearBoard(v, false);
}

// The saved list is checked as it is read, not by whole-state ranges: a damaged board is replaced
// by a fresh one, but the hammers, the tutorial and the shop chain are the player's and stay.
bool repair(std::vector<int>& v) {
    bool changed = false;
    auto atLeast = [&changed](int& value, int least) {
        if (value < least) {
            value = least;
            changed = true;
        }
    };
    atLeast(v[kTickets], 0);
    atLeast(v[kBoard], 1);
    atLeast(v[kGuide], 0);
    atLeast(v[kOffer], 0);
    if (!soundBoard(v)) {
        if (v[kRow] < 0 || v[kRow] > 1)
            v[kRow] = rowOfBoard(v[kBoard]);
        // The armed flag survives, so hammers already paid for a smash still count on the fresh
        // board.
        clearBoard(v, true);
        changed = true;
    }
    return changed;
}

constexpr EggSmashState::Reward R(int item, int count) {
    return {item, count};
}
}  // namespace

// Indexed by row, then by reward code. Column 0 has to hold the reward that ends the board, since
// smash tests for code 0.
const std::array<std::array<EggSmashState::Reward, EggSmashState::kCells>, 2> EggSmashState::rewardItems = {{
    {{R(54, 1), R(11, 500), R(55, 1), R(11, 1000), R(2, 1), R(15, 5), R(55, 1), R(8, 5), R(7, 5), R(55, 1)}},
    {{R(54, 1), R(11, 2000), R(55, 1), R(11, 6000), R(3, 2), R(6, 2), R(55, 1), R(5, 2), R(4, 2), R(55, 1)}},
}};

const std::array<int, 8> EggSmashState::smashCostTable = {10, 10, 10, 10, 10, 10, 10, 10};
// Turns a drawn index into a code: 0..8 become 1..9, and 9 becomes 0, the code that ends the
// board.
const std::array<int, EggSmashState::kCells> EggSmashState::rewardCodeTable = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};

const std::array<EggSmashState::OfferRow, 25> EggSmashState::rewards = {{
    {1, 0, 53, 5},
    {1, 0, 11, 1000},
    {1, 0, 2, 1},
    {1, 199, 1, 1},
    {3, 0, 2, 2, 11, 8000, 53, 20},
    {1, 0, 3, 1},
    {1, 0, 53, 5},
    {1, 199, 11, 10000},
    {3, 0, 2, 3, 1, 1, 53, 15},
    {2, 0, 4, 1, 53, 10},
    {3, 0, 2, 2, 11, 12000, 53, 30},
    {1, 0, 53, 10},
    {1, 0, 5, 1},
    {1, 299, 11, 15000},
    {3, 0, 2, 3, 1, 1, 53, 25},
    {2, 0, 6, 1, 53, 15},
    {1, 0, 11, 3000},
    {1, 499, 0, 2},
    {3, 0, 2, 4, 11, 20000, 53, 40},
    {2, 0, 53, 15, 11, 4000},
    {1, 0, 3, 2},
    {1, 699, 11, 30000},
    {4, 0, 53, 40, 2, 4, 0, 1, 1, 1},
    {2, 0, 4, 2, 53, 20},
    {1, 0, 11, 5000},
}};

// Copies rows 21 to 24 as it is initialised, so it has to stay below rewards in this file.
const std::array<EggSmashState::OfferRow, 4> EggSmashState::rewards_2 = {{
    rewards[21],
    rewards[22],
    rewards[23],
    rewards[24],
}};

EventState& EggSmashState::configs() {
    static EventState state("egg_smash_config", resetValues(), {}, repair);
    return state;
}

EventClock& EggSmashState::clock() {
    static EventClock clock(EActivitiesType::EggSmash, kSpan);
    return clock;
}

std::vector<int>& EggSmashState::values() {
    std::vector<int>& v = configs().values();
    // A shorter list is padded with zeros, so the slot constants can be used as indexes without a
    // further check.
    if (v.size() < static_cast<std::size_t>(kSlots))
        v.resize(kSlots, 0);
    return v;
}

int EggSmashState::get(int slot) {
    const std::vector<int>& v = values();
    return slot >= 0 && slot < kSlots ? v[static_cast<std::size_t>(slot)] : 0;
}

void EggSmashState::reset() {
    configs().reset();
}

void EggSmashState::addTickets(int n) {
    values();
    configs().add(kTickets, n);
}

int EggSmashState::revealCode(int k) {
    return k >= 0 && k < kCells ? get(static_cast<int>(kOrder) + k) : kNotLaidOut;
}

bool EggSmashState::isCellCollected(int cell) {
    return cell >= 0 && cell < kCells && get(static_cast<int>(kCollected) + cell) != 0;
}

bool EggSmashState::isEggBroken(int egg) {
    return egg >= 0 && egg < kEggs && get(static_cast<int>(kBroken) + egg) != 0;
}

void EggSmashState::setGuideStep(int step) {
    values()[kGuide] = std::max(step, 0);
    configs().save();
}

int EggSmashState::smashCost() {
    static const std::vector<int> costs(smashCostTable.begin(), smashCostTable.end());
    return stepCost(boardNumber(), costs, kFlatSmashCost);
}

PlaysAffordable EggSmashState::playsAffordable() {
    static const std::vector<int> costs(smashCostTable.begin(), smashCostTable.end());
    return ::playsAffordable(tickets(), boardNumber(), costs, kFlatSmashCost);
}

int EggSmashState::offerEntry(int index, int column) {
    return offerEntryIn(usesLoopTable(), index, column);
}

int EggSmashState::offerEntryIn(bool loopTable, int index, int column) {
    if (column < 0 || column >= static_cast<int>(OfferRow{}.size()))
        return 0;
    const int i = std::max(index, 0);
    const auto pick = [i](const auto& table) {
        const int n = static_cast<int>(table.size());
        // An index past the end starts again at row 0: in the loop table of 4 rows, index 5 gives
        // (5 - 4) % 4 = 1. Negative indexes were raised to 0 above.
        return table[static_cast<std::size_t>(i < n ? i : (i - n) % n)];
    };
    const OfferRow& row = loopTable ? pick(rewards_2) : pick(rewards);
    return row[static_cast<std::size_t>(column)];
}

void EggSmashState::startNextBoard() {
    nextBoard(values());
    configs().save();
}

void EggSmashState::layOutBoard() {
    if (isLaidOut())
        return;
    std::array<int, 9> p{};
    fillDistinctRandom(p, kCells);
    const int r = engine::Random::next();
    std::array<int, kCells> index{};
    for (std::size_t k = 0; k < 8; ++k)
        index[k] = p[k] - 1;
    // The ninth drawn code and index 9 share the last two places. With r = 6, 6 % 4 is 2, so index
    // 9 comes tenth; with r = 8 it comes ninth, and the code left in tenth place is never revealed
    // because code 0 has ended the board.
    const bool lastAtTen = r % 4 != 0;
    index[8] = lastAtTen ? p[8] - 1 : 9;
    index[9] = lastAtTen ? 9 : p[8] - 1;
    std::vector<int>& v = values();
    for (std::size_t k = 0; k < index.size(); ++k)
        v[kOrder + k] = rewardCodeTable[static_cast<std::size_t>(std::clamp(index[k], 0, kCells - 1))];
    configs().save();
}

bool EggSmashState::paySmash() {
    std::vector<int>& v = values();
    if (v[kArmed] != 0 || v[kTickets] < smashCost())
        return false;
    v[kTickets] -= smashCost();
    v[kArmed] = 1;
    configs().save();
    return true;
}

std::vector<EggSmashState::Reward> EggSmashState::drawBoxes(int item) {
    const auto booster = [] { return engine::Random::next() % 5 + 2; };
    // Draws 0 to 19 out of 100 replace the item by 0 or 1; a 20 leaves the first pick, 2 to 6, as
    // it was.
    const auto rarely = [](int& b) {
        if (engine::Random::next() % 100 <= 19)
            b = engine::Random::next() % 2;
    };
    if (item == kTwoBoxes) {
        int b = booster();
        rarely(b);
        return {{toInt(GameItem::Coins), kBoxCoins}, {b, 1}};
    }
    int b1 = booster();
    int b2 = booster();
    rarely(b1);
    rarely(b2);
    const int coins = (engine::Random::next() % 4) * 1000 + 2000;
    return {{b1, 1}, {b2, 1}, {toInt(GameItem::Coins), coins}};
}

bool EggSmashState::smash(int egg, Smash& out) {
    std::vector<int>& v = values();
    // All checks come before the first write, so a refused smash leaves out untouched and the
    // payment in place.
    if (v[kArmed] == 0 || egg < 0 || egg >= kEggs || v[kBroken + static_cast<std::size_t>(egg)] != 0 ||
        !isLaidOut())
        return false;
    const int k = v[kReveals];
    const int code = k >= 0 && k < kCells ? v[kOrder + static_cast<std::size_t>(k)] : kNotLaidOut;
    if (code < 0 || code >= kCells)
        return false;
    const int row = v[kRow];
    out = {};
    out.egg = egg;
    out.code = code;
    out.reward = rewardItems[static_cast<std::size_t>(row)][static_cast<std::size_t>(code)];
    if (out.reward.item == kTwoBoxes || out.reward.item == kLastRewardBoxes)
        out.boxes = drawBoxes(out.reward.item);
    v[kCollected + static_cast<std::size_t>(code)] = 1;
    v[kReveals] = k + 1;
    v[kArmed] = 0;
    v[kBroken + static_cast<std::size_t>(egg)] = 1;
    out.boardDone = code == kLastRewardCode;
    if (out.boardDone) {
        // This also wipes the cell and egg marks set just above, so the caller learns what was
        // smashed from out alone.
        nextBoard(v);
        const int b = v[kBoard];
        // The row flips on entering board 5, 10, 15 and so on, and again on leaving it: from row
        // 0, board 5 gets row 1 and board 6 gets row 0.
        if (b % 5 == 0 || (b > 5 && b % 5 == 1))
            v[kRow] = row == 0 ? 1 : 0;
    }
    configs().save();
    if (out.boxes.empty())
        InventoryManager::addItem(static_cast<GameItem>(out.reward.item), out.reward.count);
    for (const Reward& box : out.boxes)
        InventoryManager::addItem(static_cast<GameItem>(box.item), box.count);
    return true;
}

void EggSmashState::advanceOffer() {
    std::vector<int>& v = values();
    v[kOffer] = saturatingAdd(v[kOffer], 1);
    // Only the main table hands over to the loop table; the loop table then cycles on by itself.
    if (v[kLoop] == 0 && v[kOffer] == kLoopSwitchIndex) {
        // Taking main row 21 raises the index to 22, and loop row 1 is a copy of main row 22, so
        // the chain goes on with the very offer that was next. Starting at 0 would show row 21 a
        // second time.
        v[kLoop] = 1;
        v[kOffer] = 1;
    }
    configs().save();
}

bool EggSmashState::canAutoShow() {
    const int left = secondsLeft();
    if (left <= 0)
        return false;
    // Without the hammers for a smash, the answer can be yes only while more than 172785 of the
    // 259200 seconds remain, that is in the first 86415.
    if (left <= kEarlyInRun && !canAffordSmash())
        return false;
    const int shown = getIntSetting(kShowTimeKey, 0);
    // 0 means no showing is recorded. Exactly 900 seconds after the last one the answer is still
    // no. The subtraction is widened so that it can't overflow.
    return shown == 0 || static_cast<long long>(nowSeconds()) - shown > kShowAgainAfter;
}
