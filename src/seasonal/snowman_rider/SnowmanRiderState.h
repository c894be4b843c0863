#pragma once

#include <array>
#include <vector>

#include "events/EventState.h"

// The four items and the coins a ride picked up, as they were offered for sale: the stage they
// belong to and the five rewards, kinds below 0 for none.
struct RiderPack {
    static constexpr int kRewards = 5;
    int stage = 0;
    std::array<int, kRewards> kinds{-1, -1, -1, -1, -1};
    std::array<int, kRewards> counts{};
    bool empty() const;
};

// The snowman rider's saved state and rules: tickets from card levels pay for rides along a
// three-lane track, and the four items and the coins a ride picks up can then be bought as a pack
// before the next stage starts. Saved under "snowman_rider_config"; a slot used as a stage, a lane, a
// flag or a kind is held in its range when the list is read.
class SnowmanRiderState {
  public:
    static constexpr int kSpan = 86400;
    static constexpr int kSlots = 16;
    static constexpr int kItemsPerRide = 4;
    static constexpr int kLastGuideStep = 5;
    static constexpr int kProduct = 60;
    static constexpr int kPriceCents = 299;
    static constexpr const char* kKey = "snowman_rider_config";
    // The pack offered when its purchase was asked for, granted when the purchase comes back, and
    // again by any further unit of the product that completes.
    static constexpr const char* kOfferKey = "snowman_rider_offer";
    // Set while a purchase asked for is on its way; a second request is refused meanwhile.
    static constexpr const char* kRequestKey = "snowman_rider_offer_requested";

    // The activity's end time as last read, -1 before the first read.
    static int endTime();
    static int secondsLeft();
    static void cacheEndTime(int end);

    // The saved list, loaded on first use and held in its ranges.
    static std::vector<int>& configs();
    static void reset();
    // The next stage: its ride not done, nothing picked, nothing bought; saved.
    static void startNextStage();
    static void setBought();
    static bool isBought();
    static bool rideOver();
    static int ticketCount();
    static int stage();
    static int costOf(int stage);
    static int costForStage() { return costOf(stage()); }
    static bool hasEnoughTickets() { return ticketCount() >= costForStage(); }
    static void addTickets(int n);
    // Slot 3 + i and 8 + i for i = 0..4: the fifth is the coins.
    static int rewardKind(int i);
    static int rewardCount(int i);
    static int guideStep();
    static void setGuideStep(int step);
    // Rides the tickets pay for from this stage on, the tickets left over and the next ride's cost.
    static PlaysAffordable ticketProgress();

    // The ride, held in memory until it is over. Its cost is taken (and saved) at the start; false
    // when the tickets fall short.
    static bool payRide();
    static int lane();
    static void setLane(int lane);
    // The item joins the ride's next free reward slot; its index, or -1 when four are held already.
    static int storeItem(int kind, int count);
    static int itemsPicked();
    static int addRideCoins(int coins);
    static int rideCoins() { return rewardCount(kItemsPerRide); }
    // The fourth item: the ride is over, and everything it picked is saved.
    static void finishRide();

    // The ride's pack as it is now.
    static RiderPack currentPack();
    // Keeps the pack on offer and asks the Java side to sell it, once: false, and nothing sent, while
    // an earlier request is on its way. The next stage forgets a request (its purchase, should it
    // still complete, pays the pack kept with it).
    static bool requestPack();
    static bool requestOnItsWay();
    // A unit of the pack's product came back: the pack kept at its request (kept for any further
    // unit); without one, the ride's pack while the ride is over and not bought; else an empty pack.
    // The request is no longer on its way.
    static RiderPack takeOfferedPack();
    // Grants the pack's rewards with a count and a kind of 0 or more.
    static void grantPack(const RiderPack& pack);

    // Holds a list just read to its ranges (the saved state calls it as it reads).
    static void holdInRanges(std::vector<int>& v);
};
