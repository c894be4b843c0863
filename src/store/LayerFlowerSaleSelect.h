#pragma once

#include <array>

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"

// The choice list of one item slot of a flower-sale pack: a tap on an entry stores it as the slot's
// choice and closes the list.
class LayerFlowerSaleSelect : public engine::Layer {
  public:
    static constexpr const char* kChildName = "LayerFlowerSaleSelect";

    static LayerFlowerSaleSelect* create(int pack, int slot) {
        return engine::createRef<LayerFlowerSaleSelect>(pack, slot);
    }
    using engine::Layer::init;
    // False for a pack or slot outside the sale, or without a layout.
    bool init(int pack, int slot);

    int pack() const { return pack_; }
    int slot() const { return slot_; }

  private:
    void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
    void showEntry(int choice);

    engine::Node* root_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    int pack_ = 0;
    int slot_ = 0;
    bool closing_ = false;
};
