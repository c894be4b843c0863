#pragma once

#include <array>

#include "app/FramedPopup.h"
#include "app/PurchaseRegistry.h"
#include "events/LayerEventWinPanel.h"

// The popups of panda bingo. Each opens once under its name on the parent it is given.
void openPandaBingoHelp(engine::Node* parent);
void openPandaBingoShop(engine::Node* parent);
void openPandaBingoSale(engine::Node* parent);
void openPandaBingoCongrats(engine::Node* parent);

// The rules.
class LayerPandaBingoHelp : public FramedPopup {
  public:
    static constexpr const char* kName = "LayerPandaBingoHelp";
    static LayerPandaBingoHelp* create() { return engine::createRef<LayerPandaBingoHelp>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// Three ticket packs sold for money; the first can be bought once a day.
class LayerPandaBingoShop : public FramedPopup {
  public:
    static constexpr int kNameSlot = 1203;
    static constexpr int kFirstProduct = 78;
    static constexpr int kPackLockSeconds = 86400;
    static constexpr const char* kLockKey = "shop_run_endtime";
    static LayerPandaBingoShop* create() { return engine::createRef<LayerPandaBingoShop>(); }
    bool init() override;
    // Pack 1 stays locked for a day after its purchase.
    void refreshBuyState();
    // The purchase road's handler of products 78..80: grants the pack, locks pack 1 after its
    // purchase, and shows what was bought.
    static void onPackBought(engine::Node* scene, const Purchase& purchase);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// What a bought pack gave; it only shows goods already granted.
class LayerPandaBingoShopComplete : public FramedPopup {
  public:
    static constexpr const char* kName = "LayerPandaBingoShopComplete";
    static LayerPandaBingoShopComplete* create(int pack) {
        return engine::createRef<LayerPandaBingoShopComplete>(pack);
    }
    using FramedPopup::init;
    bool init(int pack);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    int pack_ = 0;
};

// A chain of five offers claimed in order; the third is paid. A claim grants the offer and moves
// the chain on in the tap (or, for the paid one, when the purchase arrives); the cards only show it.
class LayerPandaBingoSale : public FramedPopup {
  public:
    static constexpr int kNameSlot = 1204;
    static constexpr int kProduct = 81;
    static constexpr int kPaidOffer = 2;
    static constexpr const char* kForegroundNotification = "app_enter_foreground";
    static LayerPandaBingoSale* create() { return engine::createRef<LayerPandaBingoSale>(); }
    bool init() override;
    ~LayerPandaBingoSale() override;
    void refreshDisplay();
    bool isBusy() const { return busy_; }
    // The purchase road's handler of product 81: grants the paid offer whether the sale is open or
    // not, moves the chain past it when it is the current one, and lets an open sale show it.
    static void onOfferBought(engine::Node* scene, const Purchase& purchase);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    // Grants offer t and moves the chain on; whether the chain started again.
    static bool claim(int offer);
    void showClaim(int offer, bool restarted);
    engine::Node* card(int offer) const;
    engine::Node* body(int offer) const;
    std::array<engine::Timeline*, 5> timelines_{};
    bool busy_ = false;
    bool waitingForPurchase_ = false;
};

// The grand prize after stage 12, granted by the draw that won it; collect shows it flying.
class LayerPandaBingoCongrats : public FramedPopup {
  public:
    static constexpr int kNameSlot = 3489;
    static LayerPandaBingoCongrats* create() { return engine::createRef<LayerPandaBingoCongrats>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// The path starts again.
class LayerPandaBingoDone : public FramedPopup {
  public:
    static constexpr int kNameSlot = 3559;
    static LayerPandaBingoDone* create() { return engine::createRef<LayerPandaBingoDone>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// The bingo panel of the level-won dialog: credits the level's bingo tickets once.
class LayerPandaBingoBee : public LayerEventWinPanel {
  public:
    static LayerPandaBingoBee* create() { return engine::createRef<LayerPandaBingoBee>(); }
    bool init() override;
};
