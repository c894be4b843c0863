#pragma once

#include "app/FramedPopup.h"
#include "merge/model/MergeItemData.h"

namespace engine {
class Sprite;
}

// Confirms a purchase in the ruby market: the bought item's picture. The market has paid and
// queued the item before it opens this.
class LayerMergeRubyMarketComplete : public FramedPopup {
  public:
    static constexpr const char* kChildName = "LayerMergeRubyMarketComplete";

    static LayerMergeRubyMarketComplete* create() {
        return engine::createRef<LayerMergeRubyMarketComplete>();
    }
    bool init() override;

    void setItem(MergeItemType type, int level);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;

    engine::Sprite* picture_ = nullptr;
};
