#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {
class Node;
namespace ui {
class Widget;
}
}  // namespace engine

// What a finger on the running scene can reach, and where a touch really lands: the host's players
// (the script, autoplay, the monkey) tap through the dispatcher and then look who took the touch.

// The widgets a touch at their centre would reach now, topmost first: running, visible up to the
// scene, enabled, listening for touches and hit at their centre.
std::vector<engine::ui::Widget*> touchableWidgets();
// Where a tap went: whether anything took it, whether the node aimed at (or one inside it) did, or
// a guide's tap area over it that passes the tap on, and the topmost node that took it, described.
struct Landing {
    bool taken = false;
    bool onTarget = false;
    std::string holder;
};
// Taps the design-space point aimed at one of `targets` (any of them will do; none for a raw point)
// and looks who took the touch while it is down: the tap's handlers may free what they were.
Landing tapAt(engine::Vec2 point, const std::vector<const engine::Node*>& targets);
// Taps the node at its centre.
Landing tapNode(const engine::Node* node);
// "NAME of CLASS": the node by its name, or its class when it has none, and the popup or scene
// holding it, as a report line names it.
std::string describeNode(const engine::Node* node);
// The game's layer nearest above the node (a popup, a screen); the scene when there is none.
engine::Node* owningLayer(engine::Node* node);
// Whether the node is one of the game's layers (a popup or screen), not the engine's.
bool isGameLayer(const engine::Node* node);
// Whether the node and all its ancestors are visible.
bool shownOnScreen(const engine::Node* node);
