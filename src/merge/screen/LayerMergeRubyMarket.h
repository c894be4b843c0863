#pragma once

#include <array>

#include "app/FramedPopup.h"
#include "merge/model/MergeConfigManager.h"

namespace engine {
class Sprite;
}

// The ruby market of the merge screen (season variant 1): eight offers of merge items for rubies,
// coins or nothing, a paid refresh and the countdown to the next free one. A bought item is queued
// for the board, which places it when the market closes.
class LayerMergeRubyMarket : public FramedPopup {
  public:
    static constexpr const char* kChildName = "LayerMergeRubyMarket";
    static constexpr int kRefreshRubies = 20;
    static constexpr int kCloseTag = 0;
    static constexpr int kFirstInfoTag = 1;
    static constexpr int kRefreshTag = 9;
    static constexpr int kFirstBuyTag = 10;

    static LayerMergeRubyMarket* create() { return engine::createRef<LayerMergeRubyMarket>(); }
    bool init() override;
    ~LayerMergeRubyMarket() override;

    // What the offer costs in its currency: the base price, or its discounted part.
    static int offerPrice(const MergeMarketRecord& offer);

    void refreshDisplay();
    void tick(float dt);

  private:
    struct Cell {
        engine::Sprite* picture = nullptr;
        engine::Node* name = nullptr;
        engine::Node* stock = nullptr;
        engine::Node* price = nullptr;
        engine::Node* badge = nullptr;
        engine::Node* badgeLabel = nullptr;
        engine::Node* coin = nullptr;
        engine::Node* ruby = nullptr;
        engine::Node* soldOut = nullptr;
        engine::Node* free = nullptr;
        engine::ui::Widget* buy = nullptr;
    };

    void onButton(engine::ui::Widget* widget, int tag) override;
    void bindCell(int n, engine::Node* cell);
    void drawCell(Cell& cell, const MergeMarketRecord& offer);
    void refreshOffers();
    // The chain of the offer's item, beside the market.
    void showOffer(int offer);
    void buy(int offer);

    engine::Node* panel_ = nullptr;
    std::array<Cell, MergeConfigManager::kMarketOffers> cells_;
    engine::Node* countdown_ = nullptr;
};
