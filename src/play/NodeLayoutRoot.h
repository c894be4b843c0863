#pragma once

#include <string>

#include "engine/Node.h"

// A one-shot burst: the pieces of a layout's holder fly outward from its origin, turning, shrinking
// and fading, and the node removes itself. The holder's "ComExtensionData" may tune it with
// "start" and "end" scales (percent), "time" (frames) and "distance" (spread), as key*value pieces.
class NodeLayoutRoot : public engine::Node {
  public:
    struct Settings {
        int start = 30;
        int end = 0;
        int time = 1;
        int distance = 50;
    };

    static NodeLayoutRoot* create() { return engine::createRef<NodeLayoutRoot>(); }

    // Adds the layout to a new burst node on the parent and plays it; the node, or null when the
    // layout cannot be made.
    static NodeLayoutRoot* loadLayout(const std::string& layoutFile, engine::Node* parent);
    // The settings of a "key*value*..." text; texts shorter than 3 characters keep the defaults.
    static Settings readSettings(const std::string& text);

  private:
    void burst(engine::Node* holder, const Settings& settings);
};
