#pragma once

#include "app/FramedPopup.h"

// The build help: a title and three lines, closed by its button.
class LayerMergeNotice : public FramedPopup {
  public:
    static LayerMergeNotice* create() { return engine::createRef<LayerMergeNotice>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};
