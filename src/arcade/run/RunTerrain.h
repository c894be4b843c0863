#pragma once

#include <vector>

#include "engine/Physics.h"

// The art and the body of the run's grounds, worked out from a floor's settings.

// The pieces of a floor: its body width, the x of each middle piece (art anchored at its left),
// the last piece's horizontal scale and the end piece's x; no pieces when the layout carries the
// art itself or the floor is too short for any.
struct RunFloorPlan {
    int width = 0;
    std::vector<float> pieceX;
    float lastPieceScale = 1;
    float endX = 0;
};

inline constexpr float kFloorPieceWidth = 547;

// A numbered floor (`end` below 1) of `count` pieces, or one running from `nodeX` to x `end`.
RunFloorPlan planRunFloor(int count, int end, float nodeX);

// Static boxes, their tops at the node: a floor of `width` on a layout node scaled by `scaleX`, a
// sky platform of `n` pieces, a slippy strip of `k` and water of `n`.
engine::PhysicsBody* createRunFloorBody(int width, float scaleX);
engine::PhysicsBody* createRunPlatformBody(int n);
engine::PhysicsBody* createRunSlippyBody(int k);
engine::PhysicsBody* createRunWaterBody(int n);
