#pragma once

#include <array>
#include <vector>

#include "events/EventClock.h"
#include "events/EventState.h"
#include "play/HudLinks.h"

// Panda home (activity 18): tickets lift covering blocks off a square board; under them lies one
// hidden item. Thirty boards form a cycle of four chapters (7, 7, 8 and 8 boards), each chapter and
// the cycle paying a reward. The state is a list of 48 integers under "panda_home_config".
class PandaHomeState {
  public:
    static constexpr int kSlots = 48;
    static constexpr int kBoards = 30;
    static constexpr int kChapters = 4;
    static constexpr int kGrid = 6;  // the largest board, and the footprint templates, are 6 x 6
    static constexpr float kBoardWidth = 437;
    static constexpr float kBoardHeight = 432;

    static const std::array<int, kBoards> blockRowCol;
    static const std::array<int, kChapters> chapterBoardCounts;
    static const std::array<std::array<ShownReward, 4>, kChapters> chapterRewardItems;
    static const std::array<ShownReward, 3> topRewardItems;
    static const std::array<std::array<ShownReward, 3>, 3> shopRewardItems;

    // Loaded once per launch; a save left between the last board and its cycle's end (board index
    // 30 or chapter 4) is finished on load: the last chapter's reward and a new cycle.
    static EventState& configs();
    static EventClock& clock();
    static int secondsLeft() { return clock().secondsLeft(); }
    // A new run: 2 tickets, board 1, no target, every block covered.
    static void reset() { configs().reset(); }

    static int tickets() { return configs().get(0); }
    static void addTickets(int n) { configs().add(0, n); }
    static int boardNumber() { return configs().get(1); }
    static int guideStep() { return configs().get(2); }
    static void setGuideStep(int step) { configs().set(2, step); }
    static bool slotDone(int slot) { return configs().get(static_cast<std::size_t>(slot)) != 0; }
    static void markSlotDone(int slot) { configs().set(static_cast<std::size_t>(slot), 1); }
    static void resetShopPacks();
    static int chapterIndex() { return configs().get(7); }
    static int boardIndex() { return configs().get(8); }
    static int itemsCollected() { return configs().get(9); }
    // The board's grid size N (N x N blocks).
    static int gridSize() { return blockRowCol[static_cast<std::size_t>(boardIndex())]; }
    static float cellScale() { return 2.0f / static_cast<float>(gridSize()); }

    static int boardsInChapter() {
        return chapterBoardCounts[static_cast<std::size_t>(chapterIndex() % kChapters)];
    }
    static int boardsDoneInChapter();
    static int totalBoards() { return kBoards; }
    static void nextBoard();
    static void advanceChapter();
    static void restartCycle();

    static int targetRow() { return configs().get(10); }
    static int targetColumn() { return configs().get(11); }
    static bool hasTarget() { return targetRow() >= 0 && targetColumn() >= 0; }
    static void setTargetCell(int row, int column);
    static void clearTargetCell() { setTargetCell(-1, -1); }
    static bool isBlockCovered(int i);
    static void uncoverBlock(int i);

    static int openCost() { return 1; }
    static bool canAffordOpen() { return tickets() >= openCost(); }
    // Blocks the tickets open; always one per ticket.
    static PlaysAffordable playsAffordable();
    // Centre of a cell in the board node's units, row 0 at the bottom.
    static float cellX(int column) {
        return (static_cast<float>(column) + 0.5f) * 218.5f * cellScale() + 24.5f;
    }
    static float cellY(int row) { return (static_cast<float>(row) + 0.5f) * 216 * cellScale() + 22; }
};
