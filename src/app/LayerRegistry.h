#pragma once

#include <functional>
#include <optional>

namespace engine {
class Node;
}

// The popups the home scene opens, by value. Shared by the whole system.
enum class ELayers : int {
    FarmPass = 0,
    DreamDash = 1,
    DreamDashLevels = 2,
    MonthlyVip = 3,
    Tournament = 4,
    LevelStart = 5,
    PiggyBank = 6,
    Sales = 7,
    SaleOffer2 = 8,
    SaleOffer4 = 9,
    SaleOffer1 = 10,
    FirstPurchase = 11,
    SaleTreasureWheel = 12,
    MagicalContract = 13,
    FlowerSale = 14,
    JigsawBoard = 15,
    AsiaJourney = 16,
    WonderDeals = 17,
    CarRace = 18,
    CarRacePlan = 19,
    SuperRoulette = 20,
    SaleOffer3 = 21,
    MergeEntry = 22,
};

inline constexpr int kLayerCount = 23;

constexpr bool isLayerValue(int value) {
    return value >= 0 && value < kLayerCount;
}

// Where the subsystem that owns a popup tells the home scene how to make it. A value nobody
// registered opens nothing. The entries are wiring, not saved state, so a relaunch keeps them.
class LayerRegistry {
  public:
    using Factory = std::function<engine::Node*()>;

    // Replaces what was registered before for the value.
    static void registerLayer(ELayers layer, Factory factory);
    static bool isRegistered(ELayers layer);
    // A new, autoreleased popup; null when nothing is registered or its build fails.
    static engine::Node* create(ELayers layer);

    // Asks the home scene to open the popup, from any subsystem: the value waits here and
    // "show_layer" is posted; the home scene's handler takes it at once. True when the popup is open
    // afterwards (made now, or open already); false when no home scene took the value or its popup
    // could not be made.
    static bool requestOpen(ELayers layer);
    // The value waiting, handed out once; none when nothing waits.
    static std::optional<ELayers> takeRequest();
    // The taker's answer to the request it took: its popup is open.
    static void reportOpened();
};
