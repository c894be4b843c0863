#pragma once

#include <string>

#include "arcade/run/RunBodies.h"
#include "engine/Node.h"

namespace engine {
class SkeletonAnimation;
class Sprite;
}  // namespace engine

class LayerRunGame;
class NodeMonkey;

// What every object of a run level shares: the layout node that carries its body and its tag,
// and the game layer. The object is an empty child of its layout node, under its kind's name, so
// the contact handler finds it from the tagged node. A kind answers only the calls that concern it.
class NodeRunObject : public engine::Node {
  public:
    engine::Node* layout() const { return layout_; }

    virtual void onHit(NodeMonkey*) {}
    virtual void onLookTrigger() {}
    virtual void onGround() {}
    virtual void turn() {}
    virtual void killByStomp() {}
    virtual void onPlankLanded(engine::Node*) {}

  protected:
    // Keeps both nodes, adds this object under `name` to the layout node, tags the layout node and
    // gives it the body with the kind's masks.
    void place(engine::Node* layout, LayerRunGame* game, int nameSlot, RunTag tag, engine::PhysicsBody* body,
               bool dynamic = false, bool rotation = false);
    // The grounds' objects live on the game layer, their bodies on their layout nodes.
    void placeGround(engine::Node* layout, LayerRunGame* game, RunTag tag, engine::PhysicsBody* body);
    // The layout node's sizing child and its size (zero without one).
    engine::Node* placeholder() const;
    engine::Size placeholderSize() const;
    // Takes the layout node and this object out of the level.
    void removeFromLevel();

    engine::Node* layout_ = nullptr;
    LayerRunGame* game_ = nullptr;
};

// A skeleton "<stem>.skel" with its atlas, added to the parent at the point, playing the animation.
engine::SkeletonAnimation* addRunSkeleton(engine::Node* parent, const std::string& stem,
                                          const char* animation, bool loop, engine::Vec2 at = {},
                                          float scale = 1);
// A picture of the level added to the parent at the point.
engine::Sprite* addRunSprite(engine::Node* parent, const char* file, engine::Vec2 at,
                             engine::Vec2 anchor = {0.5f, 0.5f});

// The object of a tagged node as the contact handler finds it; null for the kinds that have none
// (bananas, grounds, the magnet field) and for nodes that carry none.
NodeRunObject* runObjectOf(engine::Node* tagged);
