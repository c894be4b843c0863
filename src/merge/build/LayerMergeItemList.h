#pragma once

#include "app/FramedPopup.h"

// The buildings side by side in a scroll list, the one nearest the middle grown; a tap on one switches
// the build screen to it.
class LayerMergeItemList : public FramedPopup {
  public:
    static constexpr int kBuildings = 5;
    static constexpr float kCellWidth = 574.43f;

    static LayerMergeItemList* create() { return engine::createRef<LayerMergeItemList>(); }
    bool init() override;
    void onScroll();

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    engine::Node* cell(int index) const;

    engine::Node* scroll_ = nullptr;
};
