#pragma once

#include <array>

#include "app/FramedPopup.h"
#include "app/PurchaseRegistry.h"
#include "chance/express/TreasureExpressState.h"

namespace engine::ui {
class Text;
}

// The treasure express screen: the ring of 12 prizes with its marker, the train of 4 wagons, the
// tickets, and the spin, buy, refresh and help buttons. A spin is paid, drawn, landed and loaded on
// its tap (TreasureExpressState::spin); the marker's run and the prize's flight into its wagon only
// show it. A bought load is granted when the purchase arrives; the train then leaves with what the
// screen shows and comes back empty.
class LayerTreasureExpress : public FramedPopup {
  public:
    static constexpr int kNameSlot = 65;
    static constexpr const char* kHelpName = "LayerSaleTreasureExpressHelp";

    static LayerTreasureExpress* create() { return engine::createRef<LayerTreasureExpress>(); }
    bool init() override;

    void refreshDisplay();
    // The train leaves with its load and comes back empty.
    void departTrain();
    // A load was bought: the wagons keep showing it until the train has left.
    void holdBoughtLoad();

    bool isSpinning() const { return spinning_; }
    engine::Node* marker() const { return marker_; }
    engine::Node* train() const { return train_; }
    engine::Node* tipBubble() const { return tip_; }
    engine::Node* ringCell(int cell) const;

    // The purchase road's handler of products 32 and 33: grants the load and empties the train in
    // the same step, then shows it bought.
    static void onLoadBought(engine::Node* scene, const Purchase& purchase);

  private:
    struct Wagon {
        engine::Node* holder = nullptr;
        engine::ui::Text* count = nullptr;
    };
    void buildRing(engine::Node* ring);
    void onButton(engine::ui::Widget* widget, int tag) override;
    void spin();
    void refresh();
    void showTip(int textId);
    void stepMarker(int n);
    void land();
    void fillWagon();
    void showWagons(int loaded);
    void popHint();

    engine::Node* panel_ = nullptr;
    engine::Node* ring_ = nullptr;
    engine::Node* marker_ = nullptr;
    engine::Timeline* markerTimeline_ = nullptr;
    engine::Node* train_ = nullptr;
    engine::Timeline* trainTimeline_ = nullptr;
    engine::ui::Text* tickets_ = nullptr;
    engine::ui::Text* badge_ = nullptr;
    engine::ui::Widget* spinButton_ = nullptr;
    engine::ui::Widget* buy_ = nullptr;
    engine::ui::Widget* refresh_ = nullptr;
    engine::ui::Widget* close_ = nullptr;
    engine::Node* hint_ = nullptr;
    engine::Node* tip_ = nullptr;
    std::array<engine::Node*, TreasureExpressState::kCells> cells_{};
    std::array<Wagon, TreasureExpressState::kWagons> wagons_{};
    TreasureExpressState::Spin spinShown_{};
    int markerCell_ = 0;
    bool spinning_ = false;
    bool holding_ = false;
};

// The bought load, as granted: the four prizes.
class LayerTreasureExpressComplete : public FramedPopup {
  public:
    static constexpr const char* kName = "LayerSaleTreasureExpressComplete";
    using Load = std::array<int, TreasureExpressState::kWagons>;
    static LayerTreasureExpressComplete* create(const Load& cells, const Load& counts) {
        return engine::createRef<LayerTreasureExpressComplete>(cells, counts);
    }
    using FramedPopup::init;
    bool init(const Load& cells, const Load& counts);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// The rules.
class LayerTreasureExpressHelp : public FramedPopup {
  public:
    static LayerTreasureExpressHelp* create() { return engine::createRef<LayerTreasureExpressHelp>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};
