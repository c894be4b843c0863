#pragma once

#include <array>
#include <optional>

#include "events/EventClock.h"
#include "events/EventState.h"
#include "play/GameItem.h"

// The jigsaw board (activity 12, one day): stars of won levels are tickets, each 10 tickets make 2
// dice, and each die rolled pays its face: a booster, 2000 coins or one of 16 jigsaw pieces; 5, 11 and
// 16 pieces open milestone chests. The state is a list of 21 integers under "jigsaw_config":
//   0 tickets, 1 dice, 2 last face, 3..18 pieces collected, 19 all-collected notice shown,
//   20 tutorial guide step (kept by a reset).
// A roll is decided and saved at the press with its reward as pending (slot 21, the face + 1, 0 none);
// claiming it pays and clears in one save.
class JigsawState {
  public:
    static constexpr int kSpan = 86400;
    static constexpr int kPieces = 16;
    static constexpr int kTicketsPerSet = 10;
    static constexpr int kDicePerSet = 2;
    static constexpr int kFaceCoins = 2000;
    static const std::array<GameItem, 6> rewardItems;

    static EventState& configs();
    static EventClock& clock();
    static int secondsLeft() { return clock().secondsLeft(); }
    static void reset();

    static int tickets();
    static void addTickets(int n);
    static int dice();
    static void addDice(int n);
    static int lastFace();
    static bool hasPiece(int i);
    static int pieceCount();
    static bool convertShown();
    static int guideStep();
    static void setGuideStep(int step);
    // The dice the player will have once the tickets are turned: dice + (tickets / 10) * 2.
    static int diceAhead();
    static void convertTickets();

    // What a roll pays: the face, and what the reward popup shows for it.
    struct Roll {
        int face = 0;
        // A piece face with all 16 collected: the notice the first time, else 2000 coins.
        bool notice = false;
        GameItem item = GameItem::None;
        int count = 0;
        bool piece() const { return item == GameItem::None && !notice; }
    };
    // Spends a die and decides the roll, saved with its reward pending; none without dice or while a
    // reward waits.
    static std::optional<Roll> roll();
    static std::optional<Roll> pendingReward();
    // Pays the pending reward and clears it in one save; a piece face adds a piece (the first missing
    // from a random start). The piece added, or -1.
    static int claimReward();

    // The milestone chests: the rewards at 5, 11 and 16 pieces; none at other counts.
    struct ChestReward {
        GameItem item;
        int count;
    };
    static std::optional<std::array<ChestReward, 3>> milestone(int pieces);

  private:
    static Roll rollOf(int face, bool notice);
};
