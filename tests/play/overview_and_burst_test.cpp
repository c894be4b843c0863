/*
 * Tests the inventory overview and the burst layout in a scene whose time moves only when a test
 * calls step or stepFrames. The overview test fills the inventory first, then creates the layer,
 * reads its list, scrolls it and closes it. The burst tests script the random draws before loading
 * the layout, since loading starts the pieces moving, and then look at the pieces at chosen
 * moments. Nodes that leave the scene during a test are held by a RefPtr, so they can still be
 * read afterwards.
 */
#include <gtest/gtest.h>

#include "HudTest.h"
#include "app/GameClock.h"
#include "app/LayerInventoryOverview.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/ui/ScrollView.h"
#include "play/CoinWallet.h"
#include "play/HudItem.h"
#include "play/InventoryManager.h"
#include "play/NodeLayoutRoot.h"

namespace {

using OverviewTest = HudTest;

TEST_F(OverviewTest, ListsEveryItemWithItsCountAndTime) {
    CoinWallet::addCoins(1234);
    InventoryManager::addItem(GameItem::UnlimitedLight, 5);
    // This reference keeps the layer alive after it closes, so that getParent can still be asked
    // at the end.
    engine::RefPtr<LayerInventoryOverview> overview = LayerInventoryOverview::create();
    ASSERT_NE(overview, nullptr);
    scene->addChild(overview.get());
    stepFrames(1);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"mainland/everyonebl_shi_player.ogg"});
    engine::Node* panel = overview->getChildren().at(0)->findChild(slotPath({3, 4}));
    auto* list = dynamic_cast<engine::ui::ScrollView*>(panel->findChild("item_list"));
    ASSERT_NE(list, nullptr);
    std::vector<engine::Node*> items;
    // The container may hold other children, so the items are picked by name; their order in the
    // list is kept.
    for (engine::Node* child : list->findChild("items")->getChildren())
        if (child->getName() == "item")
            items.push_back(child);
    ASSERT_EQ(items.size(), 62u);  // 64 kinds, 50 and 51 without icon
    // Coins show as a grouped number: the 1,234 added above on top of the 5,000 already there.
    EXPECT_EQ(textOf(items[11], "Text"), "6,234");
    // The 5 units added above read as 300 seconds, so this item counts in minutes.
    EXPECT_EQ(textOf(items[7], "Text"), formatClockShort(300));
    EXPECT_EQ(items[7]->getScale(), 0.6f);
    EXPECT_EQ(LayerInventoryOverview::itemPosition(63), engine::Vec2(350, -667));
    EXPECT_EQ(LayerInventoryOverview::itemPosition(0), engine::Vec2(80, 333));
    // The last of the 62 items has index 61 but sits at itemPosition(63): the position follows the
    // item's kind, and the two kinds without icon do not shift those after them.
    EXPECT_EQ(items.back()->getPosition(), engine::Vec2(350, -667));

    // Every item can be seen: the list opens on the first row, below the close button, and
    // scrolls down to the last; no item lies over the close button.
    const engine::Rect view = list->getWorldBoundingBox();
    const engine::Rect close = panel->findChild(nameFromTable(12))->getWorldBoundingBox();
    EXPECT_LE(view.maxY(), close.minY());
    EXPECT_GE(view.minY(), 0);
    EXPECT_LE(view.maxY(), 720);
    const auto inView = [&view](engine::Node* item) {
        // With the lower left and upper right corners both inside the view, the whole box is
        // inside.
        const engine::Rect box = item->getWorldBoundingBox();
        return view.containsPoint(box.origin) && view.containsPoint({box.maxX(), box.maxY()});
    };
    // This must come before jumpToBottom, as it checks the position in which the list opens.
    EXPECT_TRUE(inView(items.front()));
    for (engine::Node* item : items)
        EXPECT_FALSE(item->getWorldBoundingBox().intersects(close));
    list->jumpToBottom();
    EXPECT_TRUE(inView(items.back()));

    tap(overview.get(), nameFromTable(12));
    step(0.4);
    EXPECT_EQ(overview->getParent(), nullptr);
}

using BurstTest = HudTest;

TEST_F(BurstTest, SettingsComeFromTheHolder) {
    // The text is a chain of name*value pairs. A missing name keeps its default of 30, 0, 1 or 50,
    // and an unknown one such as other is passed over with its value.
    const struct {
        std::string text;
        int start, end, time, distance;
    } cases[] = {{"", 30, 0, 1, 50},
                 {"ab", 30, 0, 1, 50},
                 {"time*30*distance*20*other*4", 30, 0, 30, 20},
                 {"start*60*end*10", 60, 10, 1, 50}};
    for (const auto& c : cases) {
        const NodeLayoutRoot::Settings s = NodeLayoutRoot::readSettings(c.text);
        EXPECT_EQ(s.start, c.start) << c.text;
        EXPECT_EQ(s.end, c.end);
        EXPECT_EQ(s.time, c.time);
        EXPECT_EQ(s.distance, c.distance);
    }
}

TEST_F(BurstTest, PiecesMoveToTheirEndPointsAndTheNodeRemovesItself) {
    engine::Random::script(std::vector<int>(200, 0));
    NodeLayoutRoot* burst = NodeLayoutRoot::loadLayout("chest_burst.csb", scene.get());
    ASSERT_NE(burst, nullptr);
    // The burst removes itself from the scene at the end; without this reference the last check
    // would read a deleted node.
    engine::RefPtr<NodeLayoutRoot> kept(burst);
    engine::Node* holder = burst->findChild(nameFromTable(507));
    // Pieces leave the holder when they arrive, so they too are held for the checks after the
    // flight.
    engine::RefPtr<engine::Node> right = holder->getChildByName("piece0");
    engine::RefPtr<engine::Node> up = holder->getChildByName("piece2");
    EXPECT_FLOAT_EQ(right->getScale(), 0.2f);  // start 40 / 200
    EXPECT_EQ(right->getOpacity(), 128);
    step(0.55);
    // D = 90 and d = 90: F = 90 / 90 x 0.8 x 50 + 90 = 130, of which the factor 0.5 with these draws.
    EXPECT_EQ(right->getParent(), nullptr);
    EXPECT_NEAR(right->getPositionX(), 65, 1e-3);
    EXPECT_NEAR(up->getPositionY(), 65, 1e-3);
    EXPECT_EQ(right->getOpacity(), 0);
    EXPECT_EQ(right->getScale(), 0);
    // The node outlasts its pieces: they are gone after 0.55 s, while the node is still there and
    // goes within the next 0.3 s.
    EXPECT_EQ(burst->getParent(), scene.get());
    step(0.3);
    EXPECT_EQ(burst->getParent(), nullptr);
}

TEST_F(BurstTest, APieceAtTheOriginStaysWhileItTurnsAndFades) {
    engine::Random::script(std::vector<int>(200, 0));
    NodeLayoutRoot* burst = NodeLayoutRoot::loadLayout("chest_burst.csb", scene.get());
    engine::Node* holder = burst->findChild(nameFromTable(507));
    engine::RefPtr<engine::Node> centre = holder->getChildByName("piece_centre");
    engine::RefPtr<engine::Node> right = holder->getChildByName("piece0");
    // Earlier than the 0.55 s at which the test above finds the pieces removed, so the fade is
    // caught under way. The outer piece is by then past 64 of its 65 units, while the centre one
    // has not moved.
    step(0.45);
    EXPECT_EQ(centre->getPosition(), engine::Vec2());
    EXPECT_LT(centre->getOpacity(), 128);
    EXPECT_NE(centre->getRotation(), 0);
    EXPECT_GT(right->getPositionX(), 64);
}

}  // namespace
