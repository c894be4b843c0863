// The hooks through which the events of later subsystems reach the home scene and the level flow,
// filled by fakes as each event will fill them; an unfilled hook does nothing.
#include <string>
#include <vector>

#include "FlowTest.h"
#include "app/ActivityRegistry.h"
#include "app/HomeFeatureRegistry.h"
#include "app/LayerRegistry.h"
#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "app/VideoAdManager.h"
#include "engine/EventDispatcher.h"
#include "engine/ui/Text.h"
#include "flow/LayerConfirmQuitLevel.h"
#include "flow/LayerGuide.h"
#include "flow/LayerLevelWin.h"
#include "flow/SceneHome.h"
#include "flow/SceneLevel.h"
#include "play/EventTickets.h"
#include "play/HudLinks.h"
#include "play/ItemLevelScore.h"
#include "play/ItemQuest.h"
#include "play/LayerGameTable.h"
#include "play/LevelDataManager.h"
#include "play/NodePokerCard.h"
#include "support/Touch.h"

namespace {

// The villa view as the decorate-home event will make it: it records the touches it is given.
class FakeVilla : public engine::Node, public HomeTouchTarget {
  public:
    static FakeVilla* create() { return engine::createRef<FakeVilla>(); }
    // The begin and end hooks hand over a point already in world coordinates, while a move hands
    // over the whole touch, so its location is read here to log all three kinds alike.
    void onTouchBegin(engine::Vec2 world) override { record("began", world); }
    void onTouchMove(const engine::Touch& touch) override { record("moved", touch.getLocation()); }
    void onTouchEnd(engine::Vec2 world) override { record("ended", world); }

    // The two lists run in step: entry i of `points` is where touch i of `touches` happened,
    // because `record` is their sole writer and appends to both.
    std::vector<std::string> touches;
    std::vector<engine::Vec2> points;

  private:
    void record(const std::string& what, engine::Vec2 world) {
        touches.push_back(what);
        points.push_back(world);
    }
};

// Turns the scoped enum into the index of its slot in `HudLinks::ticketStakes`. The index isn't
// range-checked, so the ticket must be one the array has a slot for.
size_t ticketSlot(EventTicket ticket) {
    return static_cast<size_t>(ticket);
}

class EventHooks : public FlowTest {
  protected:
    // Writes a one-card level, boots the game at that number and swaps in the level scene,
    // returning once the level can be played. Tests call it before registering their own events,
    // so that what booting starts doesn't replace their hooks.
    void startLevel(int number) {
        writeLevel(number, oneCardLevel());
        boot(number);
        // The events the scheduler starts at this level leave the dialog to the test's own panels.
        ActivityHooks ended;
        // A negative number of seconds marks the event as ended.
        ended.secondsLeft = [] { return -1; };
        ActivityRegistry::registerActivity(EActivitiesType::JackpotDrop, ended);
        LevelDataManager::setLevel(number);
        SceneLevel::replaceRunning();
        ASSERT_TRUE(waitForPlay());
    }
    // Requests the home scene and steps frames until one is there. The result is null if the wait
    // runs out, so callers assert on it before using it.
    SceneHome* enterHome(EnterLevelFromType from) {
        SceneHome::enterHome(from);
        return stepUntil([this] { return home() != nullptr; }) ? home() : nullptr;
    }
    // A running activity; the hooks given are added to its seconds left.
    static void runActivity(EActivitiesType type, ActivityHooks hooks, int secondsLeft = 3600) {
        // Overwrites whatever `secondsLeft` the caller put in its hooks. The parameter is a copy,
        // so one hooks object can be registered for several events with different times, as the
        // test of the ended events does with -1 and 0.
        hooks.secondsLeft = [secondsLeft] { return secondsLeft; };
        ActivityRegistry::registerActivity(type, std::move(hooks));
    }
    // The event's row of the level-won dialog, recorded as it is made.
    ActivityHooks withPanel(const std::string& name) {
        ActivityHooks hooks;
        // The name is captured by value because the factory runs long after this helper has
        // returned. It logs on each call, so `told` shows both how many rows were made and in
        // which order.
        hooks.createWinPanel = [this, name] {
            told.push_back(name);
            return engine::Node::create();
        };
        return hooks;
    }
    // The column of the events' panels, beside the dialog.
    static float rowX() { return isWideLayout() ? 1060 : 980; }
    // Looks among the dialog's own children and returns null for a row that wasn't made. The
    // dialog itself must be up, since it is dereferenced unchecked.
    engine::Node* winChild(int slot) const { return winDialog()->getChildByName(nameFromTable(slot)); }

    // One log shared by all the fakes of a test, so a single comparison checks the order in which
    // different events were called as well as the calls themselves.
    std::vector<std::string> told;
};

TEST_F(EventHooks, TheQuitConfirmationShowsTheStakesOfTheEventCounters) {
    startLevel(30);
    // The quest's count is static and would carry a value over from earlier play. It has to be
    // zero here, or the quest alone would put something at stake.
    ItemQuest::tempCount = 0;
    EXPECT_FALSE(LayerConfirmQuitLevel::hasItemsAtStake());
    // A reference to the shared links, not a copy: the popup and `stakeCount` read the counters
    // filled in through it.
    HudLinks& links = hudLinks();
    links.ticketStakes[ticketSlot(EventTicket::MagicPair)] = [] { return 3; };
    links.ticketStakes[ticketSlot(EventTicket::WishWheel)] = [] { return 1; };
    // A filled counter that returns 0 has to look the same as an unfilled one: its row stays
    // hidden.
    links.ticketStakes[ticketSlot(EventTicket::Merge)] = [] { return 0; };
    // An event the popup has no row for puts nothing at stake.
    links.ticketStakes[ticketSlot(EventTicket::PandaHome)] = [] { return 9; };

    tapQuitButton();
    engine::Node* confirm = hudChild(LayerConfirmQuitLevel::kChildName);
    ASSERT_NE(confirm, nullptr);
    // Rows in the popup's order: merge, magic pair, quest, treasure express, wish wheel.
    const char* shown[] = {nullptr, "3", nullptr, nullptr, "1"};
    // `shown` is indexed by row, with null for a hidden one, so it needs an entry for each of the
    // `kStakes` rows. A row added to the popup needs one here too.
    for (int stake = 0; stake < LayerConfirmQuitLevel::kStakes; ++stake) {
        // Hidden rows must still exist in the layout. The assert on the node keeps a missing row
        // from passing as an invisible one.
        engine::Node* row = confirm->findChild("stake" + std::to_string(stake));
        ASSERT_NE(row, nullptr) << stake;
        EXPECT_EQ(row->isVisible(), shown[stake] != nullptr) << stake;
        if (shown[stake]) {
            EXPECT_EQ(dynamic_cast<engine::ui::Text*>(row->findChild("count"))->getString(), shown[stake]);
        }
    }
    // The treasure express's counter, with the quest's points.
    links.ticketStakes = {};
    // With all counters emptied and the quest still at 0, nothing is left at stake, which shows
    // that the earlier answers weren't remembered.
    EXPECT_FALSE(LayerConfirmQuitLevel::hasItemsAtStake());
    links.ticketStakes[ticketSlot(EventTicket::TreasureExpress)] = [] { return 2; };
    ItemQuest::tempCount = 4;
    // The argument is the row, not the ticket: row 3 reads the treasure express's hook and gives
    // 2, row 2 reads `ItemQuest::tempCount` and gives 4, and row 5, one past the last, gives 0
    // instead of reading out of range.
    EXPECT_EQ(LayerConfirmQuitLevel::stakeCount(3), 2);
    EXPECT_EQ(LayerConfirmQuitLevel::stakeCount(2), 4);
    EXPECT_EQ(LayerConfirmQuitLevel::stakeCount(5), 0);
}

TEST_F(EventHooks, AWonLevelReachesTheTournamentTheMergeRowAndThenTheCarRace) {
    startLevel(30);
    // The events are registered with the level already in play, so the win has to look them up
    // when it happens; hooks gathered when the scene was built would miss them.
    ActivityHooks tournament;
    tournament.onLevelWon = [this](int stars) { told.push_back("tournament " + std::to_string(stars)); };
    runActivity(EActivitiesType::Tournament, tournament);
    ActivityHooks carRace;
    carRace.onLevelWon = [this](int stars) { told.push_back("car race " + std::to_string(stars)); };
    runActivity(EActivitiesType::CarRace, carRace);
    runActivity(EActivitiesType::MonopolyBoard, withPanel("monopoly row"));
    runActivity(EActivitiesType::MagicPair, withPanel("magic pair row"));
    // The merge season has its own clock outside the activity registry. Its win row needs both
    // this time above zero and the factory registered below.
    EventTicketLinks::mergeSecondsLeft = [] { return 3600; };
    // The first member makes the home scene's entry and the second the row in the win dialog. The
    // entry is left null because this test never reaches the home scene.
    HomeFeatureRegistry::registerMerge({nullptr, [this] {
                                            told.push_back("merge row");
                                            return engine::Node::create();
                                        }});

    winLevel();
    ASSERT_NE(waitForWinDialog(), nullptr);
    // The stars are read back from the score rather than written as a number, so the test doesn't
    // depend on how many the one-card level earns.
    const std::string stars = std::to_string(ItemLevelScore::stars());
    // The order is the win's own, not that of registration: the car race was registered second but
    // is told last, after the rows are made, and the merge row comes between two events registered
    // before it.
    EXPECT_EQ(told, (std::vector<std::string>{"tournament " + stars, "monopoly row", "merge row",
                                              "magic pair row", "car race " + stars}));
    // The merge row sits between the monopoly's and the magic pair's.
    const float rows[] = {655, 545, 435};
    const int slots[] = {2203, 2204, 2205};
    for (int row = 0; row < 3; ++row) {
        ASSERT_NE(winChild(slots[row]), nullptr) << slots[row];
        // Rows are 110 apart going down from 655, so the third stands at 655 - 2 * 110 = 435.
        EXPECT_EQ(winChild(slots[row])->getPosition(), engine::Vec2(rowX(), rows[row])) << slots[row];
    }
    // The link is static and outlives the test. It is emptied so that later tests don't find a
    // season running.
    EventTicketLinks::mergeSecondsLeft = nullptr;
}

TEST_F(EventHooks, EventsThatDoNotRunAreToldNothingOfAWin) {
    startLevel(30);
    // The monopoly board, which the scheduler starts at this level, shows no row here.
    ActivityRegistry::registerActivity(EActivitiesType::MonopolyBoard, {});
    ActivityHooks ended;
    ended.onLevelWon = [this](int) { told.push_back("ended"); };
    // Both sides of the boundary count as not running: -1 here and exactly 0 for the car race
    // below. Neither may log "ended".
    runActivity(EActivitiesType::Tournament, ended, -1);
    runActivity(EActivitiesType::CarRace, ended, 0);
    runActivity(EActivitiesType::MagicPair, withPanel("magic pair row"));
    EventTicketLinks::mergeSecondsLeft = [] { return 0; };
    HomeFeatureRegistry::registerMerge({nullptr, [this] {
                                            told.push_back("merge row");
                                            return engine::Node::create();
                                        }});
    // Opens the dialog directly on the table instead of playing the card, so it can be checked
    // without waiting for it.
    table()->showWinDialog();
    ASSERT_NE(winDialog(), nullptr);
    EXPECT_EQ(told, std::vector<std::string>{"magic pair row"});
    EXPECT_EQ(winChild(2204), nullptr);
    // Skipped rows leave no gap: the magic pair's row, third at 435 when the monopoly and merge
    // rows are there, moves up to the first place at 655. Its name stays 2205, as names belong to
    // events and not to places.
    EXPECT_EQ(winChild(2205)->getPosition(), engine::Vec2(rowX(), 655));
    EventTicketLinks::mergeSecondsLeft = nullptr;
}

// More panels than the column holds at full size share its height, each made smaller, in order.
TEST_F(EventHooks, MoreThanSixPanelsShareTheColumnMadeSmaller) {
    startLevel(30);
    // Keeps the merge row out, so that exactly the eight panels registered below share the column.
    EventTicketLinks::mergeSecondsLeft = [] { return 0; };
    const EActivitiesType types[] = {EActivitiesType::MonopolyBoard, EActivitiesType::MagicPair,
                                     EActivitiesType::MonkeyRun,     EActivitiesType::DreamDash,
                                     EActivitiesType::WishWheel,     EActivitiesType::TreasureExpress,
                                     EActivitiesType::JigsawBoard,   EActivitiesType::AsiaJourney};
    for (EActivitiesType type : types)
        runActivity(type, withPanel("row"));
    table()->showWinDialog();
    ASSERT_NE(winDialog(), nullptr);
    // The height of six full-size rows is divided among eight, so each is drawn at 0.75.
    constexpr float kScale = 6.0f / 8;
    // The lower edge of the row above, starting from the top of the 720-high screen. Each pass
    // hands its own lower edge to the next.
    float above = 720;
    for (int row = 0; row < 8; ++row) {
        SCOPED_TRACE(row);
        // Their names, in the dialog's order; 2204 is the merge season's.
        engine::Node* panel = winChild(row == 0 ? 2203 : 2204 + row);
        ASSERT_NE(panel, nullptr);
        EXPECT_FLOAT_EQ(panel->getScale(), kScale);
        const engine::Vec2 at = panel->getPosition();
        EXPECT_FLOAT_EQ(at.x, rowX());
        // Row 0 stands at 705 - 0.75 * 50 = 667.5 and row 7 at 705 - 0.75 * 820 = 90. At full size
        // row 7 would be at -115, below the screen. Scaling the distances along with the panels
        // leaves 7.5 between neighbours: 82.5 from centre to centre, less a height of 75.
        EXPECT_FLOAT_EQ(at.y, 705 - kScale * (50 + 110 * static_cast<float>(row)));
        // A row 100 high at full size, clear of the one above and on the screen.
        EXPECT_LE(at.y + 50 * kScale, above);
        EXPECT_GE(at.y - 50 * kScale, 0);
        above = at.y - 50 * kScale;
    }
    EventTicketLinks::mergeSecondsLeft = nullptr;
}

TEST_F(EventHooks, TheRunningEventsIconsPlayTheirEffectAfterALevelWonWithStars) {
    std::vector<engine::Node*> played;
    ActivityHooks carRace;
    carRace.createHomeIcon = [] { return engine::Node::create(); };
    // Keeps the icon handed to the effect, so the test can tell that it was the one standing on
    // the home scene and not merely that some effect ran.
    carRace.playIconEffectAfterWin = [&played](engine::Node* icon) { played.push_back(icon); };
    startLevel(30);
    runActivity(EActivitiesType::CarRace, carRace);
    winLevel();
    ASSERT_NE(waitForWinDialog(), nullptr);
    ASSERT_GT(ItemLevelScore::stars(), 0);
    tap(winDialog(), "continue_button");
    ASSERT_TRUE(stepUntil([this] { return home() != nullptr; }));
    ASSERT_NE(home()->leftIcon(EActivitiesType::CarRace), nullptr);
    EXPECT_EQ(played, std::vector<engine::Node*>{home()->leftIcon(EActivitiesType::CarRace)});
    // Entered without stars: no effect.
    step(5);
    // The stars of the win must be used up by now. Otherwise the next entry would also count as
    // coming from a win and the check below would prove nothing.
    ASSERT_EQ(ItemLevelScore::stars(), 0);
    ASSERT_NE(enterHome(EnterLevelFromType::LevelLeft), nullptr);
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(EventHooks, VideosOfTheEventsAreGrantedByTheirOwnersOnTheHomeScene) {
    writeLevel(30, oneCardLevel());
    boot(30);
    ASSERT_NE(home(), nullptr);
    std::vector<std::pair<int, engine::Node*>> granted;
    for (int kind : {kVideoMergeRewardChoice, kVideoMergeReward})
        HomeFeatureRegistry::registerVideoReward(
            kind, [&granted, kind](engine::Node* scene) { granted.emplace_back(kind, scene); });
    // `grants` is the running total expected after each video, not the number for that video. The
    // double reward in the middle has no owner registered here, so the total stays at 1 through it
    // and reaches 2 with the next.
    const struct {
        VideoRequestType kind;
        size_t grants;
    } cases[] = {{kVideoMergeReward, 1}, {kVideoDoubleReward, 1}, {kVideoMergeRewardChoice, 2}};
    for (const auto& c : cases) {
        VideoAdManager::request(c.kind);
        sendVideoWatched();
        step(1.1);
        ASSERT_EQ(granted.size(), c.grants) << c.kind;
        if (c.kind != kVideoDoubleReward) {
            // The owner gets the home scene on display, the node on which it can show its reward.
            EXPECT_EQ(granted.back(),
                      std::make_pair(static_cast<int>(c.kind), static_cast<engine::Node*>(home())));
        }
    }
    EXPECT_EQ(home()->getChildByName("LayerFreeCoinsReward"), nullptr);
}

TEST_F(EventHooks, TheChooserPassesOverADuePopupThatCannotOpen) {
    // Must be set before `boot`, so that the popups are already allowed when the home scene
    // starts.
    withAutoPopups = true;
    // Below level 20 the quest and its guide are not on the home scene.
    writeLevel(10, oneCardLevel());
    boot(10);
    step(1);
    // The car race's and the magical contract's screens fail to build.
    for (EActivitiesType notice : {EActivitiesType::CarRace, EActivitiesType::MagicalContract}) {
        ActivityHooks hooks;
        hooks.autoPopupDue = [] { return true; };
        // Logs the event's number when its notice is marked as shown, which here happens although
        // the screen can't be built.
        hooks.markAutoPopupShown = [this, notice] {
            told.push_back("marked " + std::to_string(toInt(notice)));
        };
        ActivityRegistry::registerActivity(notice, hooks);
    }
    for (ELayers screen : {ELayers::CarRace, ELayers::MagicalContract})
        LayerRegistry::registerLayer(screen, [] { return nullptr; });
    // The daily reward is due but does not open; the sales offer opens.
    HomeFeatureRegistry::registerAutoPopup(EAutoPopup::DailyReward, {[] { return true; },
                                                                     [this](engine::Node*) {
                                                                         told.push_back("daily reward");
                                                                         // False tells the chooser that nothing opened, so it
                                                                         // goes on to the next due popup; the true returned
                                                                         // by the sales offer ends the search.
                                                                         return false;
                                                                     }});
    HomeFeatureRegistry::registerAutoPopup(EAutoPopup::Sales, {[] { return true; },
                                                               [this](engine::Node*) {
                                                                   told.push_back("sales");
                                                                   return true;
                                                               }});
    SceneHome* next = enterHome(EnterLevelFromType::LevelLeft);
    ASSERT_NE(next, nullptr);
    step(0.6);
    EXPECT_EQ(told, (std::vector<std::string>{"marked 15", "marked 10", "daily reward", "sales"}));
    EXPECT_TRUE(next->autoPopupsArmed);
    // Four popups were due, but the three that failed to open don't count.
    EXPECT_EQ(SceneHome::showLayerTimes, 1);
}

TEST_F(EventHooks, TheMergeEntryShowsWhileItsSeasonRunsAfterTheBottomIcons) {
    writeLevel(30, oneCardLevel());
    boot(30);
    HomeFeatureRegistry::registerMerge({[] { return engine::Node::create(); }, nullptr});
    EventTicketLinks::mergeSecondsLeft = [] { return 0; };
    ASSERT_NE(enterHome(EnterLevelFromType::LevelLeft), nullptr);
    EXPECT_EQ(home()->mergeEntry(), nullptr);

    EventTicketLinks::mergeSecondsLeft = [] { return 3600; };
    // The entry is made or left out when a home scene is built, so the changed season time needs a
    // new scene to show.
    SceneHome* next = enterHome(EnterLevelFromType::LevelLeft);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next->mergeEntry(), nullptr);
    // Gives 1 or 0 so that the results can be summed. A missing widget counts the same as a hidden
    // one.
    const auto shown = [next](int slot) {
        engine::Node* widget = next->findChild(nameFromTable(slot));
        return widget && widget->isVisible() ? 1 : 0;
    };
    const int before = shown(1031) + shown(1032) + shown(1033);
    // Each visible bottom icon pushes the entry 120 to the right: x is 200 with none of the three
    // shown and 560 with all of them.
    EXPECT_EQ(next->mergeEntry()->getPosition(), engine::Vec2(static_cast<float>(200 + 120 * before), 75));
    EventTicketLinks::mergeSecondsLeft = nullptr;
}

TEST_F(EventHooks, TheMergeEntrysFirstGuideIsAnAutomaticPopup) {
    withAutoPopups = true;
    writeLevel(10, oneCardLevel());
    boot(10);
    step(1);
    EventTicketLinks::mergeSecondsLeft = [] { return 3600; };
    // The guide reads the season from its own links, separate from the one that lets the entry
    // appear, so both clocks have to run.
    mergeGuideLinks().seasonSecondsLeft = [] { return 3600; };
    HomeFeatureRegistry::registerMerge({[] { return engine::Node::create(); }, nullptr});
    SceneHome* next = enterHome(EnterLevelFromType::LevelLeft);
    ASSERT_NE(next, nullptr);
    step(0.6);
    EXPECT_TRUE(next->guide()->isVisible());
    // The step is saved as soon as the guide shows, without waiting for a tap.
    EXPECT_EQ(getIntSetting("merge_guide", 0), 1);
    EventTicketLinks::mergeSecondsLeft = nullptr;
    mergeGuideLinks() = {};
}

TEST_F(EventHooks, TheVillaOnDisplayStandsBehindTheHomeSceneAndTakesItsTouches) {
    writeLevel(30, oneCardLevel());
    boot(30);
    setIntSetting("furnitureIndex_3", 5);
    // Holds a reference of the test's own, so the fake and its log stay valid whatever the home
    // scene does with the view.
    engine::RefPtr<FakeVilla> villa;
    HomeFeatureRegistry::registerVilla({[&villa] {
                                            // A new fake for each home scene built; `villa` then
                                            // refers to the latest one.
                                            villa = FakeVilla::create();
                                            return villa.get();
                                        },
                                        [] { return 3; }});
    SceneHome* next = enterHome(EnterLevelFromType::LevelLeft);
    ASSERT_NE(next, nullptr);
    ASSERT_EQ(next->villa(), villa.get());
    EXPECT_EQ(villa->getParent(), next);
    EXPECT_EQ(villa->getLocalZOrder(), -2);
    EXPECT_FALSE(next->findChild(nameFromTable(1023))->isVisible());
    // The villa bar counts the furniture of the villa on display (villa 3: 26 pieces).
    auto* bar = next->findChild(nameFromTable(1034));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(bar->findChild("Text"))->getString(), "5/26");

    // A touch no widget takes reaches the view; a tap on the Play button does not.
    step(1);
    // Taps sent before the scene accepts input would be lost, and the checks below would then fail
    // for the wrong reason.
    ASSERT_TRUE(next->isInputOpen());
    tapAt({640, 400});
    // No "moved" between the two, because a tap lifts where it went down.
    EXPECT_EQ(villa->touches, (std::vector<std::string>{"began", "ended"}));
    EXPECT_EQ(villa->points.back(), engine::Vec2(640, 400));
    tap(next, "root/top_group/play_group/play_button");
    EXPECT_EQ(villa->touches.size(), 2u);

    // A villa off display: no view, the background shows and the first villa's bar.
    HomeFeatureRegistry::registerVilla({[] { return nullptr; }, [] { return 7; }});
    next = enterHome(EnterLevelFromType::LevelLeft);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->villa(), nullptr);
    EXPECT_TRUE(next->findChild(nameFromTable(1023))->isVisible());
    // The hook still names villa 7, but the registry answers 0 while there is no view for it.
    EXPECT_EQ(HomeFeatureRegistry::villaOnDisplay(), 0);
}

}  // namespace
