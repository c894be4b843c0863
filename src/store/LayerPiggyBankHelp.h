/*
 * Declares a popup with no state of its own: create builds it through init, and onButton closes
 * it.
 */
#pragma once

#include "app/FramedPopup.h"

// How the piggy bank works.
class LayerPiggyBankHelp : public FramedPopup {
  public:
    static constexpr const char* kChildName = "LayerPiggyBankHelp";

    static LayerPiggyBankHelp* create() { return engine::createRef<LayerPiggyBankHelp>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};
