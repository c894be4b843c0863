#pragma once

#include <string>

#include "engine/Director.h"
#include "engine/Ref.h"
#include "store/SceneShopBase.h"
#include "support/GameTest.h"

// A plain shop scene, as the home and run scenes derive from the base.
class TestShopScene : public SceneShopBase {
  public:
    static TestShopScene* create() { return engine::createRef<TestShopScene>(); }
};

// Runs a shop scene over strict layouts, so a child the code looks up must be in its layout file.
class StoreTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        startScene();
    }

    void startScene() {
        scene_ = TestShopScene::create();
        engine::Director::instance().runWithScene(scene_.get());
        stepFrames(1);
    }

    engine::RefPtr<TestShopScene> scene_;
};
