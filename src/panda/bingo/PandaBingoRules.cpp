/*
 * Plays a stage directly on the saved slots of PandaBingoState and keeps no state of its own.
 * decideDraw runs the whole turn: it deals cards where needed, takes the tickets, picks a number,
 * marks the cards, tests the lines and, on a win, pays the rewards and moves the stage on. The
 * outcome it returns is a copy, since moving on wipes the cards that the board still has to show.
 */
#include "panda/bingo/PandaBingoRules.h"

#include <algorithm>

#include "app/Utilities.h"
#include "engine/Random.h"
#include "panda/bingo/PandaBingoState.h"
#include "play/InventoryManager.h"

namespace PandaBingoRules {
namespace {
using State = PandaBingoState;

// Cells are numbered row by row, so cell 7 is row 1, column 2. The last entry is the four corners;
// 24 stands twice to fill the fifth place, which changes nothing as cells are only tested and
// flagged.
constexpr int kLines[13][5] = {
    {0, 1, 2, 3, 4},    {5, 6, 7, 8, 9},    {10, 11, 12, 13, 14}, {15, 16, 17, 18, 19}, {20, 21, 22, 23, 24},
    {0, 5, 10, 15, 20}, {1, 6, 11, 16, 21}, {2, 7, 12, 17, 22},   {3, 8, 13, 18, 23},   {4, 9, 14, 19, 24},
    {4, 8, 12, 16, 20}, {0, 6, 12, 18, 24}, {0, 4, 20, 24, 24},
};

// 1..15 give 0, 16..30 give 1 and 61..75 give 4; the number must already be in 1..75.
int band(int number) {
    return (number - 1) / State::kBandSize;
}

bool isDealtCard(const Card& numbers) {
    std::array<int, 5> perBand{};
    std::array<bool, State::kNumbers + 1> seen{};
    for (int cell = 0; cell < State::kCells; ++cell) {
        const int n = numbers[static_cast<std::size_t>(cell)];
        if (cell == State::kCentre) {
            if (n != 0)
                return false;
            continue;
        }
        // The range test comes first because the later ones use n as an index, and || stops at the
        // first that holds.
        if (n < 1 || n > State::kNumbers || seen[static_cast<std::size_t>(n)] ||
            ++perBand[static_cast<std::size_t>(band(n))] > 5)
            return false;
        seen[static_cast<std::size_t>(n)] = true;
    }
    return true;
}

int draw(int below) {
    return below > 0 ? engine::Random::next() % below : 0;
}

void deal(int card) {
    // Five picks from each band, then a random permutation places 24 of the 25 picks on the card.
    std::array<int, State::kCells> picks{};
    for (int b = 0; b < 5; ++b) {
        std::vector<int> pool(State::kBandSize);
        for (int i = 0; i < State::kBandSize; ++i)
            pool[static_cast<std::size_t>(i)] = b * State::kBandSize + i + 1;
        for (int k = 0; k < 5; ++k) {
            const auto at = pool.begin() + draw(static_cast<int>(pool.size()));
            picks[static_cast<std::size_t>(b * 5 + k)] = *at;
            pool.erase(at);
        }
    }
    std::array<int, State::kCells> order{};
    // The values are used as 1-based positions in picks, hence the - 1 below; the pick that falls
    // to the centre is dropped.
    fillDistinctRandom(order, State::kCells + 1);
    for (int cell = 0; cell < State::kCells; ++cell) {
        State::setCellMark(card, cell, 0);
        if (cell != State::kCentre)
            State::setCellNumber(card, cell,
                                 picks[static_cast<std::size_t>(order[static_cast<std::size_t>(cell)] - 1)]);
    }
    State::setCellNumber(card, State::kCentre, 0);
}

void grant(const ShownReward& reward) {
    if (reward.item != GameItem::None && reward.count != 0)
        InventoryManager::grantReward(reward.item, reward.count);
}
}  // namespace

Card cardNumbers(int card) {
    Card numbers{};
    for (int cell = 0; cell < State::kCells; ++cell)
        numbers[static_cast<std::size_t>(cell)] = State::cellNumber(card, cell);
    return numbers;
}

void buildCard(int card) {
    // startNextStage zeroes the cards, so a 0 in cell 0 tells a card that has not been dealt yet.
    if (State::cellNumber(card, 0) != 0 && isDealtCard(cardNumbers(card)))
        return;
    deal(card);
}

int cellOfNumber(int card, int number) {
    if (number < 1)
        return -1;
    for (int cell = 0; cell < State::kCells; ++cell) {
        if (cell != State::kCentre && State::cellNumber(card, cell) == number)
            return cell;
    }
    return -1;
}

bool checkLines(int card, LineFlags* flags) {
    bool any = false;
    for (const auto& line : kLines) {
        // cellMarked is true for the centre, so a line through cell 12 needs four marks; the
        // corners need four too, the other lines five.
        if (!std::all_of(std::begin(line), std::end(line),
                         [card](int cell) { return State::cellMarked(card, cell); }))
            continue;
        any = true;
        if (flags) {
            for (int cell : line)
                (*flags)[static_cast<std::size_t>(cell)] = true;
        }
    }
    return any;
}

bool isCardComplete(int card) {
    return checkLines(card);
}

bool isStageComplete() {
    const int cards = State::cardCount(State::stage());
    for (int card = 0; card < cards; ++card) {
        if (!isCardComplete(card))
            return false;
    }
    return true;
}

std::vector<int> remainingNumbers() {
    std::array<bool, State::kNumbers + 1> drawn{};
    for (int i = 0; i < State::kNumbers; ++i)
        drawn[static_cast<std::size_t>(State::calledNumber(i))] = true;
    std::vector<int> left;
    for (int n = 1; n <= State::kNumbers; ++n) {
        if (!drawn[static_cast<std::size_t>(n)])
            left.push_back(n);
    }
    return left;
}

DrawOutcome decideDraw() {
    DrawOutcome outcome;
    outcome.stage = State::stage();
    outcome.cardCount = State::cardCount(outcome.stage);
    // Dealing comes before the checks, as a card dealt again loses its marks and may no longer be
    // complete.
    for (int card = 0; card < outcome.cardCount; ++card)
        buildCard(card);
    const std::vector<int> pool = remainingNumbers();
    const int calls = State::calledCount();
    if (!State::hasTicketsForDraw() || pool.empty() || calls >= State::kNumbers || isStageComplete())
        return outcome;
    outcome.drawn = true;
    State::addTickets(-State::drawCost());
    outcome.number = pool[static_cast<std::size_t>(draw(static_cast<int>(pool.size())))];
    State::setCalledNumber(calls, outcome.number);
    for (int card = 0; card < outcome.cardCount; ++card) {
        outcome.numbers[card] = cardNumbers(card);
        // One line wins a card, so a complete card takes no more marks and its cell stays -1.
        if (isCardComplete(card))
            continue;
        outcome.cells[card] = cellOfNumber(card, outcome.number);
        if (outcome.cells[card] < 0)
            continue;
        State::setCellMark(card, outcome.cells[card], 1);
        outcome.cardCompleted[card] = checkLines(card, &outcome.lines[card]);
    }
    if (!isStageComplete())
        return outcome;
    outcome.stageEnded = true;
    // Slot 6 lies below the range startNextStage clears, so this flag survives the move.
    State::configs().set(6, 1);
    outcome.stageRewards = State::stageRewards(outcome.stage);
    for (const ShownReward& reward : outcome.stageRewards)
        grant(reward);
    outcome.grandPrize = outcome.stage == State::kStages;
    if (outcome.grandPrize) {
        for (const ShownReward& reward : State::topRewardItems)
            grant(reward);
    }
    // This comes last because it changes the stage and wipes the cards; the rewards and numbers
    // were read before.
    State::startNextStage();
    return outcome;
}
}  // namespace PandaBingoRules
