#pragma once

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"
#include "merge/model/MergeItemData.h"

class ShaderSprite;

// One checkpoint chest of the collection book; its tag is its level. Locked it shows a grey copy of
// its picture; ready it bounces and pays on a tap; claimed it stands still.
class ItemMergeCollectionChest : public engine::Node {
  public:
    static ItemMergeCollectionChest* create() { return engine::createRef<ItemMergeCollectionChest>(); }
    bool init() override;
    ~ItemMergeCollectionChest() override;

    // The chain and level it pays for, given only while its level is unlocked.
    void setItem(MergeItemType kind, int level);
    void showLocked();
    void showReady();
    void showClaimed();

    engine::ui::Widget* button() const { return button_; }

  private:
    void show(bool grey, bool ready);
    void onButtonTouch(engine::ui::TouchEventType type);
    void flyReward();

    MergeItemData item_;
    engine::Node* root_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::ui::Widget* button_ = nullptr;
    ShaderSprite* grey_ = nullptr;
};
