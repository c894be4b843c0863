#pragma once

#include <vector>

#include "panda/maze/PandaMazeState.h"

// The panda's animations, and the facing a walk or a death leaves in the state.
enum class NPCMoveType : int {
    WalkLeft = 0,
    WalkRight = 1,
    WalkUp = 2,
    WalkDown = 3,
    DieLeft = 4,
    DieRight = 5,
    DieUp = 6,
    DieDown = 7,
    IdleLeft = 8,
    IdleRight = 9,
    IdleUp = 10,
    IdleDown = 11,
};

// A reward: its GameItem value and amount.
struct MazeReward {
    int item = -1;
    int count = 0;
};

// What one move decided; the state already holds all of it when the screen starts showing it.
struct MazeMove {
    enum class Arrival { Nothing, Coin, Card, Lives, Pumpkin, Exit };

    MazeCell from;
    MazeCell to;
    NPCMoveType direction = NPCMoveType::WalkDown;
    bool paidTickets = false;
    // The hidden cells around the target, now revealed, in reveal order.
    std::vector<MazeCell> revealed;
    Arrival arrival = Arrival::Nothing;
    // What the target cell gave (lives for a lives cell, the card's draw for a card cell).
    MazeReward reward;
    // The run reward slot it went into; -1 for lives and for nothing.
    int rewardSlot = -1;
    // Coins the exit of the last board added to the run's coin slot.
    int exitBonus = 0;
    // The move spent the last life away from the exit: the panda dies.
    bool outOfLives = false;
};

// The board of the maze screen without its nodes: the kinds of the state's layout with their random
// items drawn, the panda and the exit, and the moves. A move decides and saves all it changes at
// once; the screen's walk and flights only show it.
class PandaMazeBoard {
  public:
    enum Kind : int {
        Floor = 0,
        WallA = 1,
        WallB = 2,
        WallC = 3,
        Coin = 4,
        Lives = 5,
        Card = 6,
        Pumpkin = 7,
        Start = 8,
        Exit = 9,
        RandomItem = 10,
    };
    static constexpr MazeCell kTutorialStart{6, 1};
    static constexpr int kCellCount = PandaMazeState::kRows * PandaMazeState::kCols;

    // The kind a layout (1..5) gives a cell, before its random item is drawn.
    static int layoutKind(int layout, int row, int col);
    static bool isWall(int kind) { return kind >= WallA && kind <= WallC; }
    static bool isItem(int kind) { return kind >= Coin && kind <= Pumpkin; }
    static NPCMoveType moveDirection(MazeCell from, MazeCell to);

    // Builds from the state: `fresh` for the first build of a screen, else the rebuild of entering
    // the board page or of the next board.
    void build(bool fresh);

    int kind(MazeCell cell) const;
    MazeCell panda() const { return panda_; }
    MazeCell exit() const { return exit_; }
    const std::vector<MazeCell>& startList() const { return starts_; }
    const std::vector<MazeCell>& exitList() const { return exits_; }

    // A cell the panda can walk to: revealed, not a wall, not its own.
    bool canMoveTo(MazeCell cell) const;
    // The move to the cell (which the caller has checked), decided and saved.
    MazeMove move(MazeCell to);
    // Whether the panda stands on the exit it has reached: the board waits for the congratulation.
    bool atReachedExit() const;

    // The run's tickets are paid with its first move after the start button.
    void clearTicketPaid() { ticketPaid_ = false; }
    bool ticketPaid() const { return ticketPaid_; }

  private:
    static int index(MazeCell cell) { return cell.row * PandaMazeState::kCols + cell.col; }
    MazeCell placeOn(std::vector<MazeCell>& list, MazeCell forced, MazeCell saved, bool fresh, int kind);
    void resolveArrival(MazeMove& move);

    std::vector<int> kinds_ = std::vector<int>(kCellCount, Floor);
    std::vector<MazeCell> starts_;
    std::vector<MazeCell> exits_;
    MazeCell panda_;
    MazeCell exit_;
    bool ticketPaid_ = true;
};

// The cells the panda reveals around a cell, in order: the cell, below, above, right, left.
std::vector<MazeCell> cellsAround(MazeCell cell);
// Marks the cell and its neighbours revealed; the ones that were hidden, in order.
std::vector<MazeCell> revealAround(MazeCell cell);
