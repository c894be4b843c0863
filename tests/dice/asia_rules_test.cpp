// The Asia journey's decisions on the shipped map: moves, arrivals, buildings, the final building,
// the balloon, the chest and the task claims, each paid and saved in the step that makes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/Settings.h"
#include "dice/asiajourney/AsiaJourneyManager.h"
#include "dice/asiajourney/AsiaJourneyRegistration.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "support/GameTest.h"

namespace {
using M = AsiaJourneyManager;

// Tests the rules alone, with no scene or layer: the journey is registered, reset and then called
// directly. Random draws are scripted in the order in which the rules take them, and a draw counts
// from zero, so on the map draw 0 is one step.
class AsiaRules : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        registerAsiaJourney();
        // Scripted before the reset, which takes both draws for its first task.
        engine::Random::script({0, 0});  // a cells-moved task of 30
        M::reset();
    }
    // Reads the slots back after unloading them, so the tests check what was saved and not what is
    // still held in memory.
    static std::vector<int> saved() {
        M::configs().unload();
        return M::configs().values();
    }
    static void setSlot(int slot, int value) { M::configs().set(static_cast<std::size_t>(slot), value); }
    static int booster(int item) { return InventoryManager::itemCount(static_cast<GameItem>(item)); }
};

TEST_F(AsiaRules, TheShippedMapHasItsStartBuildingsAndFinalCell) {
    EXPECT_EQ(M::cellType(0), M::Start);
    const int buildings[] = {14, 60, 110, 160, 210, 260, 310};
    for (int b = 0; b < 7; ++b)
        EXPECT_EQ(M::cellType(buildings[b]), 3 + b) << b;
    EXPECT_EQ(M::cellType(375), M::Final);
    EXPECT_EQ(M::cellType(3), M::Coin);
    EXPECT_EQ(M::cellType(7), M::Chest);
    // Plain cells with and without their property.
    EXPECT_EQ(M::cellType(1), M::Plain);
    EXPECT_EQ(M::cellType(2), M::Plain);
    int final = 0;
    // Counts over the whole map, since a second final cell would end a run early.
    for (int p = 0; p < M::kPositions; ++p)
        final += M::cellType(p) == M::Final ? 1 : 0;
    EXPECT_EQ(final, 1);
}

// Up to four cells are all jumps. From five on, the first two are jumps and the rest one slide:
// from 15 with 7 the piece jumps twice and slides five cells to 22. Jumps and slides together make
// the cells really moved, not the value rolled.
TEST_F(AsiaRules, AMoveStopsAtTheFirstBuildingAndSlidesPastFourSteps) {
    const struct {
        int from, value;
        int to, jumps, slides;
        float slideSeconds;
    } cases[] = {
        {10, 20, 14, 4, 0, 0},  // the building at 14 stops it
        {15, 3, 18, 3, 0, 0},       {15, 4, 19, 4, 0, 0},    {15, 5, 20, 2, 3, 0.3f},
        {15, 6, 21, 2, 4, 0.3f},    {15, 7, 22, 2, 5, 0.4f}, {20, 10, 30, 2, 8, 0.25f},
        {370, 40, 375, 2, 3, 0.3f},  // the final cell ends the map
    };
    for (const auto& c : cases) {
        const M::Move move = M::planMove(c.from, c.value);
        EXPECT_EQ(move.to, c.to) << c.from << "+" << c.value;
        EXPECT_EQ(move.steps, c.to - c.from);
        EXPECT_EQ(move.jumps, c.jumps) << c.from << "+" << c.value;
        EXPECT_EQ(move.slides, c.slides) << c.from << "+" << c.value;
        EXPECT_FLOAT_EQ(move.slideSeconds, c.slideSeconds) << c.from << "+" << c.value;
    }
}

TEST_F(AsiaRules, ARollIsSpentDrawnMovedAndCountedAtOnce) {
    setSlot(4, 10);
    setSlot(1, 2);
    // Draw 7 is the face worth 20, so from 10 the piece would reach 30 if the building at 14 did
    // not stop it.
    engine::Random::script({7});
    M::Roll roll;
    ASSERT_TRUE(M::rollOnMap(roll));
    EXPECT_EQ(roll.face, 7);
    EXPECT_EQ(roll.value, 20);
    EXPECT_EQ(roll.move.to, 14);
    EXPECT_EQ(roll.arrivalType, 3);
    const std::vector<int> state = saved();
    EXPECT_EQ(state[1], 1);
    EXPECT_EQ(state[2], 7);
    EXPECT_EQ(state[4], 14);
    // The task counts the cells really moved, not the 20 that were rolled.
    EXPECT_EQ(state[19], 4);  // four cells moved
    // Arriving starts the first building's hour; the deadlines of the buildings begin at slot 21.
    EXPECT_EQ(state[21], nowSeconds() + 3600);
    // Without dice nothing is spent or drawn.
    setSlot(1, 0);
    engine::Random::script({3});
    EXPECT_FALSE(M::rollOnMap(roll));
    // The scripted draw is still waiting, which proves that the refused roll took none.
    EXPECT_TRUE(engine::Random::hasScripted());
    EXPECT_EQ(saved()[4], 14);
}

TEST_F(AsiaRules, CoinCellsAlwaysPayAndPlainCellsOnlyWithTheExtraCoins) {
    setSlot(1, 5);
    const int coins = CoinWallet::coins();
    M::Roll roll;
    setSlot(4, 2);
    // The arrival's amount is a second draw after the step: 0 gives 1000 and 1 gives 2000.
    engine::Random::script({0, 1});  // 1 step onto the coin cell at 3, then 2000
    ASSERT_TRUE(M::rollOnMap(roll));
    EXPECT_EQ(roll.arrivalCoins, 2000);
    EXPECT_EQ(CoinWallet::coins(), coins + 2000);
    // One draw is enough here, because a plain cell without the boost draws no amount.
    engine::Random::script({0});  // onto the plain cell at 4
    ASSERT_TRUE(M::rollOnMap(roll));
    EXPECT_EQ(roll.arrivalCoins, 0);
    M::extendExtraCoins();
    engine::Random::script({0, 0});  // onto the plain cell at 5, then 1000
    ASSERT_TRUE(M::rollOnMap(roll));
    EXPECT_EQ(roll.arrivalCoins, 1000);
    EXPECT_EQ(CoinWallet::coins(), coins + 3000);
    // A coins task counts them.
    engine::Random::script({3, 0});
    M::newTask();
    // Back in front of the coin cell at 3, so that the new task has a payment to count.
    setSlot(4, 2);
    engine::Random::script({0, 0});
    ASSERT_TRUE(M::rollOnMap(roll));
    EXPECT_EQ(M::taskProgress(), 1000);
}

TEST_F(AsiaRules, ABuildingPaysOnceWhenARollTakesItToSixty) {
    setSlot(1, 10);
    // Only the roll that crosses to 60 pays. A building already at 60 pays nothing more, and one
    // still below 60 after the roll pays nothing yet.
    const struct {
        int building, before, face;
        bool finished;
        int prize;
    } cases[] = {{2, 58, 4, true, 10000},
                 {3, 59, 0, true, 11000},
                 {0, 50, 3, false, 0},
                 {6, 60, 7, false, 0},
                 {1, 0, 7, false, 0}};
    for (const auto& c : cases) {
        // The buildings' progress starts at slot 7, so building 2 is kept in slot 9.
        setSlot(7 + c.building, c.before);
        const int coins = CoinWallet::coins();
        engine::Random::script({c.face});
        M::Roll roll;
        ASSERT_TRUE(M::rollOnBuilding(c.building, roll));
        EXPECT_EQ(roll.points.before, c.before);
        EXPECT_EQ(roll.points.finished, c.finished) << c.building;
        EXPECT_EQ(roll.points.coins, c.prize) << c.building;
        EXPECT_EQ(CoinWallet::coins(), coins + c.prize) << c.building;
        // Points beyond 60 are dropped: from 59, any roll ends at exactly 60.
        EXPECT_EQ(saved()[static_cast<std::size_t>(7 + c.building)], std::min(60, c.before + roll.value));
    }
    M::Roll roll;
    // Index 7 is the final building, which is built by rolling on the map, so this call accepts 0
    // to 6 only.
    EXPECT_FALSE(M::rollOnBuilding(7, roll));
    EXPECT_FALSE(M::rollOnBuilding(-1, roll));
}

TEST_F(AsiaRules, AFinishedBuildingsRewardsArePaidOnlyInsideItsHour) {
    setSlot(1, 10);
    // At 59 the lowest roll, one point, finishes the building.
    setSlot(7 + 4, 59);
    setSlot(21 + 4, nowSeconds() + 1200);
    const int dice = M::dice();
    const int wild = booster(1);
    const int light = booster(3);
    engine::Random::script({0});
    M::Roll roll;
    ASSERT_TRUE(M::rollOnBuilding(4, roll));
    EXPECT_TRUE(roll.points.rewardsPaid);
    // One die is spent on the roll and three come back as part of the rewards.
    EXPECT_EQ(M::dice(), dice - 1 + 3);
    EXPECT_EQ(booster(1), wild + 1);
    EXPECT_EQ(booster(3), light + 1);
    // After the hour: the coins only.
    setSlot(7 + 5, 59);
    setSlot(21 + 5, nowSeconds() + 3600);
    const int coins = CoinWallet::coins();
    engine::Random::script({0});
    ASSERT_TRUE(M::rollOnBuilding(5, roll));
    EXPECT_FALSE(roll.points.rewardsPaid);
    EXPECT_EQ(CoinWallet::coins(), coins + 11000);
    // Both rolls cost a die, while the three reward dice come from the first building alone.
    EXPECT_EQ(M::dice(), dice - 2 + 3);
}

TEST_F(AsiaRules, TheFinalBuildingsBigWinAndTheNextRunAreOneStep) {
    setSlot(4, 375);
    setSlot(1, 3);
    // Slot 14 is the final building's progress, which is full at 100, and slot 15 the extra coins
    // gathered for its big win. 95 + 10 is cut to 100, and the prize is 100000 + 7000 = 107000.
    setSlot(14, 95);
    setSlot(15, 7000);
    setSlot(3, 6);
    const int coins = CoinWallet::coins();
    engine::Random::script({6, 0, 0});  // 10 points, then the new run's task
    M::Roll roll;
    ASSERT_TRUE(M::rollOnMap(roll));
    EXPECT_TRUE(roll.build);
    EXPECT_TRUE(roll.points.finished);
    EXPECT_EQ(roll.points.before, 95);
    EXPECT_EQ(roll.points.after, 100);
    EXPECT_EQ(roll.points.coins, 107000);
    EXPECT_EQ(CoinWallet::coins(), coins + 107000);
    // A relaunch before the restart popup finds the new run: nothing pays twice.
    relaunch();
    registerAsiaJourney();
    EXPECT_EQ(M::position(), 0);
    EXPECT_EQ(M::buildingProgress(7), 0);
    EXPECT_EQ(M::extraCoinsCount(), 0);
    // Of the three dice one was spent on the roll; the others and the finished tutorial pass into
    // the new run.
    EXPECT_EQ(M::dice(), 2);
    EXPECT_EQ(M::guideStep(), 6);
    EXPECT_EQ(CoinWallet::coins(), coins + 107000);
}

TEST_F(AsiaRules, PointsAtTheFinalCellBelowOneHundredOnlyBuild) {
    setSlot(4, 375);
    setSlot(1, 3);
    setSlot(14, 10);
    // Draw 5 is worth six points, 10 + 6 = 16. At the final cell a map roll builds instead of
    // moving, so the position stays at 375.
    engine::Random::script({5});
    M::Roll roll;
    ASSERT_TRUE(M::rollOnMap(roll));
    EXPECT_FALSE(roll.points.finished);
    EXPECT_EQ(saved()[14], 16);
    EXPECT_EQ(saved()[4], 375);
}

// The balloon looks up to 30 cells ahead and takes the farthest plain cell, or gives 0 steps when
// it may not fly. From 15 the cell at 45 pays coins, so it lands one earlier, at 44, after 29
// steps.
TEST_F(AsiaRules, TheBalloonLandsOnPlainCellsOnly) {
    const struct {
        int position, steps;
    } cases[] = {
        {315, 0},  // too near the end
        {0, 0},    // the building at 14 lies ahead
        {20, 30},  // the farthest plain cell
        {15, 29},  // 45 is a coin cell, 44 plain
        {262, 0},  // the gold road: no plain cell within 30
        {300, 0},  // the building at 310 lies ahead
    };
    for (const auto& c : cases) {
        setSlot(4, c.position);
        EXPECT_EQ(M::balloonSteps(), c.steps) << c.position;
        // Zero means no flight, so there is no landing cell to check.
        if (c.steps > 0) {
            EXPECT_EQ(M::cellType(c.position + c.steps), M::Plain);
        }
    }
}

TEST_F(AsiaRules, AChestPaysItsDrawWhenDrawn) {
    const int coins = CoinWallet::coins();
    const struct {
        int draw;
        int item, count;
    } cases[] = {{0, 3, 2}, {1, 6, 2}, {3, 0, 1}, {7, 5, 2}};
    for (const auto& c : cases) {
        const int before = booster(c.item);
        engine::Random::script({c.draw});
        EXPECT_EQ(M::openChest().index, c.draw);
        EXPECT_EQ(booster(c.item), before + c.count) << c.draw;
    }
    engine::Random::script({2});
    const int dice = M::dice();
    M::openChest();
    EXPECT_EQ(M::dice(), dice + 2);
    // These three draws pay coins into slot 15 for the final building's win, 10000 in all, and
    // leave the wallet as it was.
    for (int draw : {4, 6, 8}) {
        engine::Random::script({draw});
        M::openChest();
    }
    EXPECT_EQ(saved()[15], 10000);
    EXPECT_EQ(CoinWallet::coins(), coins);
}

TEST_F(AsiaRules, TheChestNeverPaysABalloonOfNineCellsOrFewer) {
    engine::Random::script({4, 19});  // a chests task
    M::newTask();
    setSlot(4, 7);  // the building at 14 is near
    // Draw 5 is the balloon, which cannot fly from 7, so the chest draws again and takes the 2
    // that pays two dice.
    engine::Random::script({5, 2});
    const M::ChestOpening near = M::openChest();
    EXPECT_EQ(near.index, 2);
    EXPECT_EQ(saved()[4], 7);
    setSlot(4, 20);
    engine::Random::script({5});
    const M::ChestOpening far = M::openChest();
    EXPECT_EQ(far.index, 5);
    EXPECT_EQ(far.balloon.from, 20);
    EXPECT_EQ(far.balloon.steps, 30);
    EXPECT_EQ(saved()[4], 50);
    // Two chests were opened, and the discarded balloon draw did not count as a third.
    EXPECT_EQ(M::taskProgress(), 2);
}

TEST_F(AsiaRules, TheBalloonsLandingPaysWhileTheExtraCoinsRun) {
    M::extendExtraCoins();
    setSlot(4, 20);
    const int coins = CoinWallet::coins();
    // The balloon comes first and then the amount. It lands on 50, a plain cell, which pays only
    // because the boost is running.
    engine::Random::script({5, 1});
    const M::ChestOpening opening = M::openChest();
    EXPECT_EQ(opening.balloon.coins, 2000);
    EXPECT_EQ(CoinWallet::coins(), coins + 2000);
}

TEST_F(AsiaRules, AClaimPaysTheDiceAndTheFirstThreeBonusesThenDrawsTheNextTask) {
    // Starting from zero dice, the total after each claim is simply three times the number of
    // claims.
    setSlot(1, 0);
    const int bonus = booster(1);
    for (int claim = 1; claim <= 4; ++claim) {
        // The target is read anew in each round, because the claim before has drawn another task:
        // 30 for the first, 10 after it.
        setSlot(19, M::taskTarget());
        engine::Random::script({1, 0});
        const M::Claim paid = M::claimTask();
        EXPECT_TRUE(paid.paid);
        EXPECT_EQ(paid.bonus, claim <= 3) << claim;
        EXPECT_EQ(saved()[20], claim);
        EXPECT_EQ(M::dice(), 3 * claim);
        EXPECT_EQ(M::taskType(), 1);
        EXPECT_EQ(M::taskProgress(), 0);
    }
    EXPECT_EQ(booster(1), bonus + 3);
}

TEST_F(AsiaRules, NoClaimBelowTheTargetOrOnceTheTaskHasExpired) {
    setSlot(19, M::taskTarget() - 1);
    EXPECT_FALSE(M::claimTask().paid);
    setSlot(19, M::taskTarget());
    // A deadline of exactly now already counts as expired.
    setSlot(16, nowSeconds());
    EXPECT_FALSE(M::claimTask().paid);
    // One second more than the 100800 that a new task is given. Such a deadline is refused as
    // well, so the valid range is bounded on both sides.
    setSlot(16, nowSeconds() + 100801);
    EXPECT_FALSE(M::claimTask().paid);
    EXPECT_EQ(saved()[20], 0);
    // The two dice are those given by the reset; none of the refused claims added to them.
    EXPECT_EQ(M::dice(), 2);
}

}  // namespace
