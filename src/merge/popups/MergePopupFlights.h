#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {
class Node;
}

// What the merge popups share about where their gifts land and how pictures are put on nodes.

// The picture of a chest kind (0..2; any other kind shows the kind-0 chest).
std::string mergeChestPicture(int kind);
// Gives a sprite of the layout the picture file at the scale; nothing for a node that is no sprite.
void showMergePicture(engine::Node* sprite, const std::string& picture, float scale);
// The same at the scale the layout gives the sprite, which is drawn for the picture's own size.
void showMergePicture(engine::Node* sprite, const std::string& picture);

// Moves the node, alive, from where it stands (the world point) into the merge screen, then flies it
// after `delay` seconds on a curve, shrinking to 0.3 in 0.7 s, to 100 units above the screen's kind-0
// chest button, and removes it. Without a chest button on the screen it is only removed: the flight
// shows a grant that is saved already.
void flyToChestButton(engine::Node* node, engine::Node* mergeScreen, engine::Vec2 fromWorld, float delay);
