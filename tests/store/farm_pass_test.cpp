/*
 * Checks the farm pass from its level arithmetic up to its popups, icon and season change. Tests
 * set a season and a level, from which the pass derives the steps reached, and compare that with
 * how far the free and VIP rows have been claimed. Claims are measured as differences in inventory
 * counts, so starting stock does not matter. Purchases are completed by calling notifyItemBought
 * by hand and letting about a second pass. The popups hand over to each other through the scene,
 * the layer registry and posted notifications.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "PassTest.h"
#include "app/LayerRegistry.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/ScrollView.h"
#include "store/FarmPassIcon.h"
#include "store/LayerFarmPass.h"
#include "store/LayerFarmPassBuy.h"
#include "store/LayerFarmPassClaim.h"
#include "store/LayerFarmPassUnlock.h"
#include "store/LayerMultiReward.h"

namespace {

class FarmPassTest : public PassTest {
  protected:
    // Both values are needed: a season spans 200 levels, so the same level means different steps
    // in different seasons.
    void setSeason(int season, int level) {
        LayerFarmPass::setSeasonIndex(season);
        LevelDataManager::setLevel(level);
    }
    LayerFarmPass* openPass() {
        return open(LayerFarmPass::create(), nameFromTable(LayerFarmPass::kNameSlot));
    }
    // The inventory counts of the pass's items 0..6.
    static std::array<int, 7> counts() {
        std::array<int, 7> c{};
        for (int i = 0; i < 7; ++i)
            c[static_cast<size_t>(i)] = count(static_cast<GameItem>(i));
        return c;
    }
    // Per-item change since the snapshot, indexed by item number; the snapshot itself stays
    // untouched and can be compared again later.
    static std::array<int, 7> gained(const std::array<int, 7>& before) {
        std::array<int, 7> now = counts();
        for (size_t i = 0; i < now.size(); ++i)
            now[i] -= before[i];
        return now;
    }
};

TEST_F(FarmPassTest, StepsOpenEveryTenLevelsOfTheSeason) {
    // Steps reached are (level - 1) / 10 less 20 per season: level 61 gives 6, and level 411 in
    // season 2 gives 41 - 40 = 1. Progress is the remainder, shown as 10 instead of 0 when a step
    // has just opened (level 11), but as 0 once the season is complete (level 201). The reached
    // count runs past 20, as with 89 at level 900, while the claimable count stops at the 12
    // rewards of the free row.
    const struct {
        int season, level, reached, claimable;
        bool complete;
        int progress;
    } cases[] = {
        {0, 10, 0, 0, false, 9},   {0, 11, 1, 1, false, 10},   {0, 15, 1, 1, false, 4},
        {0, 61, 6, 3, false, 10},  {0, 200, 19, 11, false, 9}, {0, 201, 20, 12, true, 0},
        {0, 202, 20, 12, true, 1}, {0, 900, 89, 12, true, 9},  {2, 410, 0, 0, false, 9},
        {2, 411, 1, 1, false, 10},
    };
    for (const auto& c : cases) {
        setSeason(c.season, c.level);
        EXPECT_EQ(LayerFarmPass::reachedSteps(), c.reached) << c.level;
        EXPECT_EQ(LayerFarmPass::claimableCount(), c.claimable) << c.level;
        EXPECT_EQ(LayerFarmPass::canShowRewards(), c.complete) << c.level;
        EXPECT_EQ(LayerFarmPass::stepProgress(), c.progress) << c.level;
    }
    LevelDataManager::setLevel(35);
    EXPECT_FALSE(LayerFarmPass::canAutoShow());
    LevelDataManager::setLevel(36);
    EXPECT_TRUE(LayerFarmPass::canAutoShow());
}

TEST_F(FarmPassTest, ClaimGrantsEveryOpenRewardOnceAndStoresTheIndices) {
    setSeason(0, 61);  // steps 0..5 passed
    auto before = counts();
    EXPECT_TRUE(LayerFarmPass::claimAll(nullptr));
    // Free row: items 3, 4 and 6 at steps 0, 2 and 4; steps 1, 3 and 5 have none but still count.
    EXPECT_EQ(gained(before), (std::array<int, 7>{0, 0, 0, 1, 1, 0, 1}));
    // The index counts steps passed, not rewards received: three items were granted, yet it moves
    // to 6.
    EXPECT_EQ(LayerFarmPass::freeClaimed(), 6);
    // Still -1, since the VIP row is not touched before it is bought.
    EXPECT_EQ(LayerFarmPass::vipClaimed(), -1);
    EXPECT_FALSE(LayerFarmPass::hasUnclaimed(false));
    // With true the VIP row is looked at as well, and it reports rewards even though VIP is not
    // owned yet.
    EXPECT_TRUE(LayerFarmPass::hasUnclaimed(true));

    // VIP bought late: every VIP reward passed so far is claimable at once.
    LayerFarmPass::setVip();
    // The VIP row has a reward on each of the six passed steps, and the free row has nothing left,
    // so the count is 6.
    EXPECT_EQ(LayerFarmPass::claimableCount(), 6);
    before = counts();
    EXPECT_TRUE(LayerFarmPass::claimAll(nullptr));
    EXPECT_EQ(gained(before), (std::array<int, 7>{1, 0, 0, 1, 2, 1, 1}));
    EXPECT_EQ(LayerFarmPass::vipClaimed(), 6);
    // A repeated claim returns false and leaves the inventory alone.
    before = counts();
    EXPECT_FALSE(LayerFarmPass::claimAll(nullptr));
    EXPECT_EQ(gained(before), (std::array<int, 7>{}));

    // Levels won past the season's end count no step beyond the last.
    LevelDataManager::setLevel(700);
    // Level 700 would be 69 steps, but the season has 20. Left are 12 - 3 = 9 free rewards and 20
    // - 6 = 14 VIP ones.
    EXPECT_EQ(LayerFarmPass::claimableCount(), 9 + 14);
    EXPECT_TRUE(LayerFarmPass::claimAll(nullptr));
    EXPECT_EQ(LayerFarmPass::claimableCount(), 0);
    LevelDataManager::setLevel(720);
    EXPECT_FALSE(LayerFarmPass::hasUnclaimed(true));
}

TEST_F(FarmPassTest, TheClaimButtonGrantsAtOnceAndLeavingMidFlightLosesNothing) {
    setSeason(0, 41);  // steps 0..3
    LayerFarmPass* pass = openPass();
    ASSERT_NE(pass, nullptr);
    EXPECT_TRUE(enabled(pass, "claim_button"));
    const auto before = counts();
    ASSERT_TRUE(tapWidget(pass, "claim_button"));
    // The items are in the inventory right after the tap, before the reward popup has played.
    // Steps 0 and 2 give one each; steps 1 and 3 are empty in the free row.
    EXPECT_EQ(gained(before), (std::array<int, 7>{0, 0, 0, 1, 1, 0, 0}));
    EXPECT_EQ(LayerFarmPass::freeClaimed(), 4);
    LayerMultiReward* popup = findLayer<LayerMultiReward>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 3);
    EXPECT_EQ(popup->total(GameItem::Light), 1);
    EXPECT_EQ(popup->total(GameItem::Qualifier), 1);
    // A second tap finds the button disabled.
    EXPECT_FALSE(enabled(pass, "claim_button"));
    EXPECT_FALSE(tapWidget(pass, "claim_button"));
    // Stops partway through the popup's show, then removes both layers and waits, so a grant tied
    // to the animation would be lost or doubled here.
    step(1.2);
    popup->removeFromParent();
    pass->removeFromParent();
    step(3);
    EXPECT_EQ(gained(before), (std::array<int, 7>{0, 0, 0, 1, 1, 0, 0}));
    // After a relaunch the counts and the claim index come from what was saved, which shows that
    // both were stored.
    relaunch();
    EXPECT_EQ(gained(before), (std::array<int, 7>{0, 0, 0, 1, 1, 0, 0}));
    EXPECT_FALSE(LayerFarmPass::hasUnclaimed(false));
}

TEST_F(FarmPassTest, TheListScrollsToTheCurrentStepFromTheSeventhStep) {
    // Past the start the offset is 297 - 105 * steps reached, 105 being the distance between
    // steps: level 61 gives 297 - 630 = -333 and level 150 gives 297 - 1470 = -1173. Level 200
    // would give -1698 but stops at -1507, the end of the list. At level 60, with five steps
    // passed, the list stays at its start.
    const struct {
        int level;
        float x, y;
    } cases[] = {{60, 0, 0}, {61, -333, -2}, {111, -858, -2}, {200, -1507, -2}, {150, -1173, -2}};
    for (const auto& c : cases) {
        setSeason(0, c.level);
        LayerFarmPass* pass = openPass();
        auto* list = dynamic_cast<engine::ui::ScrollView*>(find(pass, "step_list"));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getInnerContainerPosition().x, c.x) << c.level;
        EXPECT_EQ(list->getInnerContainerPosition().y, c.y) << c.level;
        // The position is read from a freshly opened pass, so each level gets its own and the old
        // one leaves the scene first.
        pass->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(FarmPassTest, TheTrackShowsWhatIsPassedClaimedAndLocked) {
    setSeason(0, 41);
    // Steps 0 and 1 count as claimed, which leaves step 2 as the one open free reward among the
    // four passed steps.
    LayerFarmPass::setFreeClaimed(2);
    LayerFarmPass* pass = openPass();
    engine::Node* marker = find(pass, "step_marker");
    EXPECT_TRUE(marker->isVisible());
    // Four steps are passed, so the marker stands at step 4: 105 * 4 + 3 = 423.
    EXPECT_EQ(marker->getPositionX(), 105 * 4 + 3);
    EXPECT_FALSE(shown(pass, "vip_banner"));
    EXPECT_TRUE(shown(pass, "buy_button"));
    auto* list = dynamic_cast<engine::ui::ScrollView*>(find(pass, "step_list"));
    ASSERT_NE(list, nullptr);
    const std::vector<engine::Node*> rows = list->getInnerContainer()->getChildren();
    ASSERT_GE(rows.size(), 21u);  // the marker and 20 rows
    // The marker is the container's first child, so step i is found at i + 1. Adding another child
    // before the rows would shift each lookup below.
    auto row = [&](int i) { return rows[static_cast<size_t>(i) + 1]; };
    EXPECT_TRUE(shown(row(0), "free_cell/tick"));
    EXPECT_FALSE(shown(row(2), "free_cell/tick"));
    EXPECT_TRUE(shown(row(2), "free_cell/glow"));
    // Uses findChild directly, because the fixture's find reports a missing node as a failure and
    // here absence is a valid answer: the light exists just on claimable cells.
    EXPECT_NE(row(2)->findChild("free_cell/light"), nullptr);
    EXPECT_EQ(row(0)->findChild("free_cell/light"), nullptr);
    EXPECT_FALSE(shown(row(1), "free_cell"));
    EXPECT_FALSE(shown(row(1), "free_companion"));
    EXPECT_TRUE(shown(row(2), "passed_mark"));
    // Step 3 is the newest passed step and has no mark yet; the steps before it carry one.
    EXPECT_FALSE(shown(row(3), "passed_mark"));
    EXPECT_TRUE(shown(row(9), "vip_cell/lock"));
    // The VIP row lights its passed steps even while locked, so the light ends after step 3
    // whether or not VIP is owned.
    EXPECT_NE(row(3)->findChild("vip_cell/light"), nullptr);
    EXPECT_EQ(row(4)->findChild("vip_cell/light"), nullptr);

    // The VIP row bought while the pass is open: the purchase road refreshes it.
    notifyItemBought(LayerFarmPass::kProduct);
    step(1.1);
    EXPECT_TRUE(LayerFarmPass::isVip());
    EXPECT_TRUE(shown(pass, "vip_banner"));
    EXPECT_FALSE(shown(pass, "buy_button"));
    // These row pointers were taken before the purchase, so the refresh has to update the existing
    // rows; rebuilding them would leave the pointers dangling.
    EXPECT_FALSE(shown(row(0), "vip_cell/lock"));
    EXPECT_EQ(find(pass, "claim_button")->getPositionX(), 631);
    EXPECT_TRUE(enabled(pass, "claim_button"));
}

TEST_F(FarmPassTest, ThePassNamesItselfAndItsBuyButtonsShowThePrice) {
    setSeason(0, 41);
    LayerFarmPass* pass = openPass();
    EXPECT_EQ(text(pass, "title"), "Farm Pass");
    // Several buttons have a child called Text, so the search starts from the button and not from
    // the pass.
    EXPECT_EQ(text(find(pass, "unlock_button"), "Text"), "Farm Pass VIP");
    EXPECT_EQ(text(find(pass, "buy_button"), "Text"), "Buy $0.99");
    EXPECT_EQ(text(find(pass, "buy_banner"), "Text"), "Buy $0.99");
    ASSERT_TRUE(tapWidget(pass, "buy_banner"));
    EXPECT_EQ(java.messages(), std::vector<int>{79});

    // Unlike the buy banner, this button sells nothing itself but opens the offer popup, which has
    // its own buy button.
    ASSERT_TRUE(tapWidget(pass, "unlock_button"));
    auto* offer = scene_->getChildByName(nameFromTable(1171));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(text(find(offer, "buy_button"), "Text"), "Buy $0.99");
}

TEST_F(FarmPassTest, BuyingTheVipRowReplacesTheOfferWithTheCompletePopup) {
    setSeason(0, 81);
    open(LayerFarmPassUnlock::create(), nameFromTable(1171));
    ASSERT_TRUE(tapWidget(scene_.get(), "buy_button"));
    EXPECT_EQ(java.messages(), std::vector<int>{79});
    // The tap has just sent a message; this call plays the Java side's answer that the product was
    // bought.
    notifyItemBought(LayerFarmPass::kProduct);
    step(1.1);
    // The default of -1 tells a key that was never written from one set to 0, so this shows that
    // the purchase was handled and its mark reset.
    EXPECT_EQ(getIntSetting("item_bought29", -1), 0);
    EXPECT_TRUE(LayerFarmPass::isVip());
    EXPECT_EQ(scene_->getChildByName(nameFromTable(1171)), nullptr);
    EXPECT_NE(findLayer<LayerFarmPassBuy>(), nullptr);
}

TEST_F(FarmPassTest, TheOfferCentresThePassedRewardsUntilTheyFillTheList) {
    // Cells are 113 wide in a list of 750. While they fit, the first centre lies at 375 - 113 * (n
    // - 1) / 2, so 6 cells start at 92.5. Eight cells need 904, so the content grows to that width
    // and starts at half a cell, 56.5.
    const struct {
        int level;
        int shownCells;
        float firstX;
        float innerWidth;
    } cases[] = {{31, 3, 375 - 113, 750}, {61, 6, 375 - 113 * 2.5f, 750}, {81, 8, 56.5f, 8 * 113}};
    for (const auto& c : cases) {
        setSeason(0, c.level);
        auto* offer = open(LayerFarmPassUnlock::create());
        auto* list = dynamic_cast<engine::ui::ScrollView*>(find(offer, "reward_list"));
        ASSERT_NE(list, nullptr);
        int visible = 0;
        // Asks for all the steps, not just the passed ones: cells not yet earned must exist in the
        // list but be hidden, since a missing one fails inside find.
        for (int i = 0; i < LayerFarmPass::kSteps; ++i)
            visible += shown(list, "Item_" + std::to_string(i)) ? 1 : 0;
        EXPECT_EQ(visible, c.shownCells) << c.level;
        EXPECT_FLOAT_EQ(find(list, "Item_0")->getPositionX(), c.firstX) << c.level;
        EXPECT_FLOAT_EQ(list->getInnerContainerSize().width, c.innerWidth) << c.level;
        offer->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(FarmPassTest, TheSeasonRollsOverWhenThePassClosesAfterTheClaimPopup) {
    // Level 205 lies past the last step of season 0, and both rows are set as fully claimed, so
    // the season has nothing left to give.
    setSeason(0, 205);
    LayerFarmPass::setVip();
    LayerFarmPass::setVipClaimed(20);
    LayerFarmPass::setFreeClaimed(20);
    EXPECT_TRUE(LayerFarmPass::canShowRewards());
    open(LayerFarmPassClaim::create(), LayerFarmPassClaim::kChildName);
    ASSERT_TRUE(tapWidget(scene_.get(), "claim_button"));
    // Claiming only marks the season as finished and files a request for the pass; the season
    // index stays at 0 until that pass is closed.
    EXPECT_TRUE(LayerFarmPass::isSeasonFinished());
    EXPECT_EQ(LayerRegistry::takeRequest(), ELayers::FarmPass);
    step(0.5);
    EXPECT_EQ(scene_->getChildByName(LayerFarmPassClaim::kChildName), nullptr);
    // The home scene opens the pass it asked for.
    auto* pass = dynamic_cast<LayerFarmPass*>(LayerRegistry::create(ELayers::FarmPass));
    ASSERT_NE(pass, nullptr);
    open(pass, nameFromTable(LayerFarmPass::kNameSlot));
    EXPECT_EQ(LayerFarmPass::seasonIndex(), 0);

    clearNotifications();
    ASSERT_TRUE(tapWidget(pass, "close_button"));
    // The new season is set on the tap itself, before the closing frames have run. Level 205 gives
    // 20 - 20 = 0 steps in season 1.
    EXPECT_EQ(LayerFarmPass::seasonIndex(), 1);
    EXPECT_EQ(LayerFarmPass::freeClaimed(), 0);
    EXPECT_EQ(LayerFarmPass::vipClaimed(), 0);
    EXPECT_FALSE(LayerFarmPass::isSeasonFinished());
    EXPECT_FALSE(LayerFarmPass::isVip());  // the VIP row is bought per season
    EXPECT_FALSE(LayerFarmPass::canShowRewards());
    EXPECT_EQ(LayerFarmPass::reachedSteps(), 0);
    step(0.5);
    // The order matters here: the icon is refreshed first, then the next automatic popup is asked
    // for.
    EXPECT_EQ(notifications(), (std::vector<std::string>{"update_farm_pass_icon", "check_show_layer"}));

    // VIP bought late in the new season claims from its first step.
    LevelDataManager::setLevel(231);
    LayerFarmPass::setVip();
    // Level 231 has passed three steps of season 1: the free row has rewards on steps 0 and 2, the
    // VIP row on all three.
    EXPECT_EQ(LayerFarmPass::claimableCount(), 2 + 3);
}

TEST_F(FarmPassTest, TheIconShowsProgressAndOpensThePass) {
    setSeason(0, 35);
    engine::RefPtr<engine::Node> widget = engine::LayoutLoader::instance().createNode(nameFromTable(992));
    ASSERT_NE(widget, nullptr);
    scene_->addChild(widget.get());
    // At level 35 the icon hides its widget as soon as it is bound.
    FarmPassIcon::create()->bindWidget(widget.get(), scene_.get());
    EXPECT_FALSE(widget->isVisible());
    EXPECT_NE(scene_->getChildByName(nameFromTable(1039)), nullptr);

    LevelDataManager::setLevel(64);
    // The icon redraws on this notification, so it is posted after each change of level or claim.
    // Level 64 is 3 levels into the seventh step, with 3 free rewards open.
    engine::NotificationCenter::instance().postNotification("update_farm_pass_icon");
    EXPECT_EQ(text(widget.get(), "progress_text"), "3/10");
    EXPECT_EQ(text(widget.get(), "count"), "3");
    EXPECT_TRUE(shown(widget.get(), "red_dot"));
    LayerFarmPass::claimAll(nullptr);
    engine::NotificationCenter::instance().postNotification("update_farm_pass_icon");
    EXPECT_EQ(text(widget.get(), "count"), "0");
    EXPECT_FALSE(shown(widget.get(), "red_dot"));

    // Makes the widget visible by hand so the tap can reach its button.
    widget->setVisible(true);
    ASSERT_TRUE(tapWidget(widget.get(), "button"));
    // The icon does not open the pass itself but leaves a request in the registry for the scene to
    // pick up.
    EXPECT_EQ(LayerRegistry::takeRequest(), ELayers::FarmPass);
}

}  // namespace
