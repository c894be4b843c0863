/*
 * Draws the maze's random rewards and pays them out against the saved state in PandaMazeState.
 * During a run, rewards gather in the state's slots through addStageReward; at an exit, collectRun
 * pays them and ends the run, while continueRun adds a phase prize and moves on. Payment goes
 * through grant, which sends coins to the wallet and other items to the inventory. The build shop
 * works outside the run: it spends build points and grants its gifts at once.
 */
#include "panda/maze/PandaMazeRewards.h"

#include <algorithm>

#include "app/Utilities.h"
#include "play/CoinWallet.h"
#include "play/GameItem.h"
#include "play/InventoryManager.h"

namespace PandaMazeRewards {
namespace {
using S = PandaMazeState;
constexpr int kCoins = 11;
constexpr int kCoinPile = 21;
constexpr int kUndo = 2;
constexpr int kLives = 57;
constexpr int kPumpkin = 58;
constexpr int kBuildPoints = 60;
constexpr int kLivesBought = 5;
// Build counts that earn a gift. The position in this list also indexes kGiftCounts in build, so
// the two lists must keep the same length.
constexpr int kGiftSizes[] = {4, 8, 13, 18, 24, 30};
constexpr int kGiftKinds[] = {0, 1, 2, 3, 4, 5, 6, kCoins};

int percent() {
    return randomInt() % 100;
}

void grantOne(const MazeReward& r) {
    if (r.item == kCoins || r.item == kCoinPile)
        CoinWallet::addCoins(r.count);
    else
        InventoryManager::addItem(static_cast<GameItem>(r.item), r.count);
}

std::vector<MazeReward> drawGift(int count) {
    int values[8] = {};
    fillDistinctRandom(values, 9);
    std::vector<MazeReward> gift;
    for (int i = 0; i < count; ++i) {
        // Clamping to 1..8 and subtracting one keeps the index inside the eight kinds: a value of
        // 8 gives index 7, which is coins.
        const int kind = kGiftKinds[std::clamp(values[i], 1, 8) - 1];
        gift.push_back({kind, kind == kCoins ? randomInt() % 4 * 1000 + 2000 : 1});
    }
    return gift;
}
}  // namespace

MazeReward drawCoinCell() {
    const int a = randomInt();
    if (percent() < 96)
        return {kCoins, a % 5 * 100 + 100};
    return {kUndo, 1};
}

// Each percent call is a new roll, so the tests chain: 40 of 100 values give coins, then 80 of 100
// give lives, about 48% overall, which leaves about 12% for a booster.
MazeReward drawCard() {
    if (percent() <= 39)
        return {kCoins, randomInt() % 10 * 100 + 100};
    if (percent() <= 79)
        return {kLives, randomInt() % 5 + 1};
    MazeReward booster{kUndo, 1};
    if (percent() > 84) {
        booster.item = 5;
        if (percent() > 89)
            booster.item = percent() < 95 ? 3 : 4;
    }
    return booster;
}

std::array<MazeReward, 3> drawPumpkin() {
    std::array<MazeReward, 3> r{{{kBuildPoints, 0}, {kBuildPoints, 0}, {kBuildPoints, 0}}};
    if (percent() > 85)
        r[1].item = kCoins;
    if (percent() > 85)
        r[2].item = 1 + randomInt() % 6;
    // Counts wait until the items are settled because they depend on them: build points keep the
    // rolled 20..60, coins become 500 and a booster becomes 1.
    for (MazeReward& reward : r) {
        reward.count = randomInt() % 5 * 10 + 20;
        if (reward.item == kCoins)
            reward.count = 500;
        else if (reward.item != kBuildPoints)
            reward.count = 1;
    }
    return r;
}

int drawLivesCell() {
    return 1 + randomInt() % 5;
}

int addStageReward(MazeReward reward) {
    for (int i = 0; i < S::kRewardSlots; ++i) {
        const int kind = S::rewardKind(i);
        if (kind != reward.item && kind != -1)
            continue;
        S::setRewardKind(i, reward.item);
        S::addRewardAmount(i, reward.count);
        return i;
    }
    return -1;
}

std::vector<MazeReward> runRewards() {
    std::vector<MazeReward> rewards;
    for (int i : S::filledRewardSlots())
        rewards.push_back({S::rewardKind(i), S::rewardAmount(i)});
    return rewards;
}

// The rewards are copied out before startNewRun empties the slots. Starting the new run also
// clears the exit, so a second call returns an empty list and pays nothing.
std::vector<MazeReward> collectRun() {
    if (!S::exitReached())
        return {};
    const std::vector<MazeReward> rewards = runRewards();
    grant(rewards);
    for (const MazeReward& r : rewards)
        if (r.item == kPumpkin && S::stashCount() < S::kMaxStash) {
            S::addStashCount(r.count);
            S::s_pumpkinStashCount = r.count;
        }
    S::startNewRun();
    return rewards;
}

// The prize is read before goToNextBoard raises the phase: leaving phase 0 adds 2000, leaving
// phase 1 adds 4000. In the last phase the run can only be collected.
MazeReward continueRun() {
    if (!S::exitReached() || S::phase() >= S::kLastPhase)
        return {};
    const MazeReward prize{kCoins, S::phasePrize(S::phase())};
    addStageReward(prize);
    S::goToNextBoard();
    return prize;
}

int livesPrice() {
    constexpr int kPrices[] = {5, 15, 30};
    return kPrices[std::clamp(S::phase(), 0, S::kLastPhase)];
}

bool buyLives() {
    const int price = livesPrice();
    if (S::tickets() < price)
        return false;
    S::addTickets(-price);
    S::addLives(kLivesBought);
    // The panda stands up again: a relaunch shows it idle, facing where it fell.
    const int facing = S::pandaFacing();
    // The shift by four relies on NPCMoveType listing the idle facings four places after the
    // falling ones, in the same order of directions.
    if (facing >= static_cast<int>(NPCMoveType::DieLeft) && facing <= static_cast<int>(NPCMoveType::DieDown))
        S::setPandaFacing(facing + 4);
    return true;
}

// Ends the run without granting what its reward slots hold; a run with lives left is untouched.
void giveUp() {
    if (S::runStarted() && S::lives() == 0)
        S::startNewRun();
}

bool takePumpkin(const std::array<MazeReward, 3>& rewards) {
    if (S::pumpkins() < 1)
        return false;
    S::addPumpkins(-1);
    grant({rewards.begin(), rewards.end()});
    return true;
}

int giftAtMilestone(int builds) {
    const auto* at = std::find(std::begin(kGiftSizes), std::end(kGiftSizes), builds);
    return at == std::end(kGiftSizes) ? -1 : static_cast<int>(at - std::begin(kGiftSizes));
}

// The price is that of the next build, looked up by the builds already done. With 3 done it costs
// 100 points; the level becomes 4, which is gift 0 with two rewards. When nothing is built, the
// default result comes back with built false.
BuildResult build() {
    BuildResult result;
    const int done = S::buildLevel();
    if (done >= S::kBuilds || S::buildPoints() < S::buildCost(done))
        return result;
    S::addBuildPoints(-S::buildCost(done));
    S::addBuildLevel(1);
    result.built = true;
    result.builds = S::buildLevel();
    result.gift = giftAtMilestone(result.builds);
    if (result.gift >= 0) {
        constexpr int kGiftCounts[] = {2, 2, 3, 3, 4, 4};
        result.giftRewards = drawGift(kGiftCounts[result.gift]);
        grant(result.giftRewards);
    }
    // The result keeps builds at 30 for the caller although the saved level goes back to 0,
    // because addBuildLevel treats a negative number as a reset.
    if (result.builds == S::kBuilds) {
        result.grandPrize = kGrandPrize;
        CoinWallet::addCoins(kGrandPrize);
        // The picture is complete: the track starts again from its first build.
        S::addBuildLevel(-1);
    }
    return result;
}

const std::vector<MazeReward>& pack(int index) {
    static const std::vector<MazeReward> kPackItems[kPacks] = {
        {{56, 40}, {kCoins, 7500}},
        {{1, 1}, {56, 80}, {kCoins, 15000}},
        {{2, 1}, {1, 2}, {56, 130}, {kCoinPile, 30000}},
        {{56, 250}, {1, 3}, {2, 1}, {kCoinPile, 52500}},
    };
    return kPackItems[std::clamp(index, 0, kPacks - 1)];
}

const std::vector<MazeReward>& stashContents() {
    static const std::vector<MazeReward> kStash = {{kCoins, 20000}, {1, 2}, {56, 80}};
    return kStash;
}

void grant(const std::vector<MazeReward>& rewards) {
    for (const MazeReward& r : rewards)
        grantOne(r);
}

}  // namespace PandaMazeRewards
