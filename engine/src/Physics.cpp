/*
 * Builds Chipmunk bodies and shapes for the engine's physics bodies and keeps the library's mass,
 * material and filters in line with the engine's own fields. Setters store the value first, then
 * an apply method pushes it to the shapes. Type and mass depend on whether the body is in a space:
 * outside one a type switch applies at once, inside one it waits for the world, and the body's
 * final mass and moment are settled when the world joins it. Velocities are kept on both sides, so
 * that they outlast a spell as a static body.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "PhysicsLibrary.h"

namespace engine {

using physics::fromLibrary;
using physics::toLibrary;

namespace {

// Raised before use, so the first body gets 1. The world sorts its members and keys their contacts
// by this number.
unsigned nextSerial = 0;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

// Counter-clockwise from the lower left for a positive size: 20 by 10 without offset gives
// (-10,-5), (10,-5), (10,5), (-10,5).
std::vector<Vec2> boxCorners(Size size, Vec2 offset) {
    const float w = size.width / 2, h = size.height / 2;
    return {offset + Vec2(-w, -h), offset + Vec2(w, -h), offset + Vec2(w, h), offset + Vec2(-w, h)};
}

// The border is the full width of the line, so half of it becomes the radius; a negative one
// counts as 0.
PhysicsShape segment(Vec2 a, Vec2 b, float border) {
    return {{a, b}, std::max(border, 0.0f) / 2};
}

std::vector<PhysicsShape> outline(const std::vector<Vec2>& points, bool closed, float border, Vec2 offset) {
    const size_t n = points.size();
    // Four points make four edges when closed, the last from point 3 back to point 0, and three
    // when open. Two points make one edge either way, since closing them would only repeat it;
    // fewer make none.
    const size_t edges = closed && n > 2 ? n : n > 0 ? n - 1 : 0;
    std::vector<PhysicsShape> shapes;
    for (size_t i = 0; i < edges; ++i)
        shapes.push_back(segment(points[i] + offset, points[(i + 1) % n] + offset, border));
    return shapes;
}

// Gravity only for the bodies that have it on.
void updateVelocity(cpBody* body, cpVect gravity, cpFloat damping, cpFloat dt) {
    const auto* owner = static_cast<const PhysicsBody*>(cpBodyGetUserData(body));
    // With gravity off the library's update still runs, so damping and forces go on working.
    cpBodyUpdateVelocity(body, owner->isGravityEnabled() ? gravity : cpvzero, damping, dt);
}

// From the middle of a shape to its nearest side: how far it may go in one step and still meet a
// thin edge before its middle has passed it.
float thickness(const PhysicsShape& shape) {
    const std::vector<Vec2>& core = shape.core;
    // A point or a segment has no inside, so the radius is all there is; an edge without border
    // gives 0.
    if (core.size() < 3)
        return shape.radius;
    Vec2 middle;
    for (Vec2 p : core)
        middle += p;
    middle = middle / static_cast<float>(core.size());
    float nearest = std::numeric_limits<float>::infinity();
    // The cross product over the side's length is the distance from the middle to that side. A 20
    // by 10 box has sides at 5 and 10, so 5 is kept. Sides of no length are passed over, as they
    // would divide by zero.
    for (size_t i = 0; i < core.size(); ++i) {
        const Vec2 side = core[(i + 1) % core.size()] - core[i];
        if (side.length() > 0)
            nearest = std::min(nearest, std::abs(side.cross(middle - core[i])) / side.length());
    }
    return nearest + shape.radius;
}

// The number of points picks the kind of shape: one a circle, two a segment, more a polygon. The
// caller owns the result.
cpShape* makePiece(cpBody* body, const PhysicsShape& shape, size_t index) {
    const std::vector<Vec2>& core = shape.core;
    cpShape* piece = nullptr;
    if (core.size() == 1) {
        piece = cpCircleShapeNew(body, shape.radius, toLibrary(core[0]));
    } else if (core.size() == 2) {
        piece = cpSegmentShapeNew(body, toLibrary(core[0]), toLibrary(core[1]), shape.radius);
    } else {
        std::vector<cpVect> corners;
        for (Vec2 p : core)
            corners.push_back(toLibrary(p));
        piece = cpPolyShapeNew(body, static_cast<int>(corners.size()), corners.data(), cpTransformIdentity,
                               shape.radius);
    }
    // The shape's index, for the keys of its contacts.
    cpShapeSetUserData(piece, reinterpret_cast<cpDataPointer>(index));
    return piece;
}

}  // namespace

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, Vec2 offset) {
    // A radius of 0 gives an area of 0, which setMass turns down, so the body keeps its default
    // mass.
    radius = std::max(radius, 0.0f);
    return createRef<PhysicsBody>(std::vector<PhysicsShape>{{{offset}, radius}}, material, true,
                                  std::numbers::pi_v<float> * radius * radius);
}

PhysicsBody* PhysicsBody::createBox(Size size, const PhysicsMaterial& material, Vec2 offset) {
    return createRef<PhysicsBody>(std::vector<PhysicsShape>{{boxCorners(size, offset), 0}}, material, true,
                                  std::abs(size.width * size.height));
}

// Edges start out static and pass an area of 0, so density plays no part in their mass.
PhysicsBody* PhysicsBody::createEdgeSegment(Vec2 a, Vec2 b, const PhysicsMaterial& material, float border) {
    return createRef<PhysicsBody>(std::vector<PhysicsShape>{segment(a, b, border)}, material, false, 0);
}

PhysicsBody* PhysicsBody::createEdgeBox(Size size, const PhysicsMaterial& material, float border,
                                        Vec2 offset) {
    // The corners already include the offset, so outline gets none.
    return createRef<PhysicsBody>(outline(boxCorners(size, offset), true, border, {}), material, false, 0);
}

PhysicsBody* PhysicsBody::createEdgePolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material,
                                            float border, Vec2 offset) {
    return createRef<PhysicsBody>(outline(points, true, border, offset), material, false, 0);
}

PhysicsBody* PhysicsBody::createEdgeChain(const std::vector<Vec2>& points, const PhysicsMaterial& material,
                                          float border, Vec2 offset) {
    return createRef<PhysicsBody>(outline(points, false, border, offset), material, false, 0);
}

bool PhysicsBody::init(std::vector<PhysicsShape> shapes, const PhysicsMaterial& material, bool dynamic,
                       float area) {
    shapes_ = std::move(shapes);
    // An empty core would reach makePiece as a polygon without corners. Dropping it before the
    // loop also keeps indices the same in shapes_ and pieces_.
    std::erase_if(shapes_, [](const PhysicsShape& shape) { return shape.core.empty(); });
    material_ = material;
    dynamic_ = dynamic;
    serial_ = ++nextSerial;
    body_ = cpBodyNew(0, 0);
    cpBodySetUserData(body_, this);
    cpBodySetVelocityUpdateFunc(body_, updateVelocity);
    // The smallest thickness among the shapes. It stays infinite for a body without shapes, which
    // the world therefore never takes for a fast one.
    reach_ = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < shapes_.size(); ++i) {
        pieces_.push_back(makePiece(body_, shapes_[i], i));
        reach_ = std::min(reach_, thickness(shapes_[i]));
    }
    // The library makes new bodies dynamic, so this changes something only for a static one.
    applyType();
    applyMaterial();
    applyFilter();
    setMass(area * material.density);
    return true;
}

PhysicsBody::~PhysicsBody() {
    // Chipmunk wants shapes and bodies out of their space before they are freed; the world's leave
    // sees to that.
    for (cpShape* piece : pieces_)
        cpShapeFree(piece);
    cpBodyFree(body_);
}

void PhysicsBody::setDynamic(bool dynamic) {
    dynamic_ = dynamic;
    // In a world, the world makes the switch between its steps.
    if (!cpBodyGetSpace(body_))
        applyType();
}

// Asks the library, not dynamic_: the two differ from a setDynamic call in a world until the world
// makes the switch.
bool PhysicsBody::moving() const {
    return cpBodyGetType(body_) == CP_BODY_TYPE_DYNAMIC;
}

bool PhysicsBody::spinning() const {
    return moving() && rotation_;
}

Vec2 PhysicsBody::getPosition() const {
    return fromLibrary(cpBodyGetPosition(body_));
}

float PhysicsBody::getRotation() const {
    // The engine counts clockwise degrees, the library counter-clockwise radians: an angle of
    // -pi/2 comes out as 90.
    return -static_cast<float>(cpBodyGetAngle(body_)) / kRadiansPerDegree;
}

Vec2 PhysicsBody::getVelocity() const {
    return moving() ? fromLibrary(cpBodyGetVelocity(body_)) : velocity_;
}

// The stored copy is what a static body reports, and what it starts with when it turns dynamic.
void PhysicsBody::setVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (moving())
        cpBodySetVelocity(body_, toLibrary(velocity));
}

float PhysicsBody::getAngularVelocity() const {
    return spinning() ? static_cast<float>(cpBodyGetAngularVelocity(body_)) : angularVelocity_;
}

void PhysicsBody::setAngularVelocity(float radiansPerSecond) {
    angularVelocity_ = radiansPerSecond;
    if (spinning())
        cpBodySetAngularVelocity(body_, radiansPerSecond);
}

void PhysicsBody::setRotationEnable(bool enabled) {
    // Read before rotation_ changes, because the getter chooses its source by that flag. The spin
    // saved when rotation goes off is given back when it comes on again.
    angularVelocity_ = getAngularVelocity();
    rotation_ = enabled;
    applyMass();
    if (spinning())
        cpBodySetAngularVelocity(body_, angularVelocity_);
}

void PhysicsBody::setMass(float mass) {
    // Written this way round to turn down NaN as well as zero and negative values.
    if (!(mass > 0))
        return;
    mass_ = mass;
    applyMass();
}

void PhysicsBody::setRestitution(float restitution) {
    material_.restitution = restitution;
    applyMaterial();
}

void PhysicsBody::setFriction(float friction) {
    material_.friction = friction;
    applyMaterial();
}

void PhysicsBody::setCategoryBitmask(int mask) {
    category_ = mask;
    applyFilter();
}

void PhysicsBody::setCollisionBitmask(int mask) {
    collision_ = mask;
    applyFilter();
}

void PhysicsBody::setContactTestBitmask(int mask) {
    contactTest_ = mask;
    applyFilter();
}

bool PhysicsBody::collidesWith(const PhysicsBody& other) const {
    // Both sides must agree. Category 1 with mask 2 meets category 2 with mask 1; were the second
    // mask 4, the two would pass through each other.
    return (category_ & other.collision_) != 0 && (other.category_ & collision_) != 0;
}

bool PhysicsBody::reportsWith(const PhysicsBody& other) const {
    return (category_ & other.contactTest_) != 0 && (other.category_ & contactTest_) != 0;
}

void PhysicsBody::applyType() {
    if (moving() == dynamic_)
        return;
    // Both getters must run before the type changes, while the library still holds the values of a
    // moving body.
    velocity_ = getVelocity();
    angularVelocity_ = getAngularVelocity();
    // The library keeps no velocity for a static body.
    cpBodySetType(body_, dynamic_ ? CP_BODY_TYPE_DYNAMIC : CP_BODY_TYPE_STATIC);
    if (!dynamic_)
        return;
    applyMass();
    cpBodySetVelocity(body_, toLibrary(velocity_));
    if (rotation_)
        cpBodySetAngularVelocity(body_, angularVelocity_);
}

void PhysicsBody::applyMass() {
    // The mass spread over the shapes by their areas, so that the library takes the moment and the
    // centre of gravity from them.
    cpFloat area = 0;
    // With a mass of 8 over areas of 30 and 10 the density is 0.2, so the shapes weigh 6 and 2.
    for (cpShape* piece : pieces_)
        area += cpShapeGetArea(piece);
    // A shape without area has no moment to give: it gets none of the mass.
    for (cpShape* piece : pieces_)
        cpShapeSetDensity(piece, area > 0 ? mass_ / area : 0);
    // The shapes count for the body only once it is in a world.
    if (!moving() || !cpBodyGetSpace(body_))
        return;
    // This and the moment below must follow the densities, since setting a density makes the
    // library work out the body's mass and moment afresh.
    if (!(area > 0))
        cpBodySetMass(body_, mass_);
    // An infinite moment keeps contacts and forces from turning the body, either because rotation
    // is off or because its shapes gave no moment.
    if (!rotation_ || !(cpBodyGetMoment(body_) > 0))
        cpBodySetMoment(body_, INFINITY);
    if (!rotation_)
        cpBodySetAngularVelocity(body_, 0);
}

void PhysicsBody::applyMaterial() {
    for (cpShape* piece : pieces_) {
        cpShapeSetElasticity(piece, material_.restitution);
        cpShapeSetFriction(piece, material_.friction);
    }
}

void PhysicsBody::applyFilter() {
    // The library brings together what collides or is reported; the world sorts out which.
    const cpShapeFilter filter = cpShapeFilterNew(CP_NO_GROUP, static_cast<cpBitmask>(category_),
                                                  static_cast<cpBitmask>(collision_ | contactTest_));
    for (cpShape* piece : pieces_)
        cpShapeSetFilter(piece, filter);
}

// Lets a handler have a body of its choice as the first of the two. The normal flips with the swap
// and so still points from first to second; a body that is neither leaves the contact as it was.
bool PhysicsContact::putFirst(const PhysicsBody* body) {
    if (body == a_)
        return true;
    if (body != b_)
        return false;
    std::swap(a_, b_);
    normal_ = -normal_;
    return true;
}

}  // namespace engine
