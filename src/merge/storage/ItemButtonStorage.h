#pragma once

#include "merge/screen/LayerMergeBoard.h"
#include "play/HudItem.h"

// The storage button of the merge screen: a tap opens the storage, and it takes the items the
// board's player drops on it, showing by its frames whether the storage has room while one is
// dragged over it.
class ItemButtonStorage : public HudItem, public MergeStorageTarget {
  public:
    static constexpr const char* kChildName = "ItemButtonStorage";
    static constexpr float kDropHalf = 70;

    static ItemButtonStorage* create() { return engine::createRef<ItemButtonStorage>(); }
    void bindNode(engine::Node* node, engine::Node* parent);
    void dragOver(engine::Vec2 worldPoint) override;
    bool dropItem(NodeMergeItem* item, engine::Vec2 worldPoint) override;

  private:
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;
    bool isOver(engine::Vec2 worldPoint) const;
};
