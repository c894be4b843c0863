#pragma once

#include "engine/Node.h"

namespace engine {

class Scene : public Node {
  public:
    static Scene* create() { return createRef<Scene>(); }
    bool init() override;
};

class Layer : public Node {
  public:
    static Layer* create() { return createRef<Layer>(); }
    bool init() override;
};

// A solid rectangle of one colour.
class LayerColor : public Layer {
  public:
    static LayerColor* create(Color3B color = {}, unsigned char opacity = 255) {
        return createRef<LayerColor>(color, opacity, Size());
    }
    static LayerColor* create(Color3B color, unsigned char opacity, Size size) {
        return createRef<LayerColor>(color, opacity, size);
    }
    using Layer::init;
    bool init(Color3B color, unsigned char opacity, Size size);
};

}  // namespace engine
