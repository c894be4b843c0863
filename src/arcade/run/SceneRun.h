#pragma once

#include "arcade/run/RunReviveState.h"
#include "engine/Scene.h"
#include "store/SceneShopBase.h"

namespace engine {
class RenderTexture;
}

class LayerRunGame;

// The scene of one run: a physics scene on the shop scene base, so purchases, the coin store and a
// rewarded video work during the run. A revived run starts without gravity, the monkey hanging at
// its revive point until the countdown turns gravity on.
class SceneRun : public SceneShopBase {
  public:
    // Null when the scene cannot be made.
    static SceneRun* createScene() { return engine::createRef<SceneRun>(); }
    bool init() override;
    // Stops nothing itself: the game layer has stopped the track when it asks for the offer.
    void openRevive();

    // The record of revive points, one for the whole program.
    static RunReviveState& reviveState();

    LayerRunGame* game() const { return game_; }

  private:
    LayerRunGame* game_ = nullptr;
};

// A frozen, greyed picture of the run with a layer over it, pushed over the run scene while the
// countdown, the pause menu or the win layer shows and popped to let the run go on.
class SceneRunSnapshot {
  public:
    static constexpr engine::Color3B kGrey{166, 166, 166};

    // The picture is drawn upside down, as render textures are; null when the scene cannot be made.
    static engine::Scene* createScene(engine::RenderTexture* picture, engine::Node* layer);
    // Draws the content (the run scene) at the visible size and pushes its snapshot with the layer
    // on top; false when that cannot be done.
    static bool pushOver(engine::Node* content, engine::Node* layer);
};
