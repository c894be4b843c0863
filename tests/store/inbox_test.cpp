/*
 * Exercises the mail inbox at two levels: the static calls that add, claim, remove and save mails,
 * and the popup whose buttons work on the same list. The mails live in one saved string, so a test
 * can check the text directly or relaunch and read it back. Rewards are checked by comparing a
 * balance before and after the claim.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StoreTest.h"
#include "app/RewardRegistry.h"
#include "app/Settings.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "store/ItemInboxMail.h"
#include "store/LayerInbox.h"
#include "support/Touch.h"

namespace {

class InboxTest : public StoreTest {
  protected:
    // Counts the mail_changed posts recorded so far; tests clear the record first to leave their
    // setup out.
    int changes() const {
        const auto posted = notifications();
        return static_cast<int>(std::count(posted.begin(), posted.end(), "mail_changed"));
    }
};

TEST_F(InboxTest, MailsRoundTripThroughTheSavedList) {
    LayerInbox::addMail(1, 3, 0);
    LayerInbox::addMail(11, 5000, 7);
    LayerInbox::addMail(1, 3, 0);
    // Each mail takes four numbers: kind, amount, claimed flag and the last argument of addMail.
    // The two equal mails both stay, as the list does not merge duplicates.
    EXPECT_EQ(getStringSetting("inbox_mails", ""), "1*3*0*0*11*5000*0*7*1*3*0*0");
    ASSERT_TRUE(LayerInbox::claimMail(1));
    relaunch();

    const std::vector<InboxMail> expected = {{1, 3, false, 0}, {11, 5000, true, 7}, {1, 3, false, 0}};
    EXPECT_EQ(LayerInbox::mails(), expected);
    EXPECT_EQ(LayerInbox::countUnclaimedMails(), 2);
}

TEST_F(InboxTest, ADamagedListKeepsItsWholeMailsOnly) {
    // Numbers count in whole groups of four: nine give two mails and the ninth is dropped, three
    // give none. A part that is not a number, such as x, reads as 0 and its mail is kept.
    const struct {
        const char* stored;
        std::vector<InboxMail> mails;
    } cases[] = {
        {"", {}},
        {"1*2*0*3*4*5", {{1, 2, false, 3}}},
        {"1*2*0", {}},
        {"x*2*1*3", {{0, 2, true, 3}}},
        {"1*2*0*3*4*5*1*6*9", {{1, 2, false, 3}, {4, 5, true, 6}}},
    };
    for (const auto& c : cases) {
        setStringSetting("inbox_mails", c.stored);
        relaunch();
        EXPECT_EQ(LayerInbox::mails(), c.mails) << c.stored;
    }
}

TEST_F(InboxTest, RemovingTakesTheFirstEqualMailAndIgnoresABadIndex) {
    LayerInbox::addMail(1, 3, 0);
    LayerInbox::addMail(2, 4, 0);
    LayerInbox::addMail(1, 3, 0);
    clearNotifications();
    // Three mails have indexes 0 to 2, so 3 is the first past the end; a refused index must not
    // post either.
    for (int index : {-1, 3, 100})
        LayerInbox::removeMail(index);
    EXPECT_EQ(LayerInbox::mails().size(), 3u);
    EXPECT_EQ(changes(), 0);

    // Index 2 names the last 1*3 mail, but removal goes by value and takes its equal at index 0,
    // so 2*4 now comes first.
    LayerInbox::removeMail(2);
    EXPECT_EQ(LayerInbox::mails(), (std::vector<InboxMail>{{2, 4, false, 0}, {1, 3, false, 0}}));
    EXPECT_EQ(getStringSetting("inbox_mails", ""), "2*4*0*0*1*3*0*0");
    EXPECT_EQ(changes(), 1);
}

TEST_F(InboxTest, AMailIsClaimedOnce) {
    LayerInbox::addMail(toInt(GameItem::LifeRefill), 4, 0);
    const int before = InventoryManager::itemCount(GameItem::LifeRefill);
    clearNotifications();
    EXPECT_TRUE(LayerInbox::claimMail(0));
    EXPECT_FALSE(LayerInbox::claimMail(0));
    EXPECT_FALSE(LayerInbox::claimMail(1));
    EXPECT_EQ(InventoryManager::itemCount(GameItem::LifeRefill), before + 4);
    EXPECT_EQ(LayerInbox::countUnclaimedMails(), 0);
    EXPECT_EQ(changes(), 1);
}

TEST_F(InboxTest, ThePopupSelectsClaimsAndRemovesThroughItsButtons) {
    LayerInbox::addMail(toInt(GameItem::WildBooster), 2, 0);
    LayerInbox::addMail(toInt(GameItem::LifeRefill), 3, 0);
    // The reference keeps the popup alive after it leaves the scene, so its parent can be read at
    // the end.
    engine::RefPtr<LayerInbox> inbox(LayerInbox::create());
    ASSERT_NE(inbox, nullptr);
    scene_->addChild(inbox.get());
    stepFrames(1);
    // Looks the rows up anew on each call, because a claim or a removal may replace them and leave
    // an older pointer stale.
    auto rows = [&] {
        std::vector<ItemInboxMail*> found;
        for (engine::Node* node : dynamic_cast<engine::ui::ListView*>(inbox->findChild("list"))->getItems())
            if (auto* row = dynamic_cast<ItemInboxMail*>(node))
                found.push_back(row);
        return found;
    };
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(rows()[1]->findChild("amount"))->getString(), "x3");

    ASSERT_TRUE(tapWidget(rows()[1], "row"));
    EXPECT_EQ(inbox->selectedIndex(), 1);
    EXPECT_FALSE(tapWidget(inbox.get(), "remove_button"));  // only a claimed mail can go
    const int lives = InventoryManager::itemCount(GameItem::LifeRefill);
    clearNotifications();
    ASSERT_TRUE(tapWidget(inbox.get(), "claim_button"));
    EXPECT_EQ(InventoryManager::itemCount(GameItem::LifeRefill), lives + 3);
    EXPECT_TRUE(rows()[1]->findChild("claimed_mark")->isVisible());
    EXPECT_FALSE(rows()[0]->findChild("claimed_mark")->isVisible());
    EXPECT_FALSE(tapWidget(inbox.get(), "claim_button"));

    ASSERT_TRUE(tapWidget(inbox.get(), "remove_button"));
    EXPECT_EQ(LayerInbox::mails(), (std::vector<InboxMail>{{toInt(GameItem::WildBooster), 2, false, 0}}));
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_EQ(inbox->selectedIndex(), 0);

    ASSERT_TRUE(tapWidget(inbox.get(), "close_button"));
    // Claim and remove post once each, and closing brings the third; the refused taps add none.
    EXPECT_EQ(changes(), 3);
    step(0.35);
    EXPECT_EQ(inbox->getParent(), nullptr);
}

}  // namespace

namespace {

TEST_F(InboxTest, KindsOneToTenAreTheTournamentsPlacePrizesInCoins) {
    LayerInbox::addMail(1, 90000, 500);
    LayerInbox::addMail(10, 2000, 500);
    engine::RefPtr<LayerInbox> inbox(LayerInbox::create());
    ASSERT_NE(inbox, nullptr);
    scene_->addChild(inbox.get());
    stepFrames(1);
    auto* list = dynamic_cast<engine::ui::ListView*>(inbox->findChild("list"));
    auto text = [list](size_t row, const char* name) {
        return dynamic_cast<engine::ui::Text*>(list->getItem(row)->findChild(name));
    };
    // For these kinds the number is the place itself, and the amount is shown with a thousands
    // separator instead of as x3.
    EXPECT_EQ(text(0, "amount")->getString(), "90,000");
    EXPECT_EQ(text(1, "place")->getString(), "10");
    EXPECT_TRUE(text(1, "place")->isVisible());

    const int coins = CoinWallet::coins();
    const int addFive = InventoryManager::itemCount(GameItem::AddFive);
    // No row is tapped first: the popup opens with mail 0 selected, so this claim pays the 90000
    // into the wallet and leaves the item count alone.
    ASSERT_TRUE(tapWidget(inbox.get(), "claim_button"));
    EXPECT_EQ(CoinWallet::coins(), coins + 90000);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), addFive);
}

TEST_F(InboxTest, AMailForAGameNotBuiltYetStaysUnclaimedUntilItsOwnerComes) {
    LayerInbox::addMail(toInt(GameItem::EggSmashTickets), 6, 0);
    engine::RefPtr<LayerInbox> inbox(LayerInbox::create());
    ASSERT_NE(inbox, nullptr);
    scene_->addChild(inbox.get());
    stepFrames(1);
    // The tap goes through, but no owner takes the reward, so the saved flag must stay 0; marking
    // the mail claimed here would lose the six tickets.
    ASSERT_TRUE(tapWidget(inbox.get(), "claim_button"));
    EXPECT_EQ(LayerInbox::countUnclaimedMails(), 1);
    EXPECT_EQ(getStringSetting("inbox_mails", ""),
              std::to_string(toInt(GameItem::EggSmashTickets)) + "*6*0*0");

    int received = 0;
    RewardRegistry::registerOwner(toInt(GameItem::EggSmashTickets),
                                  [&received](int, int n) { received += n; });
    ASSERT_TRUE(tapWidget(inbox.get(), "claim_button"));
    EXPECT_EQ(received, 6);
    EXPECT_EQ(LayerInbox::countUnclaimedMails(), 0);
}

}  // namespace
