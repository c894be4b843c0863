#pragma once

#include <optional>

#include "engine/Geometry.h"
#include "engine/Physics.h"

namespace engine {
class Node;
}

// The node tags of the run's object kinds: the contact handler knows a body's kind by its node's tag.
enum class RunTag : int {
    Monkey = 1,
    Banana = 2,
    Mushroom = 3,
    Cask = 4,
    BananaBunch = 5,
    Box = 6,
    Plank = 7,
    Floor = 8,
    Platform = 9,
    Shield = 10,
    Pendulum = 11,
    RollingStone = 12,
    Stump = 13,
    Trigger = 14,
    Water = 15,
    Turtle = 16,
    WaterColumn = 17,
    Magnet = 18,
    Fish = 19,
    MagnetField = 20,
    Woman = 21,
    StaticStone = 22,
    Snake = 23,
    Slippy = 24,
    Bird = 25,
    Dino = 26,
    LastPlank = 27,
};

// A kind's category bit and the bits its contacts are reported with and its collisions happen with.
struct RunMasks {
    int category = 0;
    int contact = 0;
    int collision = 0;
};

// The masks of a tag's kind; none for a number that is no run kind.
std::optional<RunMasks> runMasksOf(int tag);

// Tags `node` with `tag` and gives it `body`, static or dynamic, with the kind's masks. Bodies do
// not turn unless asked; the body goes in as it is when the tag is no run kind.
engine::PhysicsBody* attachRunBody(engine::Node* node, engine::PhysicsBody* body, RunTag tag, bool dynamic,
                                   bool rotation = false);

// The gravity of a run going on.
inline constexpr engine::Vec2 kRunGravity{0, -2940};

// The monkey's circle: 50 round, its centre 56 above the holder, mass 0.1, never turning. Its
// contacts put it first, so the normals point from it to what it meets.
engine::PhysicsBody* createMonkeyBody();
inline constexpr float kMonkeyRadius = 50;
inline constexpr float kMonkeyLift = 56;

// The floor under the screen that stops whatever falls out of it: 250 below the visible bottom
// edge, default masks, so it collides and is never reported.
engine::Node* createKillFloor();
