#pragma once

#include "app/FramedPopup.h"
#include "app/PurchaseRegistry.h"
#include "events/LayerPackRowShop.h"

// Opens the ticket shop on the parent, once.
void openPandaHomeTicketShop(engine::Node* parent);
// Redraws the panda home screens open on the parent that show tickets or packs.
void refreshPandaHomeScreens(engine::Node* parent);

// The ticket shop: a paid pack, and two free packs that its purchase unlocks; once both are claimed
// all three start again.
class LayerPandaHomeTicketShop : public LayerPackRowShop {
  public:
    static constexpr int kNameSlot = 2338;
    static constexpr int kProduct = 61;
    static constexpr int kPriceCents = 299;
    static LayerPandaHomeTicketShop* create() { return engine::createRef<LayerPandaHomeTicketShop>(); }
    bool init() override;

  private:
    bool packDone(int pack) const override;
    Claim claimPack(int pack) override;
    void showClaimedGoods(int pack) override;
    void refreshScreens(engine::Node* parent) override;
};

// What the paid pack gave; it only shows goods the purchase granted.
class LayerPandaHomeShopComplete : public FramedPopup {
  public:
    static constexpr const char* kName = "LayerPandaHomeShopComplete";
    static LayerPandaHomeShopComplete* create() { return engine::createRef<LayerPandaHomeShopComplete>(); }
    bool init() override;
    // The purchase road's handler of product 61: grants the pack, unlocks the free packs, and shows
    // what was bought.
    static void onPackBought(engine::Node* scene, const Purchase& purchase);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};
