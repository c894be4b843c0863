/*
 * Checks the default camera, turns on three axes and a clipping stencil by running actions over
 * stepped time and reading back the state. Nodes join the running scene before time moves, and
 * several steps last a little longer than the action, so that it must settle exactly on its end
 * value.
 */
#include <gtest/gtest.h>

#include "MediaTest.h"
#include "engine/Actions.h"
#include "engine/Camera.h"
#include "engine/ClippingNode.h"
#include "engine/Sprite.h"
#include "engine/Sprite3D.h"

using namespace engine;

using MediaNodeTest = MediaTest;

TEST_F(MediaNodeTest, DefaultCameraBelongsToItsSceneAndMoves) {
    Camera* camera = Camera::getDefaultCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(Camera::getDefaultCameraOf(nullptr), nullptr);
    auto* layer = Node::create();
    scene->addChild(layer);
    EXPECT_EQ(Camera::getDefaultCameraOf(layer), camera);
    const Vec3 start = camera->getPosition3D();
    EXPECT_FLOAT_EQ(start.x, 640);
    EXPECT_FLOAT_EQ(start.y, 360);
    EXPECT_NEAR(start.z, 623.5f, 0.1f);

    camera->runAction(MoveTo3D::create(1.5f, start + Vec3(0, -100, -200)));
    step(0.75);
    // Half of the 1.5 seconds has passed, so z has covered 100 of its 200.
    EXPECT_NEAR(camera->getPosition3D().z, start.z - 100, 1e-3);
    step(0.8);
    // 0.75 + 0.8 goes past 1.5; the move must end on the target itself without overshooting.
    EXPECT_EQ(camera->getPosition3D(), start + Vec3(0, -100, -200));
    camera->runAction(MoveBy3D::create(0.33f, Vec3(0, 100, 200)));
    step(0.5);
    EXPECT_NEAR(camera->getPosition3D().z, start.z, 1e-3);
}

TEST_F(MediaNodeTest, Sprite3DTurnsOnThreeAxes) {
    auto* die = Sprite3D::create("drive/die.c3b");
    die->setTexture("drive/die.png");
    die->setPosition3D({290, 60, 40});
    scene->addChild(die);
    die->runAction(RotateTo3D::create(1.4f, {90, 180, -90}));
    step(1.5);
    EXPECT_EQ(die->getRotation3D(), Vec3(90, 180, -90));
    EXPECT_EQ(die->getPosition3D(), Vec3(290, 60, 40));
    EXPECT_EQ(die->getModel(), "drive/die.c3b");
    EXPECT_EQ(die->getTextureName(), "drive/die.png");

    // A 2D node keeps its turns about x and y; its turn about z is its rotation.
    auto* flat = Sprite::create();
    scene->addChild(flat);
    flat->runAction(RotateBy3D::create(1, {360, -10, 45}));
    step(1);
    // The turns are kept as given: 360 is not wrapped to 0, nor -10 to 350.
    EXPECT_EQ(flat->getRotation3D(), Vec3(360, -10, 45));
    EXPECT_FLOAT_EQ(flat->getRotation(), 45);
}

TEST_F(MediaNodeTest, ClippingStencilRunsWithTheNode) {
    auto* stencil = Sprite::create("pics/mask.png");
    // Held here so that the clip and its stencil can still be read after the removal below.
    RefPtr<ClippingNode> clip = ClippingNode::create(stencil);
    clip->setInverted(true);
    clip->setAlphaThreshold(1.5f);
    EXPECT_TRUE(clip->isInverted());
    // The 1.5 set above is clamped to 1.
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 1);
    stencil->runAction(MoveBy::create(1, {100, 0}));
    scene->addChild(clip.get());
    // The stencil was never added as a child, yet it must enter and exit with its clipping node,
    // or its actions would not run.
    EXPECT_TRUE(stencil->isRunning());
    step(1);
    EXPECT_FLOAT_EQ(stencil->getPositionX(), 100);
    stencil->runAction(MoveBy::create(1, {100, 0}));
    clip->removeFromParent();
    EXPECT_FALSE(stencil->isRunning());
    // The second move never got a step; leaving the scene discards it.
    EXPECT_EQ(stencil->getNumberOfRunningActions(), 0u);
}
