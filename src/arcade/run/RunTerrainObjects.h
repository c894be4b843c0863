#pragma once

#include "arcade/run/RunObject.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"

// The grounds and the other still pieces of a run level that the monkey stands on, bounces off or
// hangs from.

// A floor of numbered pieces (`end` below 1) or one running to the x `end`.
class NodeRunFloor : public NodeRunObject {
  public:
    static NodeRunFloor* create() { return engine::createRef<NodeRunFloor>(); }
    void bind(engine::Node* layout, LayerRunGame* game, int count, int end);
};

// A sky platform of `n` pieces; the monkey lands on it from above and jumps up through it.
class NodeRunPlatform : public NodeRunObject {
  public:
    static NodeRunPlatform* create() { return engine::createRef<NodeRunPlatform>(); }
    void bind(engine::Node* layout, LayerRunGame* game, int n);
};

// A strip that slows the run while the monkey is on it.
class NodeRunSlippy : public NodeRunObject {
  public:
    static NodeRunSlippy* create() { return engine::createRef<NodeRunSlippy>(); }
    void bind(engine::Node* layout, LayerRunGame* game, int k);
};

// Deadly water, `n` tiles long.
class NodeRunWater : public NodeRunObject {
  public:
    static NodeRunWater* create() { return engine::createRef<NodeRunWater>(); }
    void bind(engine::Node* layout, LayerRunGame* game, int n);
};

// A bridge of `n` planks, each falling away once landed on; its body stays where it was.
class NodeRunDropBridge : public NodeRunObject {
  public:
    static NodeRunDropBridge* create() { return engine::createRef<NodeRunDropBridge>(); }
    void bind(engine::Node* layout, LayerRunGame* game, int n);
    void onPlankLanded(engine::Node* plank) override;
};

// The still box at the right of the screen that wakes the hazards scrolling into it.
class NodeRunTrigger : public NodeRunObject {
  public:
    static NodeRunTrigger* create() { return engine::createRef<NodeRunTrigger>(); }
    void bind(engine::Node* layout, LayerRunGame* game);
};

// A bounce pad.
class NodeRunMushroom : public NodeRunObject {
  public:
    static NodeRunMushroom* create() { return engine::createRef<NodeRunMushroom>(); }
    void bind(engine::Node* layout, LayerRunGame* game);
    void bounce();

  private:
    engine::RefPtr<engine::Timeline> timeline_;
};

// A spring of water.
class NodeWaterColumn : public NodeRunObject {
  public:
    static NodeWaterColumn* create() { return engine::createRef<NodeWaterColumn>(); }
    void bind(engine::Node* layout, LayerRunGame* game);
};

// An arm that catches the monkey, swings it over and lets it go; once.
class NodeRunPendulum : public NodeRunObject {
  public:
    static NodeRunPendulum* create() { return engine::createRef<NodeRunPendulum>(); }
    void bind(engine::Node* layout, LayerRunGame* game);
    void onHit(NodeMonkey* monkey) override;

  private:
    void showHanging(bool shown);

    engine::Node* arm_ = nullptr;
    engine::Node* hit_ = nullptr;
};

// A turtle that carries the monkey along against the track's scroll, from its first touch.
class NodeTurtle : public NodeRunObject {
  public:
    static NodeTurtle* create() { return engine::createRef<NodeTurtle>(); }
    void bind(engine::Node* layout, LayerRunGame* game);
    void onHit(NodeMonkey* monkey) override;
    void onGround() override;

  private:
    NodeMonkey* monkey_ = nullptr;
};
