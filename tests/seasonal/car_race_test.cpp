/*
 * Drives the car race through its saved state, a list of eighteen numbers joined by asterisks, and
 * then through its screens. The rule tests write a list, load it, and check how level wins and
 * elapsed minutes move the cars, who ranks where and when the prize may be claimed. The screen
 * tests open the race, its plan and its icon on a scene and tap their buttons. Both kinds work on
 * the static state of LayerCarRace, so a test has to load or reset a race before reading one.
 * Scripted random draws and a clock moved by hand make the results exact.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "SeasonalTest.h"
#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/LayerRegistry.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "engine/Clock.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "play/InventoryManager.h"
#include "seasonal/car_race/ItemCarRaceIcon.h"
#include "seasonal/car_race/LayerCarRace.h"
#include "seasonal/car_race/LayerCarRacePlan.h"
#include "store/LayerMultiReward.h"
#include "support/Touch.h"

namespace {

using Slots = std::vector<int>;

// Slots 0 to 4 hold the positions, the player first, 5 to 8 the speeds of cars 1 to 4, and those
// from 9 on the positions last shown on screen, in car order. Slot 14 is the time of the last
// advance and slot 16 is 1 once the prize is claimed. The track ends at 15: when a car arrives
// there, those that came before it go up by one, so 17, 16 and 15 stand for first, second and
// third.
class CarRaceTest : public SeasonalTest {
  protected:
    // A running race with the saved slots given (the rest 0); the last advance is now.
    void runRace(const Slots& slots, int secondsLeft = 3600) {
        ActivityScheduler::setEndTime(EActivitiesType::CarRace, nowSeconds() + secondsLeft);
        Slots all = slots;
        all.resize(LayerCarRace::kSlotCount, 0);
        // A test that gives no time gets the present one, so its race has no missed minutes to
        // catch up on. A test about absence passes its own time in slot 14.
        if (all[LayerCarRace::kAdvanceTimeSlot] == 0)
            all[LayerCarRace::kAdvanceTimeSlot] = nowSeconds();
        // Going through the setting and loadState() puts the race through the same parsing as one
        // read from a save, and replaces whatever an earlier race left in the static state.
        setStringSetting("car_real_config", joinIntList(all));
        LayerCarRace::loadState();
    }
    static int slot(int i) { return LayerCarRace::configs()[static_cast<size_t>(i)]; }
    static Slots positions() {
        Slots cars;
        for (int car = 0; car < LayerCarRace::kCars; ++car)
            cars.push_back(LayerCarRace::position(car));
        return cars;
    }
    static Slots speeds() { return {slot(5), slot(6), slot(7), slot(8)}; }
};

// One piece alone is not taken for a race, so "7" loads as zeros, while "3*4" is read and filled
// up with zeros. A piece that is no number counts as 0 and keeps its place: "1*x*2" gives 1, 0, 2.
TEST_F(CarRaceTest, ASavedRaceTakesTwoPiecesOrMoreAndIsPaddedToEighteen) {
    const struct {
        const char* stored;
        Slots first;
    } cases[] = {{"7", {0, 0, 0}}, {"", {0, 0, 0}}, {"3*4", {3, 4, 0}}, {"1*x*2", {1, 0, 2}}};
    for (const auto& c : cases) {
        setStringSetting("car_real_config", c.stored);
        LayerCarRace::loadState();
        ASSERT_EQ(LayerCarRace::configs().size(), 18u) << c.stored;
        EXPECT_EQ(Slots(LayerCarRace::configs().begin(), LayerCarRace::configs().begin() + 3), c.first)
            << c.stored;
    }
}

// The first three draws shuffle 100, 70, 40, 20 by swapping each place with the one that many
// further on: 3, 0, 1 gives 20, 70, 100, 40. The last four add the draw minus five, so 9, 0, 5, 4
// makes that 24, 65, 100, 39. A speed stops at 100, as the second row shows, and a draw of 10
// counts as 0, which turns 70 into 65 in the third.
TEST_F(CarRaceTest, ANewRaceShufflesTheSpeedsAndMovesEachByMinusFiveToPlusFour) {
    const struct {
        std::vector<int> draws;
        Slots speeds;
    } cases[] = {
        {{3, 0, 1, 9, 0, 5, 4}, {24, 65, 100, 39}},
        {{0, 0, 0, 9, 9, 9, 9}, {100, 74, 44, 24}},
        {{1, 2, 0, 10, 3, 4, 5}, {65, 18, 39, 100}},
    };
    for (const auto& c : cases) {
        // No slot starts at zero, so a value that reset() failed to clear would show up in the
        // comparison with the expected list.
        setStringSetting("car_real_config", "5*5*5*5*5*5*5*5*5*5*5*5*5*5*5*5*1*1");
        LayerCarRace::loadState();
        engine::Random::script(c.draws);
        LayerCarRace::reset();
        // No draw may be left over: a reset uses exactly seven.
        EXPECT_FALSE(engine::Random::hasScripted());
        EXPECT_EQ(speeds(), c.speeds);
        Slots expected(18, 0);
        expected[5] = c.speeds[0], expected[6] = c.speeds[1], expected[7] = c.speeds[2],
        expected[8] = c.speeds[3];
        expected[14] = nowSeconds();
        EXPECT_EQ(getStringSetting("car_real_config", ""), joinIntList(expected));
    }
}

// Places count from zero, so 1 in the last case is second, behind car 2 and ahead of cars 1 and 4,
// which are level with the player. An unmoved player also gets 0, although the ranking puts it
// last; 0 alone therefore does not mean the lead.
TEST_F(CarRaceTest, TiesGoToTheLowerCarAndAnUnmovedPlayerHasPlaceZero) {
    runRace({0, 0, 0, 0, 0});
    EXPECT_EQ(LayerCarRace::ranking(), (std::array<int, 5>{0, 1, 2, 3, 4}));
    runRace({0, 5, 5, 1, 5});
    EXPECT_EQ(LayerCarRace::ranking(), (std::array<int, 5>{1, 2, 4, 3, 0}));
    EXPECT_EQ(LayerCarRace::playerPlace(), 0);
    runRace({5, 5, 6, 1, 5});
    EXPECT_EQ(LayerCarRace::playerPlace(), 1);
}

// 7230 seconds hold 120 whole minutes, and 120 times four computer cars uses 480 of the 481 draws.
// The last advance is then set to now, so the odd 30 seconds do not count towards the next minute:
// 59 more seconds still give no chance.
TEST_F(CarRaceTest, TwoHoursAwayGiveEveryComputerCarOneChanceAMinute) {
    runRace({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nowSeconds() - 7230});
    engine::Random::script(std::vector<int>(481, 99));
    LayerCarRace::advanceByTime();
    // 120 passes of four chances; the seconds past the last minute are dropped.
    ASSERT_TRUE(engine::Random::hasScripted());
    engine::Random::next();
    EXPECT_FALSE(engine::Random::hasScripted());
    EXPECT_EQ(slot(14), nowSeconds());
    engine::Clock::advance(59);
    engine::Random::script({0});
    LayerCarRace::advanceByTime();
    EXPECT_TRUE(engine::Random::hasScripted());
    // Drops the unused draw so that it cannot reach a later use of the random source.
    engine::Random::script({});
}

// Cars 1 and 2 have arrived and car 3 is one step short. Of ten draws three are used: cars 1 and 2
// take theirs without driving on, and car 3 arrives, lifting them from 15 to 16. With three cars
// in, car 4 gets no chance despite its speed of 100, and the remaining 55 or more minutes pass
// without a draw.
TEST_F(CarRaceTest, NoChanceIsGivenOnceThePodiumIsFull) {
    runRace({3, 15, 15, 14, 0, 50, 50, 100, 100, 0, 0, 0, 0, 0, nowSeconds() - 3600});
    engine::Random::script(std::vector<int>(10, 0));
    LayerCarRace::advanceByTime();
    EXPECT_EQ(positions(), (Slots{3, 16, 16, 15, 0}));
    int left = 0;
    while (engine::Random::hasScripted()) {
        engine::Random::next();
        ++left;
    }
    EXPECT_EQ(left, 7);
    EXPECT_FALSE(LayerCarRace::hasPodiumPlaceLeft());
    // The fourth car never arrives, nor does the player move.
    LayerCarRace::onLevelWon();
    EXPECT_EQ(positions(), (Slots{3, 16, 16, 15, 0}));
}

// No draws are scripted, because speeds of 100 and 0 leave nothing to luck: five minutes are five
// steps for car 1 and none for the others.
TEST_F(CarRaceTest, ASpeedOfOneHundredMovesEveryMinute) {
    runRace({0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, nowSeconds() - 300});
    LayerCarRace::advanceByTime();
    EXPECT_EQ(positions(), (Slots{0, 5, 0, 0, 0}));
    // An ended race does not advance.
    engine::Clock::advance(3600);
    LayerCarRace::advanceByTime();
    EXPECT_EQ(positions(), (Slots{0, 5, 0, 0, 0}));
}

// The win takes the player from 14 to 15, which lifts the two earlier arrivals from 16 and 15 to
// 17 and 16. Place 2, counted from zero, is third. The claim stays shut until the player's shown
// slot also reads 15, so the prize cannot come before the drive to the finish.
TEST_F(CarRaceTest, ThirdBehindTwoComputerCarsClaimsPlaceThreeOnce) {
    runRace({14, 16, 15});
    LayerCarRace::onLevelWon();
    EXPECT_EQ(positions(), (Slots{15, 17, 16, 0, 0}));
    EXPECT_EQ(LayerCarRace::playerPlace(), 2);
    // Not before its arrival has been shown.
    EXPECT_FALSE(LayerCarRace::canClaimReward());
    LayerCarRace::configs()[LayerCarRace::kShownSlot] = 15;
    LayerCarRace::saveState();
    ASSERT_TRUE(LayerCarRace::canClaimReward());

    const std::array<GameItem, 3> items = {GameItem::AddFive, GameItem::Light, GameItem::Qualifier};
    std::array<int, 3> before{};
    for (size_t i = 0; i < items.size(); ++i)
        before[i] = InventoryManager::itemCount(items[i]);
    engine::Node* layer = add(engine::Node::create());
    LayerCarRace::claimReward(layer);
    auto* popup = dynamic_cast<LayerMultiReward*>(scene->getChildren().back());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->total(GameItem::Light), 1);
    EXPECT_EQ(popup->total(GameItem::UnlimitedLives), 0);
    // The race stays as it was after the claim; slot 16 alone keeps the prize from being paid
    // again, and the plan screen starts the next race.
    EXPECT_EQ(getStringSetting("car_real_config", "").substr(0, 8), "15*17*16");
    EXPECT_EQ(slot(16), 1);

    // The app dies before the popup is collected: the reward is kept, and not paid again.
    relaunch();
    startScene();
    LayerCarRace::claimReward(add(engine::Node::create()));
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(InventoryManager::itemCount(items[i]), before[i] + 1) << toInt(items[i]);
}

// The distance is between a car's position and where it was last shown. In the first race the
// player went from 0 to 3 and car 1 from 1 to 4, three steps each, and the two are not added up.
// In the second the player's four steps are enough.
TEST_F(CarRaceTest, TheRaceOpensByItselfOnlyForAMoveOfMoreThanThreeSteps) {
    runRace({3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    EXPECT_FALSE(LayerCarRace::canAutoShow());
    runRace({4, 20, 0, 0, 0, 0, 0, 0, 0, 0, 11});
    EXPECT_TRUE(LayerCarRace::canAutoShow());
    EXPECT_TRUE(LayerCarRace::canShowStartPopup());
    LayerCarRace::markStartPopupShown();
    EXPECT_FALSE(LayerCarRace::canShowStartPopup());
    engine::Clock::advance(3600);
    EXPECT_FALSE(LayerCarRace::canAutoShow());
}

class CarRaceScreens : public CarRaceTest {
  protected:
    LayerCarRace* openRace() { return add(LayerCarRace::create()); }
    // The prize popup is found by its type among the direct children of the scene, since the tests
    // hold no pointer to it.
    bool rewardShowing() const {
        for (engine::Node* child : scene->getChildren())
            if (dynamic_cast<LayerMultiReward*>(child))
                return true;
        return false;
    }
};

// Opening leaves the shown slots alone; each is written when its car's drive ends. The player's
// two steps are over by 1.4 s, while car 1's five end between 1.4 s and 1.55 s, and only then do
// the buttons work. A tap on the disabled close button has to fail.
TEST_F(CarRaceScreens, AfterAnAbsenceTheCarsDriveAndTheButtonsWaitForTheLongestMove) {
    runRace({2, 5, 1, 0, 0});
    LayerCarRace* race = openRace();
    ASSERT_NE(race, nullptr);
    // Decided first: the screen shows them where they now stand.
    EXPECT_EQ(slot(9), 0);
    EXPECT_FALSE(race->playButton()->isEnabled());
    EXPECT_FALSE(race->closeButton()->isEnabled());
    EXPECT_FALSE(tapWidget(race, "close_button"));
    step(1.4);
    EXPECT_FALSE(race->closeButton()->isEnabled());
    EXPECT_EQ(slot(9), 2);
    step(0.15);
    EXPECT_TRUE(race->closeButton()->isEnabled());
    EXPECT_TRUE(race->playButton()->isEnabled());
    EXPECT_EQ(slot(10), 5);
    EXPECT_EQ(race->carNode(1)->getPositionX(), LayerCarRace::trackX(5));
    EXPECT_EQ(text(race->carNode(0), "last_day_mark/Text"), "2");
    EXPECT_TRUE(std::find(soundsPlayed().begin(), soundsPlayed().end(), "mainland/car_race_mvoe.ogg") !=
                soundsPlayed().end());
    // Shown where they stand, a second opening drives nobody.
    relaunch();
    startScene();
    LayerCarRace* again = openRace();
    EXPECT_TRUE(again->closeButton()->isEnabled());
}

TEST_F(CarRaceScreens, ABadgeTellsThePrizeOfItsPlace) {
    // Slots 9 to 11 repeat the positions, so no car drives on opening and the badge can be tapped
    // at once.
    runRace({3, 5, 4, 0, 0, 0, 0, 0, 0, 3, 5, 4});
    LayerCarRace* race = openRace();
    ASSERT_NE(race, nullptr);
    // Car 1 leads: its badge is the first place's.
    ASSERT_TRUE(tapWidget(race->findChild("entry_1"), "place_badge/badge_button"));
    engine::Node* tip = race->bubble(2);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->getPositionY(), 551 - 73 * 3);
    EXPECT_EQ(text(tip, "body_text"), "First place: unlimited lives and a booster of every kind.");
    step(2.7);
    EXPECT_EQ(tip->getScale(), 0);
    EXPECT_FALSE(race->bubble(0)->isVisible());
}

// Cars 1 and 2 stand at 17 and 16 but are stored as shown at 15, the end of the track, so nothing
// is left to drive. Closing pays the prize at once and puts up the plan; the new race waits for
// the plan's button.
TEST_F(CarRaceScreens, ClosingAFinishedRaceClaimsAndItsPlanStartsTheNext) {
    runRace({15, 17, 16, 3, 0, 0, 0, 0, 0, 15, 15, 15, 3});
    // The reference keeps the screen alive after it has left the scene, so that its parent can
    // still be read below.
    engine::RefPtr<LayerCarRace> race(openRace());
    ASSERT_NE(race, nullptr);
    EXPECT_FALSE(race->playButton()->isVisible());
    const int addFive = InventoryManager::itemCount(GameItem::AddFive);
    clearNotifications();
    ASSERT_TRUE(tapWidget(race.get(), "close_button"));
    EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), addFive + 1);
    EXPECT_EQ(slot(16), 1);
    auto* plan = dynamic_cast<LayerCarRacePlan*>(scene->getChildByName(nameFromTable(1067)));
    ASSERT_NE(plan, nullptr);
    step(0.4);
    EXPECT_EQ(race->getParent(), nullptr);
    EXPECT_EQ(notifications(), std::vector<std::string>{"check_show_layer"});
    EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), addFive + 1);
    EXPECT_EQ(text(plan, "video_note"), "The race is over. \nStart a new one?");

    // The prize lies over the plan until it has flown to the HUD.
    ASSERT_TRUE(tapWidget(plan, "go_button"));
    EXPECT_EQ(slot(16), 1);
    // The limit of 600 frames turns a popup that never leaves into a failed test instead of an
    // endless loop.
    for (int frame = 0; frame < 600 && rewardShowing(); ++frame)
        stepFrames(1);
    ASSERT_FALSE(rewardShowing());
    ASSERT_TRUE(tapWidget(plan, "go_button"));
    EXPECT_EQ(positions(), (Slots{0, 0, 0, 0, 0}));
    EXPECT_EQ(slot(16), 0);
    EXPECT_NE(dynamic_cast<LayerCarRace*>(scene->getChildByName(nameFromTable(1066))), nullptr);
}

// A finished race's claim relaunched at every few frames from the close that claims it through the
// plan, the prize's flight and the next race's start: the place is paid once.
TEST_F(CarRaceScreens, ARelaunchAtEveryFrameOfTheClaimPaysThePlaceOnce) {
    int addFive = 0;
    relaunchAtEveryFrame(
        [&](RelaunchCut& cut) {
            // The body is played again for each cut, so it builds its own scene and finished race
            // and counts the boosters afresh.
            startScene();
            runRace({15, 17, 16, 3, 0, 0, 0, 0, 0, 15, 15, 15, 3});
            addFive = InventoryManager::itemCount(GameItem::AddFive);
            LayerCarRace* race = openRace();
            ASSERT_NE(race, nullptr);
            ASSERT_TRUE(tapWidget(race, "close_button"));
            // The first cut comes after the close tap, so the prize is already paid at whatever
            // frame the app stops.
            cut.seconds(0.5);
            auto* plan = dynamic_cast<LayerCarRacePlan*>(scene->getChildByName(nameFromTable(1067)));
            ASSERT_NE(plan, nullptr);
            ASSERT_TRUE(tapWidget(plan, "go_button"));
            for (int frame = 0; frame < 600 && rewardShowing(); ++frame)
                cut.frames(1);
            ASSERT_TRUE(tapWidget(plan, "go_button"));
            cut.seconds(1);
        },
        [&](int) {
            startScene();
            LayerCarRace::loadState();
            EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), addFive + 1);
            LayerCarRace* race = openRace();
            ASSERT_NE(race, nullptr);
            // Two seconds let the drives end, which enables the close button. Closing a race whose
            // prize is already claimed must add nothing.
            step(2);
            if (tapWidget(race, "close_button"))
                step(2);
            EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), addFive + 1);
        },
        6);
}

// A race is finished when three cars have arrived. In the second row the player and car 1 are in
// but the third place is open, so closing the plan leaves the positions alone. Closing opens no
// race screen in either case, unlike the go button.
TEST_F(CarRaceScreens, ThePlansCloseButtonAlsoStartsANewRaceOnlyAfterAFinishedOne) {
    const struct {
        Slots race;
        Slots after;
    } cases[] = {{{15, 17, 16, 3}, {0, 0, 0, 0, 0}}, {{15, 16, 3, 3}, {15, 16, 3, 3, 0}}};
    for (const auto& c : cases) {
        runRace(c.race);
        engine::RefPtr<LayerCarRacePlan> plan(add(LayerCarRacePlan::create()));
        ASSERT_NE(plan, nullptr);
        ASSERT_TRUE(tapWidget(plan.get(), "close_button"));
        EXPECT_EQ(positions(), c.after);
        step(0.4);
        EXPECT_EQ(plan->getParent(), nullptr);
        EXPECT_EQ(scene->getChildByName(nameFromTable(1066)), nullptr);
    }
}

TEST_F(CarRaceScreens, TheIconShowsThePlaceOnceThePlayerHasMovedAndPlaysItsCar) {
    runRace({0, 2});
    auto* icon = add(ItemCarRaceIcon::create());
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(shown(icon->root(), "button/place_holder"));
    EXPECT_EQ(text(icon->root(), "button/label_box/Text"), "01:00:00");
    // A win is one step: the player at 1 is behind car 1 at 2 and ahead of the unmoved cars, so
    // the icon shows 2, counted from one.
    LayerCarRace::onLevelWon();
    step(1);
    EXPECT_TRUE(shown(icon->root(), "button/place_holder"));
    EXPECT_EQ(text(icon->root(), "button/place_holder/Text"), "2");

    icon->playCarEffect();
    // The effect starts between 1 s and 1.1 s after the call, hence one check on each side.
    step(1);
    EXPECT_FALSE(icon->effect()->isVisible());
    step(0.1);
    EXPECT_TRUE(icon->effect()->isVisible());
    EXPECT_EQ(icon->timeline()->lastPlayedRange(), (std::pair<int, int>{1, 21}));
    EXPECT_EQ(soundsPlayed().back(), "mainland/car_race_add.ogg");

    ASSERT_TRUE(tapWidget(icon, "button"));
    // The icon does not open the race itself; it leaves a request, which the test takes from the
    // registry.
    EXPECT_EQ(LayerRegistry::takeRequest(), ELayers::CarRace);
    engine::Clock::advance(3600);
    step(1);
    EXPECT_FALSE(icon->root()->isVisible());
}

}  // namespace
