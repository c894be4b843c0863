#pragma once

#include "engine/Node.h"

namespace engine {

class PhysicsWorld;

class Scene : public Node {
  public:
    static Scene* create() { return createRef<Scene>(); }
    // A scene with a physics world (see Physics.h).
    static Scene* createWithPhysics();
    bool init() override;
    ~Scene() override;

    // Gives the scene its physics world, which the director steps while the scene runs; a
    // scene has one at most.
    void enablePhysics();
    // Null for a scene without physics.
    PhysicsWorld* getPhysicsWorld() const { return physicsWorld_; }

  private:
    // Owned; a raw pointer so that this header needs no physics types.
    PhysicsWorld* physicsWorld_ = nullptr;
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
