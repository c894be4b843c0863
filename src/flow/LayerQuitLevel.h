#pragma once

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"

// Asks whether to leave the level. Leaving before any card was played goes home without a loss;
// after a play the level counts as lost.
class LayerQuitLevel : public engine::Layer {
  public:
    static LayerQuitLevel* create() { return engine::createRef<LayerQuitLevel>(); }
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  private:
    engine::RefPtr<engine::Timeline> timeline_;
    bool closing_ = false;
};
