// The Asia journey's saved state and its rules: the load, a new run, tickets into dice, the dice,
// the timers and boosts, the automatic show and the tasks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ActivityRegistry.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/Settings.h"
#include "dice/asiajourney/AsiaJourneyManager.h"
#include "dice/asiajourney/AsiaJourneyRegistration.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "play/HudLinks.h"
#include "play/InventoryManager.h"
#include "support/GameTest.h"

namespace {
using M = AsiaJourneyManager;
constexpr const char* kKey = "asiajourney_config";

// Works on the manager alone, without a scene. Each test writes slots or raw settings, calls one
// rule and reads the result through a getter, or through saved() where the stored number matters.
class AsiaState : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // The registration is made by hand here; the tests at the end reach the journey through
        // the activity registry, the inventory and the HUD's links.
        registerAsiaJourney();
    }
    // What the settings hold, read back as a relaunch would.
    static std::vector<int> saved() {
        M::configs().unload();
        return M::configs().values();
    }
    // Writes the raw text behind the manager's back, then unloads so that the next read has to
    // parse it.
    static void store(const std::string& text) {
        setStringSetting(kKey, text);
        M::configs().unload();
    }
    static void setSlot(int slot, int value) { M::configs().set(static_cast<std::size_t>(slot), value); }
    // A negative number of seconds puts the end into the past, which is how a finished run is
    // made.
    static void runFor(int seconds) {
        ActivityScheduler::setEndTime(EActivitiesType::AsiaJourney, nowSeconds() + seconds);
    }
};

TEST_F(AsiaState, AMissingOneOrShortSaveReadsAsZerosPaddedTo32) {
    EXPECT_EQ(saved(), std::vector<int>(32, 0));
    EXPECT_EQ(M::dice(), 0);
    // A save of a single number counts as no list at all, so the 5 does not turn up as tickets.
    store("5");
    EXPECT_EQ(saved(), std::vector<int>(32, 0));
    store("3*4*2");
    std::vector<int> expected(32, 0);
    expected[0] = 3;
    expected[1] = 4;
    expected[2] = 2;
    EXPECT_EQ(saved(), expected);
    EXPECT_EQ(M::tickets(), 3);
    EXPECT_EQ(M::dice(), 4);
}

// The getters hold the range, not the load: the numbers in the save stay as they are, and each
// getter gives the nearest value it allows.
TEST_F(AsiaState, DamagedSlotsAreHeldInRangeWhereTheyAreRead) {
    std::vector<int> values(32, 0);
    values[2] = 12;
    values[4] = 999;
    values[7] = 75;
    values[14] = -3;
    values[17] = 9;
    setIntListSetting(kKey, values);
    M::configs().unload();
    // The faces run from 0 to 7, yet the highest value read here is 8. faceValue answers 1 for it,
    // so a damaged face still gives a usable number.
    EXPECT_EQ(M::lastFace(), 8);
    EXPECT_EQ(M::position(), 375);
    EXPECT_EQ(M::buildingProgress(0), 60);
    EXPECT_EQ(M::buildingProgress(7), 0);
    EXPECT_EQ(M::taskType(), 4);
    // There are eight buildings, 0 to 7. Index 8 would fall on slot 15, which belongs to something
    // else, so it gives 0.
    EXPECT_EQ(M::buildingProgress(8), 0);
}

TEST_F(AsiaState, ANewRunKeepsTheTutorialAndBoostSlotsAndDrawsATask) {
    std::vector<int> values(32, 0);
    // Every slot gets a number of its own, so a slot that was kept can be told from one that was
    // cleared or moved.
    for (int slot = 0; slot < 32; ++slot)
        values[static_cast<std::size_t>(slot)] = 100 + slot;
    setIntListSetting(kKey, values);
    M::configs().unload();
    engine::Random::script({1, 7});  // a dice-used task, target 10 + 7
    M::reset();
    std::vector<int> expected(32, 0);
    // The new run starts with 2 dice and last face 7. The slots not named in this test go back to
    // 0.
    expected[1] = 2;
    expected[2] = 7;
    for (int kept : {3, 5, 6, 29, 30})
        expected[static_cast<std::size_t>(kept)] = 100 + kept;
    // The task runs for 100800 seconds, which is 28 hours.
    expected[16] = nowSeconds() + 100800;
    expected[17] = 1;
    expected[18] = 17;
    EXPECT_EQ(saved(), expected);
    // Slot 0 is written as the single character 0, so the first separator stands at index 1.
    EXPECT_EQ(getStringSetting(kKey, "").find("*"), 1u);
}

TEST_F(AsiaState, FullSetsOfTicketsBecomeThreeDiceEach) {
    setSlot(0, 27);
    setSlot(1, 1);
    // diceValue adds what the tickets are worth without converting them: 1 + 2 x 3 = 7.
    EXPECT_EQ(M::diceValue(), 7);
    M::convertTickets();
    EXPECT_EQ(saved()[0], 3);
    EXPECT_EQ(saved()[1], 7);
    // One ticket short of a set: nothing is converted, and no notification goes out for a change
    // that did not happen.
    setSlot(0, 11);
    clearNotifications();
    M::convertTickets();
    EXPECT_EQ(saved()[0], 11);
    EXPECT_EQ(saved()[1], 7);
    EXPECT_TRUE(notifications().empty());
}

TEST_F(AsiaState, DiceNeverFallBelowZeroAndTellTheScreens) {
    setSlot(1, 3);
    clearNotifications();
    // Taking 5 from 3 stops at 0 and still sends exactly one notification. The name's spelling is
    // the one to listen for.
    M::addDice(-5);
    EXPECT_EQ(saved()[1], 0);
    EXPECT_EQ(notifications(), std::vector<std::string>{"aisa_dice_changed"});
    M::addTickets(-4);
    EXPECT_EQ(M::tickets(), 0);
}

TEST_F(AsiaState, TheFaceValueDoublesWhileTheSuperDiceRuns) {
    const int normal[] = {1, 2, 3, 4, 5, 6, 10, 20};
    for (int face = 0; face < 8; ++face)
        EXPECT_EQ(M::faceValue(face), normal[face]) << face;
    // An index past the eight faces gives 1, and the super dice does not double it.
    EXPECT_EQ(M::faceValue(8), 1);
    M::extendSuperDice();
    const int super[] = {2, 4, 6, 8, 10, 12, 20, 40};
    for (int face = 0; face < 8; ++face)
        EXPECT_EQ(M::faceValue(face), super[face]) << face;
    EXPECT_EQ(M::faceValue(8), 1);
    // A face outside the range is ignored, so the slot keeps its 0.
    M::setLastFace(9);
    EXPECT_EQ(saved()[2], 0);
    M::setLastFace(5);
    EXPECT_EQ(M::lastFace(), 5);
}

TEST_F(AsiaState, ABuildingsHourShowsFrom3599SecondsDown) {
    setSlot(21 + 2, nowSeconds() + 3599);
    EXPECT_EQ(M::buildingTimerSecondsLeft(2), 3599);
    // One second more than 3599 is treated as out of range and reads as 0. Since
    // startBuildingTimer stores a full 3600, a fresh hour shows nothing for its first second.
    setSlot(21 + 2, nowSeconds() + 3600);
    EXPECT_EQ(M::buildingTimerSecondsLeft(2), 0);
    M::startBuildingTimer(4);
    EXPECT_EQ(saved()[25], nowSeconds() + 3600);
    engine::Clock::advance(1);
    EXPECT_EQ(M::buildingTimerSecondsLeft(4), 3599);
    // Building 8 does not exist, and building 0 has no timer running; both read as 0.
    EXPECT_EQ(M::buildingTimerSecondsLeft(8), 0);
    EXPECT_EQ(M::buildingTimerSecondsLeft(0), 0);
}

TEST_F(AsiaState, BoostsRunHalfAnHourMoreAndStayInsideTheirWindows) {
    // Each call adds 1800 seconds to what is left, so two calls from nothing make 3600.
    M::extendSuperDice();
    M::extendSuperDice();
    EXPECT_EQ(M::superDiceSecondsLeft(), 3600);
    // The two windows differ by one second: 36000 is too much for the super dice and reads as 0,
    // while the extra coins accept it.
    setSlot(6, nowSeconds() + 36000);
    setSlot(5, nowSeconds() + 36000);
    EXPECT_EQ(M::superDiceSecondsLeft(), 0);
    EXPECT_EQ(M::extraCoinsSecondsLeft(), 36000);
    // However many purchases stack, the boost keeps running.
    for (int k = 0; k < 25; ++k) {
        M::extendSuperDice();
        M::extendExtraCoins();
    }
    EXPECT_EQ(M::superDiceSecondsLeft(), 35999);
    EXPECT_EQ(M::extraCoinsSecondsLeft(), 36000);
    // An ended boost starts from now.
    setSlot(5, nowSeconds() - 50);
    // The 50 seconds since the end are not taken off: the result is 1800, not 1750.
    M::extendExtraCoins();
    EXPECT_EQ(M::extraCoinsSecondsLeft(), 1800);
}

TEST_F(AsiaState, TheAutomaticShowNeedsTwoDiceTwentyMinutesAndARunningEvent) {
    runFor(100000);
    M::markShown();
    // 11 tickets make no set, so the value is one die. The time condition is already met, which
    // leaves the dice as the only reason for the refusal.
    setSlot(0, 11);
    setSlot(1, 1);
    engine::Clock::advance(1201);
    EXPECT_FALSE(M::shouldAutoShow());
    // No dice in hand, but a full set is worth 3, and tickets count towards the two dice needed.
    setSlot(0, 12);
    setSlot(1, 0);
    EXPECT_TRUE(M::shouldAutoShow());
    M::markShown();
    // Exactly 1200 seconds is still too early; the show needs more than that.
    engine::Clock::advance(1200);
    EXPECT_FALSE(M::shouldAutoShow());
    engine::Clock::advance(1);
    EXPECT_TRUE(M::shouldAutoShow());
    EXPECT_TRUE(ActivityRegistry::autoPopupDue(EActivitiesType::AsiaJourney));
    // The run is over: leftover dice do not bring the event back.
    runFor(-1);
    EXPECT_FALSE(M::shouldAutoShow());
}

TEST_F(AsiaState, TheRunLastsUpTo432000Seconds) {
    runFor(432000);
    EXPECT_EQ(M::secondsLeft(), 432000);
    EXPECT_EQ(M::endTime(), nowSeconds() + 432000);
    // The limit itself is allowed. One second beyond it, like a run with nothing left, reads as
    // -1.
    runFor(432001);
    EXPECT_EQ(M::secondsLeft(), -1);
    runFor(0);
    EXPECT_EQ(M::secondsLeft(), -1);
}

TEST_F(AsiaState, TasksAreDrawnByKindAndCountOnlyTheirKind) {
    // The first number drawn is the kind and the second sets the target above the kind's minimum.
    // For kind 0 this is 30 + 19 = 49, for kind 2 it is 80 + 29 = 109.
    const struct {
        std::vector<int> draws;
        int type, target;
    } cases[] = {{{0, 19}, 0, 49}, {{1, 0}, 1, 10}, {{2, 29}, 2, 109}, {{3, 5}, 3, 16000}, {{4, 3}, 4, 5}};
    for (const auto& c : cases) {
        engine::Random::script(c.draws);
        clearNotifications();
        M::newTask();
        EXPECT_EQ(M::taskType(), c.type);
        EXPECT_EQ(M::taskTarget(), c.target) << c.type;
        EXPECT_EQ(M::taskProgress(), 0);
        EXPECT_EQ(M::taskSecondsLeft(), 100800);
        EXPECT_EQ(notifications(), std::vector<std::string>{"aisa_task_changed"});
    }
    // The last case left a task of opening 5 chests, so moved cells don't count towards it.
    M::addTaskProgress(M::CellsMoved, 3);
    EXPECT_EQ(M::taskProgress(), 0);
    M::addTaskProgress(M::ChestsOpened, 9);
    // The progress reads no higher than the target, while the slot keeps all 9.
    EXPECT_EQ(M::taskProgress(), 5);
    EXPECT_EQ(saved()[19], 9);
    // A target of 0 reads as 2, the smallest one for this kind, so a damaged save can't give a
    // task that is finished from the start.
    setSlot(18, 0);
    EXPECT_EQ(M::taskTarget(), 2);
    // One second more than a task can last is out of range and reads as no time left.
    setSlot(16, nowSeconds() + 100801);
    EXPECT_EQ(M::taskSecondsLeft(), 0);
}

TEST_F(AsiaState, TheDiceAreTheInventorysItem32AndTheHudsSuperDice) {
    // Both ways of giving the item end in the journey's own dice: 4 + 3 = 7.
    InventoryManager::addItem(GameItem::AsiaDice, 4);
    InventoryManager::grantReward(GameItem::AsiaDice, 3);
    EXPECT_EQ(M::dice(), 7);
    M::extendSuperDice();
    ASSERT_TRUE(hudLinks().superDiceSecondsLeft);
    EXPECT_EQ(hudLinks().superDiceSecondsLeft(), 1800);
}

}  // namespace
