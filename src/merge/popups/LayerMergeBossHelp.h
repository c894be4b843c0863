#pragma once

#include "app/FramedPopup.h"

// The rules of the boss track in three short texts.
class LayerMergeBossHelp : public FramedPopup {
  public:
    static LayerMergeBossHelp* create() { return engine::createRef<LayerMergeBossHelp>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};
