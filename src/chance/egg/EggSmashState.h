#pragma once

#include <array>
#include <vector>

#include "events/EventClock.h"
#include "events/EventState.h"
#include "play/GameItem.h"

// Egg smash (activity 19, three days): hammers won in levels pay for smashing eggs; each smash of a
// board reveals the next reward of its progress bar, the last reward (three boxes) ends the board
// and the next one is laid out. Beside the board runs a chain of shop offers. The state is a list of
// 40 integers under "egg_smash_config":
//   0 hammers, 1 board number (from 1), 2 reward row (0/1), 3 reveals done, 4..13 the reveal order
//   (reward codes, -1 while not laid out), 14..23 cells collected, 24..33 eggs broken, 34 unused
//   flag, 35 armed (a set of hammers is paid), 36 tutorial step, 37 offer index, 38 unused,
//   39 offers read from the loop table.
class EggSmashState {
  public:
    static constexpr int kSlots = 40;
    static constexpr int kEggs = 10;
    static constexpr int kCells = 10;
    static constexpr int kSpan = 259200;
    static constexpr int kFlatSmashCost = 10;
    // The rewards of a board that open boxes instead of being granted: two boxes, and the board's
    // last reward with three. Never stored as items.
    static constexpr int kLastRewardBoxes = 54;
    static constexpr int kTwoBoxes = 55;
    static constexpr int kLastRewardCode = 0;
    static constexpr int kLoopSwitchIndex = 22;

    struct Reward {
        int item = 0;
        int count = 0;
    };
    static const std::array<std::array<Reward, kCells>, 2> rewardItems;
    static const std::array<int, 8> smashCostTable;
    static const std::array<int, kCells> rewardCodeTable;
    // Offer rows: the item count n, the price in cents (0 = free), then n pairs (item, count).
    using OfferRow = std::array<int, 10>;
    static const std::array<OfferRow, 25> rewards;
    static const std::array<OfferRow, 4> rewards_2;

    static EventState& configs();
    static EventClock& clock();
    static int secondsLeft() { return clock().secondsLeft(); }
    // A new run: 10 hammers, board 1 not laid out.
    static void reset();

    static int tickets() { return get(0); }
    static void addTickets(int n);
    static int boardNumber() { return get(1); }
    static int rewardRow() { return get(2); }
    static int revealsDone() { return get(3); }
    static int revealCode(int k);
    static bool isCellCollected(int cell);
    static bool isEggBroken(int egg);
    static bool isArmed() { return get(35) != 0; }
    static int guideStep() { return get(36); }
    static void setGuideStep(int step);
    static int offerIndex() { return get(37); }
    static bool usesLoopTable() { return get(39) != 0; }

    static int smashCost();
    static bool canAffordSmash() { return tickets() >= smashCost(); }
    // Smashes the tickets pay for from the current board on, hammers left over, cost of the next.
    static PlaysAffordable playsAffordable();
    // Column 0..9 of the offer at the index in the table in use; 0 beyond.
    static int offerEntry(int index, int column);
    // The same in the table given.
    static int offerEntryIn(bool loopTable, int index, int column);

    // The next board, not laid out; hammers, row, tutorial and the shop chain stay.
    static void startNextBoard();
    // Whether the board's reveal order has been drawn.
    static bool isLaidOut() { return get(4) >= 0; }
    // Draws the board's reveal order when it has none: eight distinct codes from 1..9, then code 0
    // tenth, or ninth one time in four.
    static void layOutBoard();

    // Pays one smash and arms the eggs, saved in one step; false (nothing paid) when the hammers fall
    // short or the eggs are armed already.
    static bool paySmash();

    // What one smash revealed and granted.
    struct Smash {
        int egg = -1;
        int code = -1;
        Reward reward;
        // The contents of the boxes a box reward opened, granted in their place.
        std::vector<Reward> boxes;
        // The smash took the board's last reward: the next board is in the state already.
        bool boardDone = false;
    };
    // The smash of a whole egg while armed: the reveal, its reward (or its boxes, drawn now) granted,
    // and for the board's last reward the next board with its row, all saved before anything shows.
    // False when no smash may be made.
    static bool smash(int egg, Smash& out);

    // The offer the shop shows first was taken: the next one, switching to the loop table after
    // row 21 of the main table. Saved.
    static void advanceOffer();

    // The event pattern's automatic-show test; nothing asks it.
    static bool canAutoShow();

  private:
    static int get(int slot);
    static std::vector<int>& values();
    static std::vector<Reward> drawBoxes(int item);
};
