#pragma once

#include <string>

#include "app/LayerRegistry.h"

namespace engine {
class Node;
}

// Opens the registered popup of the value over the running scene under its child name, at z-order 0,
// unless a child of that name is open there already (then that one is given). Null when there is no
// running scene or no popup is made. The sale icons open their layers this way.
engine::Node* openStoreLayer(ELayers layer, const std::string& childName);
