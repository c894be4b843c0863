#pragma once

#include <string>

#include "engine/Geometry.h"
#include "panda/maze/PandaMazeBoard.h"

namespace engine {
class Node;
}

// The amount the maze's labels show: coins with thousands separators, anything else "X" and the count.
std::string mazeAmountText(int item, int count);

// An item's icon flown from one world point to another over the parent: it pops, waits, flies on a
// curve and goes. It only shows goods the state already holds.
void flyMazeIcon(engine::Node* parent, MazeReward reward, engine::Vec2 fromWorld, engine::Vec2 toWorld,
                 float scale, bool showCount, float delay);

// The flight of goods a popup has granted: coins as a coin shower at once, anything else as its icon
// `delay` seconds later.
void showPaidReward(engine::Node* parent, MazeReward reward, engine::Vec2 fromWorld, engine::Vec2 toWorld,
                    float scale, float delay);
