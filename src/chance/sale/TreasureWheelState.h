#pragma once

#include <array>
#include <string>

#include "events/EventClock.h"

// The treasure wheel sale (activity 7, one day): each bought spin (product 12) turns a coin wheel and
// a booster wheel and pays both. A booster sector once won becomes elite and pays 100 boosters from
// then on; sector 0 always is. The first three purchases of a run land on sectors that are not
// elite, the fourth on an elite one, later ones anywhere. Saved under the "treasure_wheel_" keys:
// "bought" the bought spins that wait, "bought_times" purchases this run, "elite" eight "*"-joined
// marks of the booster sectors, "canshow" set once the sale opened by itself (never cleared: it does
// so once for all runs), "endtime" (a double) now + one run, written at the start of a run.
class TreasureWheelState {
  public:
    static constexpr int kSectors = 8;
    static constexpr int kSpan = 86400;
    static constexpr int kProduct = 12;
    static constexpr int kEliteBoosters = 100;

    static const std::array<int, kSectors> rewardBoosterCount;
    static const std::array<int, kSectors> rewardCoinsCount;
    // The sectors of the last spin, for the screens that show it; not saved.
    static inline int rewardIndexRight = 0;
    static inline int rewardIndexLeft = 0;

    static EventClock& clock();
    static int secondsLeft() { return clock().secondsLeft(); }
    // A new run: nothing bought, no elite marks besides sector 0's.
    static void reset();

    // Once ever, while the run lasts.
    static bool canAutoShow();
    static void markShown();

    // True: a purchase, and one more spin waits. False: a waiting spin is taken.
    static void setBought(bool bought);
    static bool isBought() { return waitingSpins() > 0; }
    static int waitingSpins();
    static int boughtTimes();

    static bool isElite(int sector);
    // Elite sectors among 0..7, at least 1.
    static int eliteCount();
    // Marks the booster sector elite, keeping the other marks and filling missing ones with "0".
    static void markElite(int sector);
    static std::string eliteMarks();

    // What the last spin's sectors pay: the coin sector's coins (22000 past the wheel), the booster
    // sector's boosters (100 when elite, 12 past the wheel).
    static int coinsWon();
    static int boostersWon();

    struct Spin {
        int boosterSector = 0;
        int coinSector = 0;
        int coins = 0;
        int boosters = 0;
        // Whether the booster sector was elite before the spin (else the spin made it so).
        bool wasElite = false;
    };
    // One bought spin: both sectors drawn, their coins and boosters granted, the waiting spin taken
    // and the booster sector marked elite. False, and nothing changed, when no spin waits.
    static bool spin(Spin& out);
};
