#pragma once

#include "app/FramedPopup.h"
#include "app/PurchaseRegistry.h"

// The dream dash sale: three packs of dice and boosters bought through the Java side. The popup
// stays open after a buy; the store's purchase road grants the pack when it is reported bought,
// whatever screen is open, and shows LayerDreamDashSaleComplete.
class LayerDreamDashSale : public FramedPopup {
  public:
    static constexpr int kPacks = 3;
    static constexpr int kFirstProduct = 20;
    static constexpr const char* kName = "LayerDreamDashSale";

    static LayerDreamDashSale* create() { return engine::createRef<LayerDreamDashSale>(); }
    bool init() override;

    // The purchase road's handler of products 20..22: the pack's dice and items are granted, then
    // the complete popup shows them over the scene.
    static void onPackBought(engine::Node* scene, const Purchase& purchase);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// The popup that shows a bought pack. Its OK redraws the dice board's counter and, once a day, earns
// the 5-dice gift.
class LayerDreamDashSaleComplete : public FramedPopup {
  public:
    static LayerDreamDashSaleComplete* create() { return engine::createRef<LayerDreamDashSaleComplete>(); }
    bool init() override;
    // Shows the pack's slots with their counts.
    void show(int pack);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};
