/*
 * Tests how RewardIcons turns an item and a count into a text, an icon, a framed reward and a
 * flight to a target. The larger nodes build on the smaller ones: a frame holds an item icon, and
 * the icon carries the amount text in one of two labels. Nodes are first examined on their own and
 * are added to the scene only where something has to move. The flight tests also watch the
 * inventory, since showAddItemEffect grants the item as well as showing it.
 */
#include <gtest/gtest.h>

#include "HudTest.h"
#include "app/NameTable.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "play/HudLinks.h"
#include "play/InventoryManager.h"
#include "play/RewardIcons.h"

namespace {

using RewardIconsTest = HudTest;

// Lets the tables name items by number, including 64, which lies just past the last kind.
GameItem item(int value) {
    return static_cast<GameItem>(value);
}

TEST_F(RewardIconsTest, AmountTextsFollowTheItemKind) {
    // Plain items show X and the count, timed ones minutes, and some a percentage or nothing. Item
    // 19 is cut to one decimal, not rounded, so 1250 gives +1,2k, and a count of 0 has neither
    // sign nor unit.
    const struct {
        int item;
        int count;
        std::string text;
    } cases[] = {
        {0, 3, "X3"},        {6, 12, "X12"},      {7, 30, "30min"},
        {13, 60, "60min"},   {15, 15, "15min"},   {11, 1234567, "1,234,567"},
        {22, 2500, "2,500"}, {19, 2500, "+2,5k"}, {19, 1250, "+1,2k"},
        {19, 0, "0"},        {33, 5000, "+5K"},   {26, 10, "10%"},
        {30, 5, "5%"},       {24, 7, ""},         {34, 7, ""},
        {45, 2, "X2"},       {63, 1, "X1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RewardIcons::amountText(item(c.item), c.count), c.text) << c.item << " x" << c.count;
}

TEST_F(RewardIconsTest, EveryItemWithAnIconHasItsLayout) {
    for (int i = 0; i < 64; ++i) {
        engine::Node* icon = RewardIcons::createItemIcon(item(i), 1, 0, false);
        // A kind without icon gives null, and so does a number past the end. None is different: it
        // gives a node with no children, which a caller can place like any other.
        EXPECT_EQ(icon != nullptr, i != 50 && i != 51) << i;
    }
    EXPECT_EQ(RewardIcons::createItemIcon(item(64), 1, 0, false), nullptr);
    engine::Node* none = RewardIcons::createItemIcon(GameItem::None, 1, 0, false);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getChildrenCount(), 0u);
}

TEST_F(RewardIconsTest, TheIconShowsOneLabelMovedUpByTheOffset) {
    engine::Node* plain = RewardIcons::createItemIcon(GameItem::Undo, 4, 0, false);
    engine::Node* bitmap = RewardIcons::createItemIcon(GameItem::Undo, 4, 5, true);
    auto* plainText = dynamic_cast<engine::ui::Text*>(plain->findChild("Text"));
    auto* bitmapText = dynamic_cast<engine::ui::TextBMFont*>(bitmap->findChild(nameFromTable(194)));
    ASSERT_TRUE(plainText && bitmapText);
    EXPECT_TRUE(plainText->isVisible());
    EXPECT_FALSE(plain->findChild(nameFromTable(194))->isVisible());
    EXPECT_TRUE(bitmapText->isVisible());
    EXPECT_FALSE(bitmap->findChild("Text")->isVisible());
    EXPECT_EQ(bitmapText->getString(), "X4");
    // The offset of 5 is measured against the same label in the icon built with offset 0, so the
    // test does not depend on the layout's own height.
    EXPECT_EQ(bitmapText->getPositionY(), plain->findChild(nameFromTable(194))->getPositionY() + 5);

    // Item 33 always shows the plain label; items 24 and 34 show none.
    engine::Node* big = RewardIcons::createItemIcon(item(33), 5000, 0, true);
    EXPECT_TRUE(big->findChild("Text")->isVisible());
    EXPECT_FALSE(big->findChild(nameFromTable(194))->isVisible());
    engine::Node* silent = RewardIcons::createItemIcon(item(24), 5, 0, false);
    EXPECT_FALSE(silent->findChild("Text")->isVisible());
    EXPECT_FALSE(silent->findChild(nameFromTable(194))->isVisible());
}

TEST_F(RewardIconsTest, SharedIconsAndTheSuperDicePicture) {
    // Both items use one layout that contains both pictures; the item decides which of them is
    // visible.
    for (int i : {22, 23}) {
        engine::Node* icon = RewardIcons::createItemIcon(item(i), 1, 0, false);
        EXPECT_EQ(icon->findChild(nameFromTable(635))->isVisible(), i == 22);
        EXPECT_EQ(icon->findChild(nameFromTable(636))->isVisible(), i == 23);
    }
    // Builds a new icon on each call, because the test needs the picture chosen under the link as
    // it stands at that moment.
    auto texture = [] {
        engine::Node* icon = RewardIcons::createItemIcon(GameItem::AsiaDice, 1, 0, false);
        return dynamic_cast<engine::ui::ImageView*>(icon->findChild(nameFromTable(650)))->getTextureFile();
    };
    const std::string plain = texture();
    hudLinks().superDiceSecondsLeft = [] { return 30; };
    EXPECT_EQ(texture(), "loop/moist/hometown/conf_progress.png");
    EXPECT_NE(plain, texture());
    // The links are shared, so this one is cleared to keep it out of other tests.
    hudLinks().superDiceSecondsLeft = nullptr;
}

TEST_F(RewardIconsTest, RewardFramesHoldTheIconWithATurningLight) {
    engine::Node* frame = RewardIcons::createRewardNode(GameItem::Coins, 2000, 0, false, false, 1.5f);
    ASSERT_NE(frame, nullptr);
    engine::Node* holder = frame->findChild(slotPath({3, 507}));
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    engine::Node* label = holder->findChild("Text");
    EXPECT_FALSE(label->isVisible());
    // The scale is applied to the label even while it is hidden.
    EXPECT_EQ(label->getScale(), 1.5f);
    // The light turns only once the frame is part of the running scene.
    scene->addChild(frame);
    const float before = frame->findChild(slotPath({3, 600}))->getRotation();
    step(5);
    // 180 degrees in 5 seconds, or 36 per second; the tolerance of 1 allows for frame steps.
    EXPECT_NEAR(frame->findChild(slotPath({3, 600}))->getRotation() - before, 180, 1);

    engine::Node* counted = RewardIcons::createItemCountNode(GameItem::Undo, 2, 0, true);
    ASSERT_NE(counted, nullptr);
    EXPECT_TRUE(counted->findChild(slotPath({3, 507}))->findChild("Text")->isVisible());
    // Item 50 has no icon, so no empty frame is built around it.
    EXPECT_EQ(RewardIcons::createRewardNode(item(50), 1, 0, true, false, 1), nullptr);
}

TEST_F(RewardIconsTest, AnItemFlyInGrantsAtOnceAndOnlyOnce) {
    const int before = InventoryManager::itemCount(GameItem::Undo);
    auto* parent = engine::Node::create();
    scene->addChild(parent);
    RewardIcons::showAddItemEffect(GameItem::Undo, parent, {100, 100}, {600, 600}, 2, 1, false);
    // Checked before any time passes: the grant belongs to the call, not to the landing.
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Undo), before + 2);
    step(0.5);
    // The screen goes mid-flight: nothing is lost and nothing granted again.
    parent->removeFromParent();
    step(1);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Undo), before + 2);

    auto* other = engine::Node::create();
    scene->addChild(other);
    RewardIcons::showAddItemEffect(GameItem::Undo, other, {100, 100}, {600, 600}, 1, 1, false);
    step(1.5);
    // The 2 from the first flight and the 1 from this one, which was allowed to land.
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Undo), before + 3);
    // The flight clears up after itself and leaves nothing on the parent.
    EXPECT_EQ(other->getChildrenCount(), 0u);
}

TEST_F(RewardIconsTest, FlightsCurveToEitherSideByTheDrawnFactors) {
    // Each call uses two draws. With zeros the control point lies 15 from the middle of a path of
    // 100, with fours 35, so larger draws bend the flight more.
    engine::Random::script({0, 0, 4, 4});
    // From (0, 0) to (100, 0): turned -90 degrees the point lies below, +90 above.
    const engine::Vec2 down = RewardIcons::arcControlPoint({0, 0}, {100, 0});
    const engine::Vec2 up = RewardIcons::arcControlPointUp({0, 0}, {100, 0});
    EXPECT_NEAR(down.x, 50, 1e-3);
    EXPECT_NEAR(down.y, -15, 1e-3);
    EXPECT_NEAR(up.x, 50, 1e-3);
    EXPECT_NEAR(up.y, 35, 1e-3);
}

}  // namespace
