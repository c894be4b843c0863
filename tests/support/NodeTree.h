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

// Reading a node tree as a player sees it: the order the engine draws it in, where each node lands
// on the screen, what is a picture, a text or a touchable widget. Shared by the checks of layout
// files and of screens as the game builds them.
namespace node_tree {

// Layout coordinates are whole units; allow for rounding in the transforms.
inline constexpr float kSlack = 0.5f;

struct Drawn {
    engine::Node* node;
    // It and all its ancestors are visible and none is scaled to nothing.
    bool shown;
    // The screen rectangle its clipping ancestors leave it (the whole plane when none clips).
    engine::Rect clip;
    // Where it lands on the screen, inside its clip.
    engine::Rect box;
};

// The nodes under root (root included) in the order the engine draws them: children below zero
// first, then the node, then the rest.
std::vector<Drawn> inDrawOrder(engine::Node* root);

// The names from the root down, "root/panel/ok_button"; a nameless node reads "?".
std::string pathOf(const engine::Node* node, const engine::Node* root);
// The node's class as the host's report names it: without its namespace, "LayerLives".
std::string className(const engine::Node* node);

engine::ui::Widget* touchable(engine::Node* node);
// The text a label shows, or none for a node that is not a label (Label, ui::Text, ui::TextBMFont).
const std::string* labelText(const engine::Node* node);
// A fit box, or a label's own overflow mode, makes the game scale the text into place.
bool hasFitMode(const engine::Node* node);
// The size of the text alone, whatever box the label has.
engine::Size textSize(const engine::Node* label);
// Where the text itself lands on the screen, placed in the label's box by its alignment.
engine::Rect textWorldRect(const engine::Node* label);
// A rectangle of the node's own space, on the screen.
engine::Rect worldRect(const engine::Node* space, const engine::Rect& local);
// A label's box is the picture or button it sits on; a plain node's size only places its children.
bool isBox(const engine::Node* node);
// A node that paints its whole box at full opacity: a picture, a button's face, a filled panel or
// colour layer.
bool isOpaquePicture(const engine::Node* node);
// A node that paints its box with something a player sees, at any opacity.
bool isPicture(const engine::Node* node);

bool contains(const engine::Rect& outer, const engine::Rect& inner, float slack = kSlack);
// The rectangles share more than a sliver of area.
bool overlaps(const engine::Rect& a, const engine::Rect& b, float slack = kSlack);
engine::Rect intersection(const engine::Rect& a, const engine::Rect& b);
bool isEmpty(const engine::Rect& r);
std::string sizeText(engine::Size size);
std::string rectText(const engine::Rect& r);

}  // namespace node_tree
