#pragma once

#include <string>

namespace engine {
class Node;
}

// The dark backdrop of a popup on its layout's area of that name (a panel), which also takes the
// taps beside the popup so that nothing below it reacts. Nothing when the layout has no such area.
void addBlockingBackdrop(engine::Node* root, const std::string& areaName);
