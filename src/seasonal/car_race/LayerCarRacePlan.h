#pragma once

#include "app/FramedPopup.h"

// The race's start popup: what the race is about and its time left. Shown at the start of a race
// and after a finished one, whose buttons then start the next race; its go button opens the race.
class LayerCarRacePlan : public FramedPopup {
  public:
    static constexpr int kCloseTag = 0;
    static constexpr int kGoTag = 1;

    static LayerCarRacePlan* create() { return engine::createRef<LayerCarRacePlan>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};
