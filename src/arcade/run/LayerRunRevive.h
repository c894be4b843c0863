#pragma once

#include "engine/Scene.h"

// The offer to go on with a run after the monkey dies.
class LayerRunRevive : public engine::Layer {
  public:
    static LayerRunRevive* create() { return engine::createRef<LayerRunRevive>(); }
    bool init() override;
};
