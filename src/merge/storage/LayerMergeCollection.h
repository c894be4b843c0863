#pragma once

#include <array>
#include <vector>

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"
#include "merge/model/MergeItemData.h"
#include "play/GameItem.h"

namespace engine::ui {
class ScrollView;
}

// One checkpoint chest's pay.
struct MergeCollectionReward {
    GameItem item = GameItem::Coins;
    int count = 0;
};

// The season's book of merge items. Its static half keeps two saved marks per item (kind x 17 +
// level): "merge_item_unlock" once the item has been on the board, "merge_item_claim" once its
// checkpoint chest has paid. As a popup it shows one set per chain of the running variant, each
// level unlocked or locked, with the checkpoint chests.
class LayerMergeCollection : public engine::Layer {
  public:
    static LayerMergeCollection* create() { return engine::createRef<LayerMergeCollection>(); }
    bool init() override;

    // A mark outside the running variant's book (an unknown kind, a level outside 0..16) reads
    // false and is never set.
    static bool isUnlocked(MergeItemType kind, int level);
    // Saves and posts "merge_chest_count_change" only when the mark changes.
    static void setUnlocked(MergeItemType kind, int level, bool flag);
    static bool isClaimed(MergeItemType kind, int level);
    // Saves in every case; posts nothing.
    static void setClaimed(MergeItemType kind, int level, bool flag);
    // Level 3 and levels 5 to 17, as 0-based indexes 2 and 4..16.
    static bool isCheckpointLevel(int levelIndex);
    static MergeCollectionReward chestReward(int level);
    // Unlocked checkpoints of kinds 1 to 15 not yet claimed.
    static int unclaimedChestCount();
    // The book's height by the first build's progress.
    static int scrollHeight();
    // Pays an unlocked, unclaimed checkpoint chest: granted and marked in one step, then posts
    // "merge_chest_count_change". False, and nothing paid, for any other.
    static bool claimChest(MergeItemType kind, int level);
    // A new season: both keys emptied, and both lists, which the next use pads to the new length.
    static void reset();

    void refreshDisplay();

  private:
    void layOutSets();

    engine::RefPtr<engine::Timeline> timeline_;
    engine::ui::ScrollView* scroll_ = nullptr;
    engine::Node* holder_ = nullptr;
    std::vector<engine::Node*> sets_;  // by kind - 1; null where the layout has none
};
