#pragma once

#include <array>
#include <vector>

#include "panda/maze/PandaMazeBoard.h"

// The maze's draws and payouts, each decided and saved in one step; the popups only show them.
namespace PandaMazeRewards {

// What a coin cell gives: 100..500 coins, or rarely an undo booster.
MazeReward drawCoinCell();
// What a card cell gives: coins, a booster or maze lives.
MazeReward drawCard();
// The three rewards a pumpkin opens into: build points, rarely coins and a booster.
std::array<MazeReward, 3> drawPumpkin();
// The rewards of a run's lives cell: 1..5.
int drawLivesCell();

// Puts the reward into the first run slot holding its item or empty; the slot, -1 when all six
// hold other items.
int addStageReward(MazeReward reward);

// The run's rewards as the slots hold them, gaps skipped.
std::vector<MazeReward> runRewards();
// Collecting at an exit: grants the run's rewards, pours its pumpkins into the stash and ends the
// run. The rewards granted.
std::vector<MazeReward> collectRun();
// Continuing at an exit: the phase prize into the run's coins and the next board.
MazeReward continueRun();

// Tickets for five more lives by the run's phase.
int livesPrice();
// Pays for five more lives; false, and nothing changes, without the tickets.
bool buyLives();
void giveUp();

// Opens one pumpkin: takes it and grants the rewards it showed. False without a pumpkin.
bool takePumpkin(const std::array<MazeReward, 3>& rewards);

// The build shop's gifts: the gift reached at a build count (0..5), or -1.
int giftAtMilestone(int builds);
// What one build decided: the builds done after it, the gift it reached (granted) and the grand
// prize of the last build.
struct BuildResult {
    bool built = false;
    int builds = 0;
    int gift = -1;
    std::vector<MazeReward> giftRewards;
    int grandPrize = 0;
};
BuildResult build();

// The ticket packs 0..3 (products 66..69) and the stash (70, 71).
inline constexpr int kFirstPackProduct = 66;
inline constexpr int kPacks = 4;
inline constexpr int kFirstStashProduct = 70;
inline constexpr int kGrandPrize = 120000;
const std::vector<MazeReward>& pack(int index);
const std::vector<MazeReward>& stashContents();
// Grants a pack or the stash, as bought.
void grant(const std::vector<MazeReward>& rewards);

}  // namespace PandaMazeRewards
