#pragma once

#include "app/FramedPopup.h"

// The bought piggy bank breaking open. Its coins were paid when the purchase was taken; the popup only
// shows them.
class LayerPiggyBankOpen : public FramedPopup {
  public:
    static constexpr const char* kChildName = "LayerPiggyBankOpen";

    static LayerPiggyBankOpen* create() { return engine::createRef<LayerPiggyBankOpen>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void burst();
};
