#pragma once

#include "engine/Node.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
}

// One cell of the storage popup: an owned slot (its item, which a tap takes back to the board) or,
// past the owned slots, the cell that buys the next slot.
class ItemMergeStorageSlot : public engine::Node {
  public:
    enum Tag { kSlotTag = 0, kBuyTag = 1, kInfoTag = 2 };
    static constexpr const char* kChainName = "LayerMergeInfomation";

    static ItemMergeStorageSlot* create() { return engine::createRef<ItemMergeStorageSlot>(); }
    bool init() override;
    void setIndex(int index);
    void refreshDisplay();

  private:
    engine::ui::Widget* wireButton(engine::ui::Widget* button, int tag);
    void onButtonTouched(engine::ui::Widget* button, engine::ui::TouchEventType type);
    void showChain();
    void takeOut();
    void buySlot();

    int index_ = 0;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::ui::Widget* slot_ = nullptr;
    engine::ui::Widget* buy_ = nullptr;
    engine::ui::Widget* info_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    engine::Node* price_ = nullptr;
};
