#pragma once

#include <string>

#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "seasonal/SnowAndSanta.h"
#include "store/SceneShopBase.h"
#include "support/GameTest.h"
#include "support/Touch.h"

// A scene that dispatches purchases, as the home scene does.
class SnowSantaScene : public SceneShopBase {
  public:
    static SnowSantaScene* create() { return engine::createRef<SnowSantaScene>(); }
};

// The snowman rider and jolly Santa on a running shop scene over the shipped layouts (a missing
// layout, child or frame fails), both events running.
class SnowSantaTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::LayoutLoader::instance().setStrict(true);
        registerSnowmanRiderAndJollySanta();
        ActivityScheduler::setEndTime(EActivitiesType::SnowmanRider, nowSeconds() + 80000);
        ActivityScheduler::setEndTime(EActivitiesType::JollySanta, nowSeconds() + 200000);
        startScene();
    }
    void startScene() {
        scene = SnowSantaScene::create();
        engine::Director::instance().runWithScene(scene.get());
        stepFrames(1);
    }
    // The app stops and starts again on the same save, with a fresh scene.
    void restart() {
        relaunch();
        auto* view = engine::GLView::create("fernhollow");
        view->setFrameSize({1280, 720});
        view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::ExactFit);
        engine::Director::instance().setOpenGLView(view);
        startScene();
    }
    void TearDown() override {
        engine::LayoutLoader::instance().setStrict(false);
        GameTest::TearDown();
    }
    engine::Node* named(const std::string& name) const { return scene->getChildByName(name); }
    engine::Node* namedSlot(int slot) const { return named(nameFromTable(slot)); }
    // The product reported bought, then the dispatcher's next tick.
    void buy(int product) {
        notifyItemBought(product);
        step(1.1);
    }

    engine::RefPtr<SnowSantaScene> scene;
};
