#pragma once

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"

// A popup that lists every inventory item (0..63) with its count, and the time left of the timed
// ones, in 6 columns; its close button removes it.
class LayerInventoryOverview : public engine::Layer {
  public:
    static constexpr int kItems = 64;
    static constexpr int kColumns = 6;

    static LayerInventoryOverview* create() { return engine::createRef<LayerInventoryOverview>(); }
    bool init() override;

    // Where item i sits on the panel: 90 apart across, 100 apart down from (80, 333).
    static engine::Vec2 itemPosition(int item);

  private:
    void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

    engine::RefPtr<engine::Timeline> timeline_;
};
