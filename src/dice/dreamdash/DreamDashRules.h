#pragma once

#include <array>
#include <optional>
#include <vector>

#include "play/GameItem.h"

// One reward cell of a board: the ring cell it lies on (1..30) and its kind (a GameItem value).
struct DashSlot {
    int cell = 0;
    int kind = 0;
};

// The board the dice board shows: its reward slots as dealt and saved, and the time gift while it is
// placed (its cell 0 while not).
struct DreamDashBoard {
    int board = 0;
    int lap = 1;
    std::vector<DashSlot> slots;
    int giftCell = 0;
    bool giftActive = false;

    // The current board: dealt first when it has not been (or its saved slots cannot be trusted),
    // then read back from the saved slots.
    static DreamDashBoard load();
    // The index of the reward slot on the cell, kSlotGift for the placed gift, -1 for none.
    static constexpr int kSlotGift = 100;
    int slotAt(int cell) const;
    int kindAt(int cell) const;
    // Places the time gift: a cell drawn from the gift cells while it has not been placed in this
    // cycle (saved), else the saved cell.
    void placeTimeGift();
};

// A stage reward (stages 1 and 2): 1500 gold stars, the dice and an item with its amount.
struct DashStageReward {
    int dice = 0;
    int item = 0;
    int amount = 0;
};

// Everything one roll decides, saved when the roll button is pressed; the walk, the coins and the
// bars only show it.
struct DreamDashRoll {
    std::array<int, 2> dice{};
    bool firstRoll = false;
    int fromIndex = 0;
    std::vector<int> stepCoins;
    int landingCell = 0;
    int toIndex = 0;
    // The kind of the landing cell's slot, -1 when no slot lies there.
    int kind = -1;
    // What the landing paid: a money bag (22 or 23) with its money, the lucky box's or the time gift's
    // prize, or the cell's own reward. None when nothing was paid.
    GameItem item = GameItem::None;
    int amount = 0;
    // The cell of a time gift placed by this landing, 0 when none.
    int giftPlacedAt = 0;
    int moneyBefore = 0;
    int moneyAfter = 0;
    // 0 when no stage was reached, 1 or 2 for a stage reward, 3 when the board was completed.
    int stageReached = 0;
    DashStageReward stageReward;
    // The completed board, its prize (coins plus gold stars) and whether it ended the lap.
    int finishedBoard = 0;
    int prize = 0;
    bool lapFinished = false;
    int diceLeft = 0;

    int steps() const { return dice[0] + dice[1]; }
    int bagMoney() const;
};

// What waits for a claim on the dice board: a stage reward, or the prize of a completed board. Saved
// with its drawn amounts, so that a board closed (or an app stopped) before the claim offers it
// again when the board next opens.
struct DashPending {
    int stage = 0;
    DashStageReward reward;
    int prize = 0;
    int board = 0;

    bool hasStageReward() const { return stage > 0; }
    bool hasPrize() const { return prize > 0; }
};

namespace DreamDashRules {
// Decides and saves a roll on the board: a die spent, the faces, each step coin, the landing and what
// it pays, the money, and the stage reached with its reward or the board's completion. None while
// there is no die, or while a reward waits for its claim.
std::optional<DreamDashRoll> rollDice(DreamDashBoard& board);

DashPending pending();
// Pays the waiting stage reward (gold stars, dice, item) and clears it; false when none waits.
bool claimStageReward();
// Pays the waiting board prize in coins and clears it; the coins paid, 0 when none waited.
int collectBoardPrize();

// A stage reward drawn as the rules give it.
DashStageReward drawStageReward();
// The lucky box's and the time gift's prizes: a kind of the prize table and its amount.
struct Prize {
    int item = 0;
    int amount = 0;
};
Prize drawLuckyBox();
Prize nextTimeGift();
}  // namespace DreamDashRules
