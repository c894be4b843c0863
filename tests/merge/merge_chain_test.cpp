// The chain popup with its level cells and producer bubbles, and the board's cooling ring.
#include <string>

#include "app/GameClock.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "merge/MergeRegistration.h"
#include "merge/build/NodeMergeCountDown.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/popups/ItemMergeChainCell.h"
#include "merge/popups/LayerMergeItemChain.h"
#include "merge/screen/LayerMergeMain.h"
#include "merge/storage/LayerMergeCollection.h"
#include "support/GameTest.h"
#include "support/Touch.h"

namespace {

// These tests run the chain popup, the producer bubble and the cooling ring inside a running
// scene. SetUp prepares a running season of variant 1 and an empty scene; a test then adds its
// node, moves time with step, taps widgets by name and looks at the nodes that result. openChain
// builds the popup, while levelCell and chainCell look inside it. Once a popup has closed, only
// the scene is asked about it.
class MergeChainTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        registerMerge();
        setIntSetting("card_level", 30);
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // season with time left.
        ASSERT_GT(LayerMergeMain::secondsLeft(), 0);
        MergeConfigManager::set(EMergeConfig::SeasonCounter, 2);
        ASSERT_EQ(MergeConfigManager::seasonVariant(), 1);
        scene_ = engine::Scene::create();
        engine::Director::instance().runWithScene(scene_.get());
        stepFrames(1);
    }
    LayerMergeItemChain* openChain(MergeItemType kind, int level) {
        auto* chain = LayerMergeItemChain::create();
        // The closing check looks the popup up by this exact name, so both spellings have to
        // change together.
        scene_->addChild(chain, 1, "LayerMergeInfomation");
        chain->showChain(kind, level);
        step(0.5);
        return chain;
    }
    static engine::Node* levelCell(engine::Node* chain, int level) {
        engine::Node* holder = engine::findChild<engine::Node>(chain, "box_tabs");
        return engine::findChild<engine::Node>(holder, "streak_slot" + std::to_string(level));
    }
    static ItemMergeChainCell* chainCell(engine::Node* cell) {
        // Only direct children are searched. Null is a valid result: it means the level carries no
        // producer mark.
        for (engine::Node* child : cell->getChildren())
            if (auto* found = dynamic_cast<ItemMergeChainCell*>(child))
                return found;
        return nullptr;
    }

    // Holding a reference keeps the scene alive for the whole test, also after a popup has left
    // it.
    engine::RefPtr<engine::Scene> scene_;
};

TEST_F(MergeChainTest, TheChainShowsItsLevelsDiscoveredOrLocked) {
    // Only level 1 is unlocked, and before the popup is built, while the popup opens on level 2.
    // One chain thus shows both states, and the title names level 2 although it is locked.
    LayerMergeCollection::setUnlocked(27, 1, true);
    LayerMergeItemChain* chain = openChain(27, 2);
    auto* title = engine::findChild<engine::ui::Text>(chain, "good_time_message");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), LocalText::getCell("table_level_merge.csv", 31) + " lv.2");
    EXPECT_EQ(LayerMergeItemChain::chainName(27), LocalText::getCell("table_level_merge.csv", 31));
    // The loop covers all the cells in the layout, not just the three in use, so the spare ones
    // must be hidden.
    for (int level = 1; level <= LayerMergeItemChain::kLevelCells; ++level)
        EXPECT_EQ(levelCell(chain, level)->isVisible(), level <= 3) << level;
    // Discovered, with what it produces.
    EXPECT_FALSE(engine::findChild<engine::Node>(levelCell(chain, 1), "level_lock")->isVisible());
    EXPECT_NE(chainCell(levelCell(chain, 1)), nullptr);
    // Not discovered: locked, and no producer mark although it produces.
    EXPECT_TRUE(engine::findChild<engine::Node>(levelCell(chain, 2), "level_lock")->isVisible());
    EXPECT_FALSE(engine::findChild<engine::Node>(levelCell(chain, 2), "image")->isVisible());
    EXPECT_EQ(chainCell(levelCell(chain, 2)), nullptr);
    ASSERT_TRUE(tapWidget(chain, "close_button"));
    step(0.5);
    EXPECT_EQ(scene_->getChildByName("LayerMergeInfomation"), nullptr);
}

TEST_F(MergeChainTest, ABubbleLaysOutWhatItProducesAndClosesOnATapOrByItself) {
    ItemMergeChainCell* cell = ItemMergeChainCell::create();
    scene_->addChild(cell);
    cell->setPosition({640, 200});
    cell->setItem({17, 1});
    for (int i = 0; i < ItemMergeChainCell::kProduceSlots; ++i) {
        auto* slot = engine::findChild<engine::Node>(cell, "produce_slot" + std::to_string(i));
        EXPECT_TRUE(slot->isVisible());
        // The expected place comes from the shared rowSlotPosition helper. What is pinned here is
        // the input to it: the point, four entries and a spacing of 82.
        EXPECT_EQ(slot->getPosition(), rowSlotPosition({168, 63}, i, 4, 82)) << i;
    }
    cell->setItem({18, 1});  // two entries, 120 apart; the other slots hide
    EXPECT_EQ(engine::findChild<engine::Node>(cell, "produce_slot1")->getPosition(),
              rowSlotPosition({168, 63}, 1, 2, 120));
    // This slot was visible for the four-entry item, so a cell that is used again has to hide it.
    EXPECT_FALSE(engine::findChild<engine::Node>(cell, "produce_slot2")->isVisible());

    ASSERT_TRUE(tapWidget(cell, "tickets_button"));
    EXPECT_TRUE(cell->bubbleShown());
    ASSERT_TRUE(tapWidget(cell, "tickets_button"));
    EXPECT_FALSE(cell->bubbleShown());
    // Three seconds is longer than a bubble stays up, so a timer left over from the first showing
    // would have had its chance to bring the bubble back.
    step(3);
    EXPECT_FALSE(cell->bubbleShown());
    ASSERT_TRUE(tapWidget(cell, "tickets_button"));
    // The time counts from the latest tap: the bubble is still up after 2.4 seconds and gone after
    // 2.6.
    step(2.4);
    EXPECT_TRUE(cell->bubbleShown());
    step(0.2);
    EXPECT_FALSE(cell->bubbleShown());
}

TEST_F(MergeChainTest, TheRingShowsTheWaitAlreadyOverAndHidesWhenItEnds) {
    NodeMergeCountDown* ring = NodeMergeCountDown::create();
    ASSERT_NE(ring, nullptr);
    scene_->addChild(ring);
    int end = nowSeconds() + 100;
    int over = 0;
    // The ring asks for its end time and full length through callbacks. The end is captured by
    // reference, so moving it below reaches the ring without a second bind.
    ring->bind({[&end] { return end; }, [] { return 400; }, [&over] { ++over; }});
    EXPECT_TRUE(ring->isVisible());
    // Of 400 seconds 100 are left, so 300 have passed, which is 75 percent.
    EXPECT_FLOAT_EQ(ring->percent(), 75);
    end = nowSeconds();
    step(1.1);
    EXPECT_FALSE(ring->isVisible());
    // The callback at the end must fire exactly once, not again on later updates.
    EXPECT_EQ(over, 1);
}

}  // namespace
