#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Scene.h"
#include "merge/model/NodeMergeItem.h"

// Where the board can put a dragged item aside (the storage button); none: items dropped off the
// grid bounce back.
class MergeStorageTarget {
  public:
    virtual ~MergeStorageTarget() = default;
    virtual void dragOver(engine::Vec2 worldPoint) = 0;
    // True when the item was taken; the board then empties its cell.
    virtual bool dropItem(NodeMergeItem* item, engine::Vec2 worldPoint) = 0;
};

// What shows the selected item (the information panel): told of every change of selection.
class MergeSelectionView {
  public:
    virtual ~MergeSelectionView() = default;
    // The selected item at its row and column; null when nothing is selected.
    virtual void setItem(NodeMergeItem* item, int row, int column) = 0;
    // The button the bubble-buying guide points at beside a new bubble.
    virtual engine::Node* bubbleButton() const = 0;
};

// What the board tells the screens around it; each unset link does nothing.
struct MergeBoardLinks {
    // The collection marks an item as found.
    std::function<void(MergeItemType, int)> itemFound;
    // The storage adds its items to the held-items list.
    std::function<void(std::vector<MergeItemCountData>&)> appendStoredItems;
};
MergeBoardLinks& mergeBoardLinks();

// The merge game's play field: 9 x 7 cells, each an item node, on which the player drags items onto
// each other. Every change is saved at once; the board keeps the list of items the player holds.
class LayerMergeBoard : public engine::Layer {
  public:
    static constexpr int kColumns = 9;
    static constexpr int kRows = 7;
    static constexpr int kCells = kColumns * kRows;
    static constexpr int kSelectionNone = -1;
    static constexpr const char* kPlateKey = "merge_plate";
    static constexpr const char* kPlateKey2 = "merge_plate2";
    static constexpr const char* kBirthKey = "merge_plate_birth";
    static constexpr const char* kSpriteSheet = "merge_items.plist";

    static LayerMergeBoard* create() { return engine::createRef<LayerMergeBoard>(); }
    ~LayerMergeBoard() override;
    bool init() override;

    // The board that exists, or null.
    static LayerMergeBoard* instance;
    // One record per held item: the board's non-bubbled items, then the storage's.
    static std::vector<MergeItemCountData> itemDatas;

    // A new season's empty board.
    static void reset();
    bool load();
    void save();

    void setHost(engine::Node* host) { host_ = host; }
    engine::Node* host() const { return host_; }
    void setStorageTarget(MergeStorageTarget* target) { storage_ = target; }
    void setSelectionView(MergeSelectionView* view) { selectionView_ = view; }
    // Where coin items fly: the main screen's coin counter target, in world space.
    void setCoinTarget(std::function<engine::Vec2()> target) { coinTarget_ = std::move(target); }

    static bool isUsableCell(int x, int y);
    static engine::Vec2 cellPosition(int x, int y);
    // The cell under a board-space point; false off the grid.
    static bool cellAt(engine::Vec2 boardPoint, int& x, int& y);
    static engine::Vec2 arcPoint(engine::Vec2 a, engine::Vec2 b);
    NodeMergeItem* nodeAt(int x, int y) const;

    int freeCellCount() const;
    bool hasFreeCells(int n) const { return freeCellCount() >= n; }
    bool hasNthFreeCell(int n) const;

    // A new item (a producer starts as new ones do), or one that keeps its production state.
    bool placeInFirstFree(MergeItemType type, int level);
    bool placeInFirstFree(MergeItemType type, int level, const MergeProductionState& state);
    NodeMergeItem* spawnNear(MergeItemType type, int level, int sourceX, int sourceY);
    void spawnFromChest(MergeItemType type, int level, float delay);
    void addRandomItems(int n, int maxLevel);
    NodeMergeItem* placeBubble(MergeItemType type, int level);
    bool removeItem(MergeItemType type, int level);
    void removeAt(int x, int y);

    void onDragMove(int sx, int sy, engine::Vec2 worldPoint);
    void onDrop(int sx, int sy, engine::Vec2 worldPoint);
    void swapCells(int ax, int ay, int bx, int by);

    // Records the visit; after two days away opens the welcome-back gift on the host. Whether it did.
    bool checkWelcomeBack();
    // The popups that hand waiting items and chests to the board, opened on the host when any wait.
    void showPendingItemsPopup();
    void showPendingChestsPopup();
    // The information popup of an item: its chain, or the producer boxes' contents (kinds 26 to 28).
    void showItemInfo(MergeItemType type, int level);
    // Puts the item on a random free cell and saves; the cell's node, or null when none is free.
    NodeMergeItem* placeOnFreeCell(MergeItemData item);
    void checkGuide();
    void refreshDisplay();
    void reportItemsToBuild() const;
    void refreshBuildMarks() const;
    void showHint();
    void hideMarker();

    int selectedX() const { return selX_; }
    int selectedY() const { return selY_; }
    void clearSelection(int x, int y);
    const std::vector<std::pair<int, int>>& hintPairs() const { return hints_; }

    // The plate key of the running season variant.
    static const char* plateKey();

  private:
    // Where the board's popups open: the merge screen, or the board itself without one.
    engine::Node* popupHost();
    void createNodes();
    bool placeFirstFree(MergeItemType type, int level, const MergeProductionState* state);
    void layOutNewBoard();
    void placeGroup(MergeItemType type, int count, int chancePercent);
    void flyInFromChest(NodeMergeItem* node, float delay);
    void flyFromSource(NodeMergeItem* child, engine::Vec2 from);
    void dropOnGrid(NodeMergeItem* source, NodeMergeItem* target);
    void dropOffGrid(NodeMergeItem* source, engine::Vec2 worldPoint);
    void tapItem(NodeMergeItem* source);
    void mergeInto(NodeMergeItem* source, NodeMergeItem* target);
    bool wildCovers(const NodeMergeItem* wild, const NodeMergeItem* target) const;
    void copyInto(NodeMergeItem* wild, const NodeMergeItem* target);
    void rebuildItemDatas();
    void rebuildHints();
    void tickHints();
    void markFound(MergeItemType type, int level) const;
    void select(int x, int y);

    std::array<std::array<NodeMergeItem*, kRows>, kColumns> cells_{};
    engine::Node* marker_ = nullptr;
    engine::Node* host_ = nullptr;
    MergeStorageTarget* storage_ = nullptr;
    MergeSelectionView* selectionView_ = nullptr;
    std::function<engine::Vec2()> coinTarget_;
    int selX_ = kSelectionNone;
    int selY_ = kSelectionNone;
    bool dragging_ = false;
    std::vector<std::pair<int, int>> hints_;
    float hintCounter_ = 0;
    int hintsLeft_ = 0;
};
