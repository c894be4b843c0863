#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/LayerPopup.h"
#include "app/PurchaseRegistry.h"
#include "play/HudLinks.h"

class WonderDealsItem;

// Wonder deals (activity 14): a chain of deals taken one after the other, free gifts and paid packs
// in turn. The main layer holds the state, saved under "wonderdeals_config" as decimal numbers joined
// by "*": slot 1 the clock second of the last automatic showing, slot 2 the next deal to take.
class LayerWonderDeals : public LayerPopup {
  public:
    static constexpr int kRows = 33;
    static constexpr int kColumns = 10;
    static constexpr int kRepeatFirst = 12;  // the chain repeats rows 12..32 for ever
    static constexpr int kMaxItems = 4;
    static constexpr int kProduct = 46;
    static constexpr int kShownDeals = 4;
    static constexpr const char* kChangedNotification = "wonder_deals_changed";

    // Per row: the number of items n, the price in cents (0 = free), then n pairs of item and count.
    static constexpr std::array<std::array<int, kColumns>, kRows> rewards = {{
        {1, 0, 11, 1000},
        {1, 0, 6, 1},
        {1, 0, 11, 1000},
        {1, 0, 2, 2},
        {4, 299, 3, 2, 4, 2, 11, 10000, 1, 2},
        {1, 0, 11, 2000},
        {1, 0, 2, 2},
        {4, 0, 6, 2, 4, 2, 0, 1, 5, 2},
        {1, 0, 7, 20},
        {1, 0, 6, 1},
        {1, 0, 5, 1},
        {2, 0, 11, 1000, 7, 20},
        {4, 299, 4, 2, 6, 2, 0, 1, 3, 2},
        {1, 0, 8, 20},
        {1, 0, 6, 1},
        {4, 0, 5, 2, 4, 2, 1, 2, 3, 2},
        {1, 0, 2, 2},
        {1, 0, 11, 2000},
        {1, 0, 4, 1},
        {1, 0, 11, 2000},
        {1, 0, 11, 1000},
        {1, 0, 3, 1},
        {1, 0, 2, 2},
        {4, 299, 4, 2, 6, 2, 11, 10000, 1, 2},
        {1, 0, 11, 2000},
        {1, 0, 2, 2},
        {4, 0, 4, 2, 3, 2, 0, 2, 6, 2},
        {1, 0, 5, 2},
        {1, 0, 7, 20},
        {1, 0, 4, 1},
        {1, 0, 11, 2000},
        {1, 0, 11, 1000},
        {1, 0, 3, 1},
    }};

    // The deal's row entry: deals 0..32 are rows 0..32, later ones repeat rows 12..32. 0 for a column
    // outside 0..9 or a negative deal.
    static int dealValue(int deal, int column);
    static int dealPrice(int deal) { return dealValue(deal, 1); }
    // The deal's items in row order.
    static std::vector<ShownReward> dealRewards(int deal);
    // "$2.99" for a price of 299 cents.
    static std::string priceText(int deal);

    static int dealIndex();
    static void setDealIndex(int deal);
    static void markShown();
    // A new run starts at the first deal.
    static void reset();
    // End time of activity 14 minus now; -1 when it has ended or ends more than two days ahead.
    static int secondsLeft();
    // From level 32, while the activity runs, and not within 1200 s of the last automatic showing.
    static bool canAutoShow();

    // Takes the deal when it is the next one and free: grants it and moves the chain on, in one
    // step. Its items; none when the deal cannot be taken.
    static std::vector<ShownReward> takeFreeDeal(int deal);
    // The purchase of a paid deal: the deal its cell asked for (the purchase's target), or the next
    // one when none was saved. Grants it and moves the chain past it.
    static std::vector<ShownReward> grantBoughtDeal(const Purchase& purchase);

    static LayerWonderDeals* create() { return engine::createRef<LayerWonderDeals>(); }
    bool init() override;
    ~LayerWonderDeals() override;

    // Redraws the time and, when the chain has moved on, the deal cells, the new first one unlocking.
    void refreshDisplay();

  private:
    void onButton(int action) override;
    void buildCells(int first);

    std::array<WonderDealsItem*, kShownDeals> cells_{};
    int shownFrom_ = -1;
};
