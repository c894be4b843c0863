#pragma once

#include <string>

#include "app/LayerRegistry.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Text;
}

// The home icon of a sale event: its layout with the time the event has left, shown while it runs;
// a tap opens the event's layer over the scene.
class NodeSaleIcon : public engine::Node {
  public:
    void refreshDisplay();

  protected:
    // The layout has the button "icon_button" and the label "time_label".
    bool initIcon(const std::string& layoutFile, ELayers layer, int layerNameSlot);
    engine::Node* layoutRoot() const { return root_; }
    virtual int secondsLeft() const = 0;

  private:
    void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

    engine::Node* root_ = nullptr;
    engine::ui::Text* timeLabel_ = nullptr;
    ELayers layer_ = ELayers::FlowerSale;
    int layerNameSlot_ = 0;
};
