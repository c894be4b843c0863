#include <gtest/gtest.h>

#include "HudTest.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "play/CoinCounter.h"
#include "play/CoinWallet.h"
#include "play/HudLinks.h"
#include "play/InventoryManager.h"
#include "play/ItemAddFiveButton.h"
#include "play/ItemDeskKeys.h"
#include "play/ItemQuitLevelButton.h"
#include "play/ItemStreaks.h"
#include "play/ItemUndoButton.h"
#include "play/ItemWildButton.h"
#include "play/LayerGameHud.h"

namespace {

// A ticket counter of an event that runs: its widget shows.
class ShownTicketCounter : public HudTicketCounter {
  public:
    static ShownTicketCounter* create() { return engine::createRef<ShownTicketCounter>(); }
    // Making the widget visible marks the event as running, so the HUD gives its icon a place in
    // the column.
    void bind(engine::Node* widget, engine::Node* hud) {
        attach(widget, hud, 0);
        widget->setVisible(true);
    }
    // Adds up tickets instead of animating them, so a test can see how many reached this counter.
    void flyTickets(engine::Vec2, int count) override { flown += count; }
    void resetLevelCount() override { ++resets; }
    int flown = 0;
    int resets = 0;
};

class HudScreenTest : public HudTest {
  protected:
    // Loads the level before the HUD is created, with the prices for five extra cards (100, then
    // 300) and for undo (150, then 250). The scene keeps the HUD alive; the member is a plain
    // pointer, so it must not be used after the HUD is removed and released.
    LayerGameHud* makeHud(int level = 10) {
        loadLevel(level, "[100,300]", "[150,250]");
        hud = LayerGameHud::create(&table);
        EXPECT_NE(hud, nullptr);
        scene->addChild(hud);
        stepFrames(1);
        return hud;
    }
    // A button of an item of the HUD layout: group, item widget, then the item's own path.
    static std::string button(int group, int item, std::initializer_list<int> inside) {
        // Gives a full path from the HUD's root, because the same inner slot numbers occur in
        // several items: {3, 95} is used for both the extra cards and the wild card.
        return nameFromTable(group) + "/" + nameFromTable(item) + "/" + slotPath(inside);
    }
    void tapHud(const std::string& path) { tap(hud->root(), path); }

    LayerGameHud* hud = nullptr;
};

TEST_F(HudScreenTest, StreakRowAndWildCardShowFromLevelThree) {
    // Levels 2 and 3 lie on either side of the limit. The HUD is removed after each pass so that
    // only one is in the scene.
    for (int level : {1, 2, 3}) {
        LayerGameHud* made = makeHud(level);
        EXPECT_EQ(made->streaks()->getWidget()->isVisible(), level >= 3) << level;
        EXPECT_EQ(made->wildButton()->getWidget()->isVisible(), level >= 3) << level;
        EXPECT_EQ(made->advanceStreak(0), false);
        made->removeFromParent();
    }
}

TEST_F(HudScreenTest, OnAWideScreenTheGroupsMoveApart) {
    setWideLayout(true);
    makeHud();
    EXPECT_EQ(hud->root()->getPositionX(), 80);
    // Group positions are relative to the root, which has itself moved by 80. One group therefore
    // ends at 80 + 80 = 160 and the other at 80 - 80 = 0.
    EXPECT_EQ(hud->root()->findChild(nameFromTable(106))->getPositionX(), 80);
    EXPECT_EQ(hud->root()->findChild(nameFromTable(104))->getPositionX(), -80);
    setWideLayout(false);
}

TEST_F(HudScreenTest, RunningEventsStackTheirTicketIconsInTheColumnOrder) {
    std::vector<ShownTicketCounter*> counters;
    // PandaBingo is listed first on purpose: PandaMaze still gets the upper place at 575 and
    // PandaBingo the one 75 below it, so the column's own order decides.
    for (EventTicket event : {EventTicket::PandaBingo, EventTicket::PandaMaze})
        hudLinks().ticketCounters[static_cast<int>(event)] = [&counters](engine::Node* widget,
                                                                         engine::Node* parent) {
            auto* counter = ShownTicketCounter::create();
            counter->bind(widget, parent);
            counters.push_back(counter);
            return counter;
        };
    makeHud();
    EXPECT_EQ(hud->ticketCounter(EventTicket::PandaMaze)->getWidget()->getPosition(),
              engine::Vec2(1220, 575));
    EXPECT_EQ(hud->ticketCounter(EventTicket::PandaBingo)->getWidget()->getPosition(),
              engine::Vec2(1220, 500));
    EXPECT_FALSE(hud->root()->findChild(nameFromTable(4649))->isVisible());

    hud->flyTickets(EventTicket::PandaMaze, 3, {});
    hud->flyTickets(EventTicket::Merge, 2, {});  // no counter: dropped
    EXPECT_EQ(static_cast<ShownTicketCounter*>(hud->ticketCounter(EventTicket::PandaMaze))->flown, 3);
    hudLinks().ticketCounters = {};
}

TEST_F(HudScreenTest, SettingsOpenInLevelModeUnlessTheTableForbidsInput) {
    std::vector<int> modes;
    hudLinks().settings = [&modes](int mode) {
        modes.push_back(mode);
        return engine::Node::create();
    };
    makeHud();
    // The refused tap must also stay silent, which shows that the table is asked before the click
    // sound is played.
    table.forbidden = true;
    tap(hud, nameFromTable(688));
    EXPECT_EQ(hud->getChildByName("LayerSetting"), nullptr);
    EXPECT_TRUE(soundsPlayed().empty());

    table.forbidden = false;
    tap(hud, nameFromTable(688));
    EXPECT_NE(hud->getChildByName("LayerSetting"), nullptr);
    EXPECT_EQ(modes, std::vector<int>{1});
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"mainland/everyonebl_mut_iterative.ogg"});
    hudLinks().settings = nullptr;
}

TEST_F(HudScreenTest, AddFivePricesRiseWithEachPurchaseUpToTheLastEntry) {
    makeHud();
    // Uses up the two boosters the player starts with; otherwise the first taps would spend those
    // and leave the coins alone.
    InventoryManager::addItem(GameItem::AddFive, -2);
    int coins = CoinWallet::coins();
    // The price list has two entries, so the third purchase pays the last one again: 100 + 300 +
    // 300 = 700 coins for 15 cards.
    for (int price : {100, 300, 300}) {
        // A purchase hides both buttons, so they have to be shown again before the next tap.
        hud->setAddFiveAndQuitVisible(true);
        EXPECT_EQ(textOf(hud->addFiveButton()->getWidget(), slotPath({3, 694}) + "/Text"),
                  std::to_string(price));
        tapHud(button(104, 4643, {3, 95}));
        coins -= price;
        EXPECT_EQ(CoinWallet::coins(), coins) << price;
        EXPECT_FALSE(hud->addFiveButton()->isShown());
        EXPECT_FALSE(hud->quitButton()->isShown());
    }
    EXPECT_EQ(table.stockCardsAdded, 15);
    EXPECT_EQ(hud->addFiveButton()->purchaseCount(), 3);
}

TEST_F(HudScreenTest, AnOwnedBoosterIsSpentBeforeCoins) {
    makeHud();
    hud->setAddFiveAndQuitVisible(true);
    EXPECT_EQ(textOf(hud->addFiveButton()->getWidget(), slotPath({3, 693})), "2 " + localString(15));
    const int coins = CoinWallet::coins();
    tapHud(button(104, 4643, {3, 95}));
    EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), 1);
    EXPECT_EQ(CoinWallet::coins(), coins);
    // Spending an owned booster does not count as a purchase, so the first coin price still
    // applies to the next one.
    EXPECT_EQ(hud->addFiveButton()->purchaseCount(), 0);
    EXPECT_EQ(table.stockCardsAdded, 5);
}

TEST_F(HudScreenTest, UndoCostsTheFirstPriceEveryTimeAndNeedsAMoveToTakeBack) {
    makeHud();
    // Removes the owned undos so that each tap has to be paid for in coins.
    InventoryManager::addItem(GameItem::Undo, -3);
    const int start = CoinWallet::coins();
    hud->setUndoButtonVisible(true);
    const std::string undo = button(106, 4646, {3, 691});
    for (int i = 0; i < 3; ++i)
        tapHud(undo);
    // Three undos cost 3 * 150 = 450. The second price of 250 is not used, unlike the rising
    // prices of the extra cards.
    EXPECT_EQ(CoinWallet::coins(), start - 3 * 150);
    EXPECT_EQ(table.undos, 3);

    // With no move to take back, the tap must neither charge coins nor reach the table.
    table.undoable = false;
    tapHud(undo);
    EXPECT_EQ(CoinWallet::coins(), start - 3 * 150);
    EXPECT_EQ(table.undos, 3);
}

TEST_F(HudScreenTest, ShortOfCoinsABoosterOpensTheCoinStoreAndSpendsNothing) {
    makeHud();
    InventoryManager::addItem(GameItem::WildBooster, -2);
    // Sets the balance to exactly 1000 whatever it was before, which is 500 short of the wild
    // card's price.
    CoinWallet::addCoins(-CoinWallet::coins() + 1000);
    clearNotifications();
    tapHud(button(106, 4648, {3, 95}));
    EXPECT_EQ(CoinWallet::coins(), 1000);
    EXPECT_EQ(table.wildBoosters, 0);
    EXPECT_EQ(notifications(), std::vector<std::string>{"show_coins_store"});

    // Now the balance is exactly 1500. It is enough and drops to 0, so the comparison with the
    // price includes equality.
    CoinWallet::addCoins(500);
    tapHud(button(106, 4648, {3, 95}));
    EXPECT_EQ(CoinWallet::coins(), 0);
    EXPECT_EQ(table.wildBoosters, 1);
}

TEST_F(HudScreenTest, BoosterButtonsIgnoreTouchesWhileTheTableForbidsInput) {
    makeHud();
    table.forbidden = true;
    hud->setUndoButtonVisible(true);
    tapHud(button(106, 4648, {3, 95}));
    tapHud(button(106, 4646, {3, 691}));
    EXPECT_EQ(table.wildBoosters + table.undos, 0);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::WildBooster), 2);
    // An ignored touch must not leave the button at its pressed size either.
    EXPECT_EQ(hud->wildButton()->getWidget()->getScale(), 1);
}

TEST_F(HudScreenTest, QuitOffersTheVideoThenWarnsThenQuits) {
    // The rows go in order of priority: an available video wins even when items are at stake,
    // items at stake bring the warning, and only without either does the plain quit popup open.
    const struct {
        bool offer;
        bool atStake;
        std::string popup;
    } cases[] = {{true, true, nameFromTable(14)},
                 {false, true, "LayerConfirmQuitLevel"},
                 {false, false, "LayerQuitLevel"}};
    auto make = [] { return engine::Node::create(); };
    hudLinks().watchVideoExtraCards = make;
    hudLinks().confirmQuitLevel = make;
    hudLinks().quitLevel = make;
    makeHud();
    for (const auto& c : cases) {
        // These callbacks refer to the current row, so they are set again on each pass and dropped
        // with the other links at the end.
        hudLinks().canOfferExtraCards = [&c] { return c.offer; };
        hudLinks().hasItemsAtStake = [&c] { return c.atStake; };
        hud->setAddFiveAndQuitVisible(true);
        tapHud(button(104, 4641, {3, 709}));
        for (const std::string& name :
             {nameFromTable(14), std::string("LayerConfirmQuitLevel"), std::string("LayerQuitLevel")})
            EXPECT_EQ(hud->getChildByName(name) != nullptr, name == c.popup) << c.popup << " / " << name;
        // The popup is taken away so that the next pass cannot find it and mistake it for its own.
        hud->removeChildByName(c.popup);
    }
    hudLinks() = HudLinks();
}

TEST_F(HudScreenTest, TheTableDrivesTheButtonsKeysAndStreak) {
    // Repeats the steps of makeHud() because that helper does not pass loadLevel's fourth
    // argument, which this test needs for the desk keys to show.
    loadLevel(10, "[100]", "[100]", 3);
    hud = LayerGameHud::create(&table);
    scene->addChild(hud);
    stepFrames(1);
    ItemDeskKeys* keys = hud->deskKeys();
    EXPECT_TRUE(keys->getWidget()->isVisible());
    hud->setDeskKeyCount(4);
    hud->showDeskKeys(true);
    EXPECT_EQ(textOf(keys->getWidget(), slotPath({507, 194})), "x4");
    EXPECT_FALSE(keys->getWidget()->findChild(nameFromTable(798))->isVisible());
    hud->showDeskKeys(false);
    EXPECT_TRUE(keys->getWidget()->findChild(nameFromTable(798))->isVisible());
    EXPECT_FALSE(keys->getWidget()->findChild(nameFromTable(799))->isVisible());

    hud->setUndoButtonVisible(true);
    EXPECT_TRUE(hud->undoButton()->isShown());
    // Frames 0 to 15 bring the button in and 50 to 65 take it out, so the range checks the
    // direction of the animation as well as the flag.
    EXPECT_EQ(hud->undoButton()->getTimeline()->lastPlayedRange(), std::make_pair(0, 15));
    hud->setUndoButtonVisible(false);
    EXPECT_FALSE(hud->undoButton()->isShown());
    EXPECT_EQ(hud->undoButton()->getTimeline()->lastPlayedRange(), std::make_pair(50, 65));

    hud->jumpWildButton();
    EXPECT_EQ(hud->wildButton()->getTimeline()->lastPlayedRange(), std::make_pair(50, 110));

    hud->advanceStreak(1);
    hud->advanceStreak(2);
    EXPECT_EQ(hud->streaks()->progress(), 2);
    // Stepping back removes only the latest of the two entries, while clearStreak() empties the
    // row.
    hud->stepBackStreak();
    EXPECT_EQ(hud->streaks()->progress(), 1);
    hud->clearStreak();
    EXPECT_EQ(hud->streaks()->progress(), 0);
}

TEST_F(HudScreenTest, ARestartResetsTheRowTheButtonsAndThePerLevelCounts) {
    std::vector<ShownTicketCounter*> counters;
    // Registers a counter for each kind of event, so that the casts in the loop below do not meet
    // a null pointer.
    for (int event = 0; event < kEventTicketKinds; ++event)
        hudLinks().ticketCounters[event] = [&counters](engine::Node* widget, engine::Node* parent) {
            auto* counter = ShownTicketCounter::create();
            counter->bind(widget, parent);
            counters.push_back(counter);
            return counter;
        };
    bool offerCleared = false;
    hudLinks().clearExtraCardsOffered = [&offerCleared] { offerCleared = true; };
    makeHud();
    hud->setUndoButtonVisible(true);
    hud->setAddFiveAndQuitVisible(true);
    engine::Random::script({0});
    hud->advanceStreak(0);
    hud->reset();
    EXPECT_FALSE(hud->undoButton()->isShown());
    EXPECT_FALSE(hud->addFiveButton()->isShown());
    EXPECT_FALSE(hud->quitButton()->isShown());
    EXPECT_EQ(hud->streaks()->progress(), 0);
    EXPECT_TRUE(offerCleared);
    for (EventTicket event : {EventTicket::MagicPair, EventTicket::Merge, EventTicket::WishWheel,
                              EventTicket::TreasureExpress, EventTicket::PandaBingo}) {
        // PandaBingo keeps its count across a restart. The others must be reset exactly once, so a
        // second reset would fail too.
        const bool perLevel = event != EventTicket::PandaBingo;
        EXPECT_EQ(static_cast<ShownTicketCounter*>(hud->ticketCounter(event))->resets, perLevel ? 1 : 0);
    }
    hudLinks() = HudLinks();
}

TEST_F(HudScreenTest, LevelCoinsFlyToTheHudCounterAlreadyPaid) {
    makeHud();
    const int coins = CoinWallet::coins();
    // The wallet is credited before the effect starts, and the label keeps the old amount until
    // the coins arrive. The effect must not pay again: the balance ends 100 higher, not 200.
    CoinWallet::addCoins(100);
    hud->showAddCoinsEffect(100, {640, 360});
    const std::string label =
        nameFromTable(104) + "/" + nameFromTable(1027) + "/" + nameFromTable(678) + "/Text";
    EXPECT_EQ(textOf(hud->root(), label), LocalText::formatThousands(coins));
    step(2.5);
    EXPECT_EQ(CoinWallet::coins(), coins + 100);
    EXPECT_EQ(textOf(hud->root(), label), LocalText::formatThousands(coins + 100));
}

}  // namespace
