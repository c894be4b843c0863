#pragma once

#include <array>

#include "engine/Scene.h"

// The run's scenery behind the track: a far and a near row of two tiles each, sliding left slower
// than the track while it moves and wrapping round when a tile leaves the screen.
class LayerRunBackground : public engine::Layer {
  public:
    static constexpr float kWrapAt = -2610;
    static constexpr float kWrapBy = 5220;

    static LayerRunBackground* create() { return engine::createRef<LayerRunBackground>(); }
    bool init() override;
    void update(float dt) override;

  private:
    struct Tile {
        engine::Node* node = nullptr;
        float x = 0;
        bool far = false;
    };
    std::array<Tile, 4> tiles_{};
};
