#pragma once

#include <array>
#include <vector>

#include "app/FramedPopup.h"
#include "merge/model/MergeItemData.h"

// The first version's build screen: five buildings made of pieces, worked through in order. Each
// piece asks for one item of a kind and level; an item the player holds shows as a tip, and a tap on
// the tip takes the item and builds the piece. A finished building pays its chest once. The statics
// are the buildings' tables and their saved progress.
class LayerMergeBuild : public FramedPopup {
  public:
    static constexpr int kBuilds = 5;
    static constexpr int kMaxPieces = 29;
    static constexpr int kLastBuild = kBuilds - 1;
    static constexpr int kScreenSlot = 4823;
    static constexpr int kChestSlot = 4972;
    static constexpr const char* kIndexKey = "merge_build_index";
    static constexpr const char* kAllKey = "merge_build_all";
    static constexpr const char* kHelpName = "LayerMergeBuildHelp";
    static constexpr const char* kOverviewName = "LayerMergeOverView";

    static const std::array<int, kBuilds> counts;
    static const std::array<int, kBuilds> rewardCoins;
    static const std::array<std::array<MergeItemData, kMaxPieces>, kBuilds> buildItems;

    static LayerMergeBuild* create() { return engine::createRef<LayerMergeBuild>(); }
    bool init() override;

    // The building under construction, "merge_build_index" (a damaged value reads as 4 above the
    // range and 0 below it).
    static int currentBuild();
    static int builtCount() { return builtCountOf(currentBuild()); }
    static int builtCountOf(int build);
    static int pieceTotal();
    static bool isBuilt(int build, int piece);
    // An unbuilt piece of the current building asks for the item (never an item of level 4 or less).
    static bool canBuildItem(MergeItemType type, int level);
    // The piece of the building that asks for the item; -1 for none.
    static int pieceOf(int build, MergeItemData item);
    // Marks the piece built and saves the building's flags.
    static void setBuilt(int build, int piece);
    static void selectPage(int page);
    static int selectedPageClamped();
    static bool hasTipsOnCurrent();
    // A new season: every building unbuilt, the first one current.
    static void reset();

    // Switches the screen to the building (the overview's choice); with rescan the held items are
    // counted anew.
    void showPage(int page, bool rescan);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    engine::Node* page(int index) const;
    void tagPieceNodes();
    void layoutTips();
    engine::Node* makeTip(MergeItemData item, int piece);
    void refreshDisplay();
    void updateCountdown();
    void payReward(int build);
    void deliver(engine::ui::Widget* tip);
    void finishDelivery(engine::Node* pieceNode);
    void close(const char* sound);

    engine::Node* panel_ = nullptr;
    engine::Node* tipBar_ = nullptr;
    engine::Node* current_ = nullptr;
    std::vector<engine::RefPtr<engine::Node>> pieces_;
};
