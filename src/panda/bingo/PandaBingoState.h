#pragma once

#include <array>
#include <vector>

#include "events/EventClock.h"
#include "events/EventState.h"
#include "play/HudLinks.h"

// Panda bingo (activity 23): a path of 12 stages, each a bingo game of one card (stages 1..8) or two
// (9..12), won when every card in play has a complete line. Draws cost 10 tickets each. The state is
// a list of 182 integers under "panda_bingo_config": tickets, stage, tutorial and sale steps, the
// stage's drawn numbers, both cards' numbers and marks.
class PandaBingoState {
  public:
    static constexpr int kSlots = 182;
    static constexpr int kStages = 12;
    static constexpr int kDrawCost = 10;
    static constexpr int kNumbers = 75;
    static constexpr int kBandSize = 15;
    static constexpr int kCells = 25;
    static constexpr int kCentre = 12;
    static constexpr int kSaleOffers = 5;

    // The rewards of each stage: three in stages 4, 8, 11 and 12 (the bits of 3208), two in the others.
    static constexpr int kThreeRewardMask = 3208;
    static const std::array<std::array<ShownReward, 3>, kStages> rewardItems;
    static const std::array<ShownReward, 3> topRewardItems;
    static const std::array<std::vector<ShownReward>, 3> shopRewardItems;
    static const std::array<std::vector<ShownReward>, kSaleOffers> saleRewardItems;

    static EventState& configs();
    static EventClock& clock();
    static int secondsLeft() { return clock().secondsLeft(); }
    // A new run: 10 tickets, stage 1, everything else 0.
    static void reset() { configs().reset(); }

    static int tickets() { return configs().get(0); }
    static void addTickets(int amount) { configs().add(0, amount); }
    static int stage() { return configs().get(1); }
    // The next stage, its history, cards and marks cleared; after stage 12 the path starts again at
    // stage 1 in the same change, so no saved state ever names a stage past the last.
    static void startNextStage();
    static int guideStep() { return configs().get(4); }
    static void setGuideStep(int step) { configs().set(4, step); }
    static int saleStep() { return configs().get(5); }
    // The next offer of the sale; after the fifth, the first again.
    static void advanceSaleStep();
    static int stageDone() { return configs().get(6); }

    // Drawn number `index` (0..74) of the stage, 0 where none.
    static int calledNumber(int index);
    static void setCalledNumber(int index, int value);
    // How many numbers of the stage have been drawn.
    static int calledCount();
    // Any card value other than 1 means card 0.
    static int cellNumber(int card, int cell);
    static void setCellNumber(int card, int cell, int value);
    static bool cellMarked(int card, int cell);
    static void setCellMark(int card, int cell, int value);

    static int cardCount(int stage) { return stage - 1 < 8 ? 1 : 2; }
    static std::vector<ShownReward> stageRewards(int stage);
    static int drawCost() { return kDrawCost; }
    static bool hasTicketsForDraw() { return tickets() >= drawCost(); }
    // Draws the tickets pay for, tickets left over, cost of the next draw.
    static PlaysAffordable playsAffordable();
};
