#include "engine/Physics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "PhysicsGeometry.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace engine {

namespace {

unsigned nextSerial = 0;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
// Time under this is not worth a step (it keeps rounding from dropping one).
constexpr double kTimeEpsilon = 1e-6;

// Clockwise degrees, summed from the node up to its root.
float worldRotation(const Node* node) {
    float degrees = 0;
    for (; node; node = node->getParent())
        degrees += node->getRotation();
    return degrees;
}

const Node* rootOf(const Node* node) {
    while (node->getParent())
        node = node->getParent();
    return node;
}

Vec2 worldAnchor(const Node& node) {
    return node.convertToWorldSpaceAR(Vec2());
}

std::vector<Vec2> boxCorners(Size size, Vec2 offset) {
    const float w = size.width / 2, h = size.height / 2;
    return {offset + Vec2(-w, -h), offset + Vec2(w, -h), offset + Vec2(w, h), offset + Vec2(-w, h)};
}

PhysicsShape segment(Vec2 a, Vec2 b, float border) {
    return {{a, b}, std::max(border, 0.0f) / 2};
}

std::vector<PhysicsShape> outline(const std::vector<Vec2>& points, bool closed, float border, Vec2 offset) {
    const size_t n = points.size();
    const size_t edges = closed && n > 2 ? n : n > 0 ? n - 1 : 0;
    std::vector<PhysicsShape> shapes;
    for (size_t i = 0; i < edges; ++i)
        shapes.push_back(segment(points[i] + offset, points[(i + 1) % n] + offset, border));
    return shapes;
}

}  // namespace

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, Vec2 offset) {
    radius = std::max(radius, 0.0f);
    return createRef<PhysicsBody>(std::vector<PhysicsShape>{{{offset}, radius}}, material, true,
                                  std::numbers::pi_v<float> * radius * radius);
}

PhysicsBody* PhysicsBody::createBox(Size size, const PhysicsMaterial& material, Vec2 offset) {
    return createRef<PhysicsBody>(std::vector<PhysicsShape>{{boxCorners(size, offset), 0}}, material, true,
                                  std::abs(size.width * size.height));
}

PhysicsBody* PhysicsBody::createEdgeSegment(Vec2 a, Vec2 b, const PhysicsMaterial& material, float border) {
    return createRef<PhysicsBody>(std::vector<PhysicsShape>{segment(a, b, border)}, material, false, 0);
}

PhysicsBody* PhysicsBody::createEdgeBox(Size size, const PhysicsMaterial& material, float border,
                                        Vec2 offset) {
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
    material_ = material;
    dynamic_ = dynamic;
    serial_ = ++nextSerial;
    setMass(area * material.density);
    return true;
}

float PhysicsBody::getRotation() const {
    return -angle_ / kRadiansPerDegree;
}

void PhysicsBody::setMass(float mass) {
    if (mass > 0)
        mass_ = mass;
}

bool PhysicsContact::putFirst(const PhysicsBody* body) {
    if (body == a_)
        return true;
    if (body != b_)
        return false;
    std::swap(a_, b_);
    normal_ = -normal_;
    return true;
}

PhysicsWorld::PhysicsWorld(Scene* scene) : scene_(scene) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(float dt) {
    if (!(dt > 0))
        return;
    carried_ += dt;
    if (carried_ + kTimeEpsilon < kStep)
        return;
    collect();
    syncFromNodes();
    while (carried_ + kTimeEpsilon >= kStep) {
        carried_ = std::max(0.0, carried_ - kStep);
        substep(kStep);
    }
    writeBack();
    bodies_.clear();
    nodes_.clear();
    live_.clear();
    placed_.clear();
}

void PhysicsWorld::collect() {
    bodies_.clear();
    nodes_.clear();
    collectUnder(scene_);
    std::sort(bodies_.begin(), bodies_.end(), [](const RefPtr<PhysicsBody>& a, const RefPtr<PhysicsBody>& b) {
        return a->serial_ < b->serial_;
    });
    live_.assign(bodies_.size(), 1);
    placed_.assign(bodies_.size(), {});
    // The contacts of bodies that left the world end without a call.
    std::erase_if(contacts_,
                  [&](const auto& entry) { return !inWorld(*entry.second.a) || !inWorld(*entry.second.b); });
}

void PhysicsWorld::collectUnder(Node* node) {
    if (PhysicsBody* body = node->getPhysicsBody(); body && body->enabled_) {
        bodies_.emplace_back(body);
        nodes_.emplace_back(node);
    }
    for (Node* child : node->getChildren())
        collectUnder(child);
}

void PhysicsWorld::syncFromNodes() {
    for (auto& body : bodies_) {
        const Node& node = *body->node_;
        const Vec2 position = worldAnchor(node);
        const float rotation = worldRotation(&node);
        const bool follows = !body->dynamic_ || !body->synced_;
        if (follows || position != body->syncedPosition_)
            body->position_ = position;
        if (follows || !body->rotation_ || rotation != body->syncedRotation_)
            body->angle_ = -rotation * kRadiansPerDegree;
    }
}

void PhysicsWorld::substep(float dt) {
    integrate(dt);
    for (size_t i = 0; i < bodies_.size(); ++i)
        place(i);
    for (auto& entry : contacts_)
        entry.second.seen = false;
    for (size_t i = 0; i < bodies_.size(); ++i)
        for (size_t j = i + 1; j < bodies_.size(); ++j)
            collidePair(i, j);
    endUnseenContacts();
}

void PhysicsWorld::integrate(float dt) {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        PhysicsBody& body = *bodies_[i];
        if (!live_[i] || !body.dynamic_)
            continue;
        if (body.gravity_)
            body.velocity_ += gravity_ * dt;
        body.position_ += body.velocity_ * dt;
        if (body.rotation_)
            body.angle_ += body.angularVelocity_ * dt;
    }
}

void PhysicsWorld::place(size_t index) {
    const PhysicsBody& body = *bodies_[index];
    std::vector<physics::PlacedShape>& placed = placed_[index];
    placed.clear();
    for (const PhysicsShape& shape : body.shapes_)
        placed.push_back(physics::place(shape, body.position_, body.angle_, kContactSlop));
}

void PhysicsWorld::collidePair(size_t i, size_t j) {
    PhysicsBody& a = *bodies_[i];
    PhysicsBody& b = *bodies_[j];
    if (!live_[i] || !live_[j])
        return;
    const bool report = (a.category_ & b.contactTest_) != 0 && (b.category_ & a.contactTest_) != 0;
    const bool collides =
        (a.dynamic_ || b.dynamic_) && (a.category_ & b.collision_) != 0 && (b.category_ & a.collision_) != 0;
    if (!report && !collides)
        return;
    for (size_t sa = 0; sa < a.shapes_.size(); ++sa) {
        for (size_t sb = 0; sb < b.shapes_.size(); ++sb) {
            if (!live_[i] || !live_[j])
                return;
            const physics::PlacedShape& pa = placed_[i][sa];
            const physics::PlacedShape& pb = placed_[j][sb];
            if (!physics::boundsOverlap(pa, pb))
                continue;
            const std::optional<physics::Manifold> m = physics::collide(pa, pb, kContactSlop);
            if (!m)
                continue;
            auto [it, fresh] = contacts_.try_emplace({a.serial_, b.serial_, sa, sb});
            Contact& contact = it->second;
            contact.seen = true;
            contact.normal = m->normal;
            if (fresh) {
                contact.a = &a;
                contact.b = &b;
                contact.reported = report;
                contact.vetoed = report && !deliverBegin(&a, &b, m->normal);
            }
            if (collides && !contact.vetoed && live_[i] && live_[j]) {
                resolve(a, b, *m);
                place(i);
                place(j);
            }
        }
    }
}

void PhysicsWorld::resolve(PhysicsBody& a, PhysicsBody& b, const physics::Manifold& m) {
    const float inverseA = a.dynamic_ ? 1 / a.mass_ : 0;
    const float inverseB = b.dynamic_ ? 1 / b.mass_ : 0;
    const float inverseSum = inverseA + inverseB;
    if (inverseSum <= 0)
        return;
    const Vec2 n = m.normal;
    // Part them first, each by its share of the overlap.
    const float depth = std::max(m.depth, 0.0f);
    a.position_ -= n * (depth * inverseA / inverseSum);
    b.position_ += n * (depth * inverseB / inverseSum);

    const Vec2 va = a.dynamic_ ? a.velocity_ : Vec2();
    const Vec2 vb = b.dynamic_ ? b.velocity_ : Vec2();
    const Vec2 relative = vb - va;
    const float approach = relative.dot(n);
    if (approach >= 0)
        return;
    const float restitution = a.material_.restitution * b.material_.restitution;
    const float normalImpulse = -(1 + restitution) * approach / inverseSum;
    Vec2 impulse = n * normalImpulse;
    // Friction: takes away sliding speed, at most friction x the normal impulse.
    const Vec2 slide = relative - n * approach;
    const float slideSpeed = slide.length();
    if (slideSpeed > 1e-6f) {
        const float friction = a.material_.friction * b.material_.friction;
        impulse -= slide / slideSpeed * std::min(slideSpeed / inverseSum, friction * normalImpulse);
    }
    a.velocity_ -= impulse * inverseA;
    b.velocity_ += impulse * inverseB;
}

void PhysicsWorld::endUnseenContacts() {
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        const Contact ended = std::move(it->second);
        it = contacts_.erase(it);
        if (ended.reported && inWorld(*ended.a) && inWorld(*ended.b))
            deliverSeparate(ended.a.get(), ended.b.get(), ended.normal);
    }
}

void PhysicsWorld::writeBack() {
    for (auto& body : bodies_) {
        if (!body->dynamic_ || !inWorld(*body))
            continue;
        Node& node = *body->node_;
        const Node* parent = node.getParent();
        node.setPosition(parent ? parent->convertToNodeSpace(body->position_) : body->position_);
        if (body->rotation_)
            node.setRotation(body->getRotation() - worldRotation(parent));
        body->syncedPosition_ = worldAnchor(node);
        body->syncedRotation_ = worldRotation(&node);
        body->synced_ = true;
    }
}

bool PhysicsWorld::inWorld(const PhysicsBody& body) const {
    return body.enabled_ && body.node_ && rootOf(body.node_) == scene_;
}

void PhysicsWorld::refreshLive() {
    for (size_t i = 0; i < bodies_.size(); ++i)
        live_[i] = inWorld(*bodies_[i]);
}

std::vector<RefPtr<EventListenerPhysicsContact>> PhysicsWorld::contactListeners() const {
    std::vector<RefPtr<EventListenerPhysicsContact>> result;
    for (auto& listener : EventDispatcher::instance().listenersInDrawOrder(false))
        if (auto* contact = dynamic_cast<EventListenerPhysicsContact*>(listener.get()))
            if (rootOf(contact->getNode()) == scene_)
                result.emplace_back(contact);
    return result;
}

bool PhysicsWorld::deliverBegin(PhysicsBody* a, PhysicsBody* b, Vec2 normal) {
    bool accepted = true;
    for (auto& listener : contactListeners()) {
        // A copy of the handler and a hold on the node: a handler may replace itself or free its node.
        auto handler = listener->onContactBegin;
        RefPtr<Node> keep = listener->getNode();
        if (!handler || !keep)
            continue;
        PhysicsContact contact(a, b, normal);
        if (!handler(contact))
            accepted = false;
    }
    refreshLive();
    return accepted;
}

void PhysicsWorld::deliverSeparate(PhysicsBody* a, PhysicsBody* b, Vec2 normal) {
    for (auto& listener : contactListeners()) {
        auto handler = listener->onContactSeparate;
        RefPtr<Node> keep = listener->getNode();
        if (!handler || !keep)
            continue;
        PhysicsContact contact(a, b, normal);
        handler(contact);
    }
    refreshLive();
}

}  // namespace engine
