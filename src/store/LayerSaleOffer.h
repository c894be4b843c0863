#pragma once

#include "app/FramedPopup.h"
#include "store/SalesManager.h"

struct SaleOfferShape;

// The six offer popups of the timed sale (LayerSales, LayerSaleOffer1 to 4, LayerFirstPurchase),
// one table-driven class: each shows its texts from "table_level_sales.csv", asks the Java side to
// sell its pack on buy and stays open (the purchase road grants the pack and closes it), and posts
// "check_show_layer" once closed.
class LayerSaleOffer : public FramedPopup {
  public:
    static constexpr int kCloseTag = 0;
    static constexpr int kBuyTag = 1;

    // Null for a kind outside the six, or when the layout cannot be made.
    static LayerSaleOffer* create(ESalesType type) { return engine::createRef<LayerSaleOffer>(type); }
    using engine::Layer::init;
    bool init(ESalesType type);

    // The product the kind's buy button sells.
    static int productOf(ESalesType type);

  private:
    void showTexts(engine::Node* panel);
    void onButton(engine::ui::Widget* widget, int tag) override;

    const SaleOfferShape* shape_ = nullptr;
};
