// The boss track: tiers reached by the season's drops, claims of both sides, and the pass bought
// through the purchase road.
#include <string>
#include <vector>

#include "MergeScreenTest.h"
#include "app/LabelText.h"
#include "app/NativeCallbacks.h"
#include "merge/boss/LayerMergeBoss.h"
#include "merge/boss/LayerMergeBossOffer.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/popups/MergePopupTexts.h"
#include "merge/shop/LayerMergeBossPurchase.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "store/LayerMultiReward.h"

namespace {

// Paths below the track's root. A bare name can go straight to tapWidget(), while one with a slash
// is tapped through tapAtPath().
const std::string kClaim = "claim_all_button";
const std::string kUnlock = "popup/buy_vip_button";
const std::string kMarker = "boss_marker";

// Sets the season's drop counter directly, then compares payouts as whole snapshots taken before
// and after a claim.
class MergeBossTest : public MergeScreenTest {
  protected:
    void setDrops(int drops) { MergeConfigManager::set(EMergeConfig::BossDropCount, drops); }
    LayerMergeBoss* openTrack() {
        return open(LayerMergeBoss::create(), nameFromTable(LayerMergeBoss::kNameSlot));
    }
    // In a tier's cell the free side's lock and check mark lie under "meter" and those of the pass
    // under "pass_holder", so tier(0, "meter/tier_lock") is the first free lock.
    static std::string tier(int i, const std::string& path) {
        return "Item_" + std::to_string(i) + "/cell_body/" + path;
    }
    // What the pass's first five tiers pay, and the free side's.
    struct Goods {
        int coins, chest0, chest1, chest2, pending;
        // Lets one EXPECT_EQ compare all five amounts, so a payout into the wrong kind of chest
        // fails as well.
        friend bool operator==(const Goods&, const Goods&) = default;
    };
    static Goods goods() {
        // A merge item that is paid out goes to the list waiting for the board, so it shows up as
        // one more pending entry and not on the plate.
        return {CoinWallet::coins(), ItemMergeChest::count(0), ItemMergeChest::count(1),
                ItemMergeChest::count(2), static_cast<int>(MergeConfigManager::plateAddItems().size())};
    }
};

TEST_F(MergeBossTest, DropsReachTiersAndPlaceTheMarker) {
    // The counts stand on both sides of the first threshold (9 and 10) and of the last (449 and
    // 450); 9999 shows that the tiers stop at 25.
    const struct {
        int drops, reached;
        bool marker;
    } cases[] = {{0, 0, false},    {9, 0, false},   {10, 1, true},
                 {449, 24, false}, {450, 25, true}, {9999, 25, true}};
    for (const auto& c : cases) {
        setDrops(c.drops);
        EXPECT_EQ(LayerMergeBoss::reachedTiers(), c.reached) << c.drops;
        LayerMergeBoss* track = openTrack();
        EXPECT_EQ(shown(track, kMarker), c.marker) << c.drops;
        const float markerX = c.marker ? at(track, kMarker)->getPositionX() : 0;
        // The position is cut to a whole number: one tier gives 126.66 - 5 = 121.66, so 121, and
        // 25 tiers give 3161. With no marker both sides are 0.
        EXPECT_EQ(markerX, c.marker ? static_cast<int>(c.reached * 126.66f - 5) : 0) << c.drops;
        EXPECT_EQ(enabled(track, kClaim), c.reached > 0) << c.drops;
        EXPECT_EQ(shown(track, tier(0, "meter/tier_lock")), c.reached == 0) << c.drops;
        EXPECT_EQ(text(track, "drop_count"), std::to_string(c.drops));
        // The track goes before the next count is set, so each case reads a track created from its
        // own number of drops.
        track->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(MergeBossTest, AFreeClaimPaysTheReachedFreeTiersOnceAndKeepsThePassSide) {
    setDrops(60);  // tiers 0..4
    LayerMergeBoss* track = openTrack();
    // Taken after the track is open, so the difference below is the claim's alone.
    const Goods before = goods();
    ASSERT_TRUE(tapWidget(track, kClaim));
    // 3 kind-0 chests, 3000 coins and one merge item, paid in the tap.
    EXPECT_EQ(goods(), (Goods{before.coins + 3000, before.chest0 + 3, before.chest1, before.chest2,
                              before.pending + 1}));
    // The index is the next tier to pay, not the last one paid: after tiers 0 to 4 it is 5. The
    // pass side keeps its own index, which a free claim must leave at 0.
    EXPECT_EQ(slot(EMergeConfig::BossFreeIndex), 5);
    EXPECT_EQ(slot(EMergeConfig::BossVipIndex), 0);
    auto* shownRewards = findLayer<LayerMultiReward>();
    ASSERT_NE(shownRewards, nullptr);
    EXPECT_EQ(shownRewards->total(GameItem::Coins), 3000);
    // Leaving the popup at once grants nothing more and loses nothing.
    shownRewards->removeFromParent();
    // Gives anything still pending from the closed popup time to run before the coins are counted
    // again.
    step(3);
    EXPECT_EQ(goods().coins, before.coins + 3000);
    EXPECT_FALSE(enabled(track, kClaim));
    EXPECT_TRUE(shown(track, tier(4, "meter/check_mark")));
    EXPECT_FALSE(shown(track, tier(4, "player_mark")));
    EXPECT_TRUE(shown(track, tier(0, "pass_holder/tier_lock")));

    // The index must survive in the settings. The free side has nothing left, so what
    // hasPendingReward(true) still reports is the reached pass tiers, which the other two calls
    // leave out while the pass is not owned.
    relaunch();
    EXPECT_EQ(slot(EMergeConfig::BossFreeIndex), 5);
    EXPECT_FALSE(LayerMergeBoss::hasClaimableReward());
    EXPECT_TRUE(LayerMergeBoss::hasPendingReward(true));
    EXPECT_EQ(LayerMergeBoss::claimableCount(), 0);
}

TEST_F(MergeBossTest, EmptyFreeTiersMoveTheMarkWithoutAPopup) {
    // Tier 0 counts as paid, and 20 drops reach no further than tier 1, so that tier is the only
    // one left to look at.
    MergeConfigManager::set(EMergeConfig::BossFreeIndex, 1);
    setDrops(20);  // tier 1 has no free reward
    EXPECT_FALSE(LayerMergeBoss::hasClaimableReward());
    // False means that nothing was paid, yet the index moves on to 2, so the empty tier is not
    // left over as something to claim.
    EXPECT_FALSE(LayerMergeBoss::claimAll(nullptr));
    EXPECT_EQ(slot(EMergeConfig::BossFreeIndex), 2);
    LayerMergeBoss* track = openTrack();
    EXPECT_FALSE(enabled(track, kClaim));
    EXPECT_FALSE(tapWidget(track, kClaim));
    EXPECT_EQ(findLayer<LayerMultiReward>(), nullptr);
}

TEST_F(MergeBossTest, APassBoughtLaterPaysEveryReachedPassTierAtOnce) {
    setDrops(60);
    // Takes the free side first, so that the claim after the purchase pays the pass side alone.
    ASSERT_TRUE(LayerMergeBoss::claimAll(nullptr));
    LayerMergeBoss* track = openTrack();
    ASSERT_TRUE(tapAtPath(track, kUnlock));
    step(0.5);
    auto* offer = dynamic_cast<LayerMergeBossOffer*>(
        scene_->getChildByName(nameFromTable(LayerMergeBossOffer::kNameSlot)));
    ASSERT_NE(offer, nullptr);
    // The offer has a fixed set of cells and shows one for each reached tier, here the first 5.
    for (int i = 0; i < LayerMergeBossOffer::kCells; ++i)
        EXPECT_EQ(shown(offer, "Item_" + std::to_string(i)), i < 5) << i;
    // Cleared so that the list compared below holds only what this tap sends.
    java.clear();
    ASSERT_TRUE(tapWidget(offer, "vip_button"));
    EXPECT_EQ(java.messages(), (std::vector<int>{146}));
    // The tap only asks for the purchase; the offer stays up until the purchase is reported back.
    EXPECT_EQ(offer->getParent(), scene_.get());

    notifyItemBought(LayerMergeBoss::kProduct);
    step(1.1);
    EXPECT_TRUE(LayerMergeBoss::isVip());
    EXPECT_EQ(scene_->getChildByName(nameFromTable(LayerMergeBossOffer::kNameSlot)), nullptr);
    auto* bought = findLayer<LayerMergeBossPurchase>();
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->getLocalZOrder(), LayerMergeBossPurchase::kZOrder);
    // Five tiers of the pass; the free ones are already paid and no longer count.
    EXPECT_EQ(LayerMergeBoss::claimableCount(), 5);
    // The open track was redrawn: the unlock buttons went and the claim came back.
    EXPECT_FALSE(shown(track, kUnlock));
    EXPECT_TRUE(shown(track, "pass_light"));
    EXPECT_TRUE(enabled(track, kClaim));
    ASSERT_TRUE(tapWidget(bought, "confirm_button"));
    step(0.5);
    EXPECT_EQ(findLayer<LayerMergeBossPurchase>(), nullptr);

    // Taken after the purchase popup has closed, so only the tap on the claim button is measured.
    const Goods before = goods();
    ASSERT_TRUE(tapWidget(track, kClaim));
    // Tiers 0..4 of the pass: a kind-2 chest, a kind-1 chest, 10000 coins, a kind-0 chest, a merge item.
    EXPECT_EQ(goods(), (Goods{before.coins + 10000, before.chest0 + 1, before.chest1 + 1, before.chest2 + 1,
                              before.pending + 1}));
    EXPECT_EQ(slot(EMergeConfig::BossVipIndex), 5);
    EXPECT_EQ(slot(EMergeConfig::BossFreeIndex), 5);
    EXPECT_TRUE(shown(track, tier(4, "pass_holder/check_mark")));
    EXPECT_FALSE(shown(track, tier(4, "pass_holder/tier_lock")));
    // Owning the pass does not open a tier that the drops have not reached.
    EXPECT_TRUE(shown(track, tier(5, "pass_holder/tier_lock")));
}

TEST_F(MergeBossTest, TheHelpAndTheOfferOpenBesideTheTrackOnce) {
    setDrops(40);  // 4 tiers: the offer centres its cells
    LayerMergeBoss* track = openTrack();
    ASSERT_TRUE(tapWidget(track, "help_button"));
    // Tapped again with no frame stepped by the test in between; the second tap must do no harm.
    ASSERT_TRUE(tapWidget(track, "help_button"));
    stepFrames(1);
    engine::Node* help = scene_->getChildByName("LayerMergeMissBossHelp");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(text(help, "first_note"), breakIntoLines(mergeText(76), 2));
    ASSERT_TRUE(tapWidget(help, "close_button"));
    step(0.4);
    EXPECT_EQ(scene_->getChildByName("LayerMergeMissBossHelp"), nullptr);

    // The track has two unlock buttons, one in the frame and one in the popup. Tapping both must
    // still give one offer.
    ASSERT_TRUE(tapAtPath(track, "buy_vip_frame/buy_vip_button"));
    ASSERT_TRUE(tapAtPath(track, kUnlock));
    stepFrames(1);
    int offers = 0;
    // Counted by type over all children, since a lookup by name would return one offer even if
    // there were two.
    for (engine::Node* child : scene_->getChildren())
        offers += dynamic_cast<LayerMergeBossOffer*>(child) ? 1 : 0;
    EXPECT_EQ(offers, 1);
    engine::Node* offer = scene_->getChildByName(nameFromTable(LayerMergeBossOffer::kNameSlot));
    EXPECT_EQ(at(offer, "Item_0")->getPositionX(), 325 - 180);
    EXPECT_EQ(text(offer, "vip_button/Text"), mergeText(75) + " $9.99");
}

TEST_F(MergeBossTest, ThePassArrivesWithNoTrackOpen) {
    // Reported with neither the track nor the offer open: the pass must be granted and its popup
    // shown without them, and the relaunch checks that it was saved.
    notifyItemBought(LayerMergeBoss::kProduct);
    step(1.1);
    EXPECT_TRUE(LayerMergeBoss::isVip());
    EXPECT_NE(findLayer<LayerMergeBossPurchase>(), nullptr);
    relaunch();
    EXPECT_TRUE(LayerMergeBoss::isVip());
}

}  // namespace
