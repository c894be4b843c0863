#pragma once

#include "store/PassPopup.h"

// How the piggy bank works.
class LayerPiggyBankHelp : public PassPopup {
  public:
    static constexpr const char* kChildName = "LayerPiggyBankHelp";

    static LayerPiggyBankHelp* create() { return engine::createRef<LayerPiggyBankHelp>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};
