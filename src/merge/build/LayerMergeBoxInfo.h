#pragma once

#include "app/FramedPopup.h"
#include "merge/model/MergeItemData.h"

// What a producer box (kinds 26, 27 and 28) gives at each of its levels: one tab per level, the
// chosen level's items in rows. Opened for a box on the board or in the information panel.
class LayerMergeBoxInfo : public FramedPopup {
  public:
    static constexpr const char* kName = "LayerMergeInfomationBirth";
    static constexpr int kZOrder = 1;
    static constexpr int kRows = 6;
    static constexpr int kTabs = 4;

    static LayerMergeBoxInfo* create() { return engine::createRef<LayerMergeBoxInfo>(); }
    bool init() override;

    // Opens the popup for the box on the merge screen; the popup, or null when none could open.
    static LayerMergeBoxInfo* open(engine::Node* mergeScreen, MergeItemType box, int level);

    // Shows the box at the level (a level the box lacks shows its first).
    void showBox(MergeItemType box, int level);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void refresh();

    MergeItemType box_ = 0;
    int level_ = 1;
};
