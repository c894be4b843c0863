#pragma once

#include <array>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"
#include "engine/ui/Button.h"

// One deal of the wonder-deals chain: its items and its button, free or with its price. Only the next
// deal of the chain can be taken; the others show their lock.
class WonderDealsItem : public engine::Node {
  public:
    static WonderDealsItem* create(int deal) { return engine::createRef<WonderDealsItem>(deal); }
    using engine::Node::init;
    bool init(int deal);

    int deal() const { return deal_; }
    void refreshDisplay();
    // The cell has just become the next deal of the chain.
    void playUnlock();

  private:
    void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
    void take();

    engine::RefPtr<engine::Timeline> timeline_;
    engine::ui::Button* button_ = nullptr;
    engine::Node* lock_ = nullptr;
    std::array<engine::Node*, 4> holders_{};
    int deal_ = 0;
    bool taken_ = false;
};
