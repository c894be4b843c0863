#pragma once

#include <array>

#include "events/EventClock.h"

// Wish wheel (activity 8, one day): a wheel of eight percentages, 10 tickets a spin; the best
// percentage reached since the wheel last started over is the record, and the record raises a pack
// of coins and four boosters that the player can buy (product 31). Buying it grants the pack at the
// record and starts the wheel over. The state is three integers: "wwt" tickets (a negative value
// reads 0), "wwreward" the record (read within 30..200), "ww_spin_times" spins since the last start.
// A spin is decided, paid and saved in one step; the wheel only shows it.
class WishWheelState {
  public:
    static constexpr int kSectors = 8;
    static constexpr int kPackEntries = 5;
    static constexpr int kSpan = 86400;
    static constexpr int kSpinCost = 10;
    static constexpr int kLowestRecord = 30;
    static constexpr int kHighestRecord = 200;
    static constexpr int kPackProduct = 31;

    // Percentages of sectors 0..7, and how many earlier spins each needs before it can be drawn.
    static const std::array<int, kSectors> wheelPercent;
    static const std::array<int, kSectors> unlockSpins;
    // The pack: coins and the four boosters, with their base amounts.
    static const std::array<int, kPackEntries> rewardItems;
    static const std::array<int, kPackEntries> rewardCount;

    static EventClock& clock();
    static int secondsLeft() { return clock().secondsLeft(); }
    // Starts over: no spins, record 30, 10 tickets.
    static void reset();

    static int ticketCount();
    static void addTickets(int n);
    static int record();
    static void setRecord(int percent);
    static int spinTimes();
    // The wheel's resting angle for the record: 45 degrees per sector; 0 for a record not on it.
    static int recordAngle();
    static bool isAllowed(int sector, int earlierSpins);

    // Entry i of the pack at the record r: (r / 100 + 1) times its base, above 1000 rounded down to
    // whole thousands.
    static int packAmount(int entry, int record);
    static std::array<int, kPackEntries> packAmounts();

    struct Spin {
        int sector = 0;
        int percent = 0;
        bool newRecord = false;
    };
    // One spin: the spin counted, an allowed sector drawn, 10 tickets paid and a higher percentage
    // kept as the record. False, and nothing changed, without 10 tickets.
    static bool spin(Spin& out);

    // The bought pack: granted at the record, then the wheel starts over. The amounts granted.
    static std::array<int, kPackEntries> grantPack();
};
