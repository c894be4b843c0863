#pragma once

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"
#include "store/LayerCoinStore.h"

// The popup that shows what bought bundles gave: their coins and the count of each of their eight
// items, summed over the bundles granted while it is open. The goods are granted before they are
// shown; closing it changes nothing.
class LayerCoinsPurchaseComplete : public engine::Layer {
  public:
    static LayerCoinsPurchaseComplete* create() { return engine::createRef<LayerCoinsPurchaseComplete>(); }
    bool init() override;

    // Adds a bundle to what the popup shows.
    void addPackContents(int coins, const LayerCoinStore::BundleCounts& counts);
    bool isClosing() const { return closing_; }

  private:
    void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

    engine::Node* panel_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    bool closing_ = false;
    int coins_ = 0;
    LayerCoinStore::BundleCounts counts_{};
};
