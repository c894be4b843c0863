#pragma once

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"
#include "store/LayerCoinStore.h"

// The popup that shows what a bought bundle gave: its coins and the count of each of its eight
// items. The goods are granted before it opens; closing it changes nothing.
class LayerCoinsPurchaseComplete : public engine::Layer {
  public:
    static LayerCoinsPurchaseComplete* create() { return engine::createRef<LayerCoinsPurchaseComplete>(); }
    bool init() override;

    void showPackContents(int coins, const LayerCoinStore::BundleCounts& counts);

  private:
    void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

    engine::Node* panel_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    bool closing_ = false;
};
