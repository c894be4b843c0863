#pragma once

#include "engine/Sprite3D.h"

namespace engine {

// The eye a scene is seen from. Nothing is projected: the position (and the moves the game
// runs on it with MoveTo3D / MoveBy3D) is kept for tests.
class Camera : public Node3D {
  public:
    static constexpr const char* kDefaultName = "default_camera";

    // A camera at the default eye.
    static Camera* create() { return createRef<Camera>(); }
    bool init() override;

    // Over the middle of the visible area, as far back as a 60-degree view needs to show its
    // height.
    static Vec3 defaultEye();
    // The default camera of the scene holding the node (the root above it): its child named
    // kDefaultName, made at the default eye on first use. Null for a null node.
    static Camera* getDefaultCameraOf(Node* node);
    // The running scene's default camera; null with no scene running.
    static Camera* getDefaultCamera();
};

}  // namespace engine
