/*
 * Scenes and layers take the director's visible size when initialised, and a scene owns its
 * optional physics world.
 */
#include "engine/Scene.h"

#include "engine/Director.h"
#include "engine/Physics.h"

namespace engine {

Scene* Scene::createWithPhysics() {
    Scene* scene = create();
    scene->enablePhysics();
    return scene;
}

bool Scene::init() {
    setContentSize(Director::instance().getVisibleSize());
    return true;
}

Scene::~Scene() {
    delete physicsWorld_;
}

void Scene::enablePhysics() {
    // A repeated call keeps the existing world, and the bodies in it.
    if (!physicsWorld_)
        physicsWorld_ = new PhysicsWorld(this);
}

bool Layer::init() {
    setContentSize(Director::instance().getVisibleSize());
    return true;
}

bool LayerColor::init(Color3B color, unsigned char opacity, Size size) {
    Layer::init();
    setColor(color);
    setOpacity(opacity);
    // One positive dimension is enough to replace the size Layer::init() set.
    if (size.width > 0 || size.height > 0)
        setContentSize(size);
    return true;
}

}  // namespace engine
