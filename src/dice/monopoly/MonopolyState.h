#pragma once

#include <array>
#include <optional>
#include <vector>

#include "events/EventClock.h"
#include "play/GameItem.h"

// The monopoly board (activity 4, five days): stars of won levels are tickets, each 12 tickets make
// 3 dice; a roll of two dice moves the token around a ring of 24 squares, every step paying board
// cash and the stop its square's effect; board cash buys 12 buildings in turn, each paying a reward;
// when all 12 stand a completion prize is paid and the board starts over. One settings key per value.
//
// A roll is decided and saved whole at the press (dice, every step's cash, the stop and what it pays,
// a treasure box's contents); a building is paid and counted in one step with its reward saved as
// pending; the screens only show what the state already holds.
class MonopolyState {
  public:
    static constexpr int kSpan = 432000;
    static constexpr int kSquares = 24;
    static constexpr int kBuildings = 12;
    static constexpr int kTicketsPerSet = 12;
    static constexpr int kDicePerSet = 3;
    static constexpr int kResetDice = 3;
    static constexpr int kFlightSquare = 6;
    static constexpr int kFlightSteps = 12;
    static constexpr int kBoxSquare = 12;
    static constexpr int kBoxes = 4;
    static constexpr int kBoxesToOpen = 3;
    static constexpr int kBuildingCoins = 2000;
    static constexpr int kCompletionCoins = 40000;
    static const std::array<int, kBuildings> buildCost;

    struct Reward {
        GameItem item = GameItem::None;
        int count = 0;
    };

    static EventClock& clock();
    static int secondsLeft() { return clock().secondsLeft(); }
    // A new run: token at the start, no buildings, cash or extra coins, 3 dice; tickets and the last
    // automatic opening stay.
    static void reset();

    static int tickets();
    static void addTickets(int n);
    static int diceCount();
    static void addDice(int n);
    static int position();
    static int finishCount();
    static int extraCoins();
    static int cash();
    static int showTime();
    // The dice the player will have once the tickets are turned: (tickets / 12) * 3 + dice.
    static int diceAhead();
    // Each 12 tickets into 3 dice, the rest kept; as the board opens.
    static void convertTickets();

    static bool shouldAutoShow();
    static void markShown();

    // The price of the next building; none while all 12 stand.
    static std::optional<int> nextPrice();
    static bool canBuild();
    static bool isComplete() { return finishCount() >= kBuildings; }
    // Whether a roll may be made: dice left, a building to come, and no building that can be paid
    // waiting to be built.
    static bool rollOffered();

    // One roll as it was decided: the two dice and where they land, the square it started from, the
    // cash of every step in order (the flight's 12 included), where it stopped and what the stop paid.
    struct Roll {
        int die1 = 0;
        int die2 = 0;
        // Where each die lands beside the middle of the ring: its shift outwards (0 to 19) and its
        // height (-10 to 19).
        int diceOut[2] = {};
        int diceHeight[2] = {};
        int from = 0;
        std::vector<int> stepCash;
        bool flight = false;
        int stop = 0;
        // Square 0: 3000 board cash; squares 1, 11, 21: the item; 9, 17, 23: the coins.
        int stopCash = 0;
        Reward stopReward;
        // Squares 3 and 14: 0 = 8000 board cash, 1 = a die, 2 = 5000 extra coins; else -1.
        int outcome = -1;
        // Square 12: the treasure box, saved as pending.
        bool box = false;
    };
    static constexpr int kStartCash = 3000;
    static constexpr int kOutcomeCash = 8000;
    static constexpr int kOutcomeExtraCoins = 5000;
    // Spends a die and plays the whole roll into the state, saved; none without a die or while the
    // roll is not offered (a building waits, the board is complete, a reward waits).
    static std::optional<Roll> roll();

    // The treasure box waiting to be opened and collected, with what each box holds.
    struct Box {
        std::array<Reward, kBoxes> rewards{};
        std::array<bool, kBoxes> opened{};
        int openedCount() const;
    };
    static std::optional<Box> pendingBox();
    // Opens box i while fewer than 3 are open; saved. False when it cannot be opened.
    static bool openBox(int i);
    // Pays the open boxes and clears the box, in one save; what was paid, in box order.
    static std::vector<Reward> collectBox();

    // Pays the next building and counts it, with its reward (2000 coins, a booster 0..5, a die) saved
    // as pending; false (nothing paid) when the cash falls short or all stand.
    static bool build();
    static std::optional<std::array<Reward, 3>> pendingBuildingReward();
    // Pays the building reward and clears it, in one save; what was paid.
    static std::array<Reward, 3> collectBuildingReward();

    // 40000 plus the extra coins.
    static int completionPrize();
    // With 12 buildings: pays the prize into the wallet and starts the board over (tickets kept);
    // the prize, or 0 when the board is not complete.
    static int collectCompletion();

    // Whether any reward waits for its popup (box or building).
    static bool hasPendingReward();

  private:
    static void restartBoard();
    static void saveBox(const Box& box);
};
