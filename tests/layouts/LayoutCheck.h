#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

// What a player needs of every shipped layout: touchable widgets on the screen at both design
// widths and not hidden under another touchable widget, texts that fit their boxes, no negative
// sizes.
enum class LayoutRule { OutsideDesignArea, Covered, TextOverflows, NegativeSize };

struct LayoutFault {
    std::string node;  // the names from the root down, "root/panel/ok_button"
    LayoutRule rule;
    std::string detail;
};

std::string describe(const LayoutFault& fault);

// Checks a loaded layout's tree. A root that covers the design area is a screen, placed as the game
// places it; a smaller root is a part that code places, so its widgets are not held to the screen.
std::vector<LayoutFault> checkLayout(engine::Node* root);
