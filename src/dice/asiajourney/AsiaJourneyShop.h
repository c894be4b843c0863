#pragma once

#include <array>
#include <vector>

#include "app/FramedPopup.h"
#include "app/PurchaseRegistry.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"
#include "play/HudLinks.h"

namespace engine::ui {
class Text;
}

// The Asia journey's six packs, products 40..45 (messages 90..95): each extends a boost by half an
// hour and gives its rewards and 5 more dice, all granted when the purchase is dispatched.
struct AsiaJourneyPack {
    std::vector<ShownReward> rewards;
    // The complete popup's first reward slot (0 for three rewards, 3 for four).
    int firstSlot = 0;
};
class AsiaJourneyShop {
  public:
    static constexpr int kFirstProduct = 40;
    static constexpr int kLastProduct = 45;
    static constexpr int kFirstSuperDiceProduct = 43;
    static constexpr int kGiftDice = 5;

    // By the pack's message, 90..95.
    static const AsiaJourneyPack* pack(int message);
    // The purchase road's handler of products 40..45.
    static void onPackBought(engine::Node* scene, const Purchase& purchase);
};

// The two offers, three packs each, opened by the boost items and by a roll without dice. A buy
// asks the Java side for the pack; the offer stays open.
class LayerAsiaJourneyOffer : public FramedPopup {
  protected:
    bool initOffer(int layoutSlot, int textRow, int firstProduct);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    int firstProduct_ = 0;
};

class LayerAsiaJourneyExtraDice : public LayerAsiaJourneyOffer {
  public:
    // The scene's child name of the open offer.
    static constexpr int kNameSlot = 1189;
    static LayerAsiaJourneyExtraDice* create() { return engine::createRef<LayerAsiaJourneyExtraDice>(); }
    bool init() override;
};

class LayerAsiaJourneyShopSuperDice : public LayerAsiaJourneyOffer {
  public:
    static constexpr const char* kName = "LayerAsiaJourneyShopSuperDice";
    static LayerAsiaJourneyShopSuperDice* create() {
        return engine::createRef<LayerAsiaJourneyShopSuperDice>();
    }
    bool init() override;
};

// The purchase-complete popups: they show a pack the road has granted; closing one shows the 5 dice
// that came with it.
class LayerAsiaJourneyPackComplete : public FramedPopup {
  protected:
    bool initComplete(int layoutSlot, int textRow, int buyIndex);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

class LayerAsiaJourneyShopExtraCoinsComplete : public LayerAsiaJourneyPackComplete {
  public:
    static constexpr const char* kName = "LayerAsiaJourneyShopExtraCoinsComplete";
    static inline int buyIndex = 90;
    static LayerAsiaJourneyShopExtraCoinsComplete* create() {
        return engine::createRef<LayerAsiaJourneyShopExtraCoinsComplete>();
    }
    bool init() override;
};

class LayerAsiaJourneyShopSuperDiceComplete : public LayerAsiaJourneyPackComplete {
  public:
    static constexpr const char* kName = "LayerAsiaJourneyShopSuperDiceComplete";
    static inline int buyIndex = 93;
    static LayerAsiaJourneyShopSuperDiceComplete* create() {
        return engine::createRef<LayerAsiaJourneyShopSuperDiceComplete>();
    }
    bool init() override;
};

class LayerAsiaJourneyShopCompleteDice : public FramedPopup {
  public:
    static constexpr const char* kName = "LayerAsiaJourneyShopCompleteDice";
    static LayerAsiaJourneyShopCompleteDice* create() {
        return engine::createRef<LayerAsiaJourneyShopCompleteDice>();
    }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// The main layer's two boost items: the time a boost has left, or its offer. While neither boost
// runs they take turns every five minutes, so one of them always shows.
class ItemAsiaJourneyBoost : public engine::Node {
  public:
    struct Kind {
        const char* name;
        int timelineSlot;
        int tipRow;
        bool extraCoins;
    };
    ~ItemAsiaJourneyBoost() override;
    void bindWidget(engine::Node* node, engine::Node* parent);
    void refresh();
    bool isShown() const;
    engine::Node* widget() const { return node_.get(); }

  protected:
    explicit ItemAsiaJourneyBoost(const Kind& kind) : kind_(kind) {}

  private:
    void onTouch(engine::ui::TouchEventType type);
    int secondsLeft() const;
    int otherSecondsLeft() const;

    const Kind& kind_;
    engine::RefPtr<engine::Node> node_;
    engine::Node* holder_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::ui::Widget* button_ = nullptr;
    engine::Node* offerLook_ = nullptr;
    engine::Node* timerLook_ = nullptr;
    engine::ui::Text* time_ = nullptr;
    engine::Node* tip_ = nullptr;
};

class ItemAsiaJourneyExtraCoins : public ItemAsiaJourneyBoost {
  public:
    static ItemAsiaJourneyExtraCoins* create() { return engine::createRef<ItemAsiaJourneyExtraCoins>(); }
    ItemAsiaJourneyExtraCoins();
};

class ItemAsiaJourneySuperDice : public ItemAsiaJourneyBoost {
  public:
    static ItemAsiaJourneySuperDice* create() { return engine::createRef<ItemAsiaJourneySuperDice>(); }
    ItemAsiaJourneySuperDice();
};
