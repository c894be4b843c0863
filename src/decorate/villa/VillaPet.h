#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"

namespace engine {
class Node;
class SkeletonAnimation;
}  // namespace engine

// The pet of a villa: its skeleton idles through a queue of animations, dances or smiles when a
// touch lands on it, and says a short line in its speech bubble when tapped, one line at a time.
// Its button in the villa map is what drags move.
class VillaPet {
  public:
    // Adds the skeleton and the bubble to the pet's button; false without a button.
    bool bind(engine::Node* button);
    engine::Node* node() const { return button_.get(); }

    // Starts the idle queue; the first restart comes after `firstPeriod` seconds.
    void startIdle(float firstPeriod);
    void tick(float dt);
    // Whether the world point lies in the pet's box.
    bool contains(engine::Vec2 world) const;
    // A dance or a smile, unless one runs.
    void react();
    // One of the tap lines, unless a line still runs.
    void sayTapLine();

    bool isReacting() const { return reacting_; }
    bool isSpeaking() const { return lineWait_ > 0; }

  private:
    void restartIdle();

    engine::RefPtr<engine::Node> button_;
    engine::SkeletonAnimation* skeleton_ = nullptr;
    engine::Node* bubble_ = nullptr;
    engine::RefPtr<engine::Timeline> bubbleTimeline_;
    engine::Node* label_ = nullptr;
    bool reacting_ = false;
    float idleTimer_ = 0;
    float idlePeriod_ = 0;
    float lineWait_ = 0;
};
