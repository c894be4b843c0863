#include "engine/Physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

struct Masks {
    int category = PhysicsBody::kAllBits;
    int collision = PhysicsBody::kAllBits;
    int contactTest = 0;
};

// What the contact listener heard, as "A>B" node names, after putting the ball first.
struct ContactLog {
    std::vector<std::string> begins, separates;
    std::vector<Vec2> beginNormals;
    std::function<bool(PhysicsContact&)> decide = [](PhysicsContact&) { return true; };
};

class PhysicsTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        start();
    }

    // A fresh running physics scene with a layer that listens for contacts.
    void start() {
        scene = Scene::createWithPhysics();
        scene->getPhysicsWorld()->setGravity({0, -1000});
        layer = Node::create();
        scene->addChild(layer);
        auto* listener = EventListenerPhysicsContact::create();
        listener->onContactBegin = [this](PhysicsContact& c) {
            c.putFirst(ball);
            log.begins.push_back(names(c));
            log.beginNormals.push_back(c.getNormal());
            return log.decide(c);
        };
        listener->onContactSeparate = [this](PhysicsContact& c) {
            c.putFirst(ball);
            log.separates.push_back(names(c));
        };
        EventDispatcher::instance().addEventListenerWithSceneGraphPriority(listener, layer);
        Director::instance().runWithScene(scene);
    }

    static std::string names(const PhysicsContact& c) {
        return c.getNodeA()->getName() + ">" + c.getNodeB()->getName();
    }

    static Node* addBody(Node* parent, PhysicsBody* body, Vec2 position, const std::string& name,
                         Masks masks = {}) {
        body->setCategoryBitmask(masks.category);
        body->setCollisionBitmask(masks.collision);
        body->setContactTestBitmask(masks.contactTest);
        Node* node = Node::create();
        node->setName(name);
        node->setPosition(position);
        node->setPhysicsBody(body);
        parent->addChild(node);
        return node;
    }

    static PhysicsBody* staticBox(Size size) {
        PhysicsBody* box = PhysicsBody::createBox(size);
        box->setDynamic(false);
        return box;
    }
    // A floor whose top is at y = 150.
    Node* addFloor(Masks masks = {}) {
        return addBody(layer, staticBox({400, 100}), {640, 100}, "floor", masks);
    }
    // A ball that does not bounce, so that it lands once.
    Node* addBall(Vec2 position, Masks masks = {}, Node* parent = nullptr, float radius = 20,
                  PhysicsMaterial material = {1, 0, 1}) {
        ball = PhysicsBody::createCircle(radius, material);
        return addBody(parent ? parent : layer, ball, position, "ball", masks);
    }

    Scene* scene = nullptr;
    Node* layer = nullptr;
    PhysicsBody* ball = nullptr;
    ContactLog log;
};

TEST_F(PhysicsTest, ABallFallsOntoTheFloorAndRestsThereInItsParentsSpace) {
    addFloor({-1, -1, 1});
    Node* holder = Node::create();
    holder->setPosition(100, 50);
    layer->addChild(holder);
    Node* node = addBall({540, 350}, {-1, -1, 1}, holder);
    step(2);
    // The ball's bottom on the floor's top, written back in the holder's space.
    EXPECT_NEAR(node->getPositionY(), 170 - 50, 0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 540);
    EXPECT_NEAR(ball->getPosition().y, 170, 0.5f);
    EXPECT_LT(std::abs(ball->getVelocity().y), 20);
    // One contact for the whole rest; landing from above points the normal down from the ball.
    ASSERT_EQ(log.begins, std::vector<std::string>{"ball>floor"});
    EXPECT_NEAR(log.beginNormals[0].y, -1, 1e-4);
    EXPECT_TRUE(log.separates.empty());
    EXPECT_EQ(scene->getPhysicsWorld()->getContactCount(), 1u);
}

TEST_F(PhysicsTest, MasksDecideWhatCollidesAndWhatIsReported) {
    struct Case {
        const char* name;
        Masks ball, floor;
        bool lands;
        size_t begins;
    };
    const Case cases[] = {
        {"defaults collide, unreported", {}, {}, true, 0},
        {"each meets the other's test", {1, -1, 2}, {2, -1, 1}, true, 1},
        {"only one side tests", {1, -1, 2}, {2, -1, 0}, true, 0},
        {"the floor's category misses the ball's collision mask", {1, 4, 2}, {2, -1, 1}, false, 1},
        {"only the ball's test mask meets the floor", {1, 4, 2}, {2, -1, 0}, false, 0},
    };
    for (const Case& c : cases) {
        log = {};
        layer->removeAllChildren();
        addFloor(c.floor);
        Node* node = addBall({640, 250}, c.ball);
        step(1.5);
        EXPECT_EQ(node->getPositionY() > 160, c.lands) << c.name;
        EXPECT_EQ(log.begins.size(), c.begins) << c.name;
        // A reported contact of a ball that fell through has parted again.
        EXPECT_EQ(log.separates.size(), c.lands ? 0 : c.begins) << c.name;
    }
}

TEST_F(PhysicsTest, ARefusedContactPassesThroughUntilItPartsThenLands) {
    // A one-way platform: taken only when landing on it from above.
    addBody(layer, staticBox({200, 20}), {640, 300}, "platform", {-1, -1, 1});
    Node* node = addBall({640, 200}, {-1, -1, 1}, nullptr, 10);
    ball->setVelocity({0, 600});
    log.decide = [](PhysicsContact& c) { return c.getNormal().y <= -0.99f; };
    step(2);
    EXPECT_EQ(log.begins, (std::vector<std::string>{"ball>platform", "ball>platform"}));
    EXPECT_EQ(log.separates, std::vector<std::string>{"ball>platform"});
    EXPECT_NEAR(node->getPositionY(), 320, 0.5f);
}

TEST_F(PhysicsTest, StaticBodiesFollowTheirNodesAndReportEachOther) {
    addBody(layer, staticBox({100, 100}), {600, 300}, "trigger", {8, 16, 16});
    Node* track = Node::create();
    layer->addChild(track);
    ball = PhysicsBody::createCircle(10);
    ball->setDynamic(false);
    Node* stone = addBody(track, ball, {400, 300}, "ball", {16, 11, 8});
    track->runAction(MoveBy::create(2, {400, 0}));
    step(1);
    EXPECT_EQ(log.begins, std::vector<std::string>{"ball>trigger"});
    // Met while moving right: the normal points from the stone into the trigger.
    EXPECT_NEAR(log.beginNormals[0].x, 1, 1e-4);
    EXPECT_NEAR(log.beginNormals[0].y, 0, 1e-4);
    EXPECT_TRUE(log.separates.empty());
    EXPECT_EQ(ball->getPosition(), stone->convertToWorldSpaceAR({}));
    step(1);
    EXPECT_EQ(log.separates, std::vector<std::string>{"ball>trigger"});
    // Static bodies are never pushed.
    EXPECT_FLOAT_EQ(stone->getPositionY(), 300);
}

TEST_F(PhysicsTest, CallBacksMayChangeTheWorld) {
    addFloor({-1, -1, 1});
    addBody(layer, staticBox({20, 20}), {625, 250}, "eaten", {-1, -1, 1});
    Node* taken = addBody(layer, staticBox({20, 20}), {655, 250}, "taken", {-1, -1, 1});
    addBall({640, 300}, {-1, -1, 1});
    log.decide = [&](PhysicsContact& c) {
        Node* other = c.getNodeB();
        if (other->getName() == "eaten") {
            other->removeFromParent();
            addBody(layer, staticBox({20, 20}), {640, 215}, "grown", {-1, -1, 1});
        } else if (other->getName() == "taken") {
            c.getBodyB()->setEnabled(false);
        }
        return other->getName() == "floor";
    };
    step(1.5);
    // Both pickups in the step they were touched, the one made meanwhile later; no parting call
    // for a body that left the world.
    EXPECT_EQ(log.begins, (std::vector<std::string>{"ball>eaten", "ball>taken", "ball>grown", "ball>floor"}));
    EXPECT_EQ(log.separates, std::vector<std::string>{"ball>grown"});
    EXPECT_EQ(layer->getChildByName("eaten"), nullptr);
    EXPECT_NE(taken->getParent(), nullptr);
    EXPECT_NEAR(ball->getPosition().y, 170, 0.5f);
}

TEST_F(PhysicsTest, DynamicBodiesShareThePushByTheirMasses) {
    addFloor();
    PhysicsBody* crate = PhysicsBody::createBox({50, 50}, {1, 0, 0});
    crate->setRotationEnable(false);
    Node* box = addBody(layer, crate, {640, 300}, "crate");
    Node* node = addBall({640, 500});
    ball->setMass(0.1f);
    step(2);
    // The heavy crate rests on the floor, the light ball on the crate.
    EXPECT_NEAR(box->getPositionY(), 175, 0.5f);
    EXPECT_NEAR(node->getPositionY(), 220, 1);
    EXPECT_FLOAT_EQ(box->getRotation(), 0);
    EXPECT_FLOAT_EQ(crate->getMass(), 2500);
}

TEST_F(PhysicsTest, TheGamesOwnMovesCarryDynamicBodies) {
    ball = PhysicsBody::createCircle(20);
    Node* node = addBody(layer, ball, {300, 600}, "ball");
    step(0.5);
    const Vec2 falling = ball->getVelocity();
    EXPECT_NEAR(falling.y, -500, 1);
    // Set by the game: the body jumps there and keeps falling as fast.
    node->setPositionX(500);
    stepFrames(1);
    EXPECT_FLOAT_EQ(ball->getPosition().x, 500);
    EXPECT_NEAR(ball->getVelocity().y, falling.y - 1000.0f / 60, 1e-3);
    // Moving the parent carries it too; its place in the parent stays.
    layer->setPositionX(-200);
    stepFrames(1);
    EXPECT_FLOAT_EQ(ball->getPosition().x, 300);
    EXPECT_FLOAT_EQ(node->getPositionX(), 500);

    // A pushed scene freezes the world below it.
    const float y = node->getPositionY();
    Director::instance().pushScene(Scene::create());
    step(0.5);
    EXPECT_FLOAT_EQ(node->getPositionY(), y);
    Director::instance().popScene();
    step(0.1);
    EXPECT_LT(node->getPositionY(), y);

    // Without gravity it drifts; a static body keeps its velocity for when it turns dynamic.
    ball->setGravityEnable(false);
    ball->setDynamic(false);
    ball->setVelocity({0, -500});
    step(0.5);
    EXPECT_EQ(ball->getVelocity(), Vec2(0, -500));
    const float still = node->getPositionY();
    EXPECT_FLOAT_EQ(ball->getPosition().y, still);
    ball->setDynamic(true);
    step(0.1);
    EXPECT_NEAR(node->getPositionY(), still - 50, 0.01f);
}

TEST_F(PhysicsTest, OneLongFrameEndsWhereManyShortOnesDo) {
    auto run = [&](bool oneFrame) {
        start();
        addFloor();
        Node* node = addBall({600, 400});
        ball->setVelocity({100, 300});
        if (oneFrame)
            Director::instance().mainLoop(1.5f);
        else
            stepFrames(90);
        return std::pair(node->getPosition(), ball->getVelocity());
    };
    const auto many = run(false);
    const auto one = run(true);
    EXPECT_EQ(one.first, many.first);
    EXPECT_EQ(one.second, many.second);
    EXPECT_NEAR(many.first.y, 170, 0.5f);
}

TEST_F(PhysicsTest, EdgesTurnWithTheirNodesAndRestitutionsMultiply) {
    scene->getPhysicsWorld()->setGravity({0, 0});
    // A bouncy ball straight onto a peg: 1.1 x 0.8 of its speed comes back.
    addBody(layer, PhysicsBody::createCircle(10, {0.1f, 0.8f, 0.5f}), {200, 300}, "peg")
        ->getPhysicsBody()
        ->setDynamic(false);
    ball = PhysicsBody::createCircle(10, {6, 1.1f, 0.5f});
    addBody(layer, ball, {200, 400}, "ball");
    ball->setVelocity({0, -100});
    step(1.5);
    EXPECT_NEAR(ball->getVelocity().y, 88, 1e-3);
    EXPECT_NEAR(ball->getVelocity().x, 0, 1e-3);

    // A flat edge on a node turned a quarter round stands upright and sends the ball back.
    layer->removeAllChildren();
    Node* wall = addBody(layer, PhysicsBody::createEdgeSegment({-100, 0}, {100, 0}), {800, 300}, "wall");
    wall->setRotation(90);
    Node* node = addBall({700, 300}, {}, nullptr, 10, {});
    ball->setVelocity({200, 0});
    step(1);
    EXPECT_NEAR(ball->getVelocity().x, -200 * 0.25f, 1e-3);
    EXPECT_LT(node->getPositionX(), 790);

    // A cup of chained edges holds what drops into it.
    layer->removeAllChildren();
    scene->getPhysicsWorld()->setGravity({0, -1000});
    addBody(layer, PhysicsBody::createEdgeChain({{-50, 60}, {-50, 0}, {50, 0}, {50, 60}}, {}, 2), {640, 100},
            "cup");
    node = addBall({650, 300}, {}, nullptr, 10);
    step(2);
    EXPECT_NEAR(node->getPositionY(), 100 + 1 + 10, 0.5f);
    EXPECT_GT(node->getPositionX(), 590);
    EXPECT_LT(node->getPositionX(), 690);
}

TEST_F(PhysicsTest, AChainStopsWhatMeetsItsEndAndCarriesWhatSlidesAlongIt) {
    // The free end of a chain stops what comes at it along the chain.
    scene->getPhysicsWorld()->setGravity({0, 0});
    addBody(layer, PhysicsBody::createEdgeChain({{-100, 0}, {0, 0}, {100, 0}}), {640, 300}, "chain");
    Node* node = addBall({900, 300}, {}, nullptr, 10, {});
    ball->setVelocity({-200, 0});
    step(2);
    EXPECT_NEAR(ball->getVelocity().x, 200 * 0.25f, 1e-3);
    EXPECT_GT(node->getPositionX(), 750);

    // What slides along a chain does not catch on its joints.
    layer->removeAllChildren();
    scene->getPhysicsWorld()->setGravity({0, -2940});
    std::vector<Vec2> flat;
    for (int i = 0; i <= 400; ++i)
        flat.emplace_back(i * 5.0f, 0);
    addBody(layer, PhysicsBody::createEdgeChain(flat, {0.1f, 0, 0}), {100, 200}, "ground");
    PhysicsBody* sled = PhysicsBody::createBox({30, 30}, {0.1f, 0, 0});
    sled->setRotationEnable(false);
    node = addBody(layer, sled, {120, 216}, "sled");
    sled->setVelocity({800, 0});
    step(2);
    EXPECT_NEAR(sled->getVelocity().x, 800, 1);
    EXPECT_NEAR(node->getPositionX(), 1720, 5);
}

TEST_F(PhysicsTest, AFastBallDoesNotPassAThinEdge) {
    scene->getPhysicsWorld()->setGravity({0, 0});
    // Starts that would land a whole step's travel either side of the edge, and starts far enough
    // that the first steps go whole.
    for (const float height : {100.0f, 107.0f, 113.0f, 119.0f, 400.0f, 1003.0f}) {
        log = {};
        layer->removeAllChildren();
        addBody(layer, PhysicsBody::createEdgeSegment({-200, 0}, {200, 0}), {640, 300}, "edge", {-1, -1, 1});
        Node* node = addBall({640, 300 + height}, {-1, -1, 1}, nullptr, 10);
        ball->setVelocity({0, -3000});
        step(0.5);
        EXPECT_GT(node->getPositionY(), 300) << height;
        EXPECT_EQ(log.begins, std::vector<std::string>{"ball>edge"}) << height;
    }
}

TEST_F(PhysicsTest, TwoFastBallsFlyingAtEachOtherMeetAndDoNotPass) {
    scene->getPhysicsWorld()->setGravity({0, 0});
    // Each goes 25 a step, more than its radius: unsplit steps would carry them through each other.
    for (const float gap : {300.0f, 613.0f}) {
        log = {};
        layer->removeAllChildren();
        Node* right = addBall({640 + gap / 2, 360}, {-1, -1, 1}, nullptr, 10);
        right->setName("right");
        ball->setVelocity({-3000, 0});
        Node* left = addBall({640 - gap / 2, 360}, {-1, -1, 1}, nullptr, 10);
        ball->setVelocity({3000, 0});
        step(0.5);
        EXPECT_LT(left->getPositionX(), right->getPositionX()) << gap;
        EXPECT_EQ(log.begins, std::vector<std::string>{"ball>right"}) << gap;
    }
}

TEST_F(PhysicsTest, ABoxStackedOnABoxComesToRest) {
    addFloor();
    const PhysicsMaterial dull{0.1f, 0, 0.5f};
    Node* lower = addBody(layer, PhysicsBody::createBox({60, 60}, dull), {640, 200}, "lower");
    Node* upper = addBody(layer, PhysicsBody::createBox({40, 40}, dull), {645, 300}, "upper");
    step(3);
    EXPECT_NEAR(lower->getPositionY(), 180, 0.5f);
    EXPECT_NEAR(upper->getPositionY(), 230, 0.5f);
    EXPECT_NEAR(upper->getPositionX(), 645, 0.5f);
    for (Node* box : {lower, upper}) {
        EXPECT_NEAR(box->getRotation(), 0, 0.1f) << box->getName();
        EXPECT_LT(box->getPhysicsBody()->getVelocity().length(), 1) << box->getName();
        EXPECT_LT(std::abs(box->getPhysicsBody()->getAngularVelocity()), 0.01f) << box->getName();
    }
}

TEST_F(PhysicsTest, AnOffCentreImpactTurnsABodyUnlessItsRotationIsDisabled) {
    scene->getPhysicsWorld()->setGravity({0, 0});
    for (const bool turns : {true, false}) {
        layer->removeAllChildren();
        PhysicsBody* plank = PhysicsBody::createBox({200, 20});
        plank->setRotationEnable(turns);
        Node* target = addBody(layer, plank, {640, 300}, "plank");
        addBall({720, 400}, {}, nullptr, 10, {});
        ball->setVelocity({0, -600});
        step(1);
        if (turns) {
            EXPECT_GT(std::abs(target->getRotation()), 5);
        } else {
            EXPECT_FLOAT_EQ(target->getRotation(), 0);
            EXPECT_LT(target->getPhysicsBody()->getVelocity().y, -1);
        }
    }
}

TEST_F(PhysicsTest, ABodyTakenOutInItsBeginLeavesTheWorldAndComesBack) {
    addFloor({-1, -1, 1});
    Node* node = addBall({640, 250}, {-1, -1, 1});
    RefPtr<PhysicsBody> held(ball);
    log.decide = [&](PhysicsContact& c) {
        c.getBodyA()->setEnabled(false);
        return true;
    };
    step(1);
    ASSERT_EQ(log.begins, std::vector<std::string>{"ball>floor"});
    // Out of the world where it touched, and nothing more of it.
    const float stopped = node->getPositionY();
    EXPECT_NEAR(stopped, 170, 2);
    EXPECT_EQ(scene->getPhysicsWorld()->getContactCount(), 0u);
    step(0.5);
    EXPECT_FLOAT_EQ(node->getPositionY(), stopped);

    // Back in, it lands again; then its node is freed from inside the call.
    log.decide = [&](PhysicsContact& c) {
        c.getNodeA()->removeFromParent();
        return true;
    };
    ball->setEnabled(true);
    node->setPositionY(250);
    step(1);
    EXPECT_EQ(log.begins, (std::vector<std::string>{"ball>floor", "ball>floor"}));
    EXPECT_TRUE(log.separates.empty());
    EXPECT_EQ(layer->getChildByName("ball"), nullptr);
    EXPECT_EQ(held->getNode(), nullptr);
    EXPECT_EQ(scene->getPhysicsWorld()->getContactCount(), 0u);
}

TEST_F(PhysicsTest, BodiesWithoutAreaStillFallAndLand) {
    // Sizes come from layout nodes, which may have none.
    struct Case {
        const char* name;
        PhysicsBody* body;
        float restsAt;  // its lowest point's distance below its position
    };
    const Case cases[] = {
        {"empty box", PhysicsBody::createBox({0, 0}), 0},
        {"flat box", PhysicsBody::createBox({0, 10}), 5},
        {"point", PhysicsBody::createCircle(0), 0},
        {"edge of no length", PhysicsBody::createEdgeSegment({0, 0}, {0, 0}), 0.5f},
    };
    addFloor();
    std::vector<Node*> nodes;
    float x = 600;
    for (const Case& c : cases) {
        c.body->setDynamic(true);
        nodes.push_back(addBody(layer, c.body, {x += 20, 300}, c.name));
    }
    step(2);
    for (size_t i = 0; i < nodes.size(); ++i)
        EXPECT_NEAR(nodes[i]->getPositionY(), 150 + cases[i].restsAt, 0.5f) << cases[i].name;
}

}  // namespace
