// The authored run levels, and the level objects bound on a running run as the game layer binds
// them: their bodies and art, their timed removals, the walkers' patrols and the scenery's wrap.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "RunGameTest.h"
#include "app/NameTable.h"
#include "arcade/run/LayerRunBackground.h"
#include "arcade/run/RunHazards.h"
#include "arcade/run/RunPickups.h"
#include "arcade/run/RunTerrainObjects.h"
#include "engine/LayoutLoader.h"
#include "engine/Sprite.h"

using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {

// The height at which these tests place their floors; the walkers stand 300 above it, clear of the
// ground.
constexpr float kGround = 90;
// The width of one water tile; a water layout is this times its len setting.
constexpr float kWaterTile = 161;

// Searches the node and everything below it, because an object may put its body on a descendant of
// the layout. A node with neither body nor children gives false.
bool carriesBody(const Node* node) {
    if (node->getPhysicsBody())
        return true;
    return std::any_of(node->getChildren().begin(), node->getChildren().end(), carriesBody);
}

// The body's outline in its node's space, before any turning.
Rect outline(const engine::PhysicsBody* body) {
    // The limits start inverted so that the first point sets all four. A body without points would
    // come out with a negative size, and a null body is not handled.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const engine::PhysicsShape& shape : body->getShapes())
        for (Vec2 p : shape.core) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// Direct children only, in the order they were added, so callers can pick the last pieces from the
// back.
std::vector<engine::Sprite*> spritesOf(const Node* node) {
    std::vector<engine::Sprite*> found;
    for (Node* child : node->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
            found.push_back(sprite);
    return found;
}

// Runs level 1 so that objects can be bound by hand to a live game: each test makes a layout with
// levelNode, then passes it to an object's bind together with game().
class RunObjects : public RunGameTest {
  protected:
    void SetUp() override {
        RunGameTest::SetUp();
        startRun(1);
    }
    // A layout node in the run's level, with a sizing child of the size when it has one.
    Node* levelNode(Vec2 at, engine::Size sizing = {}, const std::string& data = "") {
        Node* node = Node::create();
        node->setPosition(at);
        node->setUserData(data);
        // Floors and water are called without a size and get no sizing child; boxes, walkers and
        // pickups take theirs from it.
        if (sizing.width > 0) {
            auto* icon = engine::Sprite::create("unlucky/monkey_run/object.png");
            // The break test looks for this same name to see that the art has gone.
            icon->setName(nameFromTable(98));
            icon->setContentSize(sizing);
            node->addChild(icon);
        }
        // Placed on the level node, so positions are in track space and move along with the
        // scroll.
        game()->levelTrack()->levelNode()->addChild(node);
        return node;
    }
};

TEST_F(RunObjects, EveryAuthoredLevelHasItsFlagAndWaterUnderEveryGap) {
    for (int r = 1; r <= LayerRunLevel::kLevels; ++r) {
        Node* level = engine::LayoutLoader::instance().createNode(nameFromTable(5604 + r));
        ASSERT_NE(level, nullptr) << r;
        Node* flag = level->getChildByName(nameFromTable(5625));
        ASSERT_NE(flag, nullptr) << r;
        // Each floor as its start and its end setting, both read as x on the track.
        std::vector<std::pair<float, float>> floors;
        for (Node* floor : level->getChildByName("Grounds")->getChildren())
            floors.emplace_back(floor->getPositionX(), LayerRunGame::readNodeConfig(floor, "end"));
        // The gap search compares neighbours, so it needs the floors by their start and not by
        // their order in the layout.
        std::sort(floors.begin(), floors.end());
        Node* water = level->getChildByName(nameFromTable(5579));
        ASSERT_NE(water, nullptr) << r;
        const float waterFrom = water->getPositionX();
        // Ten tiles, for example, reach 1610 to the right of the water's start.
        const float waterTo = waterFrom + kWaterTile * LayerRunGame::readNodeConfig(water, "len");
        EXPECT_LT(water->getPositionY(), kGround - 115) << r;  // below the floors' bodies
        int gaps = 0;
        for (size_t i = 1; i < floors.size(); ++i) {
            // Floors that touch or overlap leave no gap: after a floor ending at 1000, one
            // starting at 1000 runs on, and one at 1001 opens a gap.
            if (floors[i].first <= floors[i - 1].second)
                continue;
            ++gaps;
            // The water has to reach both edges, or a monkey falling near one would miss it.
            EXPECT_LE(waterFrom, floors[i - 1].second) << r;
            EXPECT_GE(waterTo, floors[i].first) << r;
        }
        EXPECT_EQ(gaps > 0, r > 1) << r;  // the first level runs on unbroken ground
        // Leaves at least 200 of floor beyond the flag.
        EXPECT_LE(flag->getPositionX() + 200, floors.back().second) << r;
    }
}

TEST_F(RunObjects, EveryGroupOfThePlayedLevelsIsBound) {
    for (int r = 1; r <= 13; ++r) {
        // Levels above 8 are stage 8 played after restarts: level 9 is one restart and level 13 is
        // five. Up to level 8 the count is 0.
        setIntSetting("monkey_restart_times", std::max(0, r - 8));
        startRun(std::min(r, 8));
        ASSERT_EQ(game()->level(), r);
        int objects = 0;
        for (Node* group : game()->levelTrack()->levelNode()->getChildren()) {
            // The water and the flag are single objects rather than groups, so their children are
            // not expected to carry bodies.
            if (group->getName() == nameFromTable(5579) || group->getName() == nameFromTable(5625) ||
                group->getChildrenCount() == 0)
                continue;
            for (Node* child : group->getChildren()) {
                EXPECT_TRUE(carriesBody(child)) << r << " " << group->getName() << "/" << child->getName();
                ++objects;
            }
        }
        // Without this floor on the count, a level whose groups were all skipped would pass
        // unchecked.
        EXPECT_GT(objects, 10) << r;
    }
}

TEST_F(RunObjects, AGroupsChildrenAreBoundByTheFirstNameTheyContain) {
    Node* track = Node::create();
    Node* grounds = Node::create();
    grounds->setName("Grounds");
    track->addChild(grounds);
    Node* others = Node::create();
    others->setName("Scenery");
    track->addChild(others);
    // Adds a named child whose settings travel as text in its user data, in the form the layouts
    // use.
    const auto add = [](Node* group, const char* name, const std::string& data) {
        Node* child = Node::create();
        child->setName(name);
        child->setUserData(data);
        group->addChild(child);
        return child;
    };
    Node* numbered = add(grounds, "NodeGround2a", "");
    // Its name matches no kind of ground, so binding must leave it without body or art.
    Node* tree = add(grounds, "Tree", "");
    Node* running = add(grounds, "NodeGroundX7", "len*12*end*900");
    // A ground's name in another group: the match counts only inside the group it belongs to.
    Node* stray = add(others, "NodeGround1", "");
    game()->levelTrack()->levelNode()->addChild(track);
    game()->bindGroups(track);
    ASSERT_NE(numbered->getPhysicsBody(), nullptr);
    EXPECT_FLOAT_EQ(outline(numbered->getPhysicsBody()).size.width, 2 * 547 + 277);
    EXPECT_EQ(tree->getPhysicsBody(), nullptr);
    EXPECT_EQ(tree->getChildrenCount(), 0u);
    ASSERT_NE(running->getPhysicsBody(), nullptr);
    // Both settings are given and end wins: a len of 12 would have made 12 * 547 + 277 = 6841.
    EXPECT_FLOAT_EQ(outline(running->getPhysicsBody()).size.width, 900);
    EXPECT_EQ(stray->getPhysicsBody(), nullptr);
}

TEST_F(RunObjects, FloorsGetTheirWidthAndArtFromTheirSettings) {
    struct Case {
        int count, end;
        float width;
        size_t sprites;
        float lastScale, endX;
    };
    // A counted floor is count * 547 + 277 wide, so 3 gives 1918 and 6 gives 3559; with neither
    // setting it is 454. An end replaces the count: 1000 - 277 leaves 723, covered by one middle
    // piece stretched to 723 / 547. The end piece sits 139 short of the width, at 3420 and 861.
    for (const Case& c : {Case{0, 0, 454, 0, 1, 0}, Case{3, 0, 1918, 0, 1, 0}, Case{6, 0, 3559, 7, 1, 3420},
                          Case{0, 1000, 1000, 2, 723.0f / 547, 861}}) {
        Node* layout = levelNode({0, kGround});
        NodeRunFloor::create()->bind(layout, game(), c.count, c.end);
        EXPECT_EQ(layout->getTag(), 8);
        EXPECT_FLOAT_EQ(outline(layout->getPhysicsBody()).size.width, c.width) << c.count;
        const auto sprites = spritesOf(layout);
        ASSERT_EQ(sprites.size(), c.sprites) << c.count;
        if (c.sprites) {
            // The last sprite is the end piece, so the one before it is the last middle piece,
            // which takes the stretch.
            EXPECT_FLOAT_EQ(sprites[c.sprites - 2]->getScaleX(), c.lastScale);
            EXPECT_FLOAT_EQ(sprites.back()->getPositionX(), c.endX);
        }
    }
    Node* water = levelNode({0, -30});
    // A single tile adds no sprites of its own but still gets its body.
    NodeRunWater::create()->bind(water, game(), 1);
    EXPECT_TRUE(spritesOf(water).empty());
    const Rect body = outline(water->getPhysicsBody());
    EXPECT_EQ(Vec2(body.midX(), body.midY()), Vec2(80, -45));
    EXPECT_EQ(body.size, engine::Size(161, 45));
}

TEST_F(RunObjects, WalkersPatrolTheirRangeAndAStompedOneLeavesTheWorld) {
    auto* woman = NodeRunWoman::create();
    woman->bind(levelNode({900, kGround + 300}, {80, 140}, "len*200"), game(), 200, false);
    auto* snake = NodeRunSnake::create();
    // A range of 0 falls back to the walker's default, 300 for the snake.
    snake->bind(levelNode({1200, kGround + 300}, {120, 50}), game(), 0, true);
    EXPECT_EQ(snake->range(), 300);
    EXPECT_EQ(snake->layout()->getScaleX(), 1);  // facing left, drawn as it is
    // The trigger is called by hand here to set each walker off on its patrol.
    woman->onLookTrigger();
    snake->onLookTrigger();
    ASSERT_TRUE(stepUntil([woman] { return woman->direction() == -1; }, 4));
    EXPECT_EQ(woman->layout()->getScaleX(), -1);
    ASSERT_TRUE(stepUntil([woman] { return woman->direction() == 1; }, 8));
    // The range is 300 to either side of its start; the extra 2 allows for the step in which it
    // turns.
    EXPECT_LE(std::fabs(snake->layout()->getPositionX() - 1200), 302);
    snake->killByStomp();
    // The stomp ends its activity at once, but the body stays enabled until frames have passed; in
    // between, active() is what tells the two states apart.
    EXPECT_FALSE(snake->active());
    EXPECT_TRUE(snake->layout()->getPhysicsBody()->isEnabled());
    stepFrames(2);
    EXPECT_FALSE(snake->layout()->getPhysicsBody()->isEnabled());
}

TEST_F(RunObjects, BrokenBoxesAndCasksLeaveAfterTheirBlast) {
    struct Case {
        NodeRunObject* object;
        float seconds;
    };
    auto* box = NodeRunBox::create();
    box->bind(levelNode({2000, 400}, {95, 96}), game());
    auto* cask = NodeRunCask::create();
    cask->bind(levelNode({2200, 400}, {88, 100}), game());
    for (const Case& c : {Case{box, 0.93333f}, Case{cask, 1.5f}}) {
        // Holds the layout past its removal, so that getParent can still be read afterwards.
        engine::RefPtr<Node> layout(c.object->layout());
        c.object->onHit(monkey());
        EXPECT_EQ(layout->getChildByName(nameFromTable(98)), nullptr);
        // Checks a tenth of a second before and after the blast's length: the cask is still there
        // at 1.4 seconds and gone at 1.6.
        step(c.seconds - 0.1);
        EXPECT_NE(layout->getParent(), nullptr) << c.seconds;
        step(0.2);
        EXPECT_EQ(layout->getParent(), nullptr) << c.seconds;
    }
}

TEST_F(RunObjects, ABunchBurstsIntoFiveBananasGoingRightAndDown) {
    auto* bunch = NodeBananaBunch::create();
    Node* layout = levelNode({3000, 500}, {50, 50});
    bunch->bind(layout, game());
    Node* level = layout->getParent();
    const size_t before = level->getChildrenCount();
    bunch->onHit(monkey());
    // The second hit must do nothing, or five more bananas would appear.
    bunch->onHit(monkey());
    // One less for the bunch itself, which leaves in the same call that adds its bananas.
    EXPECT_EQ(level->getChildrenCount(), before - 1 + NodeBananaBunch::kBananas);
    step(0.6);
    std::vector<Node*> bananas;
    // The level's own bananas hang in their group, one step deeper, so this finds just the ones
    // from the burst.
    for (Node* child : level->getChildren())
        if (child->getChildByName(NodeBanana::kName))
            bananas.push_back(child);
    ASSERT_EQ(bananas.size(), 5u);
    for (int k = 1; k <= 5; ++k) {
        // They fan out in even steps, from (3105, 470) for the first to (3525, 350) for the fifth.
        EXPECT_EQ(bananas[k - 1]->getPosition(), Vec2(3000 + 105.0f * k, 500 - 30.0f * k)) << k;
        EXPECT_EQ(bananas[k - 1]->getTag(), 2);
        EXPECT_NE(bananas[k - 1]->getPhysicsBody(), nullptr);
    }
}

TEST_F(RunObjects, ATurtleCarriesFromItsFirstTouchOnly) {
    auto* turtle = NodeTurtle::create();
    turtle->bind(levelNode({3000, 500}, {160, 80}), game());
    turtle->onHit(monkey());
    const float x = turtle->layout()->getPositionX();
    step(0.5);
    // A second touch must not start another move, which would add to the first and carry the
    // turtle too fast.
    turtle->onHit(monkey());
    EXPECT_EQ(turtle->layout()->getNumberOfRunningActions(), 1u);
    // It moves right almost as fast as the track moves left.
    EXPECT_NEAR(turtle->layout()->getPositionX() - x, 502.48f / 2, 3);
    // Reaching the ground ends the ride: the move stops at once, and the body goes some frames
    // later.
    turtle->onGround();
    EXPECT_EQ(turtle->layout()->getNumberOfRunningActions(), 0u);
    stepFrames(2);
    EXPECT_FALSE(turtle->layout()->getPhysicsBody()->isEnabled());
}

TEST_F(RunObjects, TheSceneryWrapsATileThatLeavesTheScreen) {
    startRun(2);  // a track long enough to scroll a tile out
    Node* near = game()->findChild(nameFromTable(5677) + "1");
    ASSERT_NE(near, nullptr);
    float last = near->getPositionX();
    // The scenery slides left, so an x greater than in the last frame can only be a wrap. The
    // predicate stores x before it returns, which leaves the wrapped position in last.
    ASSERT_TRUE(stepUntil(
        [&] {
            // An untouched run of level 2 dies at its first gap and clears canMove, so it is set
            // again each frame.
            LayerRunLevel::canMove = true;  // the scenery slides while the track moves
            const float x = near->getPositionX();
            const bool wrapped = x > last;
            last = x;
            return wrapped;
        },
        8));
    // The wrap shifts the tile by a fixed distance and keeps its overshoot: a tile 3 past the
    // limit lands 3 short of the sum.
    EXPECT_GT(last, LayerRunBackground::kWrapAt + LayerRunBackground::kWrapBy - 8);
    EXPECT_LE(last, LayerRunBackground::kWrapAt + LayerRunBackground::kWrapBy);
    // Positions stay whole numbers.
    EXPECT_EQ(last, std::trunc(last));
}

}  // namespace
