#pragma once

#include "arcade/run/RunObject.h"

namespace engine {
class SkeletonAnimation;
}

// The pickups of a run level. The contact handler and the monkey apply what they give; the pickup
// only goes away, or for the bunch turns into single bananas.

// A shield or a magnet: it swells and fades when taken, then leaves the level.
class NodeRunPowerUp : public NodeRunObject {
  public:
    void onHit(NodeMonkey*) override;

  protected:
    void bindPowerUp(engine::Node* layout, LayerRunGame* game, int nameSlot, RunTag tag);

  private:
    bool taken_ = false;
};

class NodeRunShield : public NodeRunPowerUp {
  public:
    static NodeRunShield* create() { return engine::createRef<NodeRunShield>(); }
    void bind(engine::Node* layout, LayerRunGame* game) { bindPowerUp(layout, game, 5588, RunTag::Shield); }
};

class NodeRunMagnet : public NodeRunPowerUp {
  public:
    static NodeRunMagnet* create() { return engine::createRef<NodeRunMagnet>(); }
    void bind(engine::Node* layout, LayerRunGame* game) { bindPowerUp(layout, game, 5596, RunTag::Magnet); }
};

// A bird that the monkey rides for a while.
class NodeRunBird : public NodeRunObject {
  public:
    static NodeRunBird* create() { return engine::createRef<NodeRunBird>(); }
    void bind(engine::Node* layout, LayerRunGame* game);
    void onHit(NodeMonkey*) override;

  private:
    engine::SkeletonAnimation* skeleton_ = nullptr;
};

// One banana; the contact handler counts it and takes it away.
class NodeBanana : public NodeRunObject {
  public:
    static constexpr const char* kName = "NodeBanana";
    static NodeBanana* create() { return engine::createRef<NodeBanana>(); }
    void bind(engine::Node* layout, LayerRunGame* game);
};

// A bunch that bursts into five bananas on a line going right and down.
class NodeBananaBunch : public NodeRunObject {
  public:
    static constexpr int kBananas = 5;
    static NodeBananaBunch* create() { return engine::createRef<NodeBananaBunch>(); }
    void bind(engine::Node* layout, LayerRunGame* game);
    void onHit(NodeMonkey*) override;

  private:
    bool burst_ = false;
};
