/*
 * Stores the model name of a 3D sprite, and reads or writes any node's position as a Vec3, where a
 * plain 2D node reads z as 0 and drops it on write.
 */
#include "engine/Sprite3D.h"

namespace engine {

bool Sprite3D::init(const std::string& model) {
    model_ = model;
    return true;
}

Vec3 Position3DProperty::get(const Node& n) {
    if (const auto* node3D = dynamic_cast<const Node3D*>(&n))
        return node3D->getPosition3D();
    return {n.getPositionX(), n.getPositionY(), 0};
}

void Position3DProperty::set(Node& n, Vec3 v) {
    if (auto* node3D = dynamic_cast<Node3D*>(&n))
        node3D->setPosition3D(v);
    else
        n.setPosition(v.x, v.y);
}

}  // namespace engine
