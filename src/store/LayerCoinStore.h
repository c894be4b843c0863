#pragma once

#include <array>

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"

// The coin store: coin packs 1..6 on its first page and bundles 7..11 on its second. A press on a
// pack asks the Java side to sell that product; the goods arrive later through the purchase road.
// It also keeps the pack tables and the purchase counters "item_bought<N>".
class LayerCoinStore : public engine::Layer {
  public:
    static constexpr int kFirstCoinPack = 1;
    static constexpr int kFirstBundle = 7;
    static constexpr int kLastBundle = 11;
    static constexpr int kBundleItems = 8;
    static constexpr const char* kChildName = "LayerStoreCoins";

    using BundleCounts = std::array<int, kBundleItems>;

    // Coins by product id 1..13 (index id - 1).
    static constexpr std::array<int, 13> coinsCount = {15000, 50000, 100000, 220000, 600000, 1500000, 15000,
                                                       37500, 82500, 180000, 487500, 0,      0};
    // The item kinds of a bundle, in the order of its counts.
    static constexpr std::array<int, kBundleItems> boostetType = {12, 1, 0, 2, 3, 4, 5, 6};
    // Five rows of eight, one row per bundle 7..11.
    // clang-format off
    static constexpr std::array<int, 40> boosterCounts = {
        1, 1, 1, 3,  0,  0,  0,  0,   //
        1, 1, 1, 3,  1,  1,  1,  1,   //
        2, 2, 2, 6,  2,  2,  2,  2,   //
        4, 4, 4, 12, 4,  4,  4,  4,   //
        10, 10, 10, 30, 10, 10, 10, 10};
    // clang-format on

    static bool isBundle(int product) { return product >= kFirstBundle && product <= kLastBundle; }
    // The coins of a coin pack or bundle; 0 for any other product.
    static int packCoins(int product);
    // The counts of a bundle's items, in the order of boostetType; all 0 for any other product.
    static BundleCounts bundleCounts(int product);

    // Adds one bought unit of the product ("item_bought<N>"), or takes one off; safe against the Java
    // side's thread adding at the same time. The counter never goes below 0; false when there was
    // no unit to take.
    static bool changeBoughtCount(int product, bool add);
    static bool isPackBought(int product);

    static LayerCoinStore* create() { return engine::createRef<LayerCoinStore>(); }
    bool init() override;
    // Opens the store on the scene at z-order 1, unless one is open there already; null then.
    static LayerCoinStore* showOn(engine::Node* scene);

    void refreshDisplay();

  private:
    void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
    void showSecondPage(bool second);

    engine::Node* root_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    bool closing_ = false;
};
