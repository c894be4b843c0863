/*
 * Checks the physics bodies of the run in a bare scene: which kinds collide, which contacts are
 * reported and where bodies come to rest. The fixture builds a scene with the run's gravity and
 * one contact listener, which writes each contact into a list. A test places bodies through the
 * helpers, steps time and then compares that list and the final positions. Two further tests check
 * the table of masks and the edges of the visible area without stepping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arcade/run/RunBodies.h"
#include "arcade/run/ScreenBounds.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

// What the run's listener hears: the two tags, the monkey first when it takes part, and the normal.
struct Heard {
    int first = 0;
    int second = 0;
    // With the monkey first, the normal points from the monkey to the other body, so a floor below
    // gives (0, -1).
    Vec2 normal;
};

class RunBodiesTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        scene = Scene::createWithPhysics();
        scene->getPhysicsWorld()->setGravity(kRunGravity);
        layer = Node::create();
        scene->addChild(layer);
        auto* listener = EventListenerPhysicsContact::create();
        listener->onContactBegin = [this](PhysicsContact& c) {
            // The engine may report a pair either way round. The order is fixed only when a monkey
            // exists; tests without one use heardPair, which accepts both.
            if (monkey)
                c.putFirst(monkey->getPhysicsBody());
            heard.push_back({c.getNodeA()->getTag(), c.getNodeB()->getTag(), c.getNormal()});
            // Returning true lets the collision go ahead, which the landing on the floor depends
            // on.
            return true;
        };
        EventDispatcher::instance().addEventListenerWithSceneGraphPriority(listener, layer);
        Director::instance().runWithScene(scene);
    }

    Node* addMonkey(Vec2 at) {
        // The pointer is kept in the fixture because the listener needs it to put the monkey's
        // body first.
        monkey = Node::create();
        monkey->setPosition(at);
        monkey->setTag(static_cast<int>(RunTag::Monkey));
        monkey->setPhysicsBody(createMonkeyBody());
        layer->addChild(monkey);
        return monkey;
    }

    Node* addStatic(PhysicsBody* body, RunTag tag, Vec2 at) {
        Node* node = Node::create();
        node->setPosition(at);
        // The tag is not set here but by attachRunBody, and the listener later reads it from the
        // node.
        attachRunBody(node, body, tag, false);
        layer->addChild(node);
        return node;
    }

    // A floor piece as the level lays it: its top at the node, stretching right.
    Node* addFloor(Vec2 at, float width = 454) {
        // A box is centred on its node, so it is shifted by half its size: with the default width
        // by (227, -57.5), which puts the top left corner on the node.
        return addStatic(PhysicsBody::createBox({width, 115}, {}, {width / 2, -57.5f}), RunTag::Floor, at);
    }

    bool heardPair(RunTag a, RunTag b) const {
        for (const Heard& h : heard)
            if ((h.first == static_cast<int>(a) && h.second == static_cast<int>(b)) ||
                (h.first == static_cast<int>(b) && h.second == static_cast<int>(a)))
                return true;
        return false;
    }

    Scene* scene = nullptr;
    Node* layer = nullptr;
    Node* monkey = nullptr;
    std::vector<Heard> heard;
};

TEST_F(RunBodiesTest, EveryKindHasItsMasksAndNoOtherNumberIsAKind) {
    struct Row {
        RunTag tag;
        RunMasks masks;
    };
    // The masks are category, contact and collision, and the last two add up categories. The
    // monkey's contact mask 118 is 2 + 4 + 16 + 32 + 64, so it leaves out the trigger (8) and the
    // magnet field (128).
    const std::vector<Row> rows = {
        {RunTag::Monkey, {1, 118, -1}},
        {RunTag::Floor, {2, 81, 81}},
        {RunTag::Platform, {2, 17, 17}},
        {RunTag::Slippy, {2, 17, 17}},
        {RunTag::Banana, {4, 129, 129}},
        {RunTag::Mushroom, {4, 1, 1}},
        {RunTag::Cask, {4, 17, 17}},
        {RunTag::BananaBunch, {4, 1, 1}},
        {RunTag::Box, {4, 17, 17}},
        {RunTag::Plank, {4, 1, 1}},
        {RunTag::LastPlank, {4, 1, 1}},
        {RunTag::Shield, {4, 1, 1}},
        {RunTag::Pendulum, {4, 1, 1}},
        {RunTag::Stump, {4, 1, 1}},
        {RunTag::WaterColumn, {4, 1, 1}},
        {RunTag::Magnet, {4, 1, 1}},
        {RunTag::Bird, {4, 1, 1}},
        {RunTag::Trigger, {8, 16, 16}},
        {RunTag::RollingStone, {16, 11, 11}},
        {RunTag::Fish, {16, 11, 11}},
        {RunTag::Woman, {16, 15, 15}},
        {RunTag::Snake, {16, 15, 15}},
        {RunTag::Dino, {16, 15, 15}},
        {RunTag::StaticStone, {16, 1, 3}},
        {RunTag::Water, {32, 1, 1}},
        {RunTag::Turtle, {64, 3, 3}},
        {RunTag::MagnetField, {128, 4, 4}},
    };
    EXPECT_EQ(rows.size(), 27u);
    for (const Row& row : rows) {
        auto masks = runMasksOf(static_cast<int>(row.tag));
        // An unknown tag gives an empty result, so this must stop the test before the masks are
        // read.
        ASSERT_TRUE(masks) << static_cast<int>(row.tag);
        EXPECT_EQ(masks->category, row.masks.category) << static_cast<int>(row.tag);
        EXPECT_EQ(masks->contact, row.masks.contact) << static_cast<int>(row.tag);
        EXPECT_EQ(masks->collision, row.masks.collision) << static_cast<int>(row.tag);
    }
    for (int tag : {0, 28, -1, 100})
        EXPECT_FALSE(runMasksOf(tag)) << tag;
}

TEST_F(RunBodiesTest, MonkeyLandsOnAFloorFirstWithTheNormalStraightDown) {
    // The floor spans x 300 to 754 with its top at 150, so a monkey dropped at x 513 lands well
    // inside it.
    addFloor({300, 150});
    Node* holder = addMonkey({513, 300});
    step(1.0);

    // One contact in a whole second: a monkey at rest on the floor is not reported again.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, static_cast<int>(RunTag::Monkey));
    EXPECT_EQ(heard[0].second, static_cast<int>(RunTag::Floor));
    EXPECT_NEAR(heard[0].normal.x, 0, 1e-3);
    EXPECT_NEAR(heard[0].normal.y, -1, 1e-3);
    // The circle's bottom rests on the floor's top, with the holder below the circle's centre.
    EXPECT_NEAR(holder->getPositionY(), 150 - (kMonkeyLift - kMonkeyRadius), 2);
    EXPECT_NEAR(holder->getPositionX(), 513, 1e-3);
    EXPECT_NEAR(holder->getPhysicsBody()->getVelocity().y, 0, 1);
}

TEST_F(RunBodiesTest, AScrollingStoneMeetsTheStillTrigger) {
    addStatic(PhysicsBody::createBox({100, 600}), RunTag::Trigger, {900, 360});
    Node* stone = addStatic(PhysicsBody::createCircle(40), RunTag::RollingStone, {1200, 500});
    stone->runAction(MoveBy::create(1, {-400, 0}));
    // The stone's left edge starts at 1160 and the trigger's right edge is at 950. At 400 a second
    // the gap of 210 takes 0.525 seconds, so nothing may be heard after 0.5.
    step(0.5);
    EXPECT_TRUE(heard.empty());
    step(0.6);
    EXPECT_TRUE(heardPair(RunTag::Trigger, RunTag::RollingStone));
}

TEST_F(RunBodiesTest, ATurtleOnAFloorAndABananaInTheMagnetFieldAreReported) {
    addFloor({0, 100}, 1280);
    // The turtle's box reaches from y 90 to 130 and so overlaps the floor's top at 100 from the
    // start.
    addStatic(PhysicsBody::createBox({120, 40}), RunTag::Turtle, {600, 110});
    // The banana's centre is about 316 from the field's, inside the radius of 439. The circle also
    // overlaps the floor and the near corner of the turtle, about 434 away, so it is the masks
    // that keep those two pairs quiet.
    Node* field = addStatic(PhysicsBody::createCircle(439), RunTag::MagnetField, {200, 400});
    addStatic(PhysicsBody::createBox({50, 50}), RunTag::Banana, {500, 500});
    stepFrames(2);
    EXPECT_TRUE(heardPair(RunTag::Turtle, RunTag::Floor));
    EXPECT_TRUE(heardPair(RunTag::MagnetField, RunTag::Banana));
    // The field reaches no floor, turtle or trigger.
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(field->getTag(), static_cast<int>(RunTag::MagnetField));
}

TEST_F(RunBodiesTest, TheKillFloorCatchesTheMonkeyWithoutAWord) {
    Node* floor = createKillFloor();
    layer->addChild(floor);
    Node* holder = addMonkey({513, 100});
    step(2.0);

    // The floor stops the monkey yet reports nothing: it collides with all bits, but its contact
    // mask is 0.
    EXPECT_TRUE(heard.empty());
    Vec2 bottom = ScreenBounds::leftBottom();
    // The floor's top lies 250 below the visible area, and the holder rests lower still by the
    // lift less the radius.
    EXPECT_NEAR(holder->getPositionY(), bottom.y - 250 - (kMonkeyLift - kMonkeyRadius), 3);
    EXPECT_EQ(floor->getPhysicsBody()->getContactTestBitmask(), 0);
    EXPECT_EQ(floor->getPhysicsBody()->getCollisionBitmask(), PhysicsBody::kAllBits);
}

TEST_F(RunBodiesTest, ScreenBoundsNameTheEdgesOfTheVisibleArea) {
    Rect r = ScreenBounds::getVisibleRect();
    // In an empty rectangle the left and right edges would be equal, and a mix-up between them
    // would pass unseen.
    ASSERT_GT(r.size.width, 0);
    float midX = r.minX() + r.size.width / 2, midY = r.minY() + r.size.height / 2;
    struct Row {
        Vec2 got, want;
    };
    // The expected points are worked out from the rectangle itself, so they hold for any screen
    // size or origin.
    const std::vector<Row> rows = {
        {ScreenBounds::left(), {r.minX(), midY}},
        {ScreenBounds::right(), {r.maxX(), midY}},
        {ScreenBounds::top(), {midX, r.maxY()}},
        {ScreenBounds::bottom(), {midX, r.minY()}},
        {ScreenBounds::center(), {midX, midY}},
        {ScreenBounds::leftTop(), {r.minX(), r.maxY()}},
        {ScreenBounds::rightTop(), {r.maxX(), r.maxY()}},
        {ScreenBounds::leftBottom(), {r.minX(), r.minY()}},
        {ScreenBounds::rightBottom(), {r.maxX(), r.minY()}},
    };
    for (const Row& row : rows) {
        EXPECT_FLOAT_EQ(row.got.x, row.want.x);
        EXPECT_FLOAT_EQ(row.got.y, row.want.y);
    }
}

}  // namespace
