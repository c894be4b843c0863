#pragma once

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"
#include "merge/model/MergeItemData.h"

// The small mark on a level of the chain popup whose item produces others: a tap opens a bubble
// with the pictures of what it produces, which closes on the next tap or by itself 2.5 s later.
class ItemMergeChainCell : public engine::Node {
  public:
    static constexpr int kProduceSlots = 4;

    static ItemMergeChainCell* create() { return engine::createRef<ItemMergeChainCell>(); }
    bool init() override;
    ~ItemMergeChainCell() override;

    void setItem(MergeItemData item);
    void refresh();
    void hideBubble();
    bool bubbleShown() const { return shown_; }

  private:
    void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);
    void close();

    MergeItemData item_;
    bool shown_ = false;
    engine::Node* root_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::Node* bubble_ = nullptr;
    engine::ui::Widget* button_ = nullptr;
};
