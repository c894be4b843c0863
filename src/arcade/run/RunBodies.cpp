/*
 * Sets up the physics bodies of a run and the bit masks that say which kinds meet. runMasksOf is
 * the single table: attachRunBody and createMonkeyBody both read it through applyMasks, so a
 * changed row affects bodies made afterwards, not those already made. The kill floor does not use
 * the table.
 */
#include "arcade/run/RunBodies.h"

#include "arcade/run/ScreenBounds.h"
#include "engine/Node.h"

using engine::Node;
using engine::PhysicsBody;
using engine::Vec2;

// Each kind has one category bit, and the other two masks are sums of such bits. The monkey's
// contact 118 is 2 + 4 + 16 + 32 + 64, which leaves out triggers (8) and magnet fields (128).
// Kinds that meet name each other, so a new pairing means looking at both rows.
std::optional<RunMasks> runMasksOf(int tag) {
    constexpr RunMasks kGround{2, 17, 17};
    constexpr RunMasks kPickup{4, 1, 1};
    constexpr RunMasks kBreakable{4, 17, 17};
    constexpr RunMasks kWalker{16, 15, 15};
    switch (static_cast<RunTag>(tag)) {
        case RunTag::Monkey:
            return RunMasks{1, 118, PhysicsBody::kAllBits};
        case RunTag::Floor:
            // 81 is 64 + 16 + 1: unlike a platform's 17, it includes the turtle's bit.
            return RunMasks{2, 81, 81};
        case RunTag::Platform:
        case RunTag::Slippy:
            return kGround;
        case RunTag::Banana:
            // 129 is 128 + 1, so a magnet field meets bananas as well as the monkey does.
            return RunMasks{4, 129, 129};
        case RunTag::Cask:
        case RunTag::Box:
            return kBreakable;
        case RunTag::Mushroom:
        case RunTag::BananaBunch:
        case RunTag::Plank:
        case RunTag::LastPlank:
        case RunTag::Shield:
        case RunTag::Pendulum:
        case RunTag::Stump:
        case RunTag::WaterColumn:
        case RunTag::Magnet:
        case RunTag::Bird:
            return kPickup;
        case RunTag::Trigger:
            return RunMasks{8, 16, 16};
        case RunTag::RollingStone:
        case RunTag::Fish:
            // 11 is 8 + 2 + 1. Without the 4 that walkers have in their 15, boxes and casks are
            // not among the kinds these meet.
            return RunMasks{16, 11, 11};
        case RunTag::Woman:
        case RunTag::Snake:
        case RunTag::Dino:
            return kWalker;
        case RunTag::StaticStone:
            return RunMasks{16, 1, 3};
        case RunTag::Water:
            return RunMasks{32, 1, 1};
        case RunTag::Turtle:
            return RunMasks{64, 3, 3};
        case RunTag::MagnetField:
            return RunMasks{128, 4, 4};
    }
    return std::nullopt;
}

namespace {

void applyMasks(PhysicsBody* body, RunTag tag) {
    // A tag without a row leaves the body's masks as they were.
    if (auto masks = runMasksOf(static_cast<int>(tag))) {
        body->setCategoryBitmask(masks->category);
        body->setContactTestBitmask(masks->contact);
        body->setCollisionBitmask(masks->collision);
    }
}

}  // namespace

PhysicsBody* attachRunBody(Node* node, PhysicsBody* body, RunTag tag, bool dynamic, bool rotation) {
    node->setTag(static_cast<int>(tag));
    body->setDynamic(dynamic);
    body->setRotationEnable(rotation);
    applyMasks(body, tag);
    node->setPhysicsBody(body);
    return body;
}

PhysicsBody* createMonkeyBody() {
    PhysicsBody* body = PhysicsBody::createCircle(kMonkeyRadius, {1, 0, 1}, {0, kMonkeyLift});
    body->setMass(0.1f);
    body->setRotationEnable(false);
    // Unlike attachRunBody, this neither tags a node nor attaches the body; both are left to the
    // caller.
    applyMasks(body, RunTag::Monkey);
    return body;
}

Node* createKillFloor() {
    constexpr float kDrop = 250;
    Vec2 left = ScreenBounds::leftBottom();
    Vec2 right = ScreenBounds::rightBottom();
    Node* floor = Node::create();
    floor->setPhysicsBody(
        PhysicsBody::createEdgeSegment({left.x, left.y - kDrop}, {right.x, right.y - kDrop}));
    return floor;
}
