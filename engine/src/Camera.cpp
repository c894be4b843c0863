/*
 * Computes the default eye point from the visible area and finds or creates the default camera of
 * a node's tree.
 */
#include "engine/Camera.h"

#include <cmath>
#include <numbers>

#include "engine/Director.h"

namespace engine {

bool Camera::init() {
    setPosition3D(defaultEye());
    return true;
}

Vec3 Camera::defaultEye() {
    const Size visible = Director::instance().getVisibleSize();
    const Vec2 origin = Director::instance().getVisibleOrigin();
    // Half of a 60 degree view. A visible height of 720 gives 360 / 0.577, about 624, the distance
    // at which that height fills the view.
    const float halfView = std::tan(30.0f * std::numbers::pi_v<float> / 180.0f);
    return {origin.x + visible.width / 2, origin.y + visible.height / 2, visible.height / 2 / halfView};
}

Camera* Camera::getDefaultCameraOf(Node* node) {
    if (!node)
        return nullptr;
    Node* root = node;
    while (root->getParent())
        root = root->getParent();
    if (auto* camera = dynamic_cast<Camera*>(root->getChildByName(kDefaultName)))
        return camera;
    // Added to the root by name, so the next lookup from any node of the tree finds it.
    Camera* camera = create();
    root->addChild(camera, 0, kDefaultName);
    return camera;
}

Camera* Camera::getDefaultCamera() {
    return getDefaultCameraOf(Director::instance().getRunningScene());
}

}  // namespace engine
