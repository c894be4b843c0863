#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {
class Node;
}

// Taps through the real touch path: the point goes to view coordinates and back through the
// dispatcher, so whatever lies on top (an overlay that swallows) has its say.

// Finds the widget named `name` under root and taps its world centre. False when there is no
// such widget, or it would not take a touch there (hidden, disabled, not touchable, clipped,
// not running).
bool tapWidget(engine::Node* root, const std::string& name);
// A touch began and ended at the world point.
void tapAt(engine::Vec2 worldPoint);
// A finger put down at one world point, moved to the other in one move, and lifted there.
void dragWorld(engine::Vec2 from, engine::Vec2 to);
// A finger put down at the world point and left there; lifted there by liftAt.
void pressAt(engine::Vec2 worldPoint);
void liftAt(engine::Vec2 worldPoint);
