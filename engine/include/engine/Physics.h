#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "engine/EventDispatcher.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Node;
class Scene;

namespace physics {
struct PlacedShape;
struct Manifold;
}  // namespace physics

// How a body bounces and rubs. When two bodies meet, their restitutions multiply, and so do their
// frictions.
struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;
};

// One piece of a body's outline in the body's own space: a convex core of one point (a circle),
// two (an edge segment) or four counter-clockwise corners (a box), grown by the radius.
struct PhysicsShape {
    std::vector<Vec2> core;
    float radius = 0;
};

// A rigid body carried by a node (Node::setPhysicsBody). Its position is the world position of
// the node's anchor point, its rotation the node's rotation summed up the tree; the node's scale
// plays no part.
//
// A static body follows its node wherever the node goes (actions, parents moving). A dynamic one
// moves by its velocity and the world's gravity and writes where it got to back to its node, in
// the parent's space; when the game moves the node itself (or its parents), the body jumps there
// and keeps its velocity. Velocities set on a static body are kept for when it turns dynamic.
// Only its angular velocity turns a body: impacts give no spin.
//
// Masks are bit sets, -1 all bits. Two bodies collide when each one's category meets the
// other's collision mask; a contact between them is reported to the contact listeners when each
// one's category meets the other's contact-test mask, whether or not either is dynamic.
class PhysicsBody : public Ref {
  public:
    static constexpr int kAllBits = -1;
    // Mass of a dynamic body whose density leaves it none.
    static constexpr float kMinMass = 1e-3f;

    // Solids, dynamic at first.
    static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = {}, Vec2 offset = {});
    static PhysicsBody* createBox(Size size, const PhysicsMaterial& material = {}, Vec2 offset = {});
    // Edges: static, a line `border` thick. A polygon closes its outline, a chain does not.
    static PhysicsBody* createEdgeSegment(Vec2 a, Vec2 b, const PhysicsMaterial& material = {},
                                          float border = 1);
    static PhysicsBody* createEdgeBox(Size size, const PhysicsMaterial& material = {}, float border = 1,
                                      Vec2 offset = {});
    static PhysicsBody* createEdgePolygon(const std::vector<Vec2>& points,
                                          const PhysicsMaterial& material = {}, float border = 1,
                                          Vec2 offset = {});
    static PhysicsBody* createEdgeChain(const std::vector<Vec2>& points, const PhysicsMaterial& material = {},
                                        float border = 1, Vec2 offset = {});
    // The shapes, the material, whether dynamic, and the area the mass is taken from.
    bool init(std::vector<PhysicsShape> shapes, const PhysicsMaterial& material, bool dynamic, float area);

    Node* getNode() const { return node_; }
    const std::vector<PhysicsShape>& getShapes() const { return shapes_; }

    bool isDynamic() const { return dynamic_; }
    void setDynamic(bool dynamic) { dynamic_ = dynamic; }
    // False takes the body out of its world (its contacts end without a call); true puts it back.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // As the last step of the world left them (or the node, for a static body).
    Vec2 getPosition() const { return position_; }
    // Degrees clockwise, as node rotations are.
    float getRotation() const;
    Vec2 getVelocity() const { return velocity_; }
    void setVelocity(Vec2 velocity) { velocity_ = velocity; }
    // Radians a second, counter-clockwise.
    float getAngularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(float radiansPerSecond) { angularVelocity_ = radiansPerSecond; }
    bool isGravityEnabled() const { return gravity_; }
    void setGravityEnable(bool enabled) { gravity_ = enabled; }
    // A body that does not rotate keeps its node's rotation.
    bool isRotationEnabled() const { return rotation_; }
    void setRotationEnable(bool enabled) { rotation_ = enabled; }

    float getMass() const { return mass_; }
    // Values not above 0 are ignored.
    void setMass(float mass);
    const PhysicsMaterial& getMaterial() const { return material_; }
    void setRestitution(float restitution) { material_.restitution = restitution; }
    void setFriction(float friction) { material_.friction = friction; }

    int getCategoryBitmask() const { return category_; }
    void setCategoryBitmask(int mask) { category_ = mask; }
    int getCollisionBitmask() const { return collision_; }
    void setCollisionBitmask(int mask) { collision_ = mask; }
    int getContactTestBitmask() const { return contactTest_; }
    void setContactTestBitmask(int mask) { contactTest_ = mask; }

  private:
    friend class Node;
    friend class PhysicsWorld;

    std::vector<PhysicsShape> shapes_;
    PhysicsMaterial material_;
    Node* node_ = nullptr;
    // Creation order: fixes the order of the bodies in a contact.
    unsigned serial_ = 0;
    bool dynamic_ = true;
    bool enabled_ = true;
    bool gravity_ = true;
    bool rotation_ = true;
    float mass_ = kMinMass;
    int category_ = kAllBits;
    int collision_ = kAllBits;
    int contactTest_ = 0;
    Vec2 position_;
    Vec2 velocity_;
    float angle_ = 0;  // radians, counter-clockwise
    float angularVelocity_ = 0;
    // Where the node stood in the world when the world last wrote to it: a node found elsewhere
    // was moved by the game.
    bool synced_ = false;
    Vec2 syncedPosition_;
    float syncedRotation_ = 0;
};

// Two bodies touching. A is the body made first unless a listener swaps them; the normal is a unit
// vector pointing from A towards B.
class PhysicsContact {
  public:
    PhysicsContact(PhysicsBody* a, PhysicsBody* b, Vec2 normal) : a_(a), b_(b), normal_(normal) {}

    PhysicsBody* getBodyA() const { return a_; }
    PhysicsBody* getBodyB() const { return b_; }
    Node* getNodeA() const { return a_->getNode(); }
    Node* getNodeB() const { return b_->getNode(); }
    Vec2 getNormal() const { return normal_; }
    // Makes the body A, turning the normal round when the two swap; false when it is neither.
    bool putFirst(const PhysicsBody* body);

  private:
    PhysicsBody* a_;
    PhysicsBody* b_;
    Vec2 normal_;
};

// Hears the contacts of the world of its node's scene, while the node is running. Each listener
// gets a contact of its own. Begin comes once when two shapes start touching; when any listener
// answers false, the two pass through each other until they part. Separate comes when they part
// (not when a body leaves the world). The game may change the world from these call-backs: a body
// taken out, or whose node leaves the scene, has no further contacts in that step; bodies added
// join at the next frame.
class EventListenerPhysicsContact : public EventListener {
  public:
    static EventListenerPhysicsContact* create() { return createRef<EventListenerPhysicsContact>(); }

    std::function<bool(PhysicsContact&)> onContactBegin;
    std::function<void(PhysicsContact&)> onContactSeparate;
};

// The physics of one scene, stepped by the director with the frame while the scene runs (a
// pushed scene freezes the world below it). Time goes in fixed steps of kStep, the rest carried
// to the next frame, so one long frame ends where many short ones do. The bodies are those of the
// nodes in the scene's tree that are enabled, met in creation order.
class PhysicsWorld {
  public:
    static constexpr float kStep = 1.0f / 120;
    static constexpr Vec2 kDefaultGravity{0, -98};
    // Shapes this close count as touching, so that a body at rest on another stays in contact.
    static constexpr float kContactSlop = 0.5f;

    explicit PhysicsWorld(Scene* scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Scene* getScene() const { return scene_; }
    Vec2 getGravity() const { return gravity_; }
    void setGravity(Vec2 gravity) { gravity_ = gravity; }

    void step(float dt);
    // Pairs of shapes touching after the last step.
    size_t getContactCount() const { return contacts_.size(); }

  private:
    struct Contact {
        RefPtr<PhysicsBody> a, b;
        Vec2 normal;  // as last seen
        bool reported = false;
        bool vetoed = false;
        bool seen = false;
    };
    // The two bodies' serials and the indices of their shapes.
    using ContactKey = std::tuple<unsigned, unsigned, size_t, size_t>;
    void collect();
    void collectUnder(Node* node);
    void syncFromNodes();
    void substep(float dt);
    void integrate(float dt);
    void collidePair(size_t i, size_t j);
    void resolve(PhysicsBody& a, PhysicsBody& b, const physics::Manifold& m);
    void endUnseenContacts();
    void writeBack();
    bool inWorld(const PhysicsBody& body) const;
    void refreshLive();
    std::vector<RefPtr<EventListenerPhysicsContact>> contactListeners() const;
    bool deliverBegin(PhysicsBody* a, PhysicsBody* b, Vec2 normal);
    void deliverSeparate(PhysicsBody* a, PhysicsBody* b, Vec2 normal);
    void place(size_t index);

    Scene* scene_;
    Vec2 gravity_ = kDefaultGravity;
    double carried_ = 0;
    std::map<ContactKey, Contact> contacts_;
    // The bodies of the step in progress with their nodes, held so that call-backs cannot free them.
    std::vector<RefPtr<PhysicsBody>> bodies_;
    std::vector<RefPtr<Node>> nodes_;
    std::vector<char> live_;
    std::vector<std::vector<physics::PlacedShape>> placed_;
};

}  // namespace engine
