#pragma once

#include <array>

#include "events/EventClock.h"
#include "events/EventState.h"

// Treasure express (activity 9, one day): each spin of 10 tickets runs a marker round a ring of 12
// prize cells and loads the prize it stops on into the next of 4 wagons. A full train is bought for
// money (its prizes are granted) or emptied by a refresh (free once a run, then 2000 coins). While a
// train holds no coin prize, its third spin stops on a coin cell half of the time and its fourth
// always. The state is a list of 9 integers under "treasure_express_config": 0 tickets, 1 free
// refreshes left (goes on below 0), 2 marker cell, 3 wagons loaded, 4..7 the cell loaded in each
// wagon, 8 run number (odd and even runs have their own prize counts and price).
class TreasureExpressState {
  public:
    static constexpr int kSlots = 9;
    static constexpr int kCells = 12;
    static constexpr int kWagons = 4;
    static constexpr int kSpan = 86400;
    static constexpr int kSpinCost = 10;
    static constexpr int kRefreshCoins = 2000;
    static constexpr int kStartCell = 8;
    static constexpr int kOddRunProduct = 33;
    static constexpr int kEvenRunProduct = 32;

    static const std::array<int, kCells> rewardItems;
    static const std::array<int, kCells> rewardCount0;
    static const std::array<int, kCells> rewardCount1;

    static EventState& configs();
    static EventClock& clock();
    static int secondsLeft() { return clock().secondsLeft(); }
    // A new run: 10 tickets, one free refresh, the marker on cell 8, an empty train, the next run.
    static void reset();

    static int ticketCount() { return get(0); }
    static void addTickets(int n);
    static int freeRefreshes() { return get(1); }
    static int markerCell() { return get(2); }
    static int wagonsFilled() { return get(3); }
    static int wagonCell(int wagon);
    static int runNumber() { return get(8); }
    static bool isOddRun() { return runNumber() % 2 != 0; }
    // The count of the cell's prize in this run's table.
    static int cellRewardCount(int cell);
    static bool isCoinCell(int cell) { return cell == 2 || cell == 8; }
    static bool isTrainFull() { return wagonsFilled() >= kWagons; }
    // The product that buys the train's load this run.
    static int loadProduct() { return isOddRun() ? kOddRunProduct : kEvenRunProduct; }

    // One spin, decided and saved before the marker moves: the tickets paid, the draws, the cell the
    // marker stops on and the wagon it fills.
    struct Spin {
        int from = 0;   // the marker's cell before the spin
        int steps = 0;  // cells the marker passes, the last one the landing
        int landing = 0;
        int wagon = 0;
    };
    // False, and nothing paid, without 10 tickets or with a full train.
    static bool spin(Spin& out);

    enum class Refresh { Free, Paid, NoCoins };
    // Empties the train, free while a free refresh is left, else for 2000 coins. Nothing changes
    // without the coins.
    static Refresh refresh();

    // The cells whose prizes a bought load grants: those of the loaded wagons, -1 for the others.
    static std::array<int, kWagons> loadCells();
    // Grants what is loaded and empties the train in the same step, so that a second report of the
    // product grants nothing; the cells granted.
    static std::array<int, kWagons> grantLoad();

  private:
    static int get(int slot);
    static std::vector<int>& values();
};
