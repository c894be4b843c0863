#pragma once

#include "engine/Geometry.h"
#include "play/GameItem.h"

namespace engine {
class Node;
}

// Shows a reward that has already been granted: the item's icon flies on a curve from the world
// point to the coin counter's flight target, on the host, and goes. It grants nothing, so a screen
// that granted when the reward was claimed can leave at any moment of the show. Nothing without a
// host or an icon for the item.
void flyGrantedReward(engine::Node* host, GameItem item, int count, engine::Vec2 fromWorld, float scale);
// The same flight to another world point.
void flyGrantedReward(engine::Node* host, GameItem item, int count, engine::Vec2 fromWorld,
                      engine::Vec2 toWorld, float scale);
