#pragma once

#include <string_view>

#include "engine/Scene.h"

// The play layer of the monkey run.
class LayerRunGame : public engine::Layer {
  public:
    // A layout node's setting: its user data holds keys and values joined by "*", key first; the
    // value after the first matching key, as a decimal number, or 0 when the key is missing or the
    // text is too short to hold one.
    static int readNodeConfig(const engine::Node* node, std::string_view key);
};
