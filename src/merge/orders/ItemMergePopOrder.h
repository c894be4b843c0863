#pragma once

#include <array>
#include <optional>

#include "engine/Node.h"
#include "merge/orders/LayerMergePopOrders.h"

namespace engine::ui {
class Widget;
}

// One cell of the order board: up to three items asked, each marked when held, the reward with
// its text, and the deliver button.
class ItemMergePopOrder : public engine::Node {
  public:
    static ItemMergePopOrder* create() { return engine::createRef<ItemMergePopOrder>(); }

    void bindWidget(engine::Node* node);
    void setOrder(const MergeOrderPopData* order);
    void refreshDisplay();

    engine::Node* getWidget() const { return widget_; }
    engine::ui::Widget* button() const { return button_; }

    // Grants the reward: coins, chests waiting for the chest popup, merge items waiting for the
    // board (whose popup offers them at once), anything else through the inventory.
    static void payReward(const MergeOrderPopData& order, engine::Node* mergeScreen);
    // Shows the granted reward on the merge screen; the deliver button stays off meanwhile.
    void playReward(const MergeOrderPopData& order, engine::Node* mergeScreen);

  private:
    // The information buttons: the reward's (tag 1) and each item's (tags 2..4) open its chain.
    void wireInfo(engine::Node* button, int tag);
    void onButtonTouched(int tag);

    struct Slot {
        engine::Node* node = nullptr;
        engine::Node* picture = nullptr;
        engine::Node* missing = nullptr;
        engine::Node* check = nullptr;
        engine::Node* waiting = nullptr;
        engine::Node* ready = nullptr;
    };

    engine::Node* widget_ = nullptr;
    engine::Node* waitingLook_ = nullptr;
    engine::Node* readyLook_ = nullptr;
    std::array<Slot, LayerMergePopOrders::kMaxItems> slots_{};
    engine::ui::Widget* button_ = nullptr;
    engine::Node* readyLabel_ = nullptr;
    engine::Node* waitingLabel_ = nullptr;
    engine::Node* readyText_ = nullptr;
    engine::Node* waitingText_ = nullptr;
    engine::Node* rewardHolder_ = nullptr;
    engine::Node* rewardButton_ = nullptr;
    std::optional<MergeOrderPopData> order_;
};
