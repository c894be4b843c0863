#pragma once

#include <functional>

#include "app/FramedPopup.h"
#include "app/PurchaseRegistry.h"
#include "chance/LayerSpinWinPanel.h"
#include "chance/roulette/SuperRouletteState.h"
#include "flow/GuideSteps.h"

namespace engine::ui {
class LoadingBar;
class Text;
}  // namespace engine::ui

// The wheel of either roulette: it turns to the sector drawn and lights it under the pointer.
class RouletteWheel {
  public:
    static constexpr float kTurnSeconds = 6;

    // Finds the wheel and its sector highlight in the panel.
    void bind(engine::Node* panel);
    // From rest at 0 through twelve turns, less the sector's eighths; then `landed`.
    void turnTo(int sector, std::function<void()> landed);
    engine::Node* wheel() const { return wheel_; }
    engine::Node* highlight() const { return highlight_; }

  private:
    engine::Node* wheel_ = nullptr;
    engine::Node* highlight_ = nullptr;
    engine::Timeline* highlightTimeline_ = nullptr;
};

// The free wheel of the super roulette: 30 tickets a spin, a meter that two spins fill and then the
// tenfold wheel. A spin is paid, drawn, granted and counted on the meter on its tap
// (SuperRouletteState::spinFree); the wheel, the spark to the meter, the bar and the prize popup
// only show it.
class LayerSuperRoulette : public FramedPopup {
  public:
    static constexpr int kNameSlot = 1068;
    static constexpr const char* kHelpName = "LayerSuperRouletteHelp";
    // From the spin's landing: the spark's flight, then the meter's step, then the tenfold wheel.
    static constexpr float kSparkSeconds = 0.8f;
    static constexpr float kMeterDelay = 0.5f;
    static constexpr float kPaidDelay = 1.5f;

    static LayerSuperRoulette* create() { return engine::createRef<LayerSuperRoulette>(); }
    bool init() override;

    void refreshDisplay();
    bool isSpinning() const { return spinning_; }
    const RouletteWheel& wheel() const { return wheel_; }
    engine::Node* tipBubble() const { return tip_; }

    static GuideStepCounter guideCounter();
    // The tenfold wheel beside the free wheel on the parent, once.
    static void openPaidWheel(engine::Node* parent);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void onOpened();
    void spin();
    void flySpark();
    void stepMeter();
    void checkPaidWheel();

    engine::Node* panel_ = nullptr;
    RouletteWheel wheel_;
    engine::Node* meter_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::ui::Text* tickets_ = nullptr;
    engine::ui::Widget* spinButton_ = nullptr;
    engine::ui::Widget* close_ = nullptr;
    engine::Node* tip_ = nullptr;
    SuperRouletteState::FreeSpin spinShown_{};
    bool spinning_ = false;
};

// The tenfold wheel: its spin is bought (product 47). The purchase is granted when it is dispatched
// (SuperRouletteState::spinPaid); the wheel then only turns to the sector already paid.
class LayerSuperRoulettePaid : public FramedPopup {
  public:
    static constexpr int kNameSlot = 1192;
    static constexpr const char* kQuitName = "LayerSuperRouletteQuit";
    static constexpr const char* kPrice = "  $1.99";

    static LayerSuperRoulettePaid* create() { return engine::createRef<LayerSuperRoulettePaid>(); }
    bool init() override;

    // Shows the bought spin that stopped on the sector, then its prize, and goes.
    void spin(int sector);
    // Given up: closes as the quit popup does.
    void dismiss();
    bool isSpinning() const { return spinning_; }
    const RouletteWheel& wheel() const { return wheel_; }

    // The purchase road's handler of product 47: the spin is drawn, paid and saved, then shown on the
    // tenfold wheel (made when absent).
    static void onSpinBought(engine::Node* scene, const Purchase& purchase);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void payOut(int sector);

    RouletteWheel wheel_;
    engine::ui::Widget* buy_ = nullptr;
    engine::ui::Widget* close_ = nullptr;
    bool spinning_ = false;
};

// The rules.
class LayerSuperRouletteHelp : public FramedPopup {
  public:
    static LayerSuperRouletteHelp* create() { return engine::createRef<LayerSuperRouletteHelp>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// Asked when the tenfold wheel is closed: keep it, or give it up and empty the meter.
class LayerSuperRouletteQuit : public FramedPopup {
  public:
    static LayerSuperRouletteQuit* create() { return engine::createRef<LayerSuperRouletteQuit>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// The super roulette's member of the spin panels.
class LayerSuperRouletteWin {
  public:
    static LayerSpinWinPanel* create();
};
