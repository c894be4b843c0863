#pragma once

#include <array>

#include "app/FramedPopup.h"
#include "app/PurchaseRegistry.h"

class LayerEggSmashSale;

void openEggSmashSale(engine::Node* parent);

// One offer of the egg smash shop in its cell: the items, the price and the buy button. Only the
// first cell's offer can be taken.
class EggSmashShopItem : public engine::Node {
  public:
    static constexpr const char* kName = "EggSmashShopItem";
    static EggSmashShopItem* create() { return engine::createRef<EggSmashShopItem>(); }

    void bindWidget(engine::Node* widget, LayerEggSmashSale* popup);
    void refreshDisplay();
    // Shows the offer taken: its items jump out of the cell and fly to the counters, and the row
    // moves on. The offer was granted before.
    void showCollected();

    void setOffer(int index, bool first);
    int offerIndex() const { return index_; }
    engine::Node* widget() const { return widget_.get(); }
    engine::ui::Widget* buyButton() const { return buy_; }
    engine::Timeline* timeline() const { return timeline_.get(); }

  private:
    void onBuy();
    engine::Node* iconSlot(int i) const;

    engine::RefPtr<engine::Node> widget_;
    engine::RefPtr<engine::Timeline> timeline_;
    LayerEggSmashSale* popup_ = nullptr;
    std::array<engine::Node*, 4> groups_{};
    engine::ui::Widget* buy_ = nullptr;
    engine::Node* price_ = nullptr;
    int index_ = 0;
    int shownIcons_ = 0;
    int firstIcon_ = 0;
    bool first_ = false;
    // The table the offer was read from: the chain may have switched tables since.
    bool loop_ = false;
};

// The egg smash shop: a chain of offers, four in a row; taking the first (free, or bought) grants it
// and moves the chain on in the same step, and the row then slides on by one.
class LayerEggSmashSale : public FramedPopup {
  public:
    static constexpr int kNameSlot = 1197;
    static constexpr int kFirstProduct = 62;
    static constexpr int kCells = 4;

    static LayerEggSmashSale* create() { return engine::createRef<LayerEggSmashSale>(); }
    bool init() override;

    void refreshDisplay();
    // A free offer was tapped: grants it, moves the chain on and shows it.
    void collectOffer();
    // After the first offer's items have flown: the row slides on by one.
    void showNextOffer();
    void setInputBlocked(bool blocked);

    EggSmashShopItem* cell(int i) const { return cells_[static_cast<std::size_t>(i)]; }

    // The product that sells a price (in cents), and the price of a product; 0 when none.
    static int productOfPrice(int cents);
    static int priceOfProduct(int product);
    // The chain position of an offer as a purchase's target, and back.
    static int targetOf(bool loopTable, int index) { return index * 2 + (loopTable ? 1 : 0); }
    // The purchase road's handler of products 62..65: grants the offer the purchase was made for,
    // whether the shop is open or not, and moves the chain on when it was the current offer.
    static void onOfferBought(engine::Node* scene, const Purchase& purchase);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;

    std::array<EggSmashShopItem*, kCells> cells_{};
    std::array<engine::Vec2, kCells> positions_{};
    engine::Node* overlay_ = nullptr;
};
