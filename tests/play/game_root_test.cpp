/*
 * Builds the complete level screen with LayerGameRoot::create() and checks how its table, HUD,
 * guide and background fit together. The fixture loads a level, puts the root into the scene and
 * steps frames until the table accepts input; the tests then tap HUD widgets and look at the
 * effect on the table. The later tests cover a level for which no screen is made and the static
 * instance pointers after the screen has gone.
 */
#include <gtest/gtest.h>

#include "HudTest.h"
#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "play/HudLinks.h"
#include "play/ItemAddFiveButton.h"
#include "play/ItemLevelScore.h"
#include "play/LayerGameHud.h"
#include "play/LayerGameRoot.h"
#include "play/LayerGameTable.h"
#include "play/LevelDataManager.h"
#include "play/TableGuide.h"

namespace {

// Being both a Layer and a TableGuide lets one object serve as the child added to the root and as
// the guide the table reports. The overrides are empty because only this wiring is checked.
class GuideLayer : public engine::Layer, public TableGuide {
  public:
    static GuideLayer* create() { return engine::createRef<GuideLayer>(); }
    void showStreakGuide() override {}
    void showMissedMoveGuide() override {}
    void showFirstMoveGuide(NodeCard&) override {}
    void showStockGuide() override {}
};

class GameRootTest : public HudTest {
  protected:
    // The level is loaded before create(). A null root is reported with EXPECT, since gtest's
    // ASSERT macros cannot be used in a function that returns a value, and the null check keeps
    // addChild from dereferencing it.
    LayerGameRoot* start(int level) {
        loadLevel(level);
        root = LayerGameRoot::create();
        EXPECT_NE(root, nullptr);
        if (root)
            scene->addChild(root.get());
        stepFrames(1);
        return root.get();
    }
    // Gives up after 600 frames, so a table that stays forbidden makes this return false instead
    // of hanging the test.
    bool waitForPlay() {
        for (int frame = 0; frame < 600 && LayerGameTable::isForbid; ++frame)
            stepFrames(1);
        return !LayerGameTable::isForbid;
    }

    // A second reference beside the scene's. To let the screen go, a test has to call
    // removeFromParent() and also reset this.
    engine::RefPtr<LayerGameRoot> root;
};

TEST_F(GameRootTest, TheTableSitsUnderTheHudAndTheGuideOnTop) {
    start(10);
    ASSERT_NE(root->table(), nullptr);
    ASSERT_NE(root->hud(), nullptr);
    EXPECT_EQ(root->table()->getLocalZOrder(), LayerGameRoot::kTableZOrder);
    EXPECT_EQ(root->hud()->getLocalZOrder(), LayerGameRoot::kHudZOrder);
    EXPECT_EQ(root->table()->getPosition(), engine::Vec2(640, 360));
    EXPECT_EQ(root->table()->hud(), root->hud());
    EXPECT_EQ(root->background()->getSpriteFrameName(), "table_background_1.png");
    EXPECT_EQ(LayerGameRoot::backgroundFor(26), "table_background_2.png");
    EXPECT_EQ(LayerGameRoot::backgroundFor(101), "table_background_1.png");

    auto* guide = GuideLayer::create();
    root->addGuideLayer(guide);
    EXPECT_EQ(root->table()->guide(), guide);
    EXPECT_EQ(guide->getLocalZOrder(), LayerGameRoot::kGuideZOrder);
}

// The table's picture lies under the whole screen, on a wide screen too.
TEST_F(GameRootTest, TheBackgroundCoversTheScreenAtBothWidths) {
    for (const float width : {1280.0f, 1440.0f}) {
        SCOPED_TRACE(width);
        // Resolution and layout mode are global, so they are set before the screen is built in
        // each pass and put back after the loop. At 1440 the centre expected below is x = 720.
        engine::Director::instance().getOpenGLView()->setDesignResolutionSize(
            width, 720, engine::ResolutionPolicy::ExactFit);
        setWideLayout(width > 1280);
        start(10);
        const engine::Rect box = root->background()->getWorldBoundingBox();
        EXPECT_LE(box.minX(), 0);
        EXPECT_LE(box.minY(), 0);
        EXPECT_GE(box.maxX(), width);
        EXPECT_GE(box.maxY(), 720);
        EXPECT_EQ(root->background()->getPosition(), engine::Vec2(width / 2, 360));
        root->removeFromParent();
        root.reset();
        stepFrames(1);
    }
    engine::Director::instance().getOpenGLView()->setDesignResolutionSize(1280, 720,
                                                                          engine::ResolutionPolicy::ExactFit);
    setWideLayout(false);
}

TEST_F(GameRootTest, HudTouchesWaitForTheTableAndReachIt) {
    std::vector<int> modes;
    hudLinks().settings = [&modes](int mode) {
        modes.push_back(mode);
        return engine::Node::create();
    };
    start(10);
    EXPECT_TRUE(root->isInputForbidden());
    tap(root->hud()->root(), nameFromTable(688));
    EXPECT_TRUE(modes.empty());

    ASSERT_TRUE(waitForPlay());
    // The pile is measured only once play has begun, so the five cards from the button are the
    // only change compared.
    const size_t stock = root->table()->stockPile().size();
    root->hud()->setAddFiveAndQuitVisible(true);
    tap(root->hud()->root(), slotPath({104, 4643, 3, 95}));
    step(2);
    EXPECT_EQ(root->table()->stockPile().size(), stock + 5);
    tap(root->hud()->root(), nameFromTable(688));
    EXPECT_EQ(modes, std::vector<int>{1});
    // The settings callback refers to the local vector above, so it is dropped before that vector
    // goes out of scope.
    hudLinks() = HudLinks();
}

TEST_F(GameRootTest, ARefusedLevelMakesNoScreen) {
    LevelDataManager::setLevel(4321);
    EXPECT_EQ(LayerGameRoot::create(), nullptr);
}

TEST_F(GameRootTest, WhenTheScreenGoesNoStaticPointsAtIt) {
    start(10);
    EXPECT_EQ(LayerGameTable::getInstance(), root->table());
    EXPECT_EQ(ItemLevelScore::getInstance() != nullptr, true);
    root->removeFromParent();
    root.reset();
    stepFrames(1);
    EXPECT_EQ(LayerGameTable::getInstance(), nullptr);
    EXPECT_EQ(ItemLevelScore::getInstance(), nullptr);
}

}  // namespace
