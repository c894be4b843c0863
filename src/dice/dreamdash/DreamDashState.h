#pragma once

#include <array>
#include <vector>

#include "events/EventClock.h"
#include "events/EventState.h"
#include "play/GameItem.h"

// Dream dash (activity 6): two dice move an arrow round a ring of 30 cells. Reward cells lie on the
// ring, every step drops a little money into the bar, and the bar fills in three stages a board: the
// first two pay a stage reward, the third completes the board, which pays its prize with the gold
// stars collected on it and moves on to the next of five boards; after the fifth the lap number rises.
// Every value lives under its own settings key and is read, held to its range, when used.
class DreamDashState {
  public:
    static constexpr int kWindow = 432000;
    static constexpr int kCells = 30;
    static constexpr int kBoards = 5;
    static constexpr int kStages = 3;
    static constexpr int kTicketsPerSet = 12;
    static constexpr int kDicePerSet = 3;
    static constexpr int kGiftSeconds = 600;
    static constexpr int kGiftKind = 25;
    static constexpr int kLapBonus = 60000;
    static constexpr int kStageGoldStars = 1500;
    static constexpr int kAutoShowGap = 1020;
    static constexpr int kAutoShowStart = 15;
    static constexpr int kDiceGiftGap = 172799;
    static constexpr int kBuyGiftGap = 86399;
    static constexpr int kBannerGap = 1799;
    static constexpr int kLastGiftLevel = 30;

    // Cell kinds the event pays itself; they never reach the inventory.
    enum Kind : int {
        GoldStars = 19,
        Coins2000 = 21,
        MoneyBag200 = 22,
        MoneyBag400 = 23,
        LuckyBox = 24,
        TimeGift = 25,
    };

    static const std::array<int, kBoards> slotsPerBoard;
    static const std::array<std::vector<int>, kBoards> slotCells;
    static const std::array<int, 5> fixedKinds;
    static const std::array<int, 11> randomPool;
    static const std::array<int, 10> firstGameKinds;
    static const std::array<int, kBoards> moneyData;
    static const std::array<int, kBoards> moneyTotalData;
    static const std::array<int, 14> giftCells;
    static const std::array<int, 15> prizeTable;

    static EventClock& clock();
    static int secondsLeft() { return clock().secondsLeft(); }
    // A new run: the ring, the lap, the first board, the dice and tickets, the money and the gift's
    // countdown. Guides, the first roll, the gift flags and the interval keys keep their values.
    static void resetData();

    static int tickets();
    static void addTickets(int n);
    // Every 12 tickets become 3 dice; the rest stay. Done each time the board opens.
    static void convertTickets();
    // The dice as counters outside the board show them: the tickets waiting for conversion count.
    static int diceWithTickets();
    static int diceCount();
    // Never below 0; posts "add_dice_num".
    static void addDice(int delta);
    // Without a notification (the purchase road adds its dice this way).
    static void setDiceCount(int n);

    // The lap, from 1; the board reached in it, 0..4; the board just finished, 0..4.
    static int lap();
    static int board();
    static int oldBoard();
    // Money stages reached on the current board, 0..2.
    static int stage();
    static int money();
    // Where the arrow stands on the ring, 0..29.
    static int arrowIndex();
    static int goldStars(int board);
    static void addGoldStars(int board, int n);

    static bool shouldAutoShow();
    // The level map while it has never been shown, else the dice board.
    static bool openEventLayer();
    // Seconds left of the time gift's countdown; -1 up to level 30 and while the last countdown ended
    // less than 600 s ago; starts a new countdown of 600 s (and answers 600) once that has passed.
    static int giftSecondsLeft();

    // Kept in memory only: the next dice gift pays 5 dice instead of 1.
    static bool bFirstBuy;
    // The time gifts handed out in this process.
    static int timeGiftCount;

    // The 5-dice gift earned by a purchase, at most once a day; whether it was earned now.
    static bool earnPurchaseGift();
    // The two-day dice gift: due more than 172799 s after the board last opened; records the opening.
    static bool takeTwoDayGift();
    // The sale banner: due a day after the last 5-dice gift and half an hour after the last banner.
    static bool bannerDue();
    static void markBannerShown();

    // Settings keys formatted with a number.
    static std::string levelKey(int lap);
    static std::string goldStarKey(int board);
    static std::string slotCellKey(int slot);
    static std::string slotKindKey(int slot);
};
