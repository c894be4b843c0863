#pragma once

#include <array>
#include <vector>

#include "events/EventState.h"
#include "play/HudLinks.h"

// What one purchase of the event pack did, decided and saved as it was dispatched: the pack paid,
// the level-bar stage it reached (4 is the third claim) and, on the third claim, the level reward
// with the bonus coins paid along and the new tower.
struct SantaPackClaim {
    int pack = 0;
    int stageReached = 1;
    bool levelReward = false;
    int bonusCoins = 0;
};

// What a congratulation paid, decided and saved as it opened: its rewards, and the gifts shown
// opened before it (the new-gift reveal starts from there).
struct SantaCongrats {
    std::vector<ShownReward> rewards;
    int giftsShownBefore = 0;
    int gifts = 0;
};

// Jolly Santa's saved state and the rules every screen of the event shares: tickets and runs, the
// level bar, the tower's gifts and height, the bonus coins, the packs and the shop's door. Eight
// integers under "jolly_santa_config", held in their ranges when read; the door's end under
// "jollySanta_door_run_endtime" (a double).
class JollySantaState {
  public:
    static constexpr int kSlots = 8;
    static constexpr int kSpan = 259200;
    static constexpr int kGifts = 4;
    static constexpr int kTopHeight = 30;
    static constexpr int kPacks = 5;
    static constexpr int kLastStage = 3;
    static constexpr int kLastGuideStep = 3;
    static constexpr int kDoorSeconds = 36000;
    static constexpr int kProduct = 72;
    static constexpr int kPriceCents = 199;
    static constexpr const char* kKey = "jolly_santa_config";
    static constexpr const char* kDoorKey = "jollySanta_door_run_endtime";
    static constexpr std::array<int, kGifts> kGiftHeights = {6, 13, 21, 30};
    static constexpr std::array<int, kGifts> kGiftMarkerY = {780, 1235, 1755, 2340};

    static std::vector<int>& state();
    static int secondsLeft();
    static int endTime();
    static void cacheEndTime(int end);

    static void reset();
    static void addTickets(int n);
    static void addStoreCount(int n);
    static int guideStep();
    static void setGuideStep(int step);
    static int runCost();
    // Runs the tickets pay for, and the two numbers of the ratio shown beside them.
    static PlaysAffordable ticketProgress();
    // A new tower: stage 1, no gifts, height 0, nothing owed; tickets and the guide stay.
    static void restartRound();

    static int tickets();
    static int stage();
    static int gifts();
    static int giftsShown();
    static int height();
    static int bonusCoins();
    static int storeCount();
    static bool towerComplete() { return gifts() >= kGifts; }
    // A pending congratulation: bonus coins not paid or a gift not shown.
    static bool congratsDue() { return bonusCoins() > 0 || gifts() != giftsShown(); }

    // Takes a run's cost, saved; false when the tickets fall short or the tower is complete.
    static bool payRun();
    // The bonus draw of a landing: 14 in 100 pay 1000 coins, a quarter of those 2000; saved. The
    // coins added, 0 for none.
    static int rollBonusCoins();
    // A landing at the height: a gift when it is the next gift's height (saved, and the complete
    // tower's height with it). Whether a gift was reached.
    static bool reachHeight(int height);
    // A run ended at the height; saved.
    static void endRunAt(int height);

    // The congratulation's rewards: the bonus coins and, without them or with the complete tower, a
    // random booster; granted, with the bonus coins cleared and the new gifts marked shown, saved.
    static SantaCongrats payCongratulation();

    static const std::vector<ShownReward>& shopPack(int pack);
    // Product 72: pays pack number (gifts), counts it, and moves the level bar on; the third claim
    // also pays the level reward and the bonus coins, closes the shop and starts a new tower.
    static SantaPackClaim claimPack();
    // The level reward of the third claim.
    static std::vector<ShownReward> levelReward(int bonusCoins);

    // The shop's door: closed while 1 <= end - now <= 36000.
    static int doorEnd();
    static int doorSecondsLeft();
    static bool doorRunning();
    static void closeDoor();
    static void openDoor();

    static void grant(const std::vector<ShownReward>& rewards);

    // Holds a list just read to its ranges (the saved state calls it as it reads).
    static void holdInRanges(std::vector<int>& v);
};
