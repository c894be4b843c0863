#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "engine/Physics.h"

// The narrow phase of the physics world: where shapes stand and how two of them touch.
namespace engine::physics {

// A shape placed in the world, with its bounding box grown by its radius and the slop.
struct PlacedShape {
    std::array<Vec2, 4> core;
    size_t count = 0;
    float radius = 0;
    Vec2 min, max;
};

// How two touching shapes meet: the unit normal from the first towards the second, and how deep
// they overlap (below 0 when they are only within the slop).
struct Manifold {
    Vec2 normal;
    float depth = 0;
};

// The shape turned by the angle (radians, counter-clockwise) about the body's origin, then moved to
// the position. Cores of more than four points keep the first four.
PlacedShape place(const PhysicsShape& shape, Vec2 position, float angle, float slop);
bool boundsOverlap(const PlacedShape& a, const PlacedShape& b);
// Empty when the shapes are further apart than the slop.
std::optional<Manifold> collide(const PlacedShape& a, const PlacedShape& b, float slop);

}  // namespace engine::physics
