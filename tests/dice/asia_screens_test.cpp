// The Asia journey played from its home icon: the main layer, a roll decided at its press and only
// shown by the walk, the arrivals, the building screen, the final building and the big win.
#include <string>
#include <vector>

#include "FlowTest.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/LayerChestReward3.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "dice/asiajourney/AsiaJourneyManager.h"
#include "dice/asiajourney/AsiaJourneyPopups.h"
#include "dice/asiajourney/AsiaJourneyScreens.h"
#include "dice/asiajourney/AsiaJourneyShop.h"
#include "dice/asiajourney/LayerAsiaJourneyBoard.h"
#include "dice/asiajourney/NodeAsiaJourneyCountdown.h"
#include "engine/Random.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "flow/SceneHome.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "support/Touch.h"

namespace {
using M = AsiaJourneyManager;

// Each test puts the save into a chosen state with setSlot, opens the map by its icon, scripts the
// random numbers and then taps. The rule under test is that a press decides and saves everything,
// so the tests compare the save right after the tap with the save once the animations have ended.
class AsiaScreen : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        writeLevel(40, oneCardLevel());
        // 200000 seconds lies inside the 432000 that a run may last, so the event counts as
        // running. It is set before the boot, so home comes up with the event already on.
        ActivityScheduler::setEndTime(EActivitiesType::AsiaJourney, nowSeconds() + 200000);
        boot(40);
        step(2);
        engine::Random::script({0, 0});  // a cells-moved task of 30
        // reset() draws its task from the random numbers, so the script has to come first. It
        // leaves 2 dice and the traveller on cell 0, which the tests count from, and it keeps
        // slots 3, 29 and 30 as they were; that is why those are written by hand afterwards.
        M::reset();
        // Past the tutorial, so that no guide step covers the screens.
        setSlot(3, 6);
        setSlot(29, 1);
        setSlot(30, 1);
    }
    // The slots used here: 0 tickets, 1 dice, 4 the traveller's cell, 7 to 14 the progress of
    // buildings 0 to 7, and 21 onwards the second at which each building's hour ends.
    static void setSlot(int slot, int value) { M::configs().set(static_cast<std::size_t>(slot), value); }
    // Unloading first drops the values held in memory, so what comes back was really written to
    // the settings. A change left only in memory would show up here as a difference.
    static std::vector<int> saved() {
        M::configs().unload();
        return M::configs().values();
    }
    // Gives null while there is no home, so a stepUntil condition can call it at any frame.
    engine::Node* child(const std::string& name) const {
        return home() ? home()->getChildByName(name) : nullptr;
    }
    // Looks the layer up each time instead of keeping a pointer; the result is null once the map
    // has closed, which the leaving test relies on.
    M* main() const { return M::openOn(home()); }
    LayerAsiaJourneyBoard* board() const {
        return dynamic_cast<LayerAsiaJourneyBoard*>(child(nameFromTable(LayerAsiaJourneyBoard::kNameSlot)));
    }
    // Returns a value, so it can't use the ASSERT macros, which need a void function. A failure
    // therefore comes back as null or as a failed EXPECT, and each caller asserts the result
    // before using it.
    M* openMain() {
        engine::Node* icon = home()->leftIcon(EActivitiesType::AsiaJourney);
        EXPECT_NE(icon, nullptr);
        if (icon)
            tap(icon, "button");
        step(1);
        return main();
    }
    // Needs the map to be open, because the layer is looked up again at every call.
    void roll() { tap(main(), "root/bottom_group/roll_button"); }
};

TEST_F(AsiaScreen, TheIconOpensTheMainLayerWhichTurnsFullSetsOfTicketsIntoDice) {
    // 27 tickets are two full sets of 12 with 3 left over. Each set is worth 3 dice, so with the
    // one die already there the total is 1 + 6 = 7.
    setSlot(0, 27);
    setSlot(1, 1);
    // The slots were changed after home was built, so the icon has to be refreshed before its
    // badge can be read.
    home()->updateLeftIcons();
    engine::Node* icon = home()->leftIcon(EActivitiesType::AsiaJourney);
    ASSERT_NE(icon, nullptr);
    auto* badge = engine::findChild<engine::ui::Text>(icon, "root/button/ready_mark/Text");
    ASSERT_NE(badge, nullptr);
    // The badge already counts the dice that the tickets are worth, while the tickets themselves
    // are still unconverted.
    EXPECT_EQ(badge->getString(), "7");
    M* layer = openMain();
    ASSERT_NE(layer, nullptr);
    // Opening the map made the conversion: 3 tickets stay and the dice go from 1 to 7.
    EXPECT_EQ(saved()[0], 3);
    EXPECT_EQ(saved()[1], 7);
    auto* tickets = engine::findChild<engine::ui::Text>(layer, "root/bottom_group/ticket_text");
    EXPECT_EQ(tickets->getString(), "3/12");
}

TEST_F(AsiaScreen, ARollIsSavedAtThePressAndTheWalkOnlyShowsIt) {
    setSlot(4, 10);
    M* layer = openMain();
    ASSERT_NE(layer, nullptr);
    const engine::Vec2 start = layer->cellNode(10)->getPosition();
    engine::Random::script({7});  // 20 points: the building at 14 stops the walk
    roll();
    // 10 + 20 would be cell 30, but a building that is not finished ends the move at its own cell.
    EXPECT_EQ(saved()[4], 14);
    EXPECT_EQ(saved()[1], 1);
    // Reaching building 0 also starts its hour at the press, before the traveller is seen to
    // arrive.
    EXPECT_EQ(saved()[21], nowSeconds() + 3600);
    EXPECT_TRUE(layer->isBusy());
    // The save already says 14 while the traveller still stands on cell 10; the two agree again
    // only when the walk is over.
    EXPECT_EQ(layer->traveller()->getPosition(), start);
    // A second press during the walk does nothing.
    tapWidget(layer, "root/bottom_group/roll_button");
    EXPECT_EQ(saved()[1], 1);
    // The whole save is kept, not just the cell, so that any write made by the walk or by the
    // arrival is caught.
    const std::vector<int> decided = saved();
    // The arrival at a building opens its screen with no further tap.
    ASSERT_TRUE(stepUntil([this] { return board() != nullptr; }, 5));
    EXPECT_EQ(saved(), decided);
    EXPECT_EQ(layer->traveller()->getPosition(), layer->cellNode(14)->getPosition());
    EXPECT_EQ(LayerAsiaJourneyBoard::buildingIndex(), 0);
}

TEST_F(AsiaScreen, ACoinCellPaysAtThePressAndTheWinOnlyShowsIt) {
    setSlot(4, 2);
    M* layer = openMain();
    ASSERT_NE(layer, nullptr);
    const int coins = CoinWallet::coins();
    // The first number picks the face, where index 0 is 1 point. The second picks the amount of
    // coins.
    engine::Random::script({0, 1});  // one step onto the coin cell at 3, 2000 coins
    roll();
    EXPECT_EQ(CoinWallet::coins(), coins + 2000);
    // Long enough for the walk and the win to finish. The same balance afterwards shows that the
    // animation does not pay a second time.
    step(4);
    EXPECT_EQ(CoinWallet::coins(), coins + 2000);
    EXPECT_FALSE(layer->isBusy());
}

TEST_F(AsiaScreen, AChestCellsChestIsDrawnAndPaidWithTheRoll) {
    setSlot(4, 6);
    M* layer = openMain();
    ASSERT_NE(layer, nullptr);
    const int robots = InventoryManager::itemCount(GameItem::Robot);
    engine::Random::script({0, 1});  // one step onto the chest at 7; then two robots
    roll();
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Robot), robots + 2);
    // Waiting first for the popup and then for its end makes sure it was really shown. A check for
    // its absence alone would also pass before it had opened.
    ASSERT_TRUE(stepUntil([this] { return child(LayerAsiaJourneyChest::kName) != nullptr; }, 3));
    ASSERT_TRUE(stepUntil([this] { return child(LayerAsiaJourneyChest::kName) == nullptr; }, 5));
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Robot), robots + 2);
}

TEST_F(AsiaScreen, LeavingTheMapDuringTheWalkToAChestLosesNothing) {
    setSlot(4, 6);
    M* layer = openMain();
    ASSERT_NE(layer, nullptr);
    const int dice = M::dice();
    engine::Random::script({0, 2});  // onto the chest at 7; then two dice
    roll();
    // The map is closed while the traveller is still walking, so the chest's popup has had no
    // chance to open.
    tap(layer, "root/top_group/close_button");
    step(3);
    EXPECT_EQ(M::openOn(home()), nullptr);
    // The rest of the walk must not go on without the map and open the chest's popup over home.
    EXPECT_EQ(child(LayerAsiaJourneyChest::kName), nullptr);
    // 2 dice, less the one rolled, plus the two from the chest. They were saved at the press, so
    // closing early costs nothing.
    EXPECT_EQ(M::dice(), dice - 1 + 2);
    EXPECT_EQ(saved()[4], 7);
    // A map closed in the middle of a walk must hand the input back, or home would stay blocked.
    EXPECT_TRUE(home()->isInputOpen());
}

// A roll onto the chest relaunched at every few frames of the walk and the chest's popup: the die
// is spent once, the traveller moved once and the chest paid once.
TEST_F(AsiaScreen, ARelaunchAtEveryFrameOfARollOntoTheChestPaysItOnce) {
    int dice = 0;
    int robots = 0;
    // Both halves boot in the same way. The reset is deliberately left out, since the second half
    // has to find what the first one saved.
    const auto bootJourney = [this] {
        writeLevel(40, oneCardLevel());
        ActivityScheduler::setEndTime(EActivitiesType::AsiaJourney, nowSeconds() + 200000);
        boot(40);
        step(2);
    };
    relaunchAtEveryFrame(
        [&](RelaunchCut& cut) {
            bootJourney();
            engine::Random::script({0, 0});
            M::reset();
            setSlot(3, 6);
            setSlot(29, 1);
            setSlot(30, 1);
            setSlot(4, 6);
            // Read before the roll and kept outside the lambdas, so the check after the relaunch
            // can compare with the state before the press.
            dice = M::dice();
            robots = InventoryManager::itemCount(GameItem::Robot);
            ASSERT_NE(openMain(), nullptr);
            engine::Random::script({0, 1});  // one step onto the chest at 7; then two robots
            roll();
            // Time that passes through cut is the stretch in which the relaunch can fall: the
            // walk, the chest and its popup. The setup above uses plain steps and the roll is
            // already saved.
            cut.seconds(7);
        },
        [&](int) {
            bootJourney();
            EXPECT_EQ(M::dice(), dice - 1);
            EXPECT_EQ(saved()[4], 7);
            EXPECT_EQ(InventoryManager::itemCount(GameItem::Robot), robots + 2);
            // Opening the map again must not replay the chest. The popup stays away and neither
            // the robots nor the dice change during the next five seconds.
            ASSERT_NE(openMain(), nullptr);
            step(5);
            EXPECT_EQ(child(LayerAsiaJourneyChest::kName), nullptr);
            EXPECT_EQ(InventoryManager::itemCount(GameItem::Robot), robots + 2);
            EXPECT_EQ(M::dice(), dice - 1);
        },
        20);
}

TEST_F(AsiaScreen, TheChestsBalloonMovesTheTravellerWithTheRollAndThenFliesHim) {
    setSlot(4, 17);
    M* layer = openMain();
    ASSERT_NE(layer, nullptr);
    // Ten points onto the chest at 27, whose balloon flies on to the plain cell at 56.
    engine::Random::script({6, 5});
    roll();
    // 17 + 10 is 27, but the save goes straight to 56: the chest's draw is made with the roll, so
    // the flight is already part of the saved move.
    EXPECT_EQ(saved()[4], 56);
    ASSERT_TRUE(stepUntil([this] { return child(LayerAsiaJourneyChest::kName) != nullptr; }, 4));
    ASSERT_TRUE(stepUntil([this] { return child(LayerAsiaJourneyChest::kName) == nullptr; }, 5));
    // The layer stays busy through the walk, the chest and the flight, so the position is read
    // only after all three.
    ASSERT_TRUE(stepUntil([layer] { return !layer->isBusy(); }, 6));
    EXPECT_EQ(layer->traveller()->getPosition(), layer->cellNode(56)->getPosition());
    EXPECT_EQ(saved()[4], 56);
}

TEST_F(AsiaScreen, OutOfDiceAfterAMoveTheOfferOfTheShownBoostOpens) {
    setSlot(4, 20);
    // A single die, so that this roll leaves none and the offer has a reason to open.
    setSlot(1, 1);
    M* layer = openMain();
    ASSERT_NE(layer, nullptr);
    // Minute 0: the extra-coins item is the one on show.
    ASSERT_TRUE(layer->extraOfferShown());
    engine::Random::script({0});
    roll();
    ASSERT_TRUE(stepUntil(
        [this] { return child(nameFromTable(LayerAsiaJourneyExtraDice::kNameSlot)) != nullptr; }, 3));
    // With the extra-coins item on show the popup is LayerAsiaJourneyExtraDice, and the super dice
    // one stays closed.
    EXPECT_EQ(child(LayerAsiaJourneyShopSuperDice::kName), nullptr);
    // Without dice the roll button opens the offer too, and spends nothing.
    home()->removeChildByName(nameFromTable(LayerAsiaJourneyExtraDice::kNameSlot));
    roll();
    EXPECT_NE(child(nameFromTable(LayerAsiaJourneyExtraDice::kNameSlot)), nullptr);
    EXPECT_EQ(saved()[4], 21);
}

TEST_F(AsiaScreen, FinishingABuildingPaysAtThePressAndItsRewardsOnlyShow) {
    setSlot(4, 14);
    setSlot(1, 2);
    setSlot(7, 58);
    // Half an hour is left of building 0's hour. This is what earns the rewards popup; the next
    // test leaves the timer at 0 and gets none.
    setSlot(21, nowSeconds() + 1800);
    M* layer = openMain();
    ASSERT_NE(layer, nullptr);
    tap(layer, "root/bottom_group/building_button");
    LayerAsiaJourneyBoard* screen = board();
    ASSERT_NE(screen, nullptr);
    step(1);
    const int coins = CoinWallet::coins();
    const int wild = InventoryManager::itemCount(GameItem::AddFive);
    // 58 + 5 would be 63, but the progress stops at 60, where the building is finished.
    engine::Random::script({4});  // 5 points: 58 to 60
    tap(screen, "root/group/roll_group/roll_button");
    EXPECT_EQ(saved()[7], 60);
    EXPECT_EQ(CoinWallet::coins(), coins + 10000);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), wild + 1);
    // Of the 2 dice one is spent, and the building's rewards add 3.
    EXPECT_EQ(M::dice(), 1 + 3);
    // The screen still shows the old progress, because the bar only catches up during the
    // animation.
    EXPECT_EQ(screen->shownProgress(), 58);
    const std::vector<int> decided = saved();
    LayerChestReward3* rewards = nullptr;
    // The popup is searched for by type among home's children. It is kept in a pointer so that its
    // list can be read afterwards.
    ASSERT_TRUE(stepUntil(
        [this, &rewards] {
            for (engine::Node* node : home()->getChildren())
                if (auto* popup = dynamic_cast<LayerChestReward3*>(node))
                    rewards = popup;
            return rewards != nullptr;
        },
        8));
    ASSERT_EQ(rewards->rewards().size(), 3u);
    // Each reward is marked as already granted. A false here would mean that the popup still had
    // something to pay, on top of what the press paid.
    for (const auto& reward : rewards->rewards())
        EXPECT_TRUE(reward.granted);
    // The building screen closes without another tap, and the save is still the one taken right
    // after the press.
    ASSERT_TRUE(stepUntil([this] { return board() == nullptr; }, 5));
    EXPECT_EQ(saved(), decided);
    EXPECT_EQ(CoinWallet::coins(), coins + 10000);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), wild + 1);
    // Finished: the building button is gone from its cell.
    EXPECT_FALSE(layer->buildingButton()->isVisible());
}

TEST_F(AsiaScreen, ABuildingFinishedAfterItsHourShowsNoRewards) {
    setSlot(4, 160);
    setSlot(1, 2);
    // Building 3 stands at cell 160 and needs one more point. Its timer, slot 24, is still 0 from
    // the reset, so its hour counts as over.
    setSlot(7 + 3, 59);
    M* layer = openMain();
    ASSERT_NE(layer, nullptr);
    tap(layer, "root/bottom_group/building_button");
    ASSERT_NE(board(), nullptr);
    step(1);
    const int coins = CoinWallet::coins();
    engine::Random::script({0});
    tap(board(), "root/group/roll_group/roll_button");
    // The coins for finishing are paid even without the hour; only the rewards popup falls away.
    EXPECT_EQ(CoinWallet::coins(), coins + 11000);
    ASSERT_TRUE(stepUntil([this] { return board() == nullptr; }, 8));
    for (engine::Node* node : home()->getChildren())
        EXPECT_EQ(dynamic_cast<LayerChestReward3*>(node), nullptr);
}

TEST_F(AsiaScreen, TheRewardClockShowsOnlyInsideTheHour) {
    setSlot(4, 14);
    M* layer = openMain();
    ASSERT_NE(layer, nullptr);
    // A full 3600 seconds is one more than the timer accepts, so the building reads as having no
    // time left and the clock starts hidden.
    setSlot(21, nowSeconds() + 3600);
    tap(layer, "root/bottom_group/building_button");
    ASSERT_NE(board(), nullptr);
    engine::Node* clock = board()->countdownNode();
    ASSERT_NE(clock, nullptr);
    EXPECT_FALSE(clock->isVisible());
    // Slightly more than a second, so that the count has dropped to 3599 and reads as 59:59.
    step(1.05);
    EXPECT_TRUE(clock->isVisible());
    EXPECT_EQ(engine::findChild<engine::ui::Text>(clock, "time_text")->getString(), "59:59");
    // Ends the hour by hand. The next second hides the clock and sets its text to zero as well.
    setSlot(21, 0);
    step(1);
    EXPECT_FALSE(clock->isVisible());
    EXPECT_EQ(engine::findChild<engine::ui::Text>(clock, "time_text")->getString(), "00:00");
}

TEST_F(AsiaScreen, TheFinalBuildingsBigWinIsPaidWithTheRollAndTheRestartOnlyRedraws) {
    setSlot(4, 375);
    setSlot(1, 1);
    // Slot 14 is building 7, the last one, at cell 375. The roll of 4 takes it from 96 to 100 and
    // finishes it, so its total is higher than the 60 of the others.
    setSlot(14, 96);
    setSlot(15, 3000);
    M* layer = openMain();
    ASSERT_NE(layer, nullptr);
    const int coins = CoinWallet::coins();
    engine::Random::script({3, 0, 0});  // 4 points, then the next run's task
    roll();
    EXPECT_EQ(CoinWallet::coins(), coins + 103000);
    // The next run has already begun in the save at the press: cell 0 and the 2 dice that a reset
    // gives. The map goes on showing the old run until the restart is confirmed.
    EXPECT_EQ(saved()[4], 0);
    EXPECT_EQ(saved()[1], 2);
    const std::vector<int> decided = saved();
    engine::Node* bigWin = nullptr;
    // The assignment inside the condition keeps the popup that was found, for the tap below.
    ASSERT_TRUE(stepUntil([&] { return (bigWin = child(nameFromTable(1864))) != nullptr; }, 8));
    step(3.5);
    tap(bigWin, "root/group/confirm_button");
    ASSERT_TRUE(stepUntil([this] { return child(LayerAsiaJourneyRestart::kName) != nullptr; }, 4));
    EXPECT_EQ(child(nameFromTable(1864)), nullptr);
    tap(child(LayerAsiaJourneyRestart::kName), "root/group/confirm_button");
    step(1);
    EXPECT_EQ(child(LayerAsiaJourneyRestart::kName), nullptr);
    // Confirming the win and the restart wrote nothing; both only bring the screen up to the state
    // decided by the roll.
    EXPECT_EQ(saved(), decided);
    EXPECT_EQ(CoinWallet::coins(), coins + 103000);
    EXPECT_EQ(layer->shownPosition(), 0);
    EXPECT_EQ(layer->traveller()->getPosition(), layer->cellNode(0)->getPosition());
}

}  // namespace
