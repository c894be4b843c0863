#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "engine/EventDispatcher.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

// The world's library types, kept out of the engine's headers.
struct cpBody;
struct cpShape;
struct cpSpace;

namespace engine {

class Node;
class Scene;

// How a body bounces and rubs. When two bodies meet, their restitutions multiply, and so do their
// frictions.
struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;
};

// One piece of a body's outline in the body's own space, grown by the radius: a circle round one
// point, a segment between two, or the convex hull of three or more (a box has four corners).
struct PhysicsShape {
    std::vector<Vec2> core;
    float radius = 0;
};

// A rigid body carried by a node (Node::setPhysicsBody). Its position is the world position of
// the node's anchor point, its rotation the node's rotation summed up the tree; the node's scale
// plays no part.
//
// A static body follows its node wherever the node goes (actions, parents moving); it pushes what
// it meets but gives it no speed. A dynamic one moves by its velocity and the world's gravity,
// turns from impacts unless its rotation is disabled, and writes where it got to back to its
// node, in the parent's space; when the game moves the node itself (or its parents), the body
// jumps there and keeps its velocity. Velocities set on a static body are kept for when it turns
// dynamic. Turning a body static or dynamic, like taking it out, takes effect between steps; its
// contacts then end without a call and begin again if it still touches.
//
// Masks are bit sets, -1 all bits. Two bodies collide when each one's category meets the other's
// collision mask; a contact between them is reported to the contact listeners when each one's
// category meets the other's contact-test mask, whether or not either is dynamic.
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
    ~PhysicsBody() override;

    Node* getNode() const { return node_; }
    const std::vector<PhysicsShape>& getShapes() const { return shapes_; }

    bool isDynamic() const { return dynamic_; }
    void setDynamic(bool dynamic);
    // False takes the body out of its world (its contacts end without a call); true puts it back.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // As the last step of the world left them (or the node, for a static body).
    Vec2 getPosition() const;
    // Degrees clockwise, as node rotations are.
    float getRotation() const;
    Vec2 getVelocity() const;
    void setVelocity(Vec2 velocity);
    // Radians a second, counter-clockwise.
    float getAngularVelocity() const;
    void setAngularVelocity(float radiansPerSecond);
    bool isGravityEnabled() const { return gravity_; }
    void setGravityEnable(bool enabled) { gravity_ = enabled; }
    // A body that does not rotate keeps its node's rotation.
    bool isRotationEnabled() const { return rotation_; }
    void setRotationEnable(bool enabled);

    float getMass() const { return mass_; }
    // Values not above 0 are ignored.
    void setMass(float mass);
    const PhysicsMaterial& getMaterial() const { return material_; }
    void setRestitution(float restitution);
    void setFriction(float friction);

    int getCategoryBitmask() const { return category_; }
    void setCategoryBitmask(int mask);
    int getCollisionBitmask() const { return collision_; }
    void setCollisionBitmask(int mask);
    int getContactTestBitmask() const { return contactTest_; }
    void setContactTestBitmask(int mask);

  private:
    friend class Node;
    friend class PhysicsWorld;

    // Whether the library moves the body now (the switch to dynamic may still wait for a step).
    bool moving() const;
    // Whether the library turns it now.
    bool spinning() const;
    bool collidesWith(const PhysicsBody& other) const;
    bool reportsWith(const PhysicsBody& other) const;
    // Brings the library's body to the switch to static or dynamic; outside the world's steps.
    void applyType();
    void applyMass();
    void applyMaterial();
    void applyFilter();

    std::vector<PhysicsShape> shapes_;
    PhysicsMaterial material_;
    cpBody* body_ = nullptr;
    std::vector<cpShape*> pieces_;  // one for each shape, in the same order
    // How far it may move in one step and still be stopped by a thin edge: its thinnest part.
    float reach_ = 0;
    Node* node_ = nullptr;
    // Creation order: fixes the order of the bodies in a contact.
    unsigned serial_ = 0;
    bool dynamic_ = true;
    bool enabled_ = true;
    bool gravity_ = true;
    bool rotation_ = true;
    // In the world for the step in progress: false once taken out or off the scene meanwhile.
    bool live_ = false;
    float mass_ = kMinMass;
    int category_ = kAllBits;
    int collision_ = kAllBits;
    int contactTest_ = 0;
    // Kept while the library does not move or turn the body.
    Vec2 velocity_;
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
// to the next frame, so one long frame ends where many short ones do. A step is cut into as many
// as kMaxSubsteps equal parts when a body is fast for its size and something lies near its way, so
// that it cannot jump across a thin edge. The bodies are those of the nodes in the scene's tree
// that are enabled.
class PhysicsWorld {
  public:
    static constexpr float kStep = 1.0f / 120;
    static constexpr int kMaxSubsteps = 16;
    static constexpr Vec2 kDefaultGravity{0, -98};

    explicit PhysicsWorld(Scene* scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Scene* getScene() const { return scene_; }
    Vec2 getGravity() const { return gravity_; }
    void setGravity(Vec2 gravity);

    void step(float dt);
    // Pairs of shapes touching after the last step.
    size_t getContactCount() const { return contacts_.size() + staticContacts_.size(); }

  private:
    struct Contact {
        RefPtr<PhysicsBody> a, b;
        Vec2 normal;  // as last seen
        bool reported = false;
        bool seen = false;
    };
    // The two bodies' serials and the indices of their shapes, the first made first.
    using ContactKey = std::tuple<unsigned, unsigned, size_t, size_t>;
    using Contacts = std::map<ContactKey, Contact>;
    struct Pair {
        PhysicsBody *a, *b;
        size_t shapeA, shapeB;
        Vec2 normal;
    };

    // The library's collision handler.
    struct Callbacks;
    friend struct Callbacks;

    static ContactKey keyOf(const Pair& pair);
    bool beginPair(const Pair& pair, Contacts& contacts);
    void separatePair(const Pair& pair, bool removal);

    void collect();
    void collectUnder(Node* node, std::vector<RefPtr<PhysicsBody>>& found);
    void admit(PhysicsBody& body);
    void dropMember(PhysicsBody& body);
    void syncFromNodes();
    void fixedStep();
    int substeps();
    bool mayMeetAnything(const PhysicsBody& body, float travel) const;
    void queryStaticContacts();
    void settle();
    void join(PhysicsBody& body);
    void leave(PhysicsBody& body);
    void writeBack();
    bool inWorld(const PhysicsBody& body) const;
    void refreshLive();
    std::vector<RefPtr<EventListenerPhysicsContact>> contactListeners() const;
    bool deliverBegin(const Pair& pair);
    void deliverSeparate(const Pair& pair);

    Scene* scene_;
    cpSpace* space_;
    Vec2 gravity_ = kDefaultGravity;
    double carried_ = 0;
    // Those the library finds, and those between static bodies, which the world finds itself.
    Contacts contacts_;
    Contacts staticContacts_;
    // The bodies in the library's space, in creation order.
    std::vector<RefPtr<PhysicsBody>> members_;
    // The members' nodes, held through a step so that call-backs cannot free them.
    std::vector<RefPtr<Node>> nodes_;
};

}  // namespace engine
