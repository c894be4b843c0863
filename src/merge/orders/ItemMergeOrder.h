#pragma once

#include <optional>

#include "engine/Node.h"
#include "merge/orders/LayerMergeOrders.h"

class LayerMergeBoard;
namespace engine::ui {
class Widget;
}

// One cell of the order screen: the two items asked, how many of each the player holds, the reward
// and the deliver button.
class ItemMergeOrder : public engine::Node {
  public:
    static ItemMergeOrder* create() { return engine::createRef<ItemMergeOrder>(); }

    // Joins the layout node and finds its children; the order shown, or none.
    void bindWidget(engine::Node* node, const MergeOrderData* order);
    void setOrder(const MergeOrderData* order);
    void refreshDisplay();

    engine::Node* getWidget() const { return widget_; }
    engine::ui::Widget* button() const { return button_; }

    // Grants the order's reward: coins to the wallet, merge-item rewards also onto the board, and
    // every other reward through the inventory.
    static void payReward(const MergeOrderData& order, LayerMergeBoard* board);
    // Shows the granted reward flying from the cell to the merge screen's coin counter.
    void playReward(const MergeOrderData& order, engine::Node* mergeScreen);

  private:
    engine::Node* widget_ = nullptr;
    engine::ui::Widget* button_ = nullptr;
    engine::Node* buttonLabel_ = nullptr;
    engine::Node* pictures_[2] = {};
    engine::Node* counts_[2] = {};
    engine::Node* rewardHolder_ = nullptr;
    std::optional<MergeOrderData> order_;
};
