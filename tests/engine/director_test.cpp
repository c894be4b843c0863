#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "support/GameTest.h"

using namespace engine;

using DirectorTest = GameTest;

TEST_F(DirectorTest, ReplaceTakesEffectOnTheNextFrameAndFadeKeepsOldScene) {
    auto& d = Director::instance();
    RefPtr<Scene> first = Scene::create();
    d.runWithScene(first.get());
    EXPECT_EQ(d.getRunningScene(), first.get());
    Scene* second = Scene::create();
    d.replaceScene(second);
    stepFrames(1);
    EXPECT_EQ(d.getRunningScene(), second);
    EXPECT_FALSE(first->isRunning());
    Scene* third = Scene::create();
    d.replaceSceneWithFade(third, 0.5f);
    step(0.4);
    EXPECT_EQ(d.getRunningScene(), second);
    step(0.2);
    EXPECT_EQ(d.getRunningScene(), third);
}

TEST_F(DirectorTest, PushAndPopReturnToTheKeptScene) {
    auto& d = Director::instance();
    Scene* base = Scene::create();
    d.runWithScene(base);
    int ticks = 0;
    base->schedule([&](float) { ++ticks; }, 0.0f, "t");
    d.pushScene(Scene::create());
    step(0.5);
    EXPECT_NE(d.getRunningScene(), base);
    int whilePushed = ticks;
    d.popScene();
    stepFrames(2);
    EXPECT_EQ(d.getRunningScene(), base);
    EXPECT_LE(whilePushed, 1);
    EXPECT_GT(ticks, whilePushed);
}

TEST_F(DirectorTest, StoppedLoopAdvancesNothing) {
    auto& d = Director::instance();
    Scene* scene = Scene::create();
    d.runWithScene(scene);
    int ticks = 0;
    scene->schedule([&](float) { ++ticks; }, 0.0f, "t");
    d.stopAnimation();
    stepFrames(10);
    EXPECT_EQ(ticks, 0);
    d.startAnimation();
    stepFrames(10);
    EXPECT_EQ(ticks, 10);
}

TEST_F(DirectorTest, StretchToFillMapsViewPointsToDesignSpace) {
    GLView* view = Director::instance().getOpenGLView();
    view->setFrameSize({2560, 1600});
    view->setDesignResolutionSize(1280, 720, ResolutionPolicy::ExactFit);
    EXPECT_EQ(Director::instance().getVisibleSize(), Size(1280, 720));
    Vec2 p = view->viewToDesign({2560, 0});
    EXPECT_FLOAT_EQ(p.x, 1280);
    EXPECT_FLOAT_EQ(p.y, 720);
    Vec2 v = view->designToView({640, 360});
    EXPECT_FLOAT_EQ(v.x, 1280);
    EXPECT_FLOAT_EQ(v.y, 800);
}

TEST(NotificationCenterTest, RemovalAndAdditionDuringDelivery) {
    auto& nc = NotificationCenter::instance();
    nc.reset();
    int a = 0, b = 0, c = 0, tag1 = 1, tag2 = 2, tag3 = 3;
    nc.addObserver(&tag1, "ping", [&](Ref*) {
        ++a;
        nc.removeAllObservers(&tag2);
        nc.addObserver(&tag3, "ping", [&](Ref*) { ++c; });
    });
    nc.addObserver(&tag2, "ping", [&](Ref*) { ++b; });
    nc.postNotification("ping");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 0);
    nc.postNotification("ping");
    EXPECT_EQ(c, 1);
    EXPECT_EQ(nc.posted(), (std::vector<std::string>{"ping", "ping"}));
    nc.removeObserver(&tag1, "ping");
    EXPECT_EQ(nc.observerCount("ping"), 1u);
    nc.reset();
}
