/*
 * Decides maze moves and records their results. build() turns the state's layout into cell kinds,
 * places the panda and the exit and opens the cells around the panda; move() then spends a life,
 * walks, reveals and settles what the target gives. Cell states, positions, lives and tickets go
 * through PandaMazeState, while the object keeps the kinds, both places and the paid flag. A kind
 * says what is on a cell, its state how far it has been uncovered, and a move depends on both.
 * build() has to run before move(), because kinds start out as Floor.
 */
#include "panda/maze/PandaMazeBoard.h"

#include "app/Utilities.h"
#include "panda/maze/PandaMazeRewards.h"

namespace {
using S = PandaMazeState;
// placeOn() blanks only listed cells, so a start or exit past the tenth would keep its kind. The
// layouts below have at most six of either.
constexpr int kMaxListed = 10;
constexpr int kCoinsItem = 11;
// Lives and pumpkins use the item values that the registration binds to their counters in the
// state.
constexpr int kLivesItem = 57;
constexpr int kPumpkinItem = 58;

// clang-format off
constexpr int kLayouts[PandaMazeState::kLayouts][PandaMazeBoard::kCellCount] = {
    {3, 8, 3, 3, 7, 3, 3, 3, 9, 3,
     3, 0, 7, 0, 4, 0, 0, 7, 9, 3,
     6, 5, 3, 4, 3, 3, 3, 3, 9, 7,
     3, 0, 3, 0, 3, 0, 0, 3, 9, 3,
     8, 8, 3, 4, 3, 3, 3, 3, 7, 6,
     3, 0, 4, 0, 4, 0, 0, 5, 9, 3,
     3, 8, 3, 3, 7, 3, 3, 6, 7, 3},
    {9, 9, 0, 0, 10, 2, 0, 0, 0, 0,
     9, 9, 2, 2, 2, 2, 2, 2, 2, 0,
     9, 9, 10, 0, 7, 0, 10, 0, 10, 2,
     10, 10, 0, 2, 2, 10, 2, 10, 0, 2,
     0, 2, 7, 2, 10, 0, 2, 0, 8, 8,
     10, 2, 0, 2, 2, 2, 10, 2, 2, 8,
     0, 2, 10, 0, 7, 0, 10, 0, 8, 8},
    {8, 8, 0, 0, 7, 0, 4, 0, 9, 9,
     0, 2, 4, 2, 2, 2, 2, 4, 2, 4,
     4, 2, 0, 5, 4, 6, 2, 0, 2, 9,
     7, 6, 4, 2, 7, 7, 2, 4, 6, 7,
     0, 2, 0, 2, 6, 4, 0, 0, 2, 9,
     0, 2, 4, 2, 2, 2, 2, 4, 2, 4,
     8, 8, 0, 4, 0, 7, 0, 5, 4, 9},
    {0, 2, 0, 10, 0, 10, 0, 10, 0, 8,
     9, 2, 10, 0, 7, 1, 10, 1, 1, 8,
     9, 2, 0, 10, 0, 0, 0, 1, 0, 8,
     7, 2, 2, 2, 2, 10, 1, 1, 10, 0,
     9, 0, 10, 0, 7, 0, 10, 0, 10, 2,
     10, 2, 2, 10, 1, 10, 1, 1, 0, 2,
     9, 9, 0, 0, 1, 0, 10, 0, 8, 8},
    {8, 8, 0, 4, 0, 7, 0, 5, 4, 9,
     0, 3, 0, 3, 3, 3, 3, 3, 4, 3,
     4, 3, 6, 0, 7, 0, 4, 6, 4, 9,
     3, 4, 3, 3, 4, 3, 3, 4, 4, 4,
     5, 4, 7, 0, 6, 0, 4, 7, 4, 9,
     0, 3, 0, 3, 3, 3, 3, 3, 4, 3,
     8, 8, 0, 4, 0, 7, 0, 5, 4, 9},
};
// clang-format on

bool onBoard(MazeCell cell) {
    return cell.row >= 0 && cell.row < S::kRows && cell.col >= 0 && cell.col < S::kCols;
}

int drawItemKind() {
    // With even, non-negative draws, Lives comes up 1 time in 16 (1/4 of 1/4) and each other kind
    // 5 times in 16.
    const int kind = PandaMazeBoard::Coin + randomInt() % 4;
    // Lives cells are rarer: a first draw of one draws again, whatever the second gives.
    return kind == PandaMazeBoard::Lives ? PandaMazeBoard::Coin + randomInt() % 4 : kind;
}

NPCMoveType dieFacing(NPCMoveType walk) {
    // Relies on the enum listing left, right, up, down in the same order in each group: WalkUp 2 +
    // 4 is DieUp 6. Only the four walk values may go in.
    return static_cast<NPCMoveType>(static_cast<int>(walk) + static_cast<int>(NPCMoveType::DieLeft));
}
NPCMoveType walkFacing(NPCMoveType walk) {
    // The same shift into the idle group: WalkUp 2 + 8 is IdleUp 10.
    return static_cast<NPCMoveType>(static_cast<int>(walk) + static_cast<int>(NPCMoveType::IdleLeft));
}
}  // namespace

std::vector<MazeCell> cellsAround(MazeCell cell) {
    std::vector<MazeCell> cells;
    if (!onBoard(cell))
        return cells;
    cells.push_back(cell);
    // Neighbours over the edge are left out, so cell (0, 0) yields itself, (1, 0) and (0, 1).
    if (cell.row < S::kRows - 1)
        cells.push_back({cell.row + 1, cell.col});
    if (cell.row > 0)
        cells.push_back({cell.row - 1, cell.col});
    if (cell.col < S::kCols - 1)
        cells.push_back({cell.row, cell.col + 1});
    if (cell.col > 0)
        cells.push_back({cell.row, cell.col - 1});
    return cells;
}

std::vector<MazeCell> revealAround(MazeCell cell) {
    std::vector<MazeCell> revealed;
    for (MazeCell c : cellsAround(cell))
        if (S::cellState(c.row, c.col) == S::Hidden) {
            // Only hidden cells change; a shown or collected cell must not fall back to Revealed,
            // or its progress would be lost.
            S::setCellState(c.row, c.col, S::Revealed);
            revealed.push_back(c);
        }
    return revealed;
}

int PandaMazeBoard::layoutKind(int layout, int row, int col) {
    // Layout numbers start at 1 while the table starts at 0; a bad number or cell reads as Floor.
    if (layout < 1 || layout > S::kLayouts || !onBoard({row, col}))
        return Floor;
    return kLayouts[layout - 1][row * S::kCols + col];
}

NPCMoveType PandaMazeBoard::moveDirection(MazeCell from, MazeCell to) {
    // A change of column wins over a change of row, so a target up and to the right gives
    // WalkRight. Equal cells give WalkLeft.
    const NPCMoveType across = to.col > from.col ? NPCMoveType::WalkRight : NPCMoveType::WalkLeft;
    if (to.row == from.row || to.col != from.col)
        return across;
    return to.row < from.row ? NPCMoveType::WalkUp : NPCMoveType::WalkDown;
}

int PandaMazeBoard::kind(MazeCell cell) const {
    return onBoard(cell) ? kinds_[index(cell)] : Floor;
}

void PandaMazeBoard::build(bool fresh) {
    const bool tutorial = S::guideStep() <= 3;
    const bool started = S::runStarted();
    if (!started)
        S::setCellState(0, 0, -1);
    starts_.clear();
    exits_.clear();
    const int layout = S::layoutIndex();
    for (int row = 0; row < S::kRows; ++row)
        for (int col = 0; col < S::kCols; ++col) {
            int k = layoutKind(layout, row, col);
            if (k == RandomItem)
                k = drawItemKind();
            kinds_[row * S::kCols + col] = k;
            std::vector<MazeCell>& list = k == Start ? starts_ : exits_;
            if ((k == Start || k == Exit) && list.size() < kMaxListed)
                list.push_back({row, col});
        }
    // An invalid cell means that nothing is forced and placeOn() decides.
    const MazeCell forcedStart = tutorial ? kTutorialStart : MazeCell{};
    panda_ = placeOn(starts_, forcedStart, S::pandaCell(), fresh, Start);
    if (forcedStart.valid())
        S::setPandaCell(panda_);
    // The exit is never drawn where the panda stands; it is only found there once reached.
    std::erase(exits_, panda_);
    MazeCell savedExit = S::exitCell();
    // A saved exit under the panda counts only once collected; otherwise it is dropped and another
    // is drawn from the remaining list.
    if (savedExit == panda_ && S::cellState(savedExit.row, savedExit.col) != S::Collected)
        savedExit = {};
    exit_ = placeOn(exits_, {}, savedExit, fresh, Exit);
    revealAround(panda_);
}

MazeCell PandaMazeBoard::placeOn(std::vector<MazeCell>& list, MazeCell forced, MazeCell saved, bool fresh,
                                 int kind) {
    // All candidates become floor first, so that just the chosen cell carries the kind afterwards.
    for (MazeCell c : list)
        kinds_[index(c)] = Floor;
    const bool started = S::runStarted();
    MazeCell chosen;
    if (fresh && forced.valid()) {
        chosen = forced;
    } else if (fresh && started && saved.valid()) {
        // A running game returns to its saved cell, which for the panda may be any cell it walked
        // to, not just a listed one.
        chosen = saved;
    } else {
        // A rebuild draws even where the tutorial decides.
        const MazeCell drawn = list.empty() ? MazeCell{} : list[randomInt() % static_cast<int>(list.size())];
        chosen = forced.valid() ? forced : drawn;
        // A draw is saved only in a started run that has no saved cell, and on a rebuild only when
        // the phase is not 0. A forced cell is left for build() to save.
        if (!forced.valid() && chosen.valid() && started && !saved.valid() && (fresh || S::phase() != 0))
            (kind == Start ? S::setPandaCell : S::setExitCell)(chosen);
    }
    if (chosen.valid())
        kinds_[index(chosen)] = kind;
    return chosen;
}

bool PandaMazeBoard::canMoveTo(MazeCell cell) const {
    // The board check comes first, so states are read only for real cells. Distance and lives are
    // not considered here.
    return onBoard(cell) && !(cell == panda_) && S::cellState(cell.row, cell.col) != S::Hidden &&
           !isWall(kind(cell));
}

bool PandaMazeBoard::atReachedExit() const {
    return S::runStarted() && exit_.valid() && panda_ == exit_ &&
           S::cellState(exit_.row, exit_.col) == S::Collected;
}

MazeMove PandaMazeBoard::move(MazeCell to) {
    MazeMove move;
    move.from = panda_;
    move.to = to;
    S::addLives(-1);
    // Must be worked out before panda_ changes, or both ends would be the same cell.
    move.direction = moveDirection(panda_, to);
    panda_ = to;
    // The flag starts as true, so nothing is charged until clearTicketPaid() has been called;
    // after that one move pays.
    if (!ticketPaid_) {
        ticketPaid_ = true;
        move.paidTickets = true;
        S::addTickets(-S::ticketCost());
    }
    S::setRunStarted(1);
    // The move's cells are saved with it, so a relaunch finds the panda where it walked to.
    S::setPandaCell(panda_);
    S::setExitCell(exit_);
    S::setPandaFacing(static_cast<int>(walkFacing(move.direction)));
    move.revealed = revealAround(to);
    // Runs before the loop below raises new finds to Shown, so items uncovered by this very move
    // are not collected by it. The target itself must already be uncovered, or the loop could undo
    // a Collected exit.
    resolveArrival(move);
    for (MazeCell c : move.revealed)
        if (isItem(kind(c)) || kind(c) == Exit)
            S::setCellState(c.row, c.col, S::Shown);
    // Lives given back need no check; the exit ends the board whatever the lives.
    move.outOfLives =
        move.arrival != MazeMove::Arrival::Exit && move.reward.item != kLivesItem && S::lives() == 0;
    // Replaces the idle facing saved above: a last step up stores IdleUp 10, then DieUp 6.
    if (move.outOfLives)
        S::setPandaFacing(static_cast<int>(dieFacing(move.direction)));
    return move;
}

void PandaMazeBoard::resolveArrival(MazeMove& move) {
    const MazeCell at = move.to;
    const int k = kind(at);
    const int state = S::cellState(at.row, at.col);
    using A = MazeMove::Arrival;
    if (k == Exit) {
        move.arrival = A::Exit;
        // Coming back to a collected exit still reports Exit but adds no second bonus. Before the
        // last phase the bonus stays 0.
        if (state != S::Collected) {
            S::setCellState(at.row, at.col, S::Collected);
            if (S::phase() == S::kLastPhase) {
                move.exitBonus = S::phasePrize(S::kLastPhase);
                PandaMazeRewards::addStageReward({kCoinsItem, move.exitBonus});
            }
        }
        return;
    }
    // A revealed item that is not yet Shown gives nothing, and neither does a collected one.
    if (!isItem(k) || state != S::Shown)
        return;
    S::setCellState(at.row, at.col, S::Collected);
    switch (k) {
        case Coin:
            move.arrival = A::Coin;
            move.reward = PandaMazeRewards::drawCoinCell();
            break;
        case Card:
            move.arrival = A::Card;
            move.reward = PandaMazeRewards::drawCard();
            break;
        case Lives:
            move.arrival = A::Lives;
            move.reward = {kLivesItem, PandaMazeRewards::drawLivesCell()};
            break;
        default:
            move.arrival = A::Pumpkin;
            move.reward = {kPumpkinItem, 1};
            break;
    }
    // Tests the drawn item, not the cell's kind, so lives from any draw go straight to the counter
    // and leave rewardSlot at -1.
    if (move.reward.item == kLivesItem)
        S::addLives(move.reward.count);
    else
        move.rewardSlot = PandaMazeRewards::addStageReward(move.reward);
}
