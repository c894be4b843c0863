#pragma once

#include "arcade/run/RunObject.h"

namespace engine {
class SkeletonAnimation;
}

// The pieces of a run level that end a run or stand in its way. The contact handler decides what
// a touch means; these only move, animate and leave when told.

// A stone resting up high that drops when woken and rolls left once it lands.
class NodeRollingStone : public NodeRunObject {
  public:
    static NodeRollingStone* create() { return engine::createRef<NodeRollingStone>(); }
    void bind(engine::Node* layout, LayerRunGame* game);
    void onLookTrigger() override;
    void onGround() override;
};

// A fish that leaps out of the water when woken.
class NodeRunFish : public NodeRunObject {
  public:
    static NodeRunFish* create() { return engine::createRef<NodeRunFish>(); }
    void bind(engine::Node* layout, LayerRunGame* game);
    void onLookTrigger() override;
};

// An enemy that patrols `range` either side of where it starts once woken, until stomped.
class NodeRunWalker : public NodeRunObject {
  public:
    struct Kind {
        float speed;
        // The range a walker bound with 0 gets.
        int rangeForZero;
        const char* skeleton;
        float skeletonScale;
        float skeletonScaleX;
        int timelineSlot;
        int nameSlot;
        RunTag tag;
        // The woman faces her way with scale x = direction and is drawn by her skeleton alone; the
        // others face with -direction over their layout's art.
        bool woman;
    };

    void bind(engine::Node* layout, LayerRunGame* game, int range, bool facesLeft);
    void update(float dt) override;
    void onLookTrigger() override { active_ = true; }
    void turn() override;
    void killByStomp() override;

    bool active() const { return active_; }
    int direction() const { return direction_; }
    int range() const { return range_; }

  protected:
    explicit NodeRunWalker(const Kind& kind) : kind_(kind) {}

  private:
    void face();

    const Kind& kind_;
    engine::SkeletonAnimation* skeleton_ = nullptr;
    bool active_ = false;
    int direction_ = 1;
    float travelled_ = 0;
    int range_ = 0;
};

class NodeRunWoman : public NodeRunWalker {
  public:
    static const Kind kKind;
    NodeRunWoman() : NodeRunWalker(kKind) {}
    static NodeRunWoman* create() { return engine::createRef<NodeRunWoman>(); }
};

class NodeRunSnake : public NodeRunWalker {
  public:
    static const Kind kKind;
    NodeRunSnake() : NodeRunWalker(kKind) {}
    static NodeRunSnake* create() { return engine::createRef<NodeRunSnake>(); }
};

class NodeRunDino : public NodeRunWalker {
  public:
    static const Kind kKind;
    NodeRunDino() : NodeRunWalker(kKind) {}
    static NodeRunDino* create() { return engine::createRef<NodeRunDino>(); }
};

// A stone lying on the ground; running into it kills.
class NodeRunStaticStone : public NodeRunObject {
  public:
    static NodeRunStaticStone* create() { return engine::createRef<NodeRunStaticStone>(); }
    void bind(engine::Node* layout, LayerRunGame* game);
};

// A tree stump: its top is ground, its side kills.
class NodeRunStump : public NodeRunObject {
  public:
    static NodeRunStump* create() { return engine::createRef<NodeRunStump>(); }
    void bind(engine::Node* layout, LayerRunGame* game);
};

// A box or a cask that breaks when the monkey runs into it, then leaves the level.
class NodeRunBreakable : public NodeRunObject {
  public:
    void onHit(NodeMonkey*) override;

  protected:
    void bindBreakable(engine::Node* layout, LayerRunGame* game, int nameSlot, RunTag tag, engine::Size size,
                       const char* skeleton, const char* still);
    // The animation of the break, and how long the pieces stay.
    virtual std::string blast() const = 0;
    virtual float staySeconds() const = 0;

  private:
    engine::SkeletonAnimation* skeleton_ = nullptr;
    bool broken_ = false;
};

class NodeRunBox : public NodeRunBreakable {
  public:
    static NodeRunBox* create() { return engine::createRef<NodeRunBox>(); }
    void bind(engine::Node* layout, LayerRunGame* game);

  private:
    std::string blast() const override { return "blast"; }
    float staySeconds() const override { return 0.93333f; }
};

// Its blast is one of three, drawn at random.
class NodeRunCask : public NodeRunBreakable {
  public:
    static NodeRunCask* create() { return engine::createRef<NodeRunCask>(); }
    void bind(engine::Node* layout, LayerRunGame* game);

  private:
    std::string blast() const override;
    float staySeconds() const override { return 1.5f; }
};
