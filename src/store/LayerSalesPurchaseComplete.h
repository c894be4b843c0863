#pragma once

#include "app/FramedPopup.h"
#include "store/SalesManager.h"

// The thank-you popup the purchase road shows once a sale pack has been granted; it only shows the
// purchase. Closing it posts nothing.
class LayerSalesPurchaseComplete : public FramedPopup {
  public:
    static constexpr int kCloseTag = 0;

    // Null for a kind outside the six, or when the layout cannot be made.
    static LayerSalesPurchaseComplete* create(ESalesType type) {
        return engine::createRef<LayerSalesPurchaseComplete>(type);
    }
    using engine::Layer::init;
    bool init(ESalesType type);

    // The name-table slot of the kind's layout; 0 for a value outside the kinds.
    static int layoutSlotOf(int type);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};
