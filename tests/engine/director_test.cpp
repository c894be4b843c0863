/*
 * Drives the Director through scene switches, a scene stack, fades and a stopped loop, and then
 * checks view scaling and notification delivery. A switch is requested first and takes hold as
 * frames are stepped, so the tests alternate requests with stepFrames or step and look at the
 * running scene in between. Scenes are held by the Director; a test keeps a RefPtr where it must
 * question a scene that has been let go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/Tap.h"
#include "engine/ui/Button.h"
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
    // The old scene stays the running one for the whole fade: at 0.4 s of 0.5 s it is still
    // second, and at 0.6 s it is third.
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
    // The push takes hold on the next frame, so the covered scene may get one last tick, but no
    // more during the half second that follows.
    int whilePushed = ticks;
    d.popScene();
    stepFrames(2);
    EXPECT_EQ(d.getRunningScene(), base);
    EXPECT_LE(whilePushed, 1);
    EXPECT_GT(ticks, whilePushed);
}

namespace {
// Counts live scenes so a test sees a scene let go, not only switched away from.
struct CountedScene : Scene {
    // Shared by the whole class and kept between tests, so a test sets it to 0 before creating
    // scenes.
    static inline int alive = 0;
    CountedScene() { ++alive; }
    ~CountedScene() override { --alive; }
    // Hides Scene::create, which would build a plain Scene and leave the count unchanged.
    static CountedScene* create() { return createRef<CountedScene>(); }
};
}  // namespace

// Combines a pop and a fade before any frame runs. The popped cover is still what the player sees,
// so the fade must start from it, and the scene below must be dropped without running again.
TEST_F(DirectorTest, FadeRightAfterAPopGoesFromTheSceneOnShowAndDropsTheUncoveredOne) {
    auto& d = Director::instance();
    CountedScene::alive = 0;
    d.runWithScene(CountedScene::create());
    Scene* below = d.getRunningScene();
    int belowTicks = 0;
    below->schedule([&](float) { ++belowTicks; }, 0.0f, "t");
    // Keeps the cover alive past the fade, so that isRunning can still be asked at the end.
    RefPtr<Scene> cover = Scene::create();
    d.pushScene(cover.get());
    stepFrames(1);
    const int ticksWhenCovered = belowTicks;
    // A dialog on the cover pops it and leaves in the same step.
    d.popScene();
    Scene* next = Scene::create();
    d.replaceSceneWithFade(next, 0.6f);
    // The depth and the transition flag change at once, before a frame is stepped; the scene below
    // is destroyed by the end of the next frame.
    EXPECT_EQ(d.sceneStackDepth(), 1u);
    EXPECT_TRUE(d.isInTransition());
    stepFrames(1);
    EXPECT_EQ(CountedScene::alive, 0);
    // At 60 frames a second a 0.6 s fade takes 36 frames. After 1 + 34 = 35 the cover is still
    // running, and one more frame brings in next.
    stepFrames(34);
    EXPECT_EQ(d.getRunningScene(), cover.get());
    EXPECT_EQ(belowTicks, ticksWhenCovered);
    stepFrames(1);
    EXPECT_EQ(d.getRunningScene(), next);
    EXPECT_FALSE(cover->isRunning());
    EXPECT_FALSE(d.isInTransition());
}

TEST_F(DirectorTest, ASwitchDuringAFadeEndsIt) {
    auto& d = Director::instance();
    d.runWithScene(Scene::create());
    d.replaceSceneWithFade(Scene::create(), 0.6f);
    step(0.2);
    Scene* sudden = Scene::create();
    d.replaceScene(sudden);
    EXPECT_FALSE(d.isInTransition());
    // Runs well past the 0.6 s the fade would have taken, so a late arrival of its target would
    // show up here.
    step(1.0);
    EXPECT_EQ(d.getRunningScene(), sudden);
    EXPECT_EQ(d.sceneStackDepth(), 1u);
}

TEST_F(DirectorTest, NoTouchOrKeyIsTakenWhileAFadeRuns) {
    auto& d = Director::instance();
    Scene* old = Scene::create();
    d.runWithScene(old);
    std::vector<std::string> heard;
    auto* button = ui::Button::create("b.png");
    button->setName("go");
    button->setContentSize({100, 100});
    button->setPosition({100, 100});
    button->addTouchEventListener([&](Ref*, ui::TouchEventType type) {
        if (type == ui::TouchEventType::Ended)
            heard.push_back("tap");
    });
    old->addChild(button);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](int) { heard.push_back("key"); };
    EventDispatcher::instance().addEventListenerWithSceneGraphPriority(keys, old);
    // A touch that began before the fade still ends on its button.
    EventDispatcher::instance().touchBegan({150, 570});
    d.replaceSceneWithFade(Scene::create(), 0.6f);
    stepFrames(1);
    EventDispatcher::instance().touchEnded({150, 570});
    EXPECT_EQ(heard, std::vector<std::string>{"tap"});
    // While the fade runs, the helper reports failure for a button that exists and is enabled.
    EXPECT_FALSE(tapNamedWidget(old, "go"));
    EventDispatcher::instance().tap({150, 570});
    EventDispatcher::instance().keyReleased(6);
    EXPECT_EQ(heard, std::vector<std::string>{"tap"});
    // Going back to the old scene ends the fade, and input works again with the same button and
    // key listener.
    d.replaceScene(old);
    stepFrames(1);
    EXPECT_TRUE(tapNamedWidget(old, "go"));
    EventDispatcher::instance().keyReleased(6);
    EXPECT_EQ(heard, (std::vector<std::string>{"tap", "tap", "key"}));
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
    // Exactly ten: frames stepped while the loop was stopped are not made up afterwards.
    EXPECT_EQ(ticks, 10);
}

// ExactFit scales each axis on its own, here 2560 / 1280 = 2 across and 1600 / 720, about 2.22,
// up. The y axis is flipped as well, so the view's top right corner is design (1280, 720).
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

// Changes the observer list from inside a callback. An observer removed during delivery is not
// called any more, and one added during delivery waits for the next post.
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
    // The first observer ran twice and so added tag3 twice, yet one is left: the same target and
    // name do not pile up.
    EXPECT_EQ(nc.observerCount("ping"), 1u);
    // The center outlives this test, and its callbacks refer to local variables here, so they must
    // be gone before the function returns.
    nc.reset();
}
