/*
 * Checks the maze's saved state and the rules for spending and granting, with no maze screen
 * involved. A test resets the state or writes a save string and relaunches, then calls the state
 * or reward functions and reads the results back. The state is shared and static, so tests start
 * from a known save or set the counts they need. A reset leaves 30 tickets and 10 lives, which
 * many expected sums build on. Coins and boosters live outside that state and are compared with
 * counts read just before a grant. Random draws are scripted where the exact reward matters.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/ActivityRegistry.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/PurchaseRegistry.h"
#include "app/Settings.h"
#include "engine/Random.h"
#include "panda/maze/PandaMazeBoard.h"
#include "panda/maze/PandaMazeRegistration.h"
#include "panda/maze/PandaMazeRewards.h"
#include "panda/maze/PandaMazeState.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "support/GameTest.h"

namespace {
using S = PandaMazeState;
// The whole state is one setting under this key: integers joined by asterisks, where a value's
// position is its slot number.
constexpr const char* kKey = "panda_maze_config";

// Writes the save format: {1, 0, 30} becomes "1*0*30", and an empty list an empty string.
std::string joined(const std::vector<int>& values) {
    std::string s;
    for (size_t i = 0; i < values.size(); ++i)
        s += (i ? "*" : "") + std::to_string(values[i]);
    return s;
}

// Registers the maze after the base set-up, as the tests reach it through the activity registry,
// the inventory and the purchase registry as well as directly.
class MazeStateTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        registerPandaMaze();
    }
    // The relaunch makes the state read the string just written; the setting has to be stored
    // first.
    void store(const std::string& saved) {
        setStringSetting(kKey, saved);
        relaunch();
    }
    // A reset state with the given slots changed.
    void storeResetWith(std::initializer_list<std::pair<int, int>> slots) {
        // The reset comes first so that the changes of an earlier row do not linger. Its saved
        // list then supplies the values of all slots not named by the caller.
        S::reset();
        std::vector<int> v = getWholeIntListSetting(kKey, S::kSlots, 2);
        // The slot number is used directly as an index and is not checked, so it must lie below
        // the list's size.
        for (auto [slot, value] : slots)
            v[static_cast<size_t>(slot)] = value;
        store(joined(v));
    }
};

TEST_F(MazeStateTest, ShortSavesReadAsZerosHeldInRange) {
    const struct {
        const char* saved;
        int tickets;
        bool started;
    } cases[] = {{"", 0, false}, {"5", 0, false}, {"5*7", 5, true}};
    // A single number counts as no save at all and gives 0 tickets; from two numbers on, the
    // values are used. Slots beyond the end read as 0 and are then held in range, which is why the
    // layout is 1 and the lives are 0, not the 10 of a reset.
    for (const auto& c : cases) {
        store(c.saved);
        EXPECT_EQ(S::tickets(), c.tickets) << c.saved;
        EXPECT_EQ(S::runStarted(), c.started) << c.saved;
        EXPECT_EQ(S::layoutIndex(), 1) << c.saved;
        EXPECT_EQ(S::lives(), 0) << c.saved;
        EXPECT_EQ(S::rewardKind(0), 0) << c.saved;
    }
}

TEST_F(MazeStateTest, ADamagedSaveIsHeldInItsRanges) {
    // Each row damages one slot. Most values are held to the nearest bound, such as a stash of 40
    // to 12 or a facing of 0 to 4, but a row of 12 becomes -1, meaning no cell.
    const struct {
        int slot;
        int stored;
        int read;
    } cases[] = {{2, 0, 1},    {2, 9, 5},     {5, 99, 11},  {5, 0, 4},   {28 + 15, 7, 3},
                 {25, 40, 12}, {24, 5, 2},    {27, 31, 30}, {22, -4, 0}, {0, -30, 0},
                 {3, 12, -1},  {14, -100, 0}, {21, 50, 10}};
    for (const auto& c : cases) {
        storeResetWith({{c.slot, c.stored}});
        // Indexed by slot number, so the order and the fillers matter. The value -2 marks slots
        // that no row tests; no row expects it, so a shifted entry fails.
        const std::vector<int> read = {S::tickets(),
                                       -2,
                                       S::layoutIndex(),
                                       S::pandaCell().row,
                                       -2,
                                       S::pandaFacing(),
                                       -2,
                                       -2,
                                       -2,
                                       -2,
                                       -2,
                                       -2,
                                       -2,
                                       -2,
                                       S::rewardAmount(0),
                                       -2,
                                       -2,
                                       -2,
                                       -2,
                                       -2,
                                       -2,
                                       S::guideStep(),
                                       S::lives(),
                                       -2,
                                       S::phase(),
                                       S::stashCount(),
                                       -2,
                                       S::buildLevel()};
        // Slots from 28 on hold the board's cells, row by row with 10 to a row: cell (1, 5) is 28
        // + 1 * 10 + 5.
        const int value = c.slot >= 28 ? S::cellState(1, 5) : read[static_cast<size_t>(c.slot)];
        EXPECT_EQ(value, c.read) << "slot " << c.slot << " stored " << c.stored;
    }
    // A cell held to none takes its pair with it; what is saved next is the held list.
    storeResetWith({{3, 12}, {4, 3}, {25, 40}});
    EXPECT_FALSE(S::pandaCell().valid());
    // The stored 40 was held to 12, so taking one leaves 11. The change also saves the state,
    // which the list read below depends on.
    S::addStashCount(-1);
    EXPECT_EQ(S::stashCount(), 11);
    const std::vector<int> saved = getWholeIntListSetting(kKey, S::kSlots, 2);
    EXPECT_EQ(saved[3], -1);
    EXPECT_EQ(saved[4], -1);
}

// Nine days are 9 * 86400 = 777600 seconds. That many still count, while one second more gives -1,
// the same answer as for an end that has been reached.
TEST_F(MazeStateTest, SecondsLeftCountWithinNineDays) {
    const struct {
        int ahead;
        int left;
    } cases[] = {{777600, 777600}, {777601, -1}, {0, -1}, {1, 1}};
    for (const auto& c : cases) {
        ActivityScheduler::setEndTime(EActivitiesType::PandaMaze, nowSeconds() + c.ahead);
        EXPECT_EQ(S::secondsLeft(), c.left) << c.ahead;
        EXPECT_EQ(ActivityRegistry::secondsLeft(EActivitiesType::PandaMaze), c.left) << c.ahead;
        // The end time is reported as it was set, even in the rows where the seconds left are -1.
        EXPECT_EQ(S::endTime(), nowSeconds() + c.ahead);
    }
}

TEST_F(MazeStateTest, RunsCostThirtyTickets) {
    S::reset();
    const struct {
        int tickets;
        PlaysAffordable plays;
    } cases[] = {{30, {1, 0, 30}}, {95, {3, 5, 30}}, {29, {0, 29, 30}}, {0, {0, 0, 30}}};
    for (const auto& c : cases) {
        // Adds the difference to the present count, which may be negative, so each row starts with
        // exactly its own tickets. With 95 tickets that gives 3 runs at 30 and 5 left over.
        S::addTickets(c.tickets - S::tickets());
        const PlaysAffordable p = S::playsAffordable();
        EXPECT_EQ(p.plays, c.plays.plays) << c.tickets;
        EXPECT_EQ(p.left, c.plays.left) << c.tickets;
        EXPECT_EQ(p.nextCost, c.plays.nextCost) << c.tickets;
        EXPECT_EQ(S::hasTicketsForRun(), c.tickets >= 30);
    }
}

TEST_F(MazeStateTest, CountsStayInTheirBounds) {
    S::reset();
    S::addTickets(-50);
    EXPECT_EQ(S::tickets(), 0);
    S::addStashCount(10);
    // 10 + 5 is cut to 12. Taking 11 leaves 1, and taking 3 more stops at 0.
    S::addStashCount(5);
    EXPECT_EQ(S::stashCount(), 12);
    S::addStashCount(-11);
    S::addStashCount(-3);
    EXPECT_EQ(S::stashCount(), 0);
    S::addBuildLevel(7);
    // A step of -1 starts the track over: 7 becomes 0, not 6. Counts above the top are held at 30.
    S::addBuildLevel(-1);
    EXPECT_EQ(S::buildLevel(), 0);
    S::addBuildLevel(40);
    EXPECT_EQ(S::buildLevel(), 30);
}

TEST_F(MazeStateTest, ANewRunAdvancesTheLayoutAndKeepsTheTracks) {
    // Layout 5 is the last, so the new run wraps round to 1. Slots 0, 21, 23, 25, 26 and 27 have
    // to survive; the run's flag, rewards, position, phase and cells have to be cleared, and the
    // lives refilled.
    storeResetWith({{2, 5},
                    {0, 77},
                    {21, 6},
                    {23, 3},
                    {25, 9},
                    {26, 120},
                    {27, 12},
                    {1, 1},
                    {8, 11},
                    {14, 900},
                    {22, 0},
                    {24, 2},
                    {3, 4},
                    {4, 4},
                    {28, 3}});
    S::startNewRun();
    EXPECT_EQ(S::layoutIndex(), 1);
    EXPECT_EQ(S::tickets(), 77);
    EXPECT_EQ(S::guideStep(), 6);
    EXPECT_EQ(S::pumpkins(), 3);
    EXPECT_EQ(S::stashCount(), 9);
    EXPECT_EQ(S::buildPoints(), 120);
    EXPECT_EQ(S::buildLevel(), 12);
    EXPECT_FALSE(S::runStarted());
    EXPECT_TRUE(S::filledRewardSlots().empty());
    EXPECT_EQ(S::rewardAmount(0), 0);
    EXPECT_EQ(S::lives(), 10);
    EXPECT_EQ(S::phase(), 0);
    EXPECT_FALSE(S::pandaCell().valid());
    EXPECT_EQ(S::cellState(0, 0), 0);
    // Reads the state back from the save, so the new run must have been stored as well as changed
    // in memory.
    relaunch();
    EXPECT_EQ(S::layoutIndex(), 1);
    EXPECT_EQ(S::tickets(), 77);
}

TEST_F(MazeStateTest, TheNextBoardKeepsTheRunsRewards) {
    // Unlike a new run, the next board keeps the run's flag and its reward. The layout goes from 3
    // to 4, the phase from 1 to 2, the lives from 0 back to 10, and the cells are cleared.
    storeResetWith({{2, 3}, {1, 1}, {8, 11}, {14, 2000}, {22, 0}, {24, 1}, {28, 3}});
    S::goToNextBoard();
    EXPECT_EQ(S::layoutIndex(), 4);
    EXPECT_TRUE(S::runStarted());
    EXPECT_EQ(S::rewardAmount(0), 2000);
    EXPECT_EQ(S::phase(), 2);
    EXPECT_EQ(S::lives(), 10);
    EXPECT_EQ(S::cellState(0, 0), 0);
}

TEST_F(MazeStateTest, TheInventoryReachesTheMazesItems) {
    S::reset();
    // Each line goes through the general inventory but must change the maze's own counters: 30 + 5
    // tickets and 10 - 3 lives. Both adding and granting have to arrive there.
    InventoryManager::addItem(GameItem::PandaMazeTickets, 5);
    InventoryManager::addItem(GameItem::PandaMazeLives, -3);
    InventoryManager::grantReward(GameItem::PandaMazeSlot23, 2);
    InventoryManager::addItem(GameItem::PandaMazeSlot26, 40);
    EXPECT_EQ(S::tickets(), 35);
    EXPECT_EQ(S::lives(), 7);
    EXPECT_EQ(S::pumpkins(), 2);
    EXPECT_EQ(S::buildPoints(), 40);
}

// Draws ------------------------------------------------------------------------------------------

TEST_F(MazeStateTest, TheCardDrawsCoinsLivesOrABooster) {
    // The rows straddle the limits. A first draw of 39 still gives coins, (7 + 1) * 100 = 800;
    // from 40 on, a second draw up to 79 gives lives, one more than the third draw. Beyond that,
    // further draws pick one of four boosters, with limits at 85, 90 and 95.
    const struct {
        std::vector<int> draws;
        MazeReward reward;
    } cases[] = {
        {{39, 7}, {11, 800}},       {{40, 79, 2}, {57, 3}},         {{40, 80, 84}, {2, 1}},
        {{40, 80, 85, 89}, {5, 1}}, {{40, 80, 85, 90, 94}, {3, 1}}, {{40, 80, 85, 90, 95}, {4, 1}},
        {{0, 9}, {11, 1000}},       {{99, 0, 4}, {57, 5}},
    };
    for (const auto& c : cases) {
        engine::Random::script(c.draws);
        const MazeReward r = PandaMazeRewards::drawCard();
        EXPECT_EQ(r.item, c.reward.item) << c.draws[0] << "," << c.draws[1];
        EXPECT_EQ(r.count, c.reward.count) << c.draws[0] << "," << c.draws[1];
        // The card must use up its script: fewer draws than listed would leave values behind for
        // the next row.
        EXPECT_FALSE(engine::Random::hasScripted());
    }
}

TEST_F(MazeStateTest, APumpkinOpensIntoBuildPointsAndRareRewards) {
    // A first draw above 85 turns the second reward into 500 coins, and a second draw above 85
    // turns the third into a booster, chosen by the draw after it: 5 gives item 6. The final three
    // draws belong to the rewards in order, where 0, 1 and 4 give 20, 30 and 60 build points.
    const struct {
        std::vector<int> draws;
        std::array<MazeReward, 3> rewards;
    } cases[] = {
        {{85, 85, 0, 1, 4}, {{{60, 20}, {60, 30}, {60, 60}}}},
        {{86, 86, 5, 0, 2, 3}, {{{60, 20}, {11, 500}, {6, 1}}}},
        {{86, 0, 4, 4, 4}, {{{60, 60}, {11, 500}, {60, 60}}}},
        {{0, 99, 0, 1, 1, 1}, {{{60, 30}, {60, 30}, {1, 1}}}},
    };
    for (const auto& c : cases) {
        engine::Random::script(c.draws);
        const auto r = PandaMazeRewards::drawPumpkin();
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(r[i].item, c.rewards[i].item) << c.draws[0] << " reward " << i;
            EXPECT_EQ(r[i].count, c.rewards[i].count) << c.draws[0] << " reward " << i;
        }
    }
}

TEST_F(MazeStateTest, TakingAPumpkinGrantsWhatItShowed) {
    S::reset();
    const std::array<MazeReward, 3> shown{{{60, 30}, {11, 500}, {3, 1}}};
    // With no pumpkin in hand nothing is taken. The same refusal is expected at the end, once the
    // only pumpkin is spent.
    EXPECT_FALSE(PandaMazeRewards::takePumpkin(shown));
    S::addPumpkins(1);
    const int coins = CoinWallet::coins();
    const int boosters = InventoryManager::itemCount(GameItem::Light);
    EXPECT_TRUE(PandaMazeRewards::takePumpkin(shown));
    EXPECT_EQ(S::pumpkins(), 0);
    EXPECT_EQ(S::buildPoints(), 30);
    EXPECT_EQ(CoinWallet::coins(), coins + 500);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Light), boosters + 1);
    EXPECT_FALSE(PandaMazeRewards::takePumpkin(shown));
}

TEST_F(MazeStateTest, MilestoneBuildsGrantDistinctGiftsAndTheLastTheGrandPrize) {
    S::reset();
    // Enough points for all thirty builds, so none of them can fail for want of points.
    S::addBuildPoints(100000);
    const int giftSizes[] = {2, 2, 3, 3, 4, 4};
    int gifts = 0;
    for (int b = 1; b <= 30; ++b) {
        const int coins = CoinWallet::coins();
        const PandaMazeRewards::BuildResult r = PandaMazeRewards::build();
        ASSERT_TRUE(r.built);
        // Gathers the coins this build should pay: 0 for an ordinary build, the gift's coins if it
        // has any, and the grand prize on the last one.
        int expected = coins;
        if (r.gift < 0) {
            EXPECT_TRUE(r.giftRewards.empty()) << b;
        } else {
            EXPECT_EQ(r.gift, gifts);
            // The index moves on inside this check, so the comparison of the gift's number has to
            // stay before it.
            ASSERT_EQ(r.giftRewards.size(), static_cast<size_t>(giftSizes[gifts++])) << b;
            std::set<int> items;
            for (const MazeReward& g : r.giftRewards) {
                items.insert(g.item);
                if (g.item == 11) {
                    EXPECT_TRUE(g.count == 2000 || g.count == 3000 || g.count == 4000 || g.count == 5000);
                    expected += g.count;
                } else {
                    EXPECT_GE(g.item, 0);
                    EXPECT_LE(g.item, 6);
                    EXPECT_EQ(g.count, 1);
                }
            }
            // The set drops repeats, so equal sizes mean that no item occurs twice within a gift.
            EXPECT_EQ(items.size(), r.giftRewards.size()) << b;
        }
        if (b == 30) {
            EXPECT_EQ(r.grandPrize, 120000);
            expected += 120000;
            // The result still reports 30 builds although the saved level is already back at 0; a
            // caller that wants to show the finished track needs the result, not the state.
            EXPECT_EQ(r.builds, 30);
            EXPECT_EQ(S::buildLevel(), 0);
        } else {
            EXPECT_EQ(S::buildLevel(), b);
        }
        EXPECT_EQ(CoinWallet::coins(), expected) << b;
    }
    EXPECT_EQ(gifts, 6);
}

TEST_F(MazeStateTest, ABuildWithoutThePointsSpendsNothing) {
    S::reset();
    S::addBuildPoints(19);
    EXPECT_FALSE(PandaMazeRewards::build().built);
    EXPECT_EQ(S::buildPoints(), 19);
    S::addBuildPoints(1);
    EXPECT_TRUE(PandaMazeRewards::build().built);
    EXPECT_EQ(S::buildPoints(), 0);
    EXPECT_EQ(S::buildLevel(), 1);
}

TEST_F(MazeStateTest, LivesCostMoreEachBoard) {
    // Lives cost 5, 15 and 30 tickets in phases 0, 1 and 2. Each phase has a row that is one
    // ticket short and one with the exact price; a refusal must leave tickets and lives as they
    // were, a purchase gives 5 lives.
    const struct {
        int phase;
        int tickets;
        bool bought;
        int ticketsAfter;
    } cases[] = {{0, 5, true, 0},  {0, 4, false, 4},   {1, 14, false, 14},
                 {1, 15, true, 0}, {2, 29, false, 29}, {2, 30, true, 0}};
    for (const auto& c : cases) {
        storeResetWith({{24, c.phase}, {0, c.tickets}, {22, 0}, {1, 1}});
        EXPECT_EQ(PandaMazeRewards::buyLives(), c.bought) << c.phase << "/" << c.tickets;
        EXPECT_EQ(S::tickets(), c.ticketsAfter);
        EXPECT_EQ(S::lives(), c.bought ? 5 : 0);
    }
}

TEST_F(MazeStateTest, BoughtPacksAndStashAreGrantedAtDispatch) {
    S::reset();
    struct Case {
        int product;
        int tickets;
        int coins;
        int addFive;
        int undo;
    };
    const Case cases[] = {{66, 40, 7500, 0, 0},   {67, 80, 15000, 1, 0}, {68, 130, 30000, 2, 1},
                          {69, 250, 52500, 3, 1}, {70, 80, 20000, 2, 0}, {71, 80, 20000, 2, 0}};
    // Products 70 and 71 each use up a pumpkin, so the stash is filled once and goes from 12 to 11
    // to 10 over the table.
    S::addStashCount(12);
    for (const Case& c : cases) {
        const int tickets = S::tickets();
        const int coins = CoinWallet::coins();
        const int addFive = InventoryManager::itemCount(GameItem::AddFive);
        const int undo = InventoryManager::itemCount(GameItem::Undo);
        const int stash = S::stashCount();
        // The grant is called directly, with no scene and no frame in between, so everything
        // checked below has to be paid before it returns.
        ASSERT_TRUE(PurchaseRegistry::grant(nullptr, {c.product, kNoPurchaseTarget})) << c.product;
        EXPECT_EQ(S::tickets(), tickets + c.tickets) << c.product;
        EXPECT_EQ(CoinWallet::coins(), coins + c.coins) << c.product;
        EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), addFive + c.addFive) << c.product;
        EXPECT_EQ(InventoryManager::itemCount(GameItem::Undo), undo + c.undo) << c.product;
        EXPECT_EQ(S::stashCount(), stash - (c.product >= 70 ? 1 : 0)) << c.product;
    }
}
}  // namespace
