#pragma once

#include <cairo.h>

namespace engine {
class Node;
}

namespace engine::render {

// Paints what the node itself shows, without its children, in its own space: the origin at the
// bottom-left of its content box, y up. Kinds that show nothing of their own paint nothing.
void drawNodeLook(cairo_t* cr, const Node* node);

}  // namespace engine::render
