#pragma once

#include <vector>

#include "app/FramedPopup.h"
#include "merge/model/MergeItemData.h"
#include "merge/model/NodeMergeItem.h"

namespace engine::ui {
class ScrollView;
}

// The storage keeps merge items off the board, each with its production state so that a producer
// comes back exactly as it went in. The stored state is static (orders, builds and the board use it
// without the popup); the popup shows the owned slots and a cell that buys the next one.
class LayerMergeStorage : public FramedPopup {
  public:
    static constexpr const char* kChildName = "LayerMergeStorage";
    static constexpr const char* kCountKey = "merge_storage_count";
    static constexpr const char* kItemsKey = "merge_storage";
    static constexpr const char* kBirthKey = "merge_storage_birth";
    static constexpr const char* kCountChanged = "merge_storage_count_changed";
    static constexpr int kFirstSlots = 3;
    static constexpr int kMostSlots = 100;
    static constexpr int kCloseTag = 0;

    // One list per stored value, indexed by slot; a kind of 0 is an empty slot. After a load each
    // holds at least slotCount() entries.
    static std::vector<int> types;
    static std::vector<int> levels;
    static std::vector<int> birthCount;
    static std::vector<int> birthRefreshEndTime;
    static std::vector<int> isPutIns;
    static std::vector<int> putInCount0s;
    static std::vector<int> putInCount1s;

    static void load();
    static void save();
    // The owned slots, 3..100 whatever the saved number says.
    static int slotCount();
    // Coins for the slot of that index; 0 for the first three and for a negative index.
    static int slotPrice(int index);
    static void addSlots(int n);
    static bool hasFreeSlot();
    // Into the first free owned slot with its production state; false when none is free.
    static bool putItem(const NodeMergeItem* item);
    // Empties the lowest owned slot that holds exactly this item; false when none does.
    static bool removeItem(MergeItemType type, int level);
    static void clearSlot(int index);
    // The production state of the slot as the board takes it back (loaded lists only).
    static MergeProductionState production(int index);
    static void reportItemsToBuild();
    static void appendStoredItems(std::vector<MergeItemCountData>& held);
    // A new season: every slot empty, the owned slots kept.
    static void reset();

    static LayerMergeStorage* create() { return engine::createRef<LayerMergeStorage>(); }
    ~LayerMergeStorage() override;
    bool init() override;
    void refreshDisplay();

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;

    engine::ui::ScrollView* scroll_ = nullptr;
};

// The storage's hooks into the board: stored items count as held, and are reported to the builds.
void registerMergeStorage();
