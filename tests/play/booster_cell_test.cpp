/*
 * Checks the cells that let a player choose boosters: when they unlock, what a tap does to an
 * owned, an unaffordable and an unlimited one, and what using a booster spends. bind makes the
 * widget and hands it to a new cell, and the tests then tap and read its children by name-table
 * slot. Selection, coins and item counts are reached through static calls and do not belong to a
 * cell, so a test can change them and bind again.
 */
#include <gtest/gtest.h>

#include "HudTest.h"
#include "app/GameClock.h"
#include "app/NameTable.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "play/ItemPreLevelBooster.h"

namespace {

class BoosterCellTest : public HudTest {
  protected:
    ItemPreLevelBooster* bind(GameItem booster, engine::Vec2 at = {640, 360}) {
        widget = itemWidget(778, at);
        auto* cell = ItemPreLevelBooster::create(booster);
        cell->bindWidget(widget, scene.get());
        return cell;
    }
    bool shown(int slot) const { return widget->findChild(nameFromTable(slot))->isVisible(); }
    void own(GameItem booster, int count) {
        // addItem takes a difference: with 3 owned, own(booster, 0) adds -3.
        InventoryManager::addItem(booster, count - InventoryManager::itemCount(booster));
    }

    // The widget of the latest bind, null before it, so shown needs a bind first.
    engine::Node* widget = nullptr;
};

TEST_F(BoosterCellTest, BoostersUnlockAtThreeTimesTheirNumber) {
    // Level 11 is expected to open Light and none of the other three, so one level shows both
    // states.
    loadLevel(11);
    for (GameItem booster : {GameItem::Light, GameItem::Qualifier, GameItem::RandomRadio, GameItem::Robot}) {
        bind(booster);
        const bool unlocked = booster == GameItem::Light;
        auto* button = dynamic_cast<engine::ui::Widget*>(widget->findChild(nameFromTable(95)));
        EXPECT_EQ(button->isEnabled(), unlocked) << toInt(booster);
        EXPECT_EQ(widget->findChild(nameFromTable(526))->getOpacity(), unlocked ? 255 : 128);
        EXPECT_EQ(shown(783), unlocked);  // 3 owned on a fresh install
        // The visible child is the booster's value less 2: a value of 3 has to show child 1 and
        // hide 2 to 4.
        for (int number = 1; number <= 4; ++number)
            EXPECT_EQ(widget->findChild(nameFromTable(153) + std::to_string(number))->isVisible(),
                      number == toInt(booster) - 2);
        widget->removeFromParent();
    }
}

TEST_F(BoosterCellTest, AnOwnedBoosterTogglesAndOneShortOfCoinsOpensTheStore) {
    loadLevel(20);
    bind(GameItem::Qualifier);
    tap(widget, nameFromTable(95));
    EXPECT_TRUE(ItemPreLevelBooster::isSelected(GameItem::Qualifier));
    EXPECT_TRUE(shown(784));
    EXPECT_FALSE(shown(783));
    tap(widget, nameFromTable(95));
    EXPECT_FALSE(ItemPreLevelBooster::isSelected(GameItem::Qualifier));
    EXPECT_EQ(widget->getScale(), 1);

    own(GameItem::Qualifier, 0);
    // Brings the balance to 2,999 whatever it was, one coin short of the price of 3,000.
    CoinWallet::addCoins(2999 - CoinWallet::coins());
    // Both cells use the default position, so the old one is removed before the new one takes its
    // place. The new bind lets the cell show its price now that none is owned.
    widget->removeFromParent();
    bind(GameItem::Qualifier);
    EXPECT_TRUE(shown(694));
    EXPECT_EQ(textOf(widget, nameFromTable(694) + "/Text"), "3,000");
    clearNotifications();
    tap(widget, nameFromTable(95));
    EXPECT_EQ(notifications(), std::vector<std::string>{"show_coins_store"});
    EXPECT_EQ(CoinWallet::coins(), 2999);
    EXPECT_FALSE(ItemPreLevelBooster::isSelected(GameItem::Qualifier));

    // The same cell is tapped again without a new bind, so it has to compare the price with the
    // balance at the time of the tap. The coin makes 3,000, which buys one booster and selects it.
    CoinWallet::addCoins(1);
    tap(widget, nameFromTable(95));
    EXPECT_EQ(CoinWallet::coins(), 0);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Qualifier), 1);
    EXPECT_TRUE(ItemPreLevelBooster::isSelected(GameItem::Qualifier));
}

TEST_F(BoosterCellTest, AnUnlimitedBoosterShowsSelectedAndCannotBeUnselected) {
    loadLevel(20);
    // The 30 appears below as 1800 seconds, so for this item the amount is in minutes.
    InventoryManager::addItem(GameItem::UnlimitedRobot, 30);
    bind(GameItem::Robot);
    EXPECT_TRUE(ItemPreLevelBooster::isSelected(GameItem::Robot));
    EXPECT_TRUE(shown(781));
    EXPECT_TRUE(shown(785));
    EXPECT_FALSE(shown(526));
    EXPECT_EQ(textOf(widget, nameFromTable(785) + "/Text"), formatClockShort(1800));
    // The cell was bound at this point, and its button has to refuse a touch there, which keeps
    // the player from taking the selection back.
    EXPECT_FALSE(engine::findChild<engine::ui::Widget>(widget, nameFromTable(95))->hitTest({640, 360}));
    EXPECT_TRUE(ItemPreLevelBooster::isSelected(GameItem::Robot));

    // Spending at the level's start leaves the unlimited booster's count alone.
    const int owned = InventoryManager::itemCount(GameItem::Robot);
    ItemPreLevelBooster::useBooster(GameItem::Robot);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Robot), owned);
    ItemPreLevelBooster::useBooster(GameItem::Light);
    // One of the 3 owned at the start is spent.
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Light), 2);
    own(GameItem::Light, 0);
    // With none left the count has to stay at 0 and not fall to -1.
    ItemPreLevelBooster::useBooster(GameItem::Light);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Light), 0);
}

}  // namespace
