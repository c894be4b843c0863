/*
 * Builds the run's scenes and checks what they are set up with before any play: the gravity of a
 * fresh and of a revived run, the frozen picture behind a menu, and the record of revive points.
 * Scene creation reads a shared revive state, so a test that wants a revived run changes that
 * state first and the fixture puts it back afterwards.
 */
#include <gtest/gtest.h>

#include "arcade/run/RunBodies.h"
#include "arcade/run/RunReviveState.h"
#include "arcade/run/SceneRun.h"
#include "engine/Director.h"
#include "engine/Physics.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class RunSceneShellTest : public GameTest {
  protected:
    void TearDown() override {
        // The state outlives a test. A reviving flag left on would make the next scene start
        // without gravity.
        SceneRun::reviveState() = RunReviveState();
        GameTest::TearDown();
    }

    // A monkey body hanging in the scene, to see whether the world pulls it.
    static Node* hangMonkey(Scene* scene, Vec2 at) {
        Node* holder = Node::create();
        holder->setPosition(at);
        holder->setTag(static_cast<int>(RunTag::Monkey));
        holder->setPhysicsBody(createMonkeyBody());
        scene->addChild(holder);
        return holder;
    }
};

TEST_F(RunSceneShellTest, AFreshRunFallsWithTheRunsGravity) {
    SceneRun* scene = SceneRun::createScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getPhysicsWorld(), nullptr);
    EXPECT_EQ(scene->getPhysicsWorld()->getGravity(), kRunGravity);

    Node* holder = hangMonkey(scene, {513, 400});
    Director::instance().runWithScene(scene);
    step(0.25);
    // Passing 600 within a quarter second takes a pull of more than about 2400, which would cover
    // some 75 units; the limit of 60 below leaves room for the stepping.
    EXPECT_LT(holder->getPhysicsBody()->getVelocity().y, -600);
    EXPECT_LT(holder->getPositionY(), 400 - 60);
}

TEST_F(RunSceneShellTest, ARevivedRunHangsWithoutGravity) {
    // Has to come before createScene, since the gravity is already settled when the scene is
    // returned.
    SceneRun::reviveState().reviving = true;
    SceneRun* scene = SceneRun::createScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getPhysicsWorld()->getGravity(), Vec2{});

    Node* holder = hangMonkey(scene, {513, 166});
    Director::instance().runWithScene(scene);
    step(1.0);
    EXPECT_FLOAT_EQ(holder->getPositionY(), 166);
}

TEST_F(RunSceneShellTest, TheSnapshotShowsTheRunCentredUprightAndGrey) {
    Size visible = Director::instance().getVisibleSize();
    // The centre (640, 360) and the box expected below are worked out from this size, so another
    // size stops the test here.
    ASSERT_EQ(visible, Size(1280, 720));
    auto* picture = RenderTexture::create(1280, 720);
    Node* menu = Node::create();
    Scene* snapshot = SceneRunSnapshot::createScene(picture, menu);
    ASSERT_NE(snapshot, nullptr);

    EXPECT_EQ(snapshot->getChildByName("Layer"), menu);
    Sprite* frozen = nullptr;
    for (Node* child : snapshot->getChildren())
        if (auto* sprite = dynamic_cast<Sprite*>(child))
            frozen = sprite;
    ASSERT_NE(frozen, nullptr);
    EXPECT_EQ(frozen->getPosition(), Vec2(640, 360));
    // Centred there, the picture lies on the screen where the run was drawn.
    EXPECT_EQ(frozen->getWorldBoundingBox().origin, Vec2(0, 0));
    EXPECT_EQ(frozen->getWorldBoundingBox().size, Size(1280, 720));
    EXPECT_TRUE(frozen->isFlippedY());
    EXPECT_EQ(frozen->getColor(), SceneRunSnapshot::kGrey);
    // The sprite shows the render texture's own texture, not another one of the same size.
    EXPECT_EQ(frozen->getTexture(), picture->getTexture());

    // Without a picture or without a menu there is no scene, so a caller has to be ready for null.
    EXPECT_EQ(SceneRunSnapshot::createScene(nullptr, menu), nullptr);
    EXPECT_EQ(SceneRunSnapshot::createScene(picture, nullptr), nullptr);
}

TEST_F(RunSceneShellTest, TheReviveRecordStartsFromItsFirstPairAndIsNeverEmptied) {
    RunReviveState record;
    EXPECT_EQ(record.latestPoint(), Vec2(513, 96));
    EXPECT_EQ(record.latestOffset(), 0);

    record.push({600, 120}, -251);
    record.push({610, 130}, -502);
    EXPECT_EQ(record.latestPoint(), Vec2(610, 130));
    EXPECT_EQ(record.latestOffset(), -502);
    // Reading for a revive leaves the pair: a second death without running restarts there too.
    EXPECT_EQ(record.latestPoint(), Vec2(610, 130));
    // The starting pair and the two pushed ones; the reads took nothing away.
    EXPECT_EQ(record.size(), 3u);

    // A fresh run forgets the points of earlier runs.
    record.resetToFirst();
    EXPECT_EQ(record.size(), 1u);
    EXPECT_EQ(record.latestPoint(), Vec2(513, 96));
    EXPECT_EQ(record.latestOffset(), 0);
}

}  // namespace
