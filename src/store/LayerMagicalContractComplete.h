#pragma once

#include "app/FramedPopup.h"

// The thank-you popup the purchase road shows once the magical contract's pack has been granted; it
// only shows the purchase. Closing it posts nothing.
class LayerMagicalContractComplete : public FramedPopup {
  public:
    static constexpr int kCloseTag = 0;

    static LayerMagicalContractComplete* create() {
        return engine::createRef<LayerMagicalContractComplete>();
    }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};
