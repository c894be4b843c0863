#pragma once

#include <array>

#include "app/FramedPopup.h"
#include "app/PurchaseRegistry.h"
#include "events/LayerPackRowShop.h"

// The event shop: a paid offer whose purchase unlocks two free ones; once both are claimed the row
// is for sale again.
class LayerDecorateHomeShop : public LayerPackRowShop {
  public:
    static constexpr int kNameSlot = 144;
    static constexpr int kProduct = 73;
    static constexpr int kPriceCents = 499;
    static LayerDecorateHomeShop* create() { return engine::createRef<LayerDecorateHomeShop>(); }
    static engine::Node* open(engine::Node* parent);
    bool init() override;

  private:
    bool packDone(int pack) const override;
    Claim claimPack(int pack) override;
    void showClaimedGoods(int pack) override;
    void refreshScreens(engine::Node* parent) override;
};

// What the shop's paid offer gave; the purchase granted it, this only shows it.
class LayerDecorateHomeShopComplete : public FramedPopup {
  public:
    static constexpr const char* kName = "LayerDecorateHomeShopComplete";
    static LayerDecorateHomeShopComplete* create() {
        return engine::createRef<LayerDecorateHomeShopComplete>();
    }
    bool init() override;
    // The purchase road's handler of product 73: the goods, the free offers unlocked, the screens
    // redrawn and the popup shown.
    static void onPackBought(engine::Node* scene, const Purchase& purchase);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    engine::Node* panel_ = nullptr;
};

// The four merry-moments packs, sold as often as the player likes.
class LayerDecorateHomeMerryMomentsOffer : public FramedPopup {
  public:
    static constexpr int kNameSlot = 149;
    static LayerDecorateHomeMerryMomentsOffer* create() {
        return engine::createRef<LayerDecorateHomeMerryMomentsOffer>();
    }
    static engine::Node* open(engine::Node* parent);
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// What a merry-moments pack gave; the purchase granted it, this only shows it.
class LayerDecorateHomeMerryMomentsComplete : public FramedPopup {
  public:
    static constexpr const char* kName = "LayerDecorateHomeMerryMomentsComplete";
    static constexpr int kFirstProduct = 74;
    static constexpr int kPacks = 4;
    // The pack just bought, set by the purchase road before the popup is built.
    static inline int buyIndex = 0;
    static const std::array<int, kPacks> maxIndex;
    static const std::array<std::array<int, 5>, kPacks> gameItem;
    static const std::array<std::array<int, 5>, kPacks> rewardCount;

    static LayerDecorateHomeMerryMomentsComplete* create() {
        return engine::createRef<LayerDecorateHomeMerryMomentsComplete>();
    }
    bool init() override;
    // The purchase road's handler of products 74 to 77.
    static void onPackBought(engine::Node* scene, const Purchase& purchase);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    int pack_ = 0;
    engine::Node* subPanel_ = nullptr;
};
