#pragma once

#include <array>
#include <string>
#include <vector>

#include "merge/orders/MergeOrderScreen.h"

class ItemMergeOrder;

// One order of the order screen: a reward for two merge items. The held counts are worked out from
// the board's held list and never saved.
struct MergeOrderData {
    int rewardItem = 0;
    int rewardCount = 0;
    int itemType1 = 0;
    int itemType2 = 0;
    int itemLevel1 = 0;
    int itemLevel2 = 0;
    int heldCount1 = 0;
    int heldCount2 = 0;

    bool deliverable() const { return heldCount1 > 0 && heldCount2 > 0; }
};

// The order screen of season variant 0, and the order list it shows: up to seven orders, drawn anew
// every four hours, for 500 coins and at the start of a season, as many as the collection's finds
// allow. An order stays in the list when delivered and can be delivered again.
class LayerMergeOrders : public MergeOrderScreen {
  public:
    static constexpr const char* kDatasKey = "merge_order_datas";
    static constexpr const char* kEndKey = "merge_order_end";
    static constexpr int kPeriodSeconds = 14400;
    static constexpr int kRenewCoins = 500;
    static constexpr int kMaxOrders = 7;

    static LayerMergeOrders* create() { return engine::createRef<LayerMergeOrders>(); }
    LayerMergeOrders();
    bool init() override;
    ~LayerMergeOrders() override;

    static std::vector<MergeOrderData> datas;

    // 7, 5, 4 or 3 by the collection's finds, else 0.
    static int orderCount();
    // Seconds left in the period; -1 when none runs (then a new one starts now).
    static int secondsToRefresh();
    // Draws a new list of orderCount() orders and saves it; fewer than three keep the old list. True
    // when some order can be delivered.
    static bool generateOrders();
    // Fills a regular order of level L from the level's reward lists.
    static void setOrderDataByLevel(int level, MergeOrderData& order, const std::vector<int>& kinds,
                                    const std::vector<int>& amounts);
    // Makes the list current: the saved one within the period, else a new one.
    static bool loadOrders();
    static void saveOrders();
    // A new season.
    static void reset();
    // The list as saved, and back; a damaged string reads as no orders.
    static std::string encode(const std::vector<MergeOrderData>& orders);
    static std::vector<MergeOrderData> decode(const std::string& text);

    void refreshDisplay() override;

  private:
    void onFirstButton() override;
    void deliver(int index) override;

    std::array<ItemMergeOrder*, kMaxOrders> cells_{};
};
