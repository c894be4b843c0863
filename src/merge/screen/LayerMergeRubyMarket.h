#pragma once

#include <array>

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"
#include "merge/model/MergeConfigManager.h"

namespace engine {
class Sprite;
}

// The ruby market of the merge screen (season variant 1): eight offers of merge items for rubies,
// coins or nothing, a paid refresh and the countdown to the next free one. A bought item is queued
// for the board, which places it when the market closes.
class LayerMergeRubyMarket : public engine::Layer {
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

    void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);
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

    engine::ui::Widget* wire(engine::Node* parent, const std::string& path, int tag);
    void bindCell(int n, engine::Node* cell);
    void drawCell(Cell& cell, const MergeMarketRecord& offer);
    void refreshOffers();
    void buy(int offer);
    void close();

    engine::Node* root_ = nullptr;
    engine::Node* panel_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    std::array<Cell, MergeConfigManager::kMarketOffers> cells_;
    engine::Node* countdown_ = nullptr;
    bool closing_ = false;
};
