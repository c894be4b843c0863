/*
 * Checks the ride's saved state and its track without any screen. State tests write or build a
 * save, relaunch so that it is read afresh, and look at tickets, stage, rewards and time left.
 * Track tests compare the two authored stages with fixed cells, then feed scripted or seeded
 * random draws to the generator used from stage 3 on. The save is one text of sixteen values
 * joined by asterisks, starting with tickets, ride-over flag and stage.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/RewardRegistry.h"
#include "app/Settings.h"
#include "engine/Random.h"
#include "seasonal/SnowAndSanta.h"
#include "seasonal/snowman_rider/SnowmanRiderState.h"
#include "seasonal/snowman_rider/SnowmanTrack.h"
#include "support/GameTest.h"

namespace {
using S = SnowmanRiderState;
using T = SnowmanTrack;

class SnowmanStateTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // The rider has to be registered for a ticket reward sent through the reward registry to
        // reach its state.
        registerSnowmanRiderAndJollySanta();
    }
    // The relaunch makes the text go through loading as at a start of the game; writing the
    // setting alone would not test that.
    void store(const std::string& saved) {
        setStringSetting(S::kKey, saved);
        relaunch();
    }
};

// The cells of a lane that hold an item (not empty, not a coin pile, not the finish).
std::vector<int> itemCells(const T& track, int row) {
    std::vector<int> cells;
    for (int cell = 0; cell < T::kCells; ++cell) {
        const int kind = track.at(row, cell).kind;
        if (T::isShown(kind) && !T::isCoinPile(kind))
            cells.push_back(cell);
    }
    return cells;
}

TEST_F(SnowmanStateTest, ShortOrDamagedSavesReadAsZerosWithTheStageHeldAtOne) {
    // Three values are enough to be read, a lone one is not: "30*0*0" keeps its 30 tickets while
    // "5" gives 0. Negative tickets become 0, and a stage of 0 or -4 becomes 1.
    const struct {
        const char* saved;
        int tickets;
        int stage;
    } cases[] = {{"", 0, 1},           {"5", 0, 1},           {"30*0*0", 30, 1},
                 {"12*0*-4*1", 12, 1}, {"40*1*7*2*3", 40, 7}, {"-9*0*2", 0, 2}};
    for (const auto& c : cases) {
        store(c.saved);
        EXPECT_EQ(S::ticketCount(), c.tickets) << c.saved;
        EXPECT_EQ(S::stage(), c.stage) << c.saved;
        EXPECT_EQ(S::configs().size(), 16u) << c.saved;
    }
    store("5");
    // Slots 2 and 7 are left out because they do not read as zero here: the stage is held at 1 and
    // the fifth reward kind is 11.
    for (size_t slot : {0u, 1u, 3u, 8u, 12u, 13u, 14u, 15u})
        EXPECT_EQ(S::configs()[slot], 0) << slot;
    EXPECT_EQ(S::rewardKind(4), 11);  // the fifth reward is always the coins
}

TEST_F(SnowmanStateTest, ARoundStartsWithItsFirstRideAffordable) {
    S::reset();
    // Kind -1 marks an empty reward place, since 0 is a real item kind. The 30 tickets are exactly
    // the cost of stage 1, so the second payment below is refused.
    EXPECT_EQ(getStringSetting(S::kKey, ""), "30*0*1*-1*-1*-1*-1*11*0*0*0*0*0*0*0*0");
    EXPECT_TRUE(S::hasEnoughTickets());
    EXPECT_FALSE(S::rideOver());
    EXPECT_TRUE(S::payRide());
    EXPECT_EQ(S::ticketCount(), 0);
    EXPECT_FALSE(S::payRide());
    relaunch();
    EXPECT_EQ(S::ticketCount(), 0);
}

TEST_F(SnowmanStateTest, StageCostsAndHowFarTicketsGo) {
    const int costs[] = {30, 32, 34, 36, 36, 38, 38, 38, 38};
    for (int stage = 1; stage <= 9; ++stage)
        EXPECT_EQ(S::costOf(stage), costs[stage - 1]) << stage;
    // Stages beyond the table keep the last cost.
    EXPECT_EQ(S::costOf(40), 38);
    const struct {
        int tickets;
        int stage;
        int rides;
        int left;
        int next;
    } cases[] = {{100, 1, 3, 4, 36},  {29, 1, 0, 29, 30},  {30, 1, 1, 0, 32},
                 {100, 7, 2, 24, 38}, {100, 9, 2, 24, 38}, {0, 12, 0, 0, 38}};
    // Rides are priced as the stages go up, not all at the present cost. With 100 tickets at stage
    // 1, 30 + 32 + 34 = 96 buys three rides, leaves 4, and the next would cost 36. At stage 7, two
    // rides at 38 leave 24.
    for (const auto& c : cases) {
        store("0*0*" + std::to_string(c.stage));
        S::addTickets(c.tickets);
        const PlaysAffordable p = S::ticketProgress();
        EXPECT_EQ(p.plays, c.rides) << c.tickets << " at " << c.stage;
        EXPECT_EQ(p.left, c.left) << c.tickets << " at " << c.stage;
        EXPECT_EQ(p.nextCost, c.next) << c.tickets << " at " << c.stage;
    }
}

TEST_F(SnowmanStateTest, TicketsNeverFallBelowZero) {
    S::reset();
    S::addTickets(-10);
    EXPECT_EQ(S::ticketCount(), 20);
    // Taking 50 from the 20 that are left stops at 0, so a later grant counts in full.
    S::addTickets(-50);
    EXPECT_EQ(S::ticketCount(), 0);
    // Rider tickets granted as a reward reach the state.
    RewardRegistry::forward(70, 45);
    EXPECT_EQ(S::ticketCount(), 45);
}

TEST_F(SnowmanStateTest, AFifthItemIsIgnoredAndTheNextStageDiscardsTheRide) {
    S::reset();
    ASSERT_TRUE(S::payRide());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(S::storeItem(i, 3 + i), i);
    EXPECT_EQ(S::storeItem(6, 99), -1);
    S::addRideCoins(900);
    S::finishRide();
    // Relaunching before the checks proves that the rewards were saved and not just held in
    // memory.
    relaunch();
    EXPECT_TRUE(S::rideOver());
    EXPECT_EQ(S::rewardKind(3), 3);
    EXPECT_EQ(S::rewardCount(3), 6);
    EXPECT_EQ(S::rewardKind(4), 11);
    EXPECT_EQ(S::rewardCount(4), 900);
    // Marked as bought so that the check below can show the mark belongs to one stage and goes
    // with it.
    S::setBought();
    S::startNextStage();
    relaunch();
    EXPECT_EQ(S::stage(), 2);
    EXPECT_FALSE(S::rideOver());
    EXPECT_FALSE(S::isBought());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(S::rewardKind(i), -1) << i;
        EXPECT_EQ(S::rewardCount(i), 0) << i;
    }
    EXPECT_EQ(S::rideCoins(), 0);
}

TEST_F(SnowmanStateTest, TheAuthoredTracksHoldFourItemsALaneAtTheSameCells) {
    for (int stage = 1; stage <= 2; ++stage) {
        const T track = T::forStage(stage);
        // Lane 0 is the model for the others. With the items at the same cells in every lane, a
        // ride meets its four items whatever lanes the player picks.
        const std::vector<int> cells = itemCells(track, 0);
        EXPECT_EQ(cells.size(), 4u) << stage;
        for (int row = 0; row < T::kRows; ++row) {
            EXPECT_EQ(itemCells(track, row), cells) << stage << " lane " << row;
            EXPECT_EQ(track.at(row, T::kFinishCell).kind, T::kFinish) << stage << " lane " << row;
        }
    }
    // The inner parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(itemCells(T::forStage(1), 0), (std::vector<int>{9, 24, 37, 48}));
    EXPECT_EQ(T::forStage(1).at(0, 18), (TrackCell{11, 10000}));
    EXPECT_EQ(T::forStage(2).at(1, 45), (TrackCell{4, 10}));
}

TEST_F(SnowmanStateTest, AGeneratedTrackFollowsTheDrawsCellByCell) {
    // Lane by lane, cells 2 on: an empty cell takes one draw (d), an item point two (kind, count);
    // the lane ends at its fourth item point.
    std::vector<int> draws;
    // Values on both sides of the limits: 19 still gives a 900 coin pile and 20 nothing, 97
    // nothing and 98 a 10000 pile.
    const int empties[] = {19, 20, 97, 98, 99};
    for (int row = 0; row < T::kRows; ++row) {
        // Restarting at each lane gives all lanes the same draws, so one set of expected cells
        // serves them all.
        int k = 0;
        for (int cell = 2; cell <= 48; ++cell) {
            const bool point = cell == 11 || cell == 23 || cell == 35 || cell == 48;
            if (point) {
                draws.push_back(2);
                // The count for kind 2 is 10 plus the draw: 0 gives 10 at cell 11, and 14 gives 24
                // at the others.
                draws.push_back(cell == 11 ? 0 : 14);
            } else {
                draws.push_back(empties[k++ % 5]);
            }
        }
    }
    engine::Random::script(draws);
    const T track = T::forStage(3);
    // Every scripted draw has been used, 51 a lane: 43 empty cells and two for each of four items.
    // A leftover would mean that the generator draws less than expected.
    EXPECT_FALSE(engine::Random::hasScripted());
    for (int row = 0; row < T::kRows; ++row) {
        EXPECT_EQ(track.at(row, 0).kind, T::kEmpty);
        EXPECT_EQ(track.at(row, 1).kind, T::kEmpty);
        EXPECT_EQ(track.at(row, 2), (TrackCell{21, 900}));    // d 19
        EXPECT_EQ(track.at(row, 3).kind, T::kEmpty);          // d 20
        EXPECT_EQ(track.at(row, 4).kind, T::kEmpty);          // d 97
        EXPECT_EQ(track.at(row, 5), (TrackCell{11, 10000}));  // d 98
        EXPECT_EQ(track.at(row, 6), (TrackCell{11, 10000}));  // d 99
        EXPECT_EQ(track.at(row, 11), (TrackCell{2, 10}));
        EXPECT_EQ(track.at(row, 23), (TrackCell{2, 24}));
        EXPECT_EQ(track.at(row, T::kFinishCell).kind, T::kFinish);
        for (int cell = 49; cell < T::kCells; ++cell) {
            if (cell != T::kFinishCell) {
                EXPECT_EQ(track.at(row, cell).kind, T::kEmpty) << cell;
            }
        }
    }
}

TEST_F(SnowmanStateTest, GeneratedTracksStayWithinTheirRanges) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        // A fixed seed makes a failure repeatable, and the seed is printed with it.
        engine::Random::seed(seed);
        const T track = T::generate();
        for (int row = 0; row < T::kRows; ++row) {
            EXPECT_EQ(itemCells(track, row), (std::vector<int>{11, 23, 35, 48})) << seed;
            for (int cell = 0; cell < 2; ++cell)
                EXPECT_EQ(track.at(row, cell).kind, T::kEmpty) << seed;
            for (int cell : {11, 23, 35, 48}) {
                const TrackCell& c = track.at(row, cell);
                // These two must be ASSERTs, because the kind is used as an index into the
                // seven-entry tables below.
                ASSERT_GE(c.kind, 0);
                ASSERT_LE(c.kind, 6);
                const int low[] = {3, 3, 10, 5, 5, 5, 5};
                const int high[] = {7, 7, 24, 14, 14, 14, 14};
                EXPECT_GE(c.count, low[c.kind]) << seed;
                EXPECT_LE(c.count, high[c.kind]) << seed;
            }
        }
    }
}

TEST_F(SnowmanStateTest, SecondsLeftCountsOnlyWithinADay) {
    // Both limits: exactly 86400 seconds ahead still counts, one more gives -1, and so does an end
    // that is now or already past.
    const struct {
        int ahead;
        int left;
    } cases[] = {{86400, 86400}, {86401, -1}, {1, 1}, {0, -1}, {-5, -1}};
    for (const auto& c : cases) {
        ActivityScheduler::setEndTime(EActivitiesType::SnowmanRider, nowSeconds() + c.ahead);
        EXPECT_EQ(S::secondsLeft(), c.left) << c.ahead;
    }
}

}  // namespace
