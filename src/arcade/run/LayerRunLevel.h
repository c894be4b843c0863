#pragma once

#include "engine/Ref.h"
#include "engine/Scene.h"

// The track of one run: the level's layout (ground, objects, finish flag) scrolled from right to
// left at a steady speed while the monkey stays in place, until the finish flag is on screen. Its
// statics are read by everything that moves with the track and set by the run's game layer.
class LayerRunLevel : public engine::Layer {
  public:
    static constexpr float kSpeed = -502.32553f;
    static constexpr float kSlowSpeed = -167.44185f;
    static constexpr int kLevels = 20;

    static float speed;
    static bool isSlowDown;
    static bool canMove;
    // The track stopped because the finish flag came on screen.
    static bool isToPos;
    // Share of the track passed, |track x| / flag x.
    static float progress;
    static float screenW;

    // The run level of the current stage: the stage plus the restarts (at most 5), within 1..20.
    static int level();
    // Steps "monkey_run_level" through 1..13; the run level.
    static int nextLevel();
    static void startMove() { canMove = true; }
    static void stopMove() { canMove = false; }
    static void slowDown();
    static void resetSpeed();

    static LayerRunLevel* create() { return engine::createRef<LayerRunLevel>(); }
    bool init() override;
    void update(float dt) override;

    engine::Node* levelNode() const { return level_; }
    engine::Node* flag() const { return flag_; }

  private:
    engine::Node* level_ = nullptr;
    engine::Node* flag_ = nullptr;
};
