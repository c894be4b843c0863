#pragma once

#include <array>

#include "app/FramedPopup.h"
#include "app/PurchaseRegistry.h"
#include "chance/sale/TreasureWheelState.h"

namespace engine::ui {
class Text;
}

// The treasure wheel sale screen: the coin wheel and the booster wheel with its elite marks, the
// bought spins, the countdown, and the buy, spin, help and close buttons. A spin is drawn, paid and
// marked on its tap (TreasureWheelState::spin); the wheels, the reward popup and the flying x100
// badge only show it, the new mark appearing when the badge lands.
class LayerSaleTreasureWheel : public FramedPopup {
  public:
    static constexpr int kNameSlot = 1060;
    static constexpr const char* kHelpName = "LayerSaleTreasureWheelHelp";
    static constexpr float kTurnSeconds = 3.9f;

    static LayerSaleTreasureWheel* create() { return engine::createRef<LayerSaleTreasureWheel>(); }
    bool init() override;
    ~LayerSaleTreasureWheel() override;

    void refreshDisplay();
    bool isSpinning() const { return spinning_; }
    engine::Node* eliteMark(int sector) const;
    engine::Node* badge() const { return badge_; }

    // The purchase road's handler of product 12: one more spin waits; the open screen shows it, and
    // the keep-offer popups give way.
    static void onSpinBought(engine::Node* scene, const Purchase& purchase);

  private:
    struct Wheel {
        engine::Node* wheel = nullptr;
        std::array<engine::Node*, 2> highlights{};
        void showResult(bool shown) const;
    };
    void onButton(engine::ui::Widget* widget, int tag) override;
    void close();
    void spin();
    void onRewardClaimed();
    void revealMark();
    void countElite();
    void finishClaim();
    bool shownElite(int sector) const;
    int shownEliteCount() const;

    engine::ui::Widget* buy_ = nullptr;
    engine::Node* notBought_ = nullptr;
    engine::Node* bought_ = nullptr;
    engine::Node* explain_ = nullptr;
    engine::Node* hint_ = nullptr;
    engine::Node* elitePanel_ = nullptr;
    engine::ui::Text* eliteCount_ = nullptr;
    engine::Node* spinHint_ = nullptr;
    Wheel coins_;
    Wheel boosters_;
    std::array<engine::Node*, TreasureWheelState::kSectors> marks_{};
    std::array<engine::ui::Text*, TreasureWheelState::kSectors> counts_{};
    engine::ui::Widget* spinButton_ = nullptr;
    engine::Node* beforeCaption_ = nullptr;
    engine::Node* afterCaption_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::ui::Widget* close_ = nullptr;
    TreasureWheelState::Spin spinShown_{};
    // The sector the spin has just made elite, shown as it was until the badge lands on it.
    int unrevealed_ = -1;
    bool closeWarned_ = false;
    bool spinning_ = false;
};

// The reward of a spin, as granted; its close tells the screen that the reward was claimed.
class LayerSaleTreasureWheelComplete : public FramedPopup {
  public:
    static constexpr const char* kName = "LayerSaleTreasureWheelComplete";
    static LayerSaleTreasureWheelComplete* create(int coins, int boosters) {
        return engine::createRef<LayerSaleTreasureWheelComplete>(coins, boosters);
    }
    using FramedPopup::init;
    bool init(int coins, int boosters);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// The keep-offer of the first close while at most sector 0 is elite: buy again, or leave.
class LayerSaleTreasureWheelSure : public FramedPopup {
  public:
    static constexpr int kNameSlot = 1181;
    static LayerSaleTreasureWheelSure* create() { return engine::createRef<LayerSaleTreasureWheelSure>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// The keep-offer of the first close once two or more sectors are elite.
class LayerSaleTreasureWheelPopup : public FramedPopup {
  public:
    static constexpr int kNameSlot = 1182;
    static LayerSaleTreasureWheelPopup* create() { return engine::createRef<LayerSaleTreasureWheelPopup>(); }
    bool init() override;
    // A purchase was made: the offer closes.
    void hide();

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// The rules.
class LayerSaleTreasureWheelHelp : public FramedPopup {
  public:
    static LayerSaleTreasureWheelHelp* create() { return engine::createRef<LayerSaleTreasureWheelHelp>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};
