/*
 * Keeps the board in separate settings and holds the rules for changing them, so progress is read
 * back from the store rather than from a live object. Play runs from convertTickets to roll, which
 * gathers cash until canBuild holds, then through build and collectBuildingReward to
 * collectCompletion, which starts the ring again. A saved box or building reward stops roll, build
 * and collectCompletion until its own collect has run. Counts read from the store are limited to
 * usable values first, and sums saturate instead of wrapping.
 */
#include "dice/monopoly/MonopolyState.h"

#include <algorithm>
#include <cstdint>

#include "app/GameClock.h"
#include "app/Settings.h"
#include "engine/Random.h"
#include "play/InventoryManager.h"
#include "play/Saturating.h"

namespace {
constexpr const char* kTicketKey = "monopoly_ticket";
constexpr const char* kDiceKey = "monopoly_dice_count";
constexpr const char* kPositionKey = "monopoly_user_pos";
constexpr const char* kFinishKey = "monopoly_finish_count";
constexpr const char* kExtraCoinKey = "monopoly_extra_coin";
constexpr const char* kCashKey = "monopoly_cash_count";
constexpr const char* kShowTimeKey = "monopoly_showtime";
// Rewards earned but not yet collected, kept until their popup is collected.
constexpr const char* kBoxKey = "monopoly_pending_box";
constexpr const char* kBuildingRewardKey = "monopoly_pending_building";
// Lies outside the booster range 0 to 5, because 0 is itself a valid booster and could not mean
// that nothing waits.
constexpr int kNoReward = -1;

constexpr int kEarlyInRun = 259185;
constexpr int kShowAgainAfter = 720;
// A step pays the base plus a draw below the spread, so 185 to 214 cash.
constexpr int kStepCashBase = 185;
constexpr int kStepCashSpread = 30;
constexpr int kDiceOutSpread = 20;
constexpr int kDiceHeightSpread = 30;
constexpr int kDiceHeightBelow = 10;
constexpr int kBoxItems = 15;
constexpr int kBoosterKinds = 6;

using Reward = MonopolyState::Reward;

int draw(int modulus) {
    return engine::Random::next() % modulus;
}

int nonNegative(const char* key, int fallback) {
    return std::max(0, getIntSetting(key, fallback));
}

// Adds to a stored count, or takes from it when n is negative, and never stores less than 0. The
// fallback has to match the one its getter uses: with no dice saved yet, adding -1 starts from 3
// and stores 2.
void addClamped(const char* key, int fallback, int n) {
    setIntSetting(key, std::max(0, saturatingAdd(nonNegative(key, fallback), n)));
}

// What the square pays when the token stops there, besides the random reward and the box.
struct SquareEffect {
    int cash = 0;
    Reward reward;
};
// Squares 3, 12 and 14 land in the default and pay nothing here, since roll() handles the random
// reward and the box itself.
SquareEffect effectOf(int square) {
    switch (square) {
        case 0:
            return {MonopolyState::kStartCash, {}};
        case 1:
            return {0, {GameItem::Light, 1}};
        case 9:
            return {0, {GameItem::Coins, 1000}};
        case 11:
            return {0, {GameItem::WildBooster, 1}};
        case 17:
        case 23:
            return {0, {GameItem::Coins, 1500}};
        case 21:
            return {0, {GameItem::AddFive, 1}};
        default:
            return {};
    }
}

bool isRandomRewardSquare(int square) {
    return square == 3 || square == 14;
}

// The drawn number, 0 to 14, is used directly as the GameItem value, so this relies on the order
// of that enum. Items 7 to 10 come in counts of 10 to 15, coins in 2000 to 2599, and whatever has
// no branch of its own comes as one.
Reward drawBoxReward() {
    const int item = draw(kBoxItems);
    int count = 1;
    if (item >= 7 && item <= 10)
        count = 10 + draw(6);
    else if (item == toInt(GameItem::Coins))
        count = 2000 + draw(600);
    else if (item == toInt(GameItem::UnlimitedLives))
        count = 30;
    return {static_cast<GameItem>(item), count};
}

// Skips an empty Reward, so callers can pass a square without an item, or an unfilled slot,
// unchecked.
void pay(const Reward& reward) {
    if (reward.item != GameItem::None && reward.count > 0)
        InventoryManager::addItem(reward.item, reward.count);
}
}  // namespace

const std::array<int, MonopolyState::kBuildings> MonopolyState::buildCost = {
    3000, 8000, 8000, 8000, 10000, 10000, 10000, 13000, 13000, 13000, 18000, 25000};

EventClock& MonopolyState::clock() {
    static EventClock clock(EActivitiesType::MonopolyBoard, kSpan);
    return clock;
}

// A waiting box or building reward is dropped here without being paid, which is why
// collectCompletion refuses to run while one is pending.
void MonopolyState::restartBoard() {
    setIntSetting(kPositionKey, 0);
    setIntSetting(kFinishKey, 0);
    setIntSetting(kExtraCoinKey, 0);
    setIntSetting(kCashKey, 0);
    setIntSetting(kDiceKey, kResetDice);
    setStringSetting(kBoxKey, "");
    setIntSetting(kBuildingRewardKey, kNoReward);
}

void MonopolyState::reset() {
    restartBoard();
}

int MonopolyState::tickets() {
    return nonNegative(kTicketKey, 0);
}

void MonopolyState::addTickets(int n) {
    addClamped(kTicketKey, 0, n);
}

int MonopolyState::diceCount() {
    return nonNegative(kDiceKey, kResetDice);
}

void MonopolyState::addDice(int n) {
    addClamped(kDiceKey, kResetDice, n);
}

// A square or a count that cannot be on the board reads as the start of a new board.
int MonopolyState::position() {
    const int square = getIntSetting(kPositionKey, 0);
    return square >= 0 && square < kSquares ? square : 0;
}

// The upper limit matters to nextPrice and build, which index buildCost with this value once they
// know it is below 12.
int MonopolyState::finishCount() {
    return std::clamp(getIntSetting(kFinishKey, 0), 0, kBuildings);
}

int MonopolyState::extraCoins() {
    return nonNegative(kExtraCoinKey, 0);
}

int MonopolyState::cash() {
    return nonNegative(kCashKey, 0);
}

int MonopolyState::showTime() {
    return getIntSetting(kShowTimeKey, 0);
}

int MonopolyState::diceAhead() {
    return saturatingAdd(diceCount(), std::int64_t{tickets() / kTicketsPerSet} * kDicePerSet);
}

// With 29 tickets this adds 6 dice and keeps 5 tickets. Below 12 it writes nothing.
void MonopolyState::convertTickets() {
    const int t = tickets();
    if (t < kTicketsPerSet)
        return;
    addDice(clampToInt(std::int64_t{t / kTicketsPerSet} * kDicePerSet));
    setIntSetting(kTicketKey, t % kTicketsPerSet);
}

bool MonopolyState::shouldAutoShow() {
    const int left = secondsLeft();
    if (left <= 0)
        return false;
    if (left <= kEarlyInRun && tickets() != kTicketsPerSet)
        return false;
    // Zero is read until markShown has first run, and lets the popup through at once. After that
    // more than 720 seconds must have passed; exactly 720 is still too soon. The subtraction is
    // done in 64 bits so that it cannot overflow.
    const int shown = showTime();
    return shown == 0 || std::int64_t{nowSeconds()} - shown > kShowAgainAfter;
}

void MonopolyState::markShown() {
    setIntSetting(kShowTimeKey, nowSeconds());
}

std::optional<int> MonopolyState::nextPrice() {
    const int n = finishCount();
    if (n >= kBuildings)
        return std::nullopt;
    return buildCost[static_cast<std::size_t>(n)];
}

bool MonopolyState::canBuild() {
    const std::optional<int> price = nextPrice();
    return price && cash() >= *price && !hasPendingReward();
}

// The cash test is the exact opposite of the one in canBuild, so a roll and a building are never
// on offer together. At a price of 8000, 7999 cash allows a roll and 8000 allows only the
// building.
bool MonopolyState::rollOffered() {
    const std::optional<int> price = nextPrice();
    return diceCount() >= 1 && price && cash() < *price && !hasPendingReward();
}

std::optional<MonopolyState::Roll> MonopolyState::roll() {
    if (!rollOffered())
        return std::nullopt;
    // The die is spent before anything is drawn; outcome 1 further down can give one back.
    addDice(-1);
    Roll roll;
    roll.die1 = draw(6) + 1;
    roll.die2 = draw(6) + 1;
    for (int i = 0; i < 2; ++i) {
        roll.diceOut[i] = draw(kDiceOutSpread);
        roll.diceHeight[i] = draw(kDiceHeightSpread) - kDiceHeightBelow;
    }
    roll.from = position();
    int square = roll.from;
    int cashGained = 0;
    const auto payStep = [&] {
        const int stepCash = kStepCashBase + draw(kStepCashSpread);
        roll.stepCash.push_back(stepCash);
        cashGained += stepCash;
    };
    // A step pays once the token has gone on, so the stop takes its draws before the last step's
    // cash; the flight square is no stop, its step pays before the flight.
    int steps = roll.die1 + roll.die2;
    // Runs once for a plain roll and twice when the dice end on the flight square. From square 4 a
    // roll of 2 reaches 6, sets flight and goes 12 more to 18, giving 14 entries in stepCash. The
    // flight flag also bars a second flight.
    for (;;) {
        for (int k = 1; k < steps; ++k) {
            square = (square + 1) % kSquares;
            payStep();
        }
        square = (square + 1) % kSquares;
        if (square != kFlightSquare || roll.flight)
            break;
        roll.flight = true;
        payStep();
        steps = kFlightSteps;
    }
    roll.stop = square;
    const SquareEffect effect = effectOf(square);
    roll.stopCash = effect.cash;
    roll.stopReward = effect.reward;
    cashGained += effect.cash;
    int extra = 0;
    int dice = 0;
    if (isRandomRewardSquare(square)) {
        // Just one of the three is granted, and the amounts wait in locals until the draws are
        // done and the store is written.
        roll.outcome = draw(3);
        if (roll.outcome == 0)
            cashGained += kOutcomeCash;
        else if (roll.outcome == 1)
            dice = 1;
        else
            extra = kOutcomeExtraCoins;
    }
    Box box;
    if (square == kBoxSquare) {
        roll.box = true;
        for (Reward& reward : box.rewards)
            reward = drawBoxReward();
    }
    payStep();
    // Everything the roll earns is in the store before any of it is shown.
    setIntSetting(kPositionKey, square);
    setIntSetting(kCashKey, saturatingAdd(cash(), cashGained));
    if (extra > 0)
        setIntSetting(kExtraCoinKey, saturatingAdd(extraCoins(), extra));
    if (dice > 0)
        addDice(dice);
    if (roll.box)
        saveBox(box);
    pay(roll.stopReward);
    return roll;
}

int MonopolyState::Box::openedCount() const {
    return static_cast<int>(std::count(opened.begin(), opened.end(), true));
}

void MonopolyState::saveBox(const Box& box) {
    std::vector<int> values;
    for (std::size_t i = 0; i < kBoxes; ++i)
        values.insert(values.end(),
                      {toInt(box.rewards[i].item), box.rewards[i].count, box.opened[i] ? 1 : 0});
    setIntListSetting(kBoxKey, values);
}

std::optional<MonopolyState::Box> MonopolyState::pendingBox() {
    if (getStringSetting(kBoxKey, "").empty())
        return std::nullopt;
    const std::vector<int> values = getIntListSetting(kBoxKey, 3 * kBoxes);
    Box box;
    for (std::size_t i = 0; i < kBoxes; ++i) {
        // Each box takes three numbers in the order saveBox writes them: item, count, opened. Box
        // 2 therefore sits at indexes 6, 7 and 8.
        const int item = values[3 * i];
        // A box that cannot hold what the store says holds nothing.
        const bool known = item >= 0 && item < kBoxItems && values[3 * i + 1] > 0;
        box.rewards[i] = known ? Reward{static_cast<GameItem>(item), values[3 * i + 1]} : Reward{};
        box.opened[i] = values[3 * i + 2] != 0;
    }
    return box;
}

// Refuses a box that is already open as well as a fourth one, so a repeated tap changes nothing
// and returns false.
bool MonopolyState::openBox(int i) {
    std::optional<Box> box = pendingBox();
    if (!box || i < 0 || i >= kBoxes || box->opened[static_cast<std::size_t>(i)] ||
        box->openedCount() >= kBoxesToOpen)
        return false;
    box->opened[static_cast<std::size_t>(i)] = true;
    saveBox(*box);
    return true;
}

std::vector<Reward> MonopolyState::collectBox() {
    std::vector<Reward> paid;
    const std::optional<Box> box = pendingBox();
    if (!box)
        return paid;
    // The rewards were copied into box above, so the loop can still pay them after the key is
    // overwritten. Unopened boxes are lost.
    setStringSetting(kBoxKey, "");
    for (std::size_t i = 0; i < kBoxes; ++i) {
        if (!box->opened[i] || box->rewards[i].item == GameItem::None)
            continue;
        pay(box->rewards[i]);
        paid.push_back(box->rewards[i]);
    }
    return paid;
}

// The old count n picks the price, and only then is the count raised. With one building and 9200
// cash this takes buildCost[1], 8000, leaving 1200 cash and two buildings. Only the booster is
// drawn and saved; the coins and the die are fixed and are added by pendingBuildingReward.
bool MonopolyState::build() {
    if (!canBuild())
        return false;
    const int n = finishCount();
    setIntSetting(kCashKey, cash() - buildCost[static_cast<std::size_t>(n)]);
    setIntSetting(kFinishKey, n + 1);
    setIntSetting(kBuildingRewardKey, draw(kBoosterKinds));
    return true;
}

std::optional<std::array<Reward, 3>> MonopolyState::pendingBuildingReward() {
    const int booster = getIntSetting(kBuildingRewardKey, kNoReward);
    if (booster < 0 || booster >= kBoosterKinds)
        return std::nullopt;
    return std::array<Reward, 3>{Reward{GameItem::Coins, kBuildingCoins},
                                 Reward{static_cast<GameItem>(booster), 1},
                                 Reward{GameItem::MonopolyDice, 1}};
}

std::array<Reward, 3> MonopolyState::collectBuildingReward() {
    const std::optional<std::array<Reward, 3>> rewards = pendingBuildingReward();
    if (!rewards)
        return {};
    // Cleared before paying, so another call finds nothing pending and returns three empty
    // rewards.
    setIntSetting(kBuildingRewardKey, kNoReward);
    for (const Reward& reward : *rewards)
        pay(reward);
    return *rewards;
}

int MonopolyState::completionPrize() {
    return saturatingAdd(kCompletionCoins, extraCoins());
}

int MonopolyState::collectCompletion() {
    if (!isComplete() || hasPendingReward())
        return 0;
    // Has to be read before restartBoard, which sets the extra coins to 0. With 10000 extra coins
    // the prize is 50000; read afterwards it would be 40000.
    const int prize = completionPrize();
    restartBoard();
    InventoryManager::addItem(GameItem::Coins, prize);
    return prize;
}

bool MonopolyState::hasPendingReward() {
    return pendingBox().has_value() || pendingBuildingReward().has_value();
}
