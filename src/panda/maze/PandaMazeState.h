#pragma once

#include <array>
#include <vector>

#include "events/EventState.h"

// A cell of the maze board: row 0..6 from the top, column 0..9 from the left; -1 for none.
struct MazeCell {
    int row = -1;
    int col = -1;
    bool valid() const { return row >= 0 && col >= 0; }
    friend bool operator==(const MazeCell&, const MazeCell&) = default;
};

// The panda maze's saved state and every rule that reads it without a screen: tickets and runs,
// lives, pumpkins, the stash, build points and builds, the board's cells and the run's six reward
// slots, all in one integer list under "panda_maze_config". A slot used as an index or a count is
// held in its range when the list is read, whatever the settings file holds.
class PandaMazeState {
  public:
    static constexpr int kSlots = 98;
    static constexpr int kRows = 7;
    static constexpr int kCols = 10;
    static constexpr int kLayouts = 5;
    static constexpr int kRewardSlots = 6;
    static constexpr int kSpan = 777600;
    static constexpr int kLivesPerBoard = 10;
    static constexpr int kMaxStash = 12;
    static constexpr int kBuilds = 30;
    static constexpr int kLastPhase = 2;
    static constexpr int kFacingIdleDown = 11;

    enum CellState : int { Hidden = 0, Revealed = 1, Shown = 2, Collected = 3 };

    static void reset();
    static void startNewRun();
    static void goToNextBoard();

    static int secondsLeft();
    static void cacheEndTime(int end);
    static int endTime();
    // Running, with more than about two days left or a run's tickets, and the notice not shown in
    // the last 15 minutes.
    static bool canAutoShow();

    static int tickets();
    static void addTickets(int n);
    static int ticketCost();
    static bool hasTicketsForRun() { return tickets() >= ticketCost(); }
    static PlaysAffordable playsAffordable();

    static int lives();
    static void addLives(int n);
    static int pumpkins();
    static void addPumpkins(int n);
    static int stashCount();
    static void addStashCount(int n);
    static int buildPoints();
    static void addBuildPoints(int n);
    static int buildLevel();
    // A negative n, or a sum below 0, stores 0.
    static void addBuildLevel(int n);
    static int buildCost(int builds);

    static bool runStarted();
    static void setRunStarted(int v);
    static int layoutIndex();
    static int phase();
    static void addPhase();
    static int phasePrize(int phase);
    static MazeCell pandaCell();
    static void setPandaCell(MazeCell cell);
    static MazeCell exitCell();
    static void setExitCell(MazeCell cell);
    static int pandaFacing();
    static void setPandaFacing(int v);
    static int cellState(int row, int col);
    // v = -1 hides every cell.
    static void setCellState(int row, int col, int v);
    static int rewardKind(int i);
    static int rewardAmount(int i);
    static void setRewardKind(int i, int kind);
    static void addRewardAmount(int i, int n);
    // The reward slots in use, in slot order (gaps skipped).
    static std::vector<int> filledRewardSlots();
    // The run stands at the exit of its board, reached and waiting for collect or continue.
    static bool exitReached();
    static bool isBought();
    static void markBought();

    static int guideStep();
    static void setGuideStep(int step);

    // The pumpkins last poured into the stash, still to fly to it on the start page.
    static inline int s_pumpkinStashCount = 0;

  private:
    static std::vector<int>& values();
};
