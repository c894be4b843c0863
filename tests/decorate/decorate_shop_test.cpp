// The decorate-home shop and merry-moments packs: purchases granted at dispatch whether or not the
// board is open, their complete popups that only show, and the free offers claimed once.
#include <gtest/gtest.h>
#include <algorithm>

#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "decorate/DecorateHomeShop.h"
#include "decorate_flow.h"

namespace {
using Complete = LayerDecorateHomeMerryMomentsComplete;

class DecorateShop : public DecorateFlow {
  protected:
    // Collects the direct children with that name, in child order, and an empty list if there are
    // none. Two popups of one kind share a name, so a test can count them and tell the first from
    // the second. The pointers belong to the tree and are good only while the nodes stay in it.
    std::vector<engine::Node*> childrenNamed(const std::string& name) const {
        std::vector<engine::Node*> found;
        for (engine::Node* child : home()->getChildren())
            if (child->getName() == name)
                found.push_back(child);
        return found;
    }
    // Goes through the home screen as a player would. The result can be null when the popup is not
    // up, so callers assert on it before use.
    LayerDecorateHomeShop* openShop() {
        LayerDecorateHome* screen = openScreen();
        EXPECT_NE(screen, nullptr);
        if (screen)
            tap(screen, nameFromTable(122));
        step(0.5);
        return popup<LayerDecorateHomeShop>(LayerDecorateHomeShop::kNameSlot);
    }
    // Taps the offer's buy button; whether it took the tap.
    bool tapOffer(LayerDecorateHomeShop* shop, int offer) {
        // The widget that takes the tap is looked up from the pack button's parent. A single frame
        // follows, so checks right after a tap see what was paid at once, before longer steps run.
        const bool tapped = tapWidget(shop->packButton(offer)->getParent(), nameFromTable(44));
        stepFrames(1);
        return tapped;
    }
};

TEST_F(DecorateShop, ThePaidOfferIsGrantedAtDispatchWithTheBoardClosedAndItsPopupOnlyShows) {
    // Coins and boosters are compared with what the run began with, while tickets are checked as
    // absolute numbers because a new run starts at 2.
    const int coins = CoinWallet::coins();
    const int addFive = booster(1);
    notifyItemBought(LayerDecorateHomeShop::kProduct);
    step(1.5);
    EXPECT_EQ(CoinWallet::coins(), coins + 30000);
    EXPECT_EQ(State::tickets(), 2 + 5);
    EXPECT_EQ(booster(1), addFive + 2);
    EXPECT_TRUE(State::slotIsSet(3));
    ASSERT_EQ(childrenNamed(LayerDecorateHomeShopComplete::kName).size(), 1u);
    engine::Node* complete = childrenNamed(LayerDecorateHomeShopComplete::kName).front();
    EXPECT_EQ(textOf(complete, nameFromTable(194)), "30,000");
    tap(complete, nameFromTable(13));
    step(3);
    EXPECT_TRUE(childrenNamed(LayerDecorateHomeShopComplete::kName).empty());
    // Same totals as before the claim tap: the popup adds nothing of its own.
    EXPECT_EQ(CoinWallet::coins(), coins + 30000);
    EXPECT_EQ(State::tickets(), 7);
    // A relaunch must neither lose the grant nor pay it a second time, so both totals are read
    // once more.
    restartApp();
    step(2);
    EXPECT_EQ(CoinWallet::coins(), coins + 30000);
    EXPECT_EQ(State::tickets(), 7);
}

TEST_F(DecorateShop, TwoMerryPacksInOneTickEachShowTheirOwnPopup) {
    const int coins = CoinWallet::coins();
    const int light = booster(3);
    // No step between the two notifications, so both purchases wait for the same tick and neither
    // may swallow the other's popup.
    notifyItemBought(75);
    notifyItemBought(77);
    step(1.5);
    EXPECT_EQ(CoinWallet::coins(), coins + 50000 + 160000);
    EXPECT_EQ(State::tickets(), 2 + 6 + 21);
    EXPECT_EQ(booster(3), light + 2 + 2);
    const std::vector<engine::Node*> popups = childrenNamed(Complete::kName);
    ASSERT_EQ(popups.size(), 2u);
    // One row per popup in child order: product 75 shows pack 2 with 4 rewards, product 77 shows
    // pack 4 with 5 rewards.
    const struct {
        int shown;
        int rewards;
        const char* coins;
    } expected[] = {{2, 4, "50,000"}, {4, 5, "160,000"}};
    for (std::size_t p = 0; p < popups.size(); ++p) {
        // Each popup carries all four pack nodes, numbered from 1, and exactly one may be visible.
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(engine::findChild<engine::Node>(popups[p], nameFromTable(40) + std::to_string(k))
                          ->isVisible(),
                      k == expected[p].shown)
                << p << "/" << k;
        engine::Node* pack =
            engine::findChild<engine::Node>(popups[p], nameFromTable(40) + std::to_string(expected[p].shown));
        EXPECT_EQ(textOf(pack, nameFromTable(194)), expected[p].coins);
        // Each numbered reward place must hold exactly one child; an empty place or a doubled icon
        // fails here.
        for (int i = 1; i <= expected[p].rewards; ++i)
            EXPECT_EQ(engine::findChild<engine::Node>(pack, nameFromTable(116) + std::to_string(i))
                          ->getChildrenCount(),
                      1u)
                << p << "/" << i;
    }
    // The claims only fly what was paid; the popup on top first.
    tap(popups[1], nameFromTable(13));
    step(3);
    // The first popup must outlive the closing of the second, since its pointer was taken before
    // either claim.
    tap(popups[0], nameFromTable(13));
    step(3);
    EXPECT_TRUE(childrenNamed(Complete::kName).empty());
    EXPECT_EQ(CoinWallet::coins(), coins + 50000 + 160000);
    EXPECT_EQ(State::tickets(), 29);
}

TEST_F(DecorateShop, TheOffersSellThroughTheJavaSide) {
    LayerDecorateHomeShop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(tapOffer(shop, 0));
    tap(shop, nameFromTable(12));
    step(0.5);
    // Called on the spot: it opens the second offer from the home screen and yields its node, or
    // null if it did not open.
    auto* offer = [&] {
        tap(popup<LayerDecorateHome>(LayerDecorateHome::kNameSlot), nameFromTable(123));
        step(0.5);
        return named(LayerDecorateHomeMerryMomentsOffer::kNameSlot);
    }();
    ASSERT_NE(offer, nullptr);
    for (int t = 1; t <= 3; ++t)
        tap(engine::findChild<engine::Node>(offer, nameFromTable(40) + std::to_string(t)), nameFromTable(44));
    tap(engine::findChild<engine::Node>(offer, nameFromTable(208)), nameFromTable(44));
    // The offer stays open.
    EXPECT_NE(named(LayerDecorateHomeMerryMomentsOffer::kNameSlot), nullptr);
    // One message per buy tap, in tap order: the shop's paid offer gives 123, the three packs 124
    // to 126, the last button 127.
    EXPECT_EQ(java.messages(), (std::vector<int>{123, 124, 125, 126, 127}));
    // Buying only sends the request. Tickets and the paid flag stay as they were, because the
    // grant waits for the bought notification.
    EXPECT_EQ(State::tickets(), 2);
    EXPECT_FALSE(State::slotIsSet(3));
}

TEST_F(DecorateShop, LockedOffersShakeAndFreeOffersAreClaimedOnceInEitherOrder) {
    LayerDecorateHomeShop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    const int coins = CoinWallet::coins();
    // Locked: the tap only shakes the lock.
    EXPECT_TRUE(tapOffer(shop, 2));
    EXPECT_EQ(State::tickets(), 2);
    EXPECT_TRUE(engine::findChild<engine::Node>(shop->packButton(2), "lock")->isVisible());
    // The lock is drawn over the offer's price face, where the player sees it, and under its text.
    for (int k : {1, 2}) {
        engine::Node* button = shop->packButton(k);
        const auto& drawn = button->getChildren();
        // Gives a child's position in the button's child list, which stands for draw order: a
        // later child is drawn on top. The wanted order is btn, lock, Text.
        const auto at = [&drawn, button](const char* name) {
            return std::find(drawn.begin(), drawn.end(), button->getChildByName(name)) - drawn.begin();
        };
        EXPECT_GT(at("lock"), at("btn")) << k;
        EXPECT_GT(at("Text"), at("lock")) << k;
    }

    // The paid offer is what unlocks the two free ones. The shop stays open throughout, so its
    // buttons must change in place.
    notifyItemBought(LayerDecorateHomeShop::kProduct);
    step(1.5);
    ASSERT_EQ(childrenNamed(LayerDecorateHomeShopComplete::kName).size(), 1u);
    tap(childrenNamed(LayerDecorateHomeShopComplete::kName).front(), nameFromTable(13));
    step(3);
    EXPECT_FALSE(shop->packButton(0)->isEnabled());
    EXPECT_FALSE(engine::findChild<engine::Node>(shop->packButton(2), "lock")->isVisible());
    EXPECT_TRUE(shop->packButton(2)->isEnabled());

    // The third offer first, then the second: both paid once; the row starts again after both.
    EXPECT_TRUE(tapOffer(shop, 2));
    EXPECT_TRUE(State::slotIsSet(5));
    EXPECT_FALSE(shop->packButton(2)->isEnabled());
    EXPECT_EQ(State::tickets(), 2 + 5 + 8);
    step(1.5);
    // A claimed offer's button is disabled and does not take the tap, unlike a locked one, which
    // takes it and pays nothing.
    EXPECT_FALSE(tapOffer(shop, 2));
    EXPECT_TRUE(tapOffer(shop, 1));
    EXPECT_EQ(State::tickets(), 2 + 5 + 8 + 10);
    // Offers 0, 1 and 2 use slots 3, 4 and 5. The claim that completes the set clears all three at
    // once, whichever free offer came last.
    for (int slot = 3; slot <= 5; ++slot)
        EXPECT_FALSE(State::slotIsSet(slot)) << slot;
    EXPECT_EQ(CoinWallet::coins(), coins + 30000 + 20000 + 10000);
    // The flags are already clear, but the buttons are checked only after this wait.
    step(2.2);
    EXPECT_TRUE(shop->packButton(0)->isEnabled());
    EXPECT_TRUE(engine::findChild<engine::Node>(shop->packButton(1), "lock")->isVisible());
    // A claim after the restart is locked again.
    EXPECT_TRUE(tapOffer(shop, 1));
    // Still 2 + 5 + 8 + 10 = 25: the tap was taken, but the offer is locked again.
    EXPECT_EQ(State::tickets(), 25);
    EXPECT_EQ(textOf(popup<LayerDecorateHome>(LayerDecorateHome::kNameSlot), nameFromTable(121)), "25");
}

TEST_F(DecorateShop, WithOneFreeOfferClaimedTheShopShowsItBought) {
    // The flags are set before the shop opens, so this covers how the buttons are first drawn, not
    // how they change after a claim.
    State::markStateSlot(3);
    State::markStateSlot(4);
    LayerDecorateHomeShop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    for (int k = 0; k < 3; ++k) {
        const bool done = k < 2;
        EXPECT_EQ(shop->packButton(k)->isEnabled(), !done) << k;
        EXPECT_EQ(engine::findChild<engine::Node>(shop->packButton(k), nameFromTable(183))->isVisible(), done)
            << k;
        // Only the free offers are checked for a lock. With the paid flag set it is hidden on
        // both, claimed or not.
        if (k > 0) {
            EXPECT_FALSE(engine::findChild<engine::Node>(shop->packButton(k), "lock")->isVisible()) << k;
        }
    }
}
}  // namespace
