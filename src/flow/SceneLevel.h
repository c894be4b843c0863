#pragma once

#include "engine/Ref.h"
#include "engine/Scene.h"

class LayerGameRoot;
class LayerGuide;

// The scene of a level in play: the level root (the card table, its HUD and the tutorial guide that
// serves the table) and the scene's rewarded-video node. It opens the coin store, goes home, shows
// the lose screen, adds the extra cards a watched video earned, and credits coin packs bought while
// the level runs, one a frame.
class SceneLevel : public engine::Scene {
  public:
    static constexpr const char* kLoseName = "LayerLose";

    // Null when the level's file is refused.
    static SceneLevel* create() { return engine::createRef<SceneLevel>(); }
    SceneLevel();
    bool init() override;
    ~SceneLevel() override;

    // Replaces the running scene by a new level scene after a 0.6 s fade. A level that cannot be
    // loaded is never played in its place: the player is told so on a new home scene instead.
    static void replaceRunning();
    // The level scene, or, when the level cannot be loaded, the home scene telling so.
    static engine::Scene* createOrHome();

    LayerGameRoot* root() const { return root_.get(); }
    LayerGuide* guide() const { return guide_.get(); }

    void onShowCoinStore();
    void onGoHome();
    void onShowLose();
    void onVideoWatched();
    void update(float dt) override;

  private:
    void addExtraCards(int count);

    engine::RefPtr<LayerGameRoot> root_;
    engine::RefPtr<LayerGuide> guide_;
    bool leaving_ = false;
};
