#pragma once

#include <cstdint>
#include <optional>

#include "app/LayerRegistry.h"

// The kind of the running timed sale, and so the offer popup it opens.
enum class ESalesType : int {
    Sales = 0,
    SaleOffer2 = 1,
    SaleOffer4 = 2,
    SaleOffer1 = 3,
    FirstPurchase = 4,
    SaleOffer3 = 5,
};

inline constexpr int kSalesTypeCount = 6;

constexpr bool isSalesType(int value) {
    return value >= 0 && value < kSalesTypeCount;
}

// The timed sale the home scene offers from level 19 on: each new offer is the kind started least
// often so far and runs for 1800 s. Its whole state is the "sales_" keys of the settings store.
class SalesManager {
  public:
    static constexpr int kOfferSeconds = 1800;
    // An offer that ended at most this long ago stays ended instead of making way for a new one.
    static constexpr int kStaleAfter = 86399;
    static constexpr int kLastLevelWithout = 18;

    // "sales_show_times<type>": how many offers of the kind were started.
    static int showCount(ESalesType type);
    static void addShowCount(ESalesType type);
    // "sales_type" as stored, which may lie outside the kinds.
    static int salesType();

    // Starts a new offer of the least-started kind (ties to the lowest kind) for 1800 s from now.
    static void reset();
    // Above level 18, starts a new offer when none was ever started, the last one ended more than
    // 86399 s ago, or the clock was set back so that more than 1800 s seem to be left.
    static bool resetIfStale();

    // end - now while 1..1800 s are left; -1 otherwise.
    static int secondsLeft();
    // A running offer the home scene has not yet opened by itself.
    static bool canAutoShow();
    // The home scene's automatic opening: remembers it, then opens the offer; true when it opened.
    static bool show();
    // Opens the popup of the stored kind, true when it is open; a stored value outside the kinds
    // opens nothing.
    static bool openSalesLayer();

    // The popup a kind opens; none for a value outside the kinds.
    static std::optional<ELayers> layerOf(int type);
    // "sales_endtime" truncated to whole seconds; a damaged value reads 0, as if none was started.
    static std::int64_t endTime();
};
