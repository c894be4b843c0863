#pragma once

#include "flow/FlowDialog.h"

// The lose screen of a level: it takes a life, sends the lose analytics, counts the loss in the
// difficulty counters, ends the win streak, and offers a retry or the way home.
class LayerLose : public FlowDialog {
  public:
    static LayerLose* create() { return engine::createRef<LayerLose>(); }
    bool init() override;

    void refreshDisplay();
    void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) override;

  private:
    void recordLoss();
};
