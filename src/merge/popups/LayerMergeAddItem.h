#pragma once

#include <functional>
#include <vector>

#include "app/FramedPopup.h"
#include "merge/model/MergeItemData.h"

// What the delivery popups ask of the board they fill.
struct MergeBoardCells {
    std::function<int()> freeCellCount;
    // Puts the item on a random free cell and saves the board; the cell's item node, or null when no
    // cell is free.
    std::function<engine::Node*(MergeItemData)> placeOnFreeCell;
};

// Puts the items that wait in the merge config store (won elsewhere) onto free board cells: as many
// as there are free cells, each flying from the popup to its cell. An item leaves the waiting list
// in the step that places it; the others wait, in order, for the next opening. It has no buttons.
class LayerMergeAddItem : public FramedPopup {
  public:
    static constexpr const char* kName = "LayerMergePlateAddItem";

    static LayerMergeAddItem* create(const MergeBoardCells& board) {
        return engine::createRef<LayerMergeAddItem>(board);
    }
    using FramedPopup::init;
    bool init(const MergeBoardCells& board);

    // Opens the popup on the merge screen when items wait and a cell is free; the popup, or null.
    static engine::Node* showPendingItems(engine::Node* mergeScreen, const MergeBoardCells& board);

  private:
    void onButton(engine::ui::Widget*, int) override {}
    void deliver();

    MergeBoardCells board_;
    std::vector<MergeItemData> shown_;
    std::vector<engine::RefPtr<engine::Node>> icons_;
};
