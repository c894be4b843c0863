#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {
class Node;
}

namespace engine::render {

// Draws the visible tree under root, as the engine places it, into a PNG of the given size in
// design units (one pixel each), on black. Sprites and images are rectangles in a colour taken
// from their picture's name; texts are drawn in the packaged fonts; buttons are outlined, and greyed
// when disabled. Only reads the tree. False when the file cannot be written.
bool writeScenePicture(const Node* root, Size size, const std::string& path);

}  // namespace engine::render
