// The jackpot's rules: tickets and free drops, the automatic opening, the bonus meter, the guest,
// the prize table and the landing rectangles.
#include <string>

#include "app/ActivityRegistry.h"
#include "app/HomeFeatureRegistry.h"
#include "app/LayoutGeometry.h"
#include "app/LivesManager.h"
#include "app/Settings.h"
#include "arcade/jackpot/LayerJackpotWin.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/LayoutLoader.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/EventEntryIcon.h"
#include "flow/SceneHome.h"
#include "jackpot_fixture.h"
#include "play/CoinWallet.h"
#include "play/GameItem.h"
#include "play/InventoryManager.h"
#include "support/Touch.h"

namespace {

constexpr int kHours3 = 10800;

std::string textOf(engine::Node* root, const std::string& path) {
    auto* text = root ? dynamic_cast<engine::ui::Text*>(root->findChild(path)) : nullptr;
    return text ? text->getString() : "<none>";
}

class JackpotRules : public JackpotTest {};

TEST_F(JackpotRules, FiveTicketsAndTheWinsMakeOneFreeDropAtTheLevelWonStep) {
    setIntSetting("jackpot_ticket", 5);
    // Making the panel already counts the won level: the five stored tickets become six, which are
    // exchanged for one drop and leave zero. The reference keeps the panel alive until the scene
    // takes it further down.
    engine::RefPtr<engine::Node> line(ActivityRegistry::createWinPanel(EActivitiesType::JackpotDrop));
    ASSERT_NE(line, nullptr);
    // Saved as the line is made; six tickets give one drop, not more.
    EXPECT_EQ(SceneJackpotDrop::freeDrops(), 1);
    EXPECT_EQ(getIntSetting("jackpot_ticket", -1), 0);
    EXPECT_EQ(SceneJackpotDrop::ticketCount(), 0);
    auto* win = dynamic_cast<LayerJackpotWin*>(line.get());
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->isVisible());
    // The display starts one short of the full five although the stored count is already zero; the
    // run-up is only shown and does not follow the setting.
    EXPECT_EQ(textOf(win, "progress"), "4/5");
    EXPECT_TRUE(win->findChild("badge")->isVisible());
    EXPECT_EQ(textOf(win->findChild("badge"), "Text"), "1");
    engine::Scene* scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    scene->addChild(win);
    step(LayerJackpotWin::kFillSeconds + 0.1);
    EXPECT_EQ(textOf(win, "progress"), "5/5");
    EXPECT_FLOAT_EQ(engine::findChild<engine::ui::LoadingBar>(win, "bar")->getPercent(), 100);
    EXPECT_FLOAT_EQ(win->findChild("marker")->getPositionX(), LayerJackpotWin::kMarkerSpan);
    // Showing changed nothing more.
    EXPECT_EQ(SceneJackpotDrop::freeDrops(), 1);
    EXPECT_EQ(SceneJackpotDrop::ticketCount(), 0);
}

TEST_F(JackpotRules, TheLevelWonLineRunsUpTheTicketsBelowFive) {
    setIntSetting("jackpot_ticket", 2);
    engine::Scene* scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    auto* win =
        dynamic_cast<LayerJackpotWin*>(ActivityRegistry::createWinPanel(EActivitiesType::JackpotDrop));
    ASSERT_NE(win, nullptr);
    scene->addChild(win);
    EXPECT_EQ(SceneJackpotDrop::ticketCount(), 3);
    EXPECT_EQ(SceneJackpotDrop::freeDrops(), 0);
    EXPECT_FALSE(win->findChild("badge")->isVisible());
    EXPECT_EQ(textOf(win, "progress"), "2/5");
    step(1);
    // Halfway from 2 to 3 after one second; the next 1.1 seconds carry it past the end, where 3 of
    // 5 tickets put the bar at 60 percent and the marker at 0.6 of its span.
    EXPECT_NEAR(win->shownTickets(), 2.5f, 0.02f);
    step(1.1);
    EXPECT_EQ(textOf(win, "progress"), "3/5");
    EXPECT_FLOAT_EQ(engine::findChild<engine::ui::LoadingBar>(win, "bar")->getPercent(), 60);
    EXPECT_FLOAT_EQ(win->findChild("marker")->getPositionX(), 0.6f * LayerJackpotWin::kMarkerSpan);
}

TEST_F(JackpotRules, TheIconTurnsFiveTicketsIntoAFreeDropAsItIsMade) {
    // A stored count above five reads as five.
    setIntSetting("jackpot_ticket", 9);
    setIntSetting("dropFreeCount", 2);
    EXPECT_EQ(SceneJackpotDrop::ticketCount(), 5);
    engine::Scene* scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    auto* icon =
        dynamic_cast<EventEntryIcon*>(ActivityRegistry::createHomeIcon(EActivitiesType::JackpotDrop));
    ASSERT_NE(icon, nullptr);
    scene->addChild(icon);
    EXPECT_EQ(SceneJackpotDrop::freeDrops(), 3);
    EXPECT_EQ(getIntSetting("jackpot_ticket", -1), 0);
    EXPECT_EQ(textOf(icon->root(), "button/ready_mark/Text"), "3");
    EXPECT_TRUE(icon->root()->findChild("button/ready_mark")->isVisible());
    // The full hour is the default 3600 seconds that set-up gave the event.
    EXPECT_EQ(textOf(icon->root(), "button/label_box/Text"), "01:00:00");
    // A second icon finds nothing more to turn.
    engine::RefPtr<engine::Node> again(ActivityRegistry::createHomeIcon(EActivitiesType::JackpotDrop));
    EXPECT_EQ(SceneJackpotDrop::freeDrops(), 3);
    // Without free drops the badge hides; once the event has ended the icon hides and its clock never
    // goes below zero.
    setIntSetting("dropFreeCount", 0);
    // The icon does not follow the setting at once, so a little over a second is stepped before it
    // is read again.
    step(1.1);
    EXPECT_FALSE(icon->root()->findChild("button/ready_mark")->isVisible());
    engine::Clock::advance(3600);
    step(1.1);
    EXPECT_FALSE(icon->root()->isVisible());
    EXPECT_EQ(textOf(icon->root(), "button/label_box/Text").find('-'), std::string::npos);
}

TEST_F(JackpotRules, FreeDropsGrantedAsARewardAddToTheBoards) {
    setIntSetting("dropFreeCount", 1);
    // The reward goes through the inventory but lands in the same count the board reads: 1 + 2 =
    // 3.
    InventoryManager::addItem(GameItem::FreeDrops, 2);
    EXPECT_EQ(SceneJackpotDrop::freeDrops(), 3);
}

TEST_F(JackpotRules, TheEventRunsWithinItsWindow) {
    // The level-won dialog asks for the line only while the event runs.
    runEvent(-10);
    EXPECT_EQ(SceneJackpotDrop::secondsLeft(), -1);
    EXPECT_FALSE(ActivityRegistry::isRunning(EActivitiesType::JackpotDrop));
    // An end further away than the span means the event has not begun, which reads as -1 just like
    // an event that is over. An end exactly one span away is already inside the window.
    runEvent(SceneJackpotDrop::kSpan + 1);
    EXPECT_EQ(SceneJackpotDrop::secondsLeft(), -1);
    runEvent(SceneJackpotDrop::kSpan);
    EXPECT_EQ(SceneJackpotDrop::secondsLeft(), SceneJackpotDrop::kSpan);
}

TEST_F(JackpotRules, TheBoardOpensByItselfWithTwoFreeDropsAnd780SecondsSinceItLastOpened) {
    struct Case {
        int freeDrops;
        int secondsSinceShown;  // -1: never shown
        int secondsLeft;
        bool due;
    };
    // Each refusal breaks one condition: fewer than two free drops, too short a wait, or an event
    // outside its window. The wait must be longer than 780 seconds, so 781 is due and 780 is not,
    // however many drops are in hand.
    const Case cases[] = {
        {2, -1, 3600, true},
        {1, -1, 3600, false},
        {5, 781, 3600, true},
        {5, 780, 3600, false},
        {2, 100, 3600, false},
        {2, -1, -10, false},
        {2, -1, SceneJackpotDrop::kSpan + 5, false},
    };
    for (const Case& c : cases) {
        setIntSetting("dropFreeCount", c.freeDrops);
        // Zero stands for never shown, so the wait counts as long past.
        setIntSetting("last_jack_showtime", c.secondsSinceShown < 0 ? 0 : nowSeconds() - c.secondsSinceShown);
        runEvent(c.secondsLeft);
        EXPECT_EQ(SceneJackpotDrop::canAutoShow(), c.due)
            << c.freeDrops << " drops, shown " << c.secondsSinceShown << " s ago, " << c.secondsLeft
            << " s left";
    }
}

TEST_F(JackpotRules, TheAutomaticOpeningRecordsItselfAndFadesToTheBoard) {
    ASSERT_NE(bootHome(), nullptr);
    // Set only after the home scene runs, so that the opening asked for below is the one being
    // tested.
    setIntSetting("dropFreeCount", 2);
    setIntSetting("last_jack_showtime", 0);
    ASSERT_TRUE(HomeFeatureRegistry::tryAutoPopup(EAutoPopup::JackpotDrop, home()));
    // The time is recorded as the opening starts, not when the fade ends. With no seconds passed
    // since then, canAutoShow() refuses although both free drops are still there.
    EXPECT_EQ(getIntSetting("last_jack_showtime", 0), nowSeconds());
    EXPECT_FALSE(SceneJackpotDrop::canAutoShow());
    EXPECT_TRUE(engine::Director::instance().isInTransition());
    ASSERT_TRUE(stepUntil([this] { return board() != nullptr; }, 2));
    EXPECT_FALSE(HomeFeatureRegistry::tryAutoPopup(EAutoPopup::JackpotDrop, board()));
}

TEST_F(JackpotRules, TheMeterTakesOnePressEveryThreeHoursAndTheFourthGivesAFreeDrop) {
    // Pressed one fill after another, three hours apart: the fills are the steps' sums over 198.
    const float fills[] = {50.0f / 198 * 100, 100.0f / 198 * 100, 145.0f / 198 * 100, 100};
    for (int press = 0; press < 4; ++press) {
        // Opening the board anew for each press shows that the fill is restored from the saved
        // index and not kept by the old scene.
        ASSERT_TRUE(openBoard());
        auto* bar = engine::findChild<engine::ui::LoadingBar>(board()->root(), "meter/meter_bar");
        const float before = press == 0 ? 0 : fills[press - 1];
        EXPECT_NEAR(bar->getPercent(), before, 0.01f) << press;
        // Tapped without the extra frame that tapBoard() steps, so the fourth press is read at 100
        // before the meter starts to empty.
        ASSERT_TRUE(tapWidget(board()->root(), "meter/meter_button")) << press;
        EXPECT_NEAR(bar->getPercent(), fills[press], 0.01f) << press;
        EXPECT_EQ(board()->isPrizeShown(), press == 3) << press;
        EXPECT_EQ(getIntSetting("JackpotGoodTime", 0), nowSeconds());
        // The index counts presses and wraps after the fourth: 1, 2, 3, 0.
        EXPECT_EQ(getIntSetting("goodPercentIndex", -1), (press + 1) % 4);
        // Pressed, the button greys and takes no tap until three hours have passed.
        auto* button = engine::findChild<engine::ui::Widget>(board()->root(), "meter/meter_button");
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(button->getColor(), (engine::Color3B{150, 150, 150}));
        EXPECT_EQ(SceneJackpotDrop::freeDrops(), press == 3 ? 1 : 0) << press;
        if (press < 3) {
            // One second short of three hours both the tap and a direct call to onMeter() must
            // change nothing, so the wait is kept by the handler as well as by the disabled
            // button. The last second is added afterwards for the next press.
            engine::Clock::advance(kHours3 - 1);
            ASSERT_TRUE(openBoard());
            EXPECT_FALSE(tapBoard("meter/meter_button"));
            board()->onMeter();
            EXPECT_EQ(getIntSetting("goodPercentIndex", -1), press + 1);
            engine::Clock::advance(1);
        }
    }
    // The full meter empties in 2.5 s.
    auto* bar = engine::findChild<engine::ui::LoadingBar>(board()->root(), "meter/meter_bar");
    step(1.25);
    EXPECT_NEAR(bar->getPercent(), 50, 2);
    // Together with the step before, 2.55 seconds have passed, just beyond the 2.5 the meter takes
    // to empty.
    step(1.3);
    EXPECT_FLOAT_EQ(bar->getPercent(), 0);
    EXPECT_EQ(SceneJackpotDrop::freeDrops(), 1);
}

TEST_F(JackpotRules, TheGuestIsDrawnOnceAndKept) {
    // The draw is reduced to the thirty guests: 47 gives 47 - 30 = 17. Picture names count from
    // one, so guest 17 has picture 18.
    engine::Random::script({47});
    ASSERT_TRUE(openBoard());
    EXPECT_EQ(getIntSetting("guestIndex", -1), 17);
    EXPECT_EQ(textOf(board()->root(), "guest_label"), "Guest 17");
    auto* picture = dynamic_cast<engine::Sprite*>(boardChild("guest_picture"));
    EXPECT_EQ(picture->getSpriteFrameName(), "unb_taxi_call18.png");
    // A second draw would give guest 5, so finding 17 again proves that the stored guest was used.
    engine::Random::script({5});
    ASSERT_TRUE(openBoard());
    EXPECT_EQ(getIntSetting("guestIndex", -1), 17);
    EXPECT_EQ(textOf(board()->root(), "guest_label"), "Guest 17");
}

TEST_F(JackpotRules, AStoredGuestOutsideTheThirtyIsDrawnAgain) {
    // Valid guests are 0 to 29. The values just above, below and far outside that range are all
    // replaced by the scripted draw, 62 - 60 = 2, while 29 is kept.
    for (int stored : {30, -2, 1000}) {
        setIntSetting("guestIndex", stored);
        engine::Random::script({62});
        ASSERT_TRUE(openBoard());
        EXPECT_EQ(getIntSetting("guestIndex", -1), 2) << stored;
        EXPECT_EQ(dynamic_cast<engine::Sprite*>(boardChild("guest_picture"))->getSpriteFrameName(),
                  "unb_taxi_call3.png");
    }
    setIntSetting("guestIndex", 29);
    EXPECT_EQ(SceneJackpotDrop::guestIndex(), 29);
}

TEST_F(JackpotRules, EachSlotGrantsItsPrizeInFull) {
    struct Case {
        int slot;
        GameItem item;  // None: not an item
        int coins;
        int lives;
        int freeDrops;
    };
    // Slots 3 and 5 are absent because their booster is drawn at random; the next test covers
    // them.
    const Case cases[] = {
        {0, GameItem::Light, 0, 0, 0},   {1, GameItem::None, 0, 7200, 0}, {2, GameItem::None, 2800, 0, 0},
        {4, GameItem::AddFive, 0, 0, 0}, {6, GameItem::None, 2800, 0, 0}, {7, GameItem::None, 0, 1800, 0},
        {8, GameItem::Undo, 0, 0, 0},    {9, GameItem::None, 0, 0, 1},
    };
    for (const Case& c : cases) {
        // Goods pile up from case to case, so each is measured against a fresh reading: slot 7
        // adds its 1800 seconds to what is left of slot 1's 7200.
        const PrizeGoods before = PrizeGoods::now();
        SceneJackpotDrop::grantPrize(c.slot);
        const PrizeGoods after = PrizeGoods::now();
        // Exactly one kind of goods may change, which rules out a second prize slipping in beside
        // the expected one.
        EXPECT_EQ(after.changesFrom(before), 1) << c.slot;
        if (c.item != GameItem::None) {
            EXPECT_EQ(after.items[toInt(c.item)], before.items[toInt(c.item)] + 1) << c.slot;
        }
        EXPECT_EQ(after.coins - before.coins, c.coins) << c.slot;
        EXPECT_EQ(after.unlimitedLives - before.unlimitedLives, c.lives) << c.slot;
        EXPECT_EQ(after.freeDrops - before.freeDrops, c.freeDrops) << c.slot;
    }
}

TEST_F(JackpotRules, TheRandomBoosterSlotsDrawOneOfTheFourBoosters) {
    const GameItem drawn[] = {GameItem::Light, GameItem::Qualifier, GameItem::RandomRadio, GameItem::Robot,
                              GameItem::Light};
    // One value is used per grant and wraps at four, so 8 draws the first booster again. Slots 3
    // and 5 take turns and share the same list.
    engine::Random::script({0, 1, 2, 3, 8});
    for (int k = 0; k < 5; ++k) {
        const PrizeGoods before = PrizeGoods::now();
        SceneJackpotDrop::grantPrize(k % 2 == 0 ? 3 : 5);
        const PrizeGoods after = PrizeGoods::now();
        EXPECT_EQ(after.changesFrom(before), 1) << k;
        EXPECT_EQ(after.items[toInt(drawn[k])], before.items[toInt(drawn[k])] + 1) << k;
    }
}

TEST_F(JackpotRules, TheLandingRectanglesAreTriedInSlotOrderAndTheCentreGivesNothing) {
    for (int slot : {0, 1, 2, 3, 5, 6, 7, 8})
        EXPECT_EQ(SceneJackpotDrop::landingSlot(slotMiddle(slot)), slot);
    // Slot 4 has a prize in the table, yet a ball at its middle matches no rectangle.
    EXPECT_EQ(SceneJackpotDrop::landingSlot(slotMiddle(4)), std::nullopt);
    // Where two rectangles overlap the earlier slot wins.
    EXPECT_EQ(SceneJackpotDrop::landingSlot({568, 170}), 1);
    EXPECT_EQ(SceneJackpotDrop::landingSlot({597, 150}), 2);
    EXPECT_EQ(SceneJackpotDrop::landingSlot({683, 150}), 5);
    // Edges belong to their rectangle; outside them all there is none.
    EXPECT_EQ(SceneJackpotDrop::landingSlot({510, 203}), 0);
    EXPECT_EQ(SceneJackpotDrop::landingSlot({509, 203}), std::nullopt);
    EXPECT_EQ(SceneJackpotDrop::landingSlot({640, 400}), std::nullopt);
    // On the wide layout they stand 80 further right.
    setWideLayout(true);
    for (int slot : {0, 1, 2, 3, 5, 6, 7, 8}) {
        EXPECT_EQ(SceneJackpotDrop::landingSlot(slotMiddle(slot) + engine::Vec2(80, 0)), slot);
        // The unshifted point may still hit a neighbour, so only the same slot is ruled out: slot
        // 5's middle at x 669 now counts as 589, which lies within slot 2's rectangle.
        EXPECT_NE(SceneJackpotDrop::landingSlot(slotMiddle(slot)), slot);
    }
}

}  // namespace
