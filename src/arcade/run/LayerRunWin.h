#pragma once

#include "engine/Scene.h"

// The layer over a run that reached the end of its track.
class LayerRunWin : public engine::Layer {
  public:
    static LayerRunWin* create() { return engine::createRef<LayerRunWin>(); }
    bool init() override;
};
