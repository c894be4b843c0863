#pragma once

#include <array>
#include <string>
#include <vector>

#include "merge/model/MergeItemData.h"
#include "merge/orders/MergeOrderScreen.h"

class ItemMergePopOrder;

// One order of the order board: a reward for one to three merge items, each with the number of
// such items the player holds.
struct MergeOrderPopData {
    int rewardItem = 0;
    int rewardCount = 0;
    std::vector<MergeItemCountData> items;

    // Every item held; an order without items counts as deliverable.
    bool deliverable() const;
    // The same reward for the same items.
    bool sameAs(const MergeOrderPopData& other) const;
};

// The order board of season variant 1: a panel that slides in over the merge screen and folds away,
// with up to twelve orders; a delivered order gives way to a new one on top. The board is drawn anew
// every twelve hours and for 6000 coins.
class LayerMergePopOrders : public MergeOrderScreen {
  public:
    static constexpr const char* kDatasKey = "merge_order_datas_pop";
    static constexpr int kPeriodSeconds = 43200;
    static constexpr int kRenewCoins = 6000;
    static constexpr int kMaxOrders = 12;
    static constexpr int kMaxItems = 3;
    static constexpr float kReplaceSeconds = 1.1f;

    struct Template {
        int rewardItem;
        int rewardCount;
        std::vector<int> levels;
    };
    static const std::array<Template, 12> orderGenerateData;
    static std::vector<MergeOrderPopData> datas;

    static LayerMergePopOrders* create() { return engine::createRef<LayerMergePopOrders>(); }
    LayerMergePopOrders();
    bool init() override;
    ~LayerMergePopOrders() override;

    // 12, 9 or 8 by the collection's finds, else 4.
    static int orderCount();
    static int secondsToRefresh();
    static void generateOrders();
    static MergeOrderPopData drawOrder();
    static void saveOrders();
    static void loadOrders();
    // Deliverable orders move down past the orders still missing items.
    static void rearrangeOrders();
    static void removeOrder(const MergeOrderPopData& order);
    static void reset();
    static std::string encode(const std::vector<MergeOrderPopData>& orders);
    // At most twelve orders of one to three items, never read past the last piece; a damaged
    // string reads as no orders.
    static std::vector<MergeOrderPopData> decode(const std::string& text);

    void refreshDisplay() override;
    void onPlateChanged();
    // Folds the panel away unless it is folded or still opening.
    void fold();
    // The icon's tap: folds an open panel, else unfolds it with its orders rearranged.
    void toggle();
    bool isOpen() const;

  private:
    void onFirstButton() override;
    void deliver(int index) override;
    void playFrames(int from, int to);

    engine::Node* holder_ = nullptr;
    std::array<ItemMergePopOrder*, kMaxOrders> cells_{};
    bool refreshAllowed_ = false;
};
