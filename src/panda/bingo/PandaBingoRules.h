#pragma once

#include <array>
#include <vector>

#include "play/HudLinks.h"

// The bingo game of a stage, on the saved state: dealing the cards, the number pool, the lines and
// the draw. A draw is decided whole when it is paid for: tickets, number, marks and, when it ends
// the stage, the stage's rewards and the move to the next stage; the board only shows it.
namespace PandaBingoRules {
using Card = std::array<int, 25>;
using LineFlags = std::array<bool, 25>;

// Deals the card when it has none, or when its saved numbers cannot be a dealt card (outside 1..75,
// repeated, or more than five of one band), its marks cleared with it. Otherwise keeps it.
void buildCard(int card);
// The card's numbers as saved, the centre 0.
Card cardNumbers(int card);
// The cell (never the centre) holding the number, or -1.
int cellOfNumber(int card, int number);
// Marks the cells of every complete line: rows, columns, both diagonals and the four corners; the
// centre always counts as marked. Whether any line is complete.
bool checkLines(int card, LineFlags* flags = nullptr);
bool isCardComplete(int card);
// Every card in play of the current stage complete.
bool isStageComplete();
// The numbers not drawn yet in the stage, ascending.
std::vector<int> remainingNumbers();

struct DrawOutcome {
    bool drawn = false;
    int stage = 0;  // the stage the draw was played in
    int number = 0;
    int cardCount = 1;
    Card numbers[2]{};                       // the cards as they stood, for the board to keep showing
    int cells[2] = {-1, -1};                 // the marked cell per card, -1 where none was marked
    bool cardCompleted[2] = {false, false};  // the mark completed the card
    LineFlags lines[2]{};
    bool stageEnded = false;
    std::vector<ShownReward> stageRewards;
    bool grandPrize = false;
};
// Pays 10 tickets and draws a number not drawn yet, marks it on every card in play that is not
// complete yet, and when the stage is won grants its rewards (after stage 12 the grand prize too)
// and moves to the next stage, all saved. Nothing, not drawn, without the tickets, with the stage
// already won or with every number drawn.
DrawOutcome decideDraw();
}  // namespace PandaBingoRules
