#pragma once

#include <array>

#include "events/EventClock.h"
#include "events/EventState.h"

// Super roulette (activity 16, one day): a free wheel of 8 prizes at 30 tickets a spin, and a meter
// that two free spins fill; a full meter opens the 10x wheel, whose spin is bought (product 47) and
// pays ten times the free prize. The state is a list of 6 integers under "super_roulette_config":
// 0 tickets, 1 sector of the last free spin, 2 meter (0..2), 3 sector of the last 10x spin, 4 time of
// the last automatic show, 5 tutorial step. A spin is decided, paid, granted and saved in one step;
// the wheels only show it.
class SuperRouletteState {
  public:
    static constexpr int kSlots = 6;
    static constexpr int kSectors = 8;
    static constexpr int kSpan = 86400;
    static constexpr int kSpinCost = 30;
    static constexpr int kMeterFull = 2;
    static constexpr int kPaidProduct = 47;
    static constexpr int kAutoShowPause = 300;

    static const std::array<int, kSectors> rewardItems;
    static const std::array<int, kSectors> rewardCount;
    static const std::array<int, kSectors> paidRewardCount;

    static EventState& configs();
    static EventClock& clock();
    static int secondsLeft() { return clock().secondsLeft(); }
    // A new run: 30 tickets (one free spin), an empty meter.
    static void reset();

    // While the run lasts, more than 300 s after the last automatic show, with a spin's tickets.
    static bool canAutoShow();
    static void markShown();
    static int guideStep() { return get(5); }
    static void setGuideStep(int step);

    static int ticketCount() { return get(0); }
    // Never below 0.
    static void addTickets(int n);
    static int lastFreeSector() { return get(1); }
    static int meterCount() { return get(2); }
    // Held in 0..2.
    static void setMeterCount(int n);
    static int lastPaidSector() { return get(3); }
    static bool isMeterFull() { return meterCount() >= kMeterFull; }

    struct FreeSpin {
        int sector = 0;
        int meterBefore = 0;
        int meterAfter = 0;
    };
    // One free spin: 30 tickets paid, the sector drawn, its prize granted, the sector stored and the
    // meter raised (up to full). False, and nothing changed, without 30 tickets.
    static bool spinFree(FreeSpin& out);
    // One bought 10x spin: the sector drawn, its prize granted, the sector stored and the meter
    // emptied. The sector.
    static int spinPaid();

  private:
    static int get(int slot);
};
