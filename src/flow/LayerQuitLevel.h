#pragma once

#include "flow/FlowDialog.h"

// Asks whether to leave the level. Leaving before any card was played goes home without a loss;
// after a play the level counts as lost.
class LayerQuitLevel : public FlowDialog {
  public:
    static LayerQuitLevel* create() { return engine::createRef<LayerQuitLevel>(); }
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) override;
};
