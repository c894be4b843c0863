#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "merge/build/MergeBuildStorageLinks.h"
#include "merge/model/MergeItemData.h"
#include "play/HudItem.h"

class LayerMergeBoard;

// The build's entry on the merge screen: the building's progress and, while the player holds an
// item that builds a piece (in variant 1: what builds or upgrades a piece of the island map), its
// picture. The statics are the record of those items, rebuilt from the board and the storage.
class ItemMergeBuildIcon : public HudItem {
  public:
    static constexpr const char* kName = "ItemMergeBuildIcon";
    static constexpr const char* kChanged = "merge_build_item_finish";

    static ItemMergeBuildIcon* create() { return engine::createRef<ItemMergeBuildIcon>(); }
    void bindNode(engine::Node* node, engine::Node* parent);
    void refreshDisplay() override;

    // Held items that build a piece, each once, in the order first heard of; with how many are held.
    static std::vector<MergeItemData> finishedItems;
    static std::map<MergeItemData, int> finishItemsCounts;
    // Listed items that serve the island map's ready tasks: its build pieces, its upgrades.
    static std::set<MergeItemData> canBuildItems;
    static std::set<MergeItemData> canUpgradeItems;
    // Variant 1: the names of the map's pieces the player can pay for now, as last shown, and the
    // stage of the last upgrade among them (-1 for none), where the map opens.
    static std::set<std::string> finishItemNames;
    static int updateIndex;
    // The name an upgrade task is shown under: its piece's own name ("T_L" "a" "K1_L1_N1_K2_L2_N2").
    static constexpr char kUpgradeSeparator = 'a';

    // One held item: listed when it builds a piece, counted once more when listed already.
    static void recordDeliverable(MergeItemType type, int level);
    static int deliverableCount(MergeItemType type, int level);
    static bool hasDeliverable(MergeItemType type, int level, int n);
    // One listed item was spent: its count drops, and it leaves the list with its last one.
    static void consumeDeliverable(MergeItemType type, int level);
    static void clearDeliverables();
    // Hears of every held item again, the board's first, and redraws the board's marks; posts the
    // change when the list's length changed.
    static void rescanDeliverables();
    static void rescanDeliverables(const LayerMergeBoard* board);
    // Takes one such item, from the board first, else from the storage; false when neither holds one.
    static bool takeItem(MergeItemType type, int level);

  private:
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;
    void refreshFirstBuild();
    void refreshIslandMap();
    // The timeline brings the picture in (swapping an earlier one out), then the guide points here.
    void animatePicture(const std::string& picture, bool islandPicture);
    void showPicture(const std::string& picture, bool islandPicture);
    void showProgress();

    engine::Node* label_ = nullptr;
    engine::Node* picture_ = nullptr;
};

// The first build's hooks: the board's marks and reports, the guide's build screen, the season reset.
void registerMergeBuild();
