/*
 * Runs a scene's physics in fixed steps and keeps nodes and Chipmunk bodies in agreement. Frame
 * time is saved up until it fills a step; then the bodies under the scene are gathered, node
 * placements go into the library, the steps run, and the results go back to the nodes. Contact
 * handlers may change the scene in the middle of a library step, so bodies are first marked as no
 * longer live and leave the space afterwards, in settle. Contacts lie in two maps, one fed by the
 * library's callbacks and one by a separate search among static bodies.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "PhysicsLibrary.h"
#include "engine/Node.h"
#include "engine/Physics.h"
#include "engine/Scene.h"

namespace engine {

using physics::fromLibrary;
using physics::toLibrary;

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
// Time under this is not worth a step (it keeps rounding from dropping one).
constexpr double kTimeEpsilon = 1e-6;

// Clockwise degrees, summed from the node up to its root.
float worldRotation(const Node* node) {
    float degrees = 0;
    // A null node gives 0, which writeBack relies on for a node without a parent.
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

PhysicsBody* ownerOf(const cpBody* body) {
    return static_cast<PhysicsBody*>(cpBodyGetUserData(body));
}

// makePiece stored the index itself in the pointer, so this is no address to follow.
size_t indexOf(const cpShape* piece) {
    return reinterpret_cast<std::uintptr_t>(cpShapeGetUserData(piece));
}

// Needs at least one piece. Bodies without pieces are skipped by the static search, and their
// infinite reach keeps them out of the fast ones.
cpBB boundsOf(const std::vector<cpShape*>& pieces) {
    cpBB bounds = cpShapeGetBB(pieces.front());
    for (const cpShape* piece : pieces)
        bounds = cpBBMerge(bounds, cpShapeGetBB(piece));
    return bounds;
}

// The library's own rule for two shapes it brings together.
bool filtersMeet(cpShapeFilter a, cpShapeFilter b) {
    return (a.group == CP_NO_GROUP || a.group != b.group) && (a.categories & b.mask) != 0 &&
           (b.categories & a.mask) != 0;
}

}  // namespace

// The library calls these during its step, on the game's thread.
struct PhysicsWorld::Callbacks {
    static Pair pairOf(cpArbiter* arbiter) {
        CP_ARBITER_GET_SHAPES(arbiter, first, second);
        Pair pair{ownerOf(cpShapeGetBody(first)), ownerOf(cpShapeGetBody(second)), indexOf(first),
                  indexOf(second), fromLibrary(cpArbiterGetNormal(arbiter))};
        // The library may hand over two shapes in either order. With the lower serial first, 7 and
        // 3 become 3 and 7, and begin and separate arrive at the same key. The normal has to turn
        // along with the swap.
        if (pair.a->serial_ > pair.b->serial_) {
            std::swap(pair.a, pair.b);
            std::swap(pair.shapeA, pair.shapeB);
            pair.normal = -pair.normal;
        }
        return pair;
    }
    static cpBool begin(cpArbiter* arbiter, cpSpace*, cpDataPointer world) {
        auto* self = static_cast<PhysicsWorld*>(world);
        return self->beginPair(pairOf(arbiter), self->contacts_);
    }
    // A body taken out during the step pushes nothing any more.
    static cpBool preSolve(cpArbiter* arbiter, cpSpace*, cpDataPointer) {
        CP_ARBITER_GET_BODIES(arbiter, first, second);
        return ownerOf(first)->live_ && ownerOf(second)->live_;
    }
    static void separate(cpArbiter* arbiter, cpSpace*, cpDataPointer world) {
        static_cast<PhysicsWorld*>(world)->separatePair(pairOf(arbiter), cpArbiterIsRemoval(arbiter));
    }
};

PhysicsWorld::PhysicsWorld(Scene* scene) : scene_(scene), space_(cpSpaceNew()) {
    cpSpaceSetUserData(space_, this);
    cpSpaceSetGravity(space_, toLibrary(gravity_));
    // No piece is given a collision type, so the default handler serves all pairs here.
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(space_);
    handler->beginFunc = Callbacks::begin;
    handler->preSolveFunc = Callbacks::preSolve;
    handler->separateFunc = Callbacks::separate;
    handler->userData = this;
}

PhysicsWorld::~PhysicsWorld() {
    // Bodies may outlive the world, so they must be out of the space before it is freed. Removing
    // them calls separate, which still needs contacts_.
    for (auto& body : members_)
        leave(*body);
    members_.clear();
    cpSpaceFree(space_);
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    gravity_ = gravity;
    cpSpaceSetGravity(space_, toLibrary(gravity));
}

void PhysicsWorld::step(float dt) {
    if (!(dt > 0))
        return;
    carried_ += dt;
    // Frames that fill no step leave before the walk through the scene.
    if (carried_ + kTimeEpsilon < kStep)
        return;
    collect();
    // With time for two and a half steps saved up, two run and half a step is carried over. The
    // epsilon can let a step start slightly early, hence the floor at 0.
    while (carried_ + kTimeEpsilon >= kStep) {
        carried_ = std::max(0.0, carried_ - kStep);
        fixedStep();
    }
    writeBack();
    nodes_.clear();
}

PhysicsWorld::ContactKey PhysicsWorld::keyOf(const Pair& pair) {
    return {pair.a->serial_, pair.b->serial_, pair.shapeA, pair.shapeB};
}

bool PhysicsWorld::beginPair(const Pair& pair, Contacts& contacts) {
    PhysicsBody& a = *pair.a;
    PhysicsBody& b = *pair.b;
    if (!a.live_ || !b.live_)
        return false;
    // Both answers are taken before any handler runs, so a mask changed by a handler does not
    // alter this decision.
    const bool reported = a.reportsWith(b);
    const bool collides = a.collidesWith(b);
    if (!reported && !collides)
        return false;
    // Stored before the handlers are asked and kept even if they refuse, so that the parting is
    // still reported.
    contacts[keyOf(pair)] = {&a, &b, pair.normal, reported, true};
    // A refused contact passes through until the two part.
    return (!reported || deliverBegin(pair)) && collides;
}

void PhysicsWorld::separatePair(const Pair& pair, bool removal) {
    const auto it = contacts_.find(keyOf(pair));
    // Pairs that beginPair turned away have no entry.
    if (it == contacts_.end())
        return;
    // Copied out because the erase destroys the entry, and the entry must be gone before handlers
    // run.
    const bool reported = it->second.reported;
    contacts_.erase(it);
    if (reported && !removal && pair.a->live_ && pair.b->live_)
        deliverSeparate(pair);
}

void PhysicsWorld::collect() {
    std::vector<RefPtr<PhysicsBody>> found;
    nodes_.clear();
    collectUnder(scene_, found);
    // Serial order makes the members independent of the order of the nodes. queryStaticContacts
    // also builds its keys on it, taking the earlier member as the first body.
    std::sort(found.begin(), found.end(), [](const RefPtr<PhysicsBody>& a, const RefPtr<PhysicsBody>& b) {
        return a->serial_ < b->serial_;
    });
    // Bodies that left the scene go out, and pending type switches are made, before the new ones
    // come in.
    settle();
    for (auto& body : found)
        admit(*body);
    members_ = std::move(found);
    syncFromNodes();
}

void PhysicsWorld::collectUnder(Node* node, std::vector<RefPtr<PhysicsBody>>& found) {
    // A disabled body is left out, but the children of its node are still visited.
    if (PhysicsBody* body = node->getPhysicsBody(); body && body->enabled_) {
        found.emplace_back(body);
        nodes_.emplace_back(node);
    }
    for (Node* child : node->getChildren())
        collectUnder(child, found);
}

void PhysicsWorld::admit(PhysicsBody& body) {
    body.live_ = true;
    cpSpace* space = cpBodyGetSpace(body.body_);
    if (space == space_)
        return;
    // A node carried over from another scene brings its body along.
    if (space)
        static_cast<PhysicsWorld*>(cpSpaceGetUserData(space))->dropMember(body);
    // A type switch asked for in the former world may still be pending; it can be made now that
    // the body is in no space.
    body.applyType();
    join(body);
}

void PhysicsWorld::dropMember(PhysicsBody& body) {
    // Keeps the body alive while its entry goes, and gives std::erase a value to compare with that
    // lies outside the list.
    RefPtr<PhysicsBody> keep(&body);
    leave(body);
    std::erase(members_, keep);
}

void PhysicsWorld::syncFromNodes() {
    for (auto& body : members_) {
        const Node& node = *body->node_;
        const cpVect position = toLibrary(worldAnchor(node));
        const float rotation = worldRotation(&node);
        // Static bodies and those not yet written back take their node's place. Any other moving
        // body does so only if the node was moved since writeBack.
        const bool follows = !body->moving() || !body->synced_;
        bool moved = false;
        // Compared with the value saved by writeBack, not with the body's, so that rounding on the
        // way through the nodes does not look like a move by the game.
        if ((follows || fromLibrary(position) != body->syncedPosition_) &&
            !cpveql(position, cpBodyGetPosition(body->body_))) {
            cpBodySetPosition(body->body_, position);
            moved = true;
        }
        const cpFloat angle = -rotation * kRadiansPerDegree;
        // With rotation off the library never turns the body, so the node's rotation counts.
        if ((follows || !body->rotation_ || rotation != body->syncedRotation_) &&
            angle != cpBodyGetAngle(body->body_)) {
            cpBodySetAngle(body->body_, angle);
            moved = true;
        }
        // The library refreshes moving shapes in its step, but static ones only when told to.
        if (moved && !body->moving())
            cpSpaceReindexShapesForBody(space_, body->body_);
    }
}

void PhysicsWorld::fixedStep() {
    const int parts = substeps();
    for (int i = 0; i < parts; ++i) {
        // The space is locked during this call, so bodies can be taken out or switched only after
        // it, in settle.
        cpSpaceStep(space_, kStep / parts);
        queryStaticContacts();
        settle();
    }
}

int PhysicsWorld::substeps() {
    // The moving bodies fast for their size, with how many parts each would need.
    std::vector<std::pair<const PhysicsBody*, float>> fast;
    float travel = 0;
    for (const auto& body : members_) {
        if (!body->moving())
            continue;
        // How far the body goes in one whole step at its present speed.
        const float distance = body->getVelocity().length() * kStep;
        travel = std::max(travel, distance);
        // A body going 30 with a reach of 8 needs 3.75 parts, rounded up to 4 at the end. A reach
        // of 0 would divide by zero, so such a body asks for none.
        if (distance > body->reach_ && body->reach_ > 0)
            fast.emplace_back(body.get(), distance / body->reach_);
    }
    if (fast.empty())
        return 1;
    // The library brings the boxes of moving shapes up to date only inside its step.
    for (const auto& body : members_)
        if (body->moving())
            for (cpShape* piece : body->pieces_)
                cpShapeCacheBB(piece);
    float parts = 1;
    // The costlier search runs only for a body that would raise the count.
    for (const auto& [body, needed] : fast)
        if (needed > parts && mayMeetAnything(*body, travel))
            parts = needed;
    return std::min(static_cast<int>(std::ceil(parts)), kMaxSubsteps);
}

// Whether anything lies near enough to the way `body` goes in one step to be met on it, when no
// moving body goes further than `travel` in a step (twice that, for a push on the way). One that
// meets nothing, as one falling into the void, cuts no step into parts.
bool PhysicsWorld::mayMeetAnything(const PhysicsBody& body, float travel) const {
    const cpBB from = boundsOf(body.pieces_);
    const cpVect way = toLibrary(body.getVelocity() * kStep);
    const cpFloat margin = 2 * travel;
    // Covers the box at the start and at the end of the way, plus the margin. Going 30 to the
    // right with a travel of 30, a box from -5 to 5 grows to run from -65 to 95.
    const cpBB swept{std::min(from.l, from.l + way.x) - margin, std::min(from.b, from.b + way.y) - margin,
                     std::max(from.r, from.r + way.x) + margin, std::max(from.t, from.t + way.y) + margin};
    // One piece can speak for all, since applyFilter gives them the same filter.
    const cpShapeFilter filter = cpShapeGetFilter(body.pieces_.front());
    for (const auto& other : members_) {
        if (other.get() == &body || !other->moving() || other->pieces_.empty())
            continue;
        for (const cpShape* piece : other->pieces_)
            if (filtersMeet(filter, cpShapeGetFilter(piece)) && cpBBIntersects(swept, cpShapeGetBB(piece)))
                return true;
    }
    // The still shapes, through the library's index of them.
    struct Query {
        // The library takes a plain function and a data pointer, so the lambda captures nothing
        // and gets its state through this struct.
        const cpBody* self;
        bool met = false;
    } query{body.body_};
    cpSpaceBBQuery(
        space_, swept, filter,
        [](cpShape* shape, void* data) {
            auto* query = static_cast<Query*>(data);
            cpBody* owner = cpShapeGetBody(shape);
            // Moving bodies were checked above with fresh boxes, so only the others count here.
            // Once met, it stays met.
            query->met = query->met || (owner != query->self && cpBodyGetType(owner) != CP_BODY_TYPE_DYNAMIC);
        },
        &query);
    return query.met;
}

// The library brings no two static bodies together; their contacts are found here, with the
// library's own test of two shapes.
void PhysicsWorld::queryStaticContacts() {
    std::vector<PhysicsBody*> testers;
    std::vector<cpBB> bounds;
    for (auto& body : members_) {
        // A contact test mask of 0 can report with nobody, so such bodies are spared the pairwise
        // search.
        if (!body->moving() && body->live_ && body->contactTest_ != 0 && !body->pieces_.empty()) {
            testers.push_back(body.get());
            bounds.push_back(boundsOf(body->pieces_));
        }
    }
    // Contacts found again below are marked as seen; those left unmarked have parted.
    for (auto& entry : staticContacts_)
        entry.second.seen = false;
    for (size_t i = 0; i < testers.size(); ++i) {
        for (size_t j = i + 1; j < testers.size(); ++j) {
            PhysicsBody& a = *testers[i];
            PhysicsBody& b = *testers[j];
            if (!a.reportsWith(b) || !cpBBIntersects(bounds[i], bounds[j]))
                continue;
            for (size_t sa = 0; sa < a.pieces_.size(); ++sa) {
                // Asked again for each piece, because beginPair may run handlers that take either
                // body out.
                for (size_t sb = 0; sb < b.pieces_.size() && a.live_ && b.live_; ++sb) {
                    const cpShape* pa = a.pieces_[sa];
                    const cpShape* pb = b.pieces_[sb];
                    if (!cpBBIntersects(cpShapeGetBB(pa), cpShapeGetBB(pb)))
                        continue;
                    const cpContactPointSet touch = cpShapesCollide(pa, pb);
                    if (touch.count == 0)
                        continue;
                    const Pair pair{&a, &b, sa, sb, fromLibrary(touch.normal)};
                    if (const auto it = staticContacts_.find(keyOf(pair)); it != staticContacts_.end()) {
                        // A contact that goes on is only marked and gets its new normal; handlers
                        // hear of its beginning once.
                        it->second.seen = true;
                        it->second.normal = pair.normal;
                    } else {
                        // The new entry starts out as seen and so survives the sweep below. The
                        // answer is not needed, as static bodies do not push each other.
                        beginPair(pair, staticContacts_);
                    }
                }
            }
        }
    }
    // Gathered first and delivered afterwards, so that no handler runs while the map is being
    // walked.
    std::vector<Pair> parted;
    for (auto it = staticContacts_.begin(); it != staticContacts_.end();) {
        const Contact& contact = it->second;
        if (contact.seen) {
            ++it;
            continue;
        }
        const auto& [serialA, serialB, shapeA, shapeB] = it->first;
        if (contact.reported && contact.a->live_ && contact.b->live_)
            parted.push_back({contact.a.get(), contact.b.get(), shapeA, shapeB, contact.normal});
        it = staticContacts_.erase(it);
    }
    for (const Pair& pair : parted)
        deliverSeparate(pair);
}

// Between steps: the bodies taken out or off the scene leave the library's space, and those
// switched between static and dynamic come back as what they now are.
void PhysicsWorld::settle() {
    std::vector<RefPtr<PhysicsBody>> kept;
    for (auto& body : members_) {
        if (!inWorld(*body)) {
            leave(*body);
            continue;
        }
        if (body->moving() != body->dynamic_) {
            // The type changes outside the space, so the body leaves and joins again. Its contacts
            // end without a call, and those still touching begin anew.
            leave(*body);
            body->applyType();
            join(*body);
            // leave has cleared the flag.
            body->live_ = true;
        }
        kept.push_back(body);
    }
    members_ = std::move(kept);
}

void PhysicsWorld::join(PhysicsBody& body) {
    cpSpaceAddBody(space_, body.body_);
    for (cpShape* piece : body.pieces_)
        cpSpaceAddShape(space_, piece);
    // Must come last: shapes count towards the body's mass and moment only once they are in the
    // space.
    body.applyMass();
}

// The contacts end without a call: the library's through `separate`, as removals, and the world's
// own here.
void PhysicsWorld::leave(PhysicsBody& body) {
    // Removing a piece calls separate at once, marked as a removal, so contacts_ loses its entries
    // here without a handler being told.
    for (cpShape* piece : body.pieces_)
        cpSpaceRemoveShape(space_, piece);
    cpSpaceRemoveBody(space_, body.body_);
    std::erase_if(staticContacts_, [&](const auto& entry) {
        return entry.second.a.get() == &body || entry.second.b.get() == &body;
    });
    body.live_ = false;
}

void PhysicsWorld::writeBack() {
    for (auto& body : members_) {
        // Static bodies follow their nodes and have nothing to give back. A handler may also have
        // taken a node off the scene during the steps.
        if (!body->moving() || !inWorld(*body))
            continue;
        Node& node = *body->node_;
        const Node* parent = node.getParent();
        const Vec2 position = body->getPosition();
        node.setPosition(parent ? parent->convertToNodeSpace(position) : position);
        // A body at 90 under a parent turned by 30 gives the node 60.
        if (body->rotation_)
            node.setRotation(body->getRotation() - worldRotation(parent));
        // Read back from the node, not taken from the body, so that the next syncFromNodes
        // compares with exactly what an untouched node yields.
        body->syncedPosition_ = worldAnchor(node);
        body->syncedRotation_ = worldRotation(&node);
        body->synced_ = true;
    }
}

bool PhysicsWorld::inWorld(const PhysicsBody& body) const {
    // The node is checked first, as rootOf needs one.
    return body.enabled_ && body.node_ && rootOf(body.node_) == scene_;
}

// Run after handlers, which may have moved nodes or disabled bodies. It changes only the flag,
// because a library step may still be under way.
void PhysicsWorld::refreshLive() {
    for (auto& body : members_)
        body->live_ = inWorld(*body);
}

// Returns holding references, so a handler may remove listeners while the list is walked.
// Listeners whose node stands under another root are left out.
std::vector<RefPtr<EventListenerPhysicsContact>> PhysicsWorld::contactListeners() const {
    std::vector<RefPtr<EventListenerPhysicsContact>> result;
    for (auto& listener : EventDispatcher::instance().listenersInDrawOrder(false))
        if (auto* contact = dynamic_cast<EventListenerPhysicsContact*>(listener.get()))
            if (rootOf(contact->getNode()) == scene_)
                result.emplace_back(contact);
    return result;
}

bool PhysicsWorld::deliverBegin(const Pair& pair) {
    bool accepted = true;
    for (auto& listener : contactListeners()) {
        // A copy of the handler and a hold on the node: a handler may replace itself or free its node.
        auto handler = listener->onContactBegin;
        RefPtr<Node> keep = listener->getNode();
        // A listener without a handler has no say, which counts as acceptance.
        if (!handler || !keep)
            continue;
        // Made anew for each listener, so that a putFirst by one does not turn the pair round for
        // the next.
        PhysicsContact contact(pair.a, pair.b, pair.normal);
        // One refusal is enough, yet the remaining listeners are still told.
        if (!handler(contact))
            accepted = false;
    }
    refreshLive();
    return accepted;
}

void PhysicsWorld::deliverSeparate(const Pair& pair) {
    for (auto& listener : contactListeners()) {
        auto handler = listener->onContactSeparate;
        RefPtr<Node> keep = listener->getNode();
        if (!handler || !keep)
            continue;
        PhysicsContact contact(pair.a, pair.b, pair.normal);
        handler(contact);
    }
    refreshLive();
}

}  // namespace engine
