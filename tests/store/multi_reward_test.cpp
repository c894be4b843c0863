/*
 * Drives the popup that displays a batch of reward items through its whole run: items are added,
 * show() lays them out, copies of them fly across the scene, and the popup goes away. The popup
 * sits at z-order 3 while its copies are direct children of the scene at z-order 5, so the checks
 * look both under reward_area and among the scene's children. Frames are stepped by hand, which
 * ties each check to the seconds elapsed since show().
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "PassTest.h"
#include "store/LayerMultiReward.h"

namespace {

class MultiRewardTest : public PassTest {
  protected:
    void SetUp() override {
        PassTest::SetUp();
        // The reward frames come from the inventory's own layouts; any stand-in will do here.
        allowPlaceholders();
    }

    // Items are added before show(), which lays out what was collected, and one frame runs before
    // the layout is read. Two units of each item are added, yet an item takes one place.
    LayerMultiReward* showItems(const std::vector<int>& items) {
        auto* popup = LayerMultiReward::create();
        EXPECT_NE(popup, nullptr);
        scene_->addChild(popup, 3);
        for (int item : items)
            popup->addItem(static_cast<GameItem>(item), 2);
        popup->show();
        stepFrames(1);
        return popup;
    }
    static std::vector<engine::Node*> shownRewards(LayerMultiReward* popup) {
        engine::Node* area = popup->findChild("reward_area");
        return area ? area->getChildren() : std::vector<engine::Node*>{};
    }
    // The copies in flight: the scene's children at z-order 5.
    std::vector<engine::Node*> copies() const {
        std::vector<engine::Node*> found;
        for (engine::Node* child : scene_->getChildren())
            if (child->getLocalZOrder() == 5)
                found.push_back(child);
        return found;
    }
    static std::array<int, 7> counts() {
        std::array<int, 7> c{};
        for (int i = 0; i < 7; ++i)
            c[static_cast<size_t>(i)] = count(static_cast<GameItem>(i));
        return c;
    }
};

TEST_F(MultiRewardTest, OneItemSitsAloneAndItsCopyStartsLarge) {
    LayerMultiReward* popup = showItems({4});
    const auto rewards = shownRewards(popup);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->getPosition(), engine::Vec2(0, -20));
    EXPECT_FLOAT_EQ(rewards[0]->getScale(), 0.7f);
    EXPECT_TRUE(copies().empty());
    step(1.0);
    ASSERT_EQ(copies().size(), 1u);
    EXPECT_NEAR(copies()[0]->getScale(), 1.3f, 0.05f);
}

TEST_F(MultiRewardTest, RowsHoldSixItemsAndCentreTheRest) {
    // Places are 120 apart and centred on x 0, so three items lie at -120, 0 and 120. A seventh
    // item opens a second row: the rows then lie at y 55 and -95, evenly around the single row's
    // -20, and the leftover items are centred by themselves.
    const struct {
        std::vector<int> items;
        std::vector<engine::Vec2> places;
    } cases[] = {
        {{0, 1}, {{-60, -20}, {60, -20}}},
        {{0, 1, 2}, {{-120, -20}, {0, -20}, {120, -20}}},
        {{0, 1, 2, 3, 4, 5, 6},
         {{-300, 55}, {-180, 55}, {-60, 55}, {60, 55}, {180, 55}, {300, 55}, {0, -95}}},
        {{0, 1, 2, 3, 4, 5, 6, 11},
         {{-300, 55}, {-180, 55}, {-60, 55}, {60, 55}, {180, 55}, {300, 55}, {-60, -95}, {60, -95}}},
    };
    for (const auto& c : cases) {
        LayerMultiReward* popup = showItems(c.items);
        const auto rewards = shownRewards(popup);
        ASSERT_EQ(rewards.size(), c.places.size());
        for (size_t r = 0; r < rewards.size(); ++r)
            EXPECT_EQ(rewards[r]->getPosition(), c.places[r]) << c.items.size() << " items, rank " << r;
        popup->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(MultiRewardTest, ItOnlyShowsWhatWasGrantedAndIgnoresUnknownItems) {
    const auto before = counts();
    auto* popup = LayerMultiReward::create();
    scene_->addChild(popup, 3);
    popup->addItem(GameItem::None, 5);
    popup->addItem(static_cast<GameItem>(64), 5);
    popup->addItem(static_cast<GameItem>(1 << 20), 5);
    EXPECT_FALSE(popup->hasItems());
    popup->addItem(GameItem::Undo, 3);
    popup->addItem(GameItem::Robot, 1);
    EXPECT_EQ(popup->total(GameItem::Undo), 3);
    popup->show();
    // 2.6 seconds cover the whole run, after which neither the popup nor a copy remains.
    step(1.0 + 0.1 + 1.0 + 0.5);
    EXPECT_EQ(findLayer<LayerMultiReward>(), nullptr);
    EXPECT_TRUE(copies().empty());
    // Equal counts show that the popup displays items without adding them to the inventory.
    EXPECT_EQ(counts(), before);
}

TEST_F(MultiRewardTest, LeavingMidFlightEndsCleanly) {
    LayerMultiReward* popup = showItems({0, 1, 2});
    step(1.3);
    EXPECT_EQ(copies().size(), 3u);
    // The copies hang on the scene, so removing the popup does not take them along by itself; they
    // still have to be gone three seconds later.
    popup->removeFromParent();
    step(3);
    EXPECT_TRUE(copies().empty());
}

TEST_F(MultiRewardTest, NothingToShowLeavesNoPopup) {
    auto* popup = LayerMultiReward::create();
    scene_->addChild(popup, 3);
    popup->show();
    stepFrames(1);
    EXPECT_EQ(findLayer<LayerMultiReward>(), nullptr);
}

}  // namespace
