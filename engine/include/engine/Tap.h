#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {

class Node;

// A tap at a point of the design space, sent through the view and the event dispatcher as a
// finger would, so that whatever lies on top receives it.
void tapWorldPoint(Vec2 worldPoint);
// A finger put down at one point of the design space, moved to another and lifted there.
void dragWorldPoints(Vec2 from, Vec2 to);
// Taps the named widget under root at its world centre; false when it is missing, not running
// or not hittable there, or while a scene fade runs (no touch is taken then).
bool tapNamedWidget(Node* root, const std::string& name);

}  // namespace engine
