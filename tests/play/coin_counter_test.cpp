/*
 * Checks the coin display against the wallet while coins fly in. A payment reaches the wallet at
 * once, whereas the displayed number climbs as coins land and must meet the wallet in the end,
 * even if the flight is cut short. Several counters can be bound at the same time: they all follow
 * wallet changes, but flights aim at the live one bound last.
 */
#include <gtest/gtest.h>

#include "HudTest.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "engine/Scene.h"
#include "play/CoinCounter.h"
#include "play/CoinWallet.h"

namespace {

class CoinCounterTest : public HudTest {
  protected:
    // widget is replaced on each call, so shown() reads the counter bound last; a test that needs
    // an earlier one keeps its own pointer.
    CoinCounter* bind(engine::Vec2 at) {
        widget = itemWidget(677, at);
        auto* counter = CoinCounter::create();
        counter->bindWidget(widget, scene.get());
        return counter;
    }
    std::string shown() const { return textOf(widget, nameFromTable(678) + "/Text"); }

    engine::Node* widget = nullptr;
};

TEST_F(CoinCounterTest, AFreshInstallShowsFiveThousand) {
    bind({200, 600});
    EXPECT_EQ(shown(), "5,000");
}

TEST_F(CoinCounterTest, AFlyInPaysAtOnceAndTheCounterClimbsAsCoinsLand) {
    // Each of the twelve coins adds the whole part of amount / 12. For 100 that is 8, so 96 show
    // after the last landing and the remaining 4 follow; for 5 it is 0 and the display jumps at
    // the end.
    const struct {
        int amount;
        int perCoin;
    } cases[] = {{100, 8}, {5, 0}};
    bind({200, 600});
    for (const auto& c : cases) {
        const int start = CoinWallet::coins();
        CoinCounter::showAddCoinsEffect(scene.get(), {640, 360}, CoinCounter::endPos(), c.amount);
        EXPECT_EQ(CoinWallet::coins(), start + c.amount);
        EXPECT_EQ(CoinCounter::displayedCoins(), start);
        EXPECT_EQ(shown(), LocalText::formatThousands(start));
        // All twelve coins have landed after their longest delay (0.52 s) and the 1.5 s flight.
        step(2.05);
        EXPECT_EQ(CoinCounter::displayedCoins(), start + c.perCoin * 12) << c.amount;
        step(0.2);
        EXPECT_EQ(shown(), LocalText::formatThousands(start + c.amount));
    }
}

TEST_F(CoinCounterTest, RemovingTheFlightMidWayLosesNothingAndPaysNothingTwice) {
    bind({200, 600});
    auto* popup = engine::Node::create();
    scene->addChild(popup);
    CoinCounter::showAddCoinsEffect(popup, {640, 360}, CoinCounter::endPos(), 120);
    step(0.8);
    // Removing the parent destroys the coins in mid-flight, so the display must jump to the
    // wallet's 5000 + 120 by itself.
    popup->removeFromParent();
    stepFrames(1);
    EXPECT_EQ(CoinWallet::coins(), 5120);
    EXPECT_EQ(CoinCounter::displayedCoins(), 5120);
    EXPECT_EQ(shown(), "5,120");
    // Past the time the flight would have needed, so a leftover landing that paid again would
    // show.
    step(3);
    EXPECT_EQ(CoinWallet::coins(), 5120);
}

TEST_F(CoinCounterTest, FlightsGoToTheLiveCounterBoundLast) {
    CoinCounter* first = bind({200, 600});
    engine::Node* firstWidget = widget;
    CoinCounter* second = bind({900, 100});
    EXPECT_EQ(CoinCounter::endPos(), second->target());
    // The target is a point 84 left of the widget's origin, given in world coordinates.
    EXPECT_EQ(CoinCounter::endPos(), widget->convertToWorldSpace({-84, 0}));

    // Both show every change.
    CoinWallet::addCoins(-1000);
    EXPECT_EQ(shown(), "4,000");
    EXPECT_EQ(textOf(firstWidget, nameFromTable(678) + "/Text"), "4,000");

    // With the newer counter gone the older one becomes the target again; flights must not aim at
    // a removed widget.
    widget->removeFromParent();
    second->removeFromParent();
    stepFrames(1);
    EXPECT_EQ(CoinCounter::endPos(), first->target());
}

TEST_F(CoinCounterTest, ATapOpensTheCoinStore) {
    bind({200, 600});
    clearNotifications();
    tap(widget, nameFromTable(678));
    EXPECT_EQ(notifications(), std::vector<std::string>{"show_coins_store"});
    // The button must be back at its full size once the tap is over.
    EXPECT_EQ(widget->findChild(nameFromTable(678))->getScale(), 1);
}

}  // namespace
