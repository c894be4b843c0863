#pragma once

#include <chipmunk/chipmunk.h>

#include "engine/Geometry.h"

// Between the engine's vectors and the physics library's.
namespace engine::physics {

inline cpVect toLibrary(Vec2 v) {
    return cpv(v.x, v.y);
}

inline Vec2 fromLibrary(cpVect v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

}  // namespace engine::physics
