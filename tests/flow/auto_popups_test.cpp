// The automatic popups on entering home: their fixed order over fakes in the registries, the tests
// that wait for an entry from a level or an event, the cap of three and the end of the chain.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "FlowTest.h"
#include "app/ActivityRegistry.h"
#include "app/HomeFeatureRegistry.h"
#include "app/LabelText.h"
#include "app/LayerRegistry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "flow/HomeAutoPopups.h"
#include "flow/LayerGuide.h"
#include "flow/SceneHome.h"
#include "play/ItemQuest.h"
#include "store/LayerMonthlyVip.h"

namespace {

struct FeatureFake {
    EAutoPopup popup;
    const char* name;
};
// The order here plays no part; kOrder holds the expected one. The 18 names here and the 7 in
// kNotices make up its 25.
constexpr FeatureFake kFeatures[] = {
    {EAutoPopup::DailyReward, "daily_reward"},
    {EAutoPopup::Sales, "sales"},
    {EAutoPopup::FarmPassRewards, "farm_pass_rewards"},
    {EAutoPopup::PiggyBank, "piggy_bank"},
    {EAutoPopup::GoodTime, "good_time"},
    {EAutoPopup::MonkeyRunRestart, "monkey_run_restart"},
    {EAutoPopup::MergeWelcome, "merge_welcome"},
    {EAutoPopup::CarRaceStart, "car_race_start"},
    {EAutoPopup::VillaFirstClearGuide, "villa_guide"},
    {EAutoPopup::TournamentResult, "tournament_result"},
    {EAutoPopup::MergeMain, "merge_main"},
    {EAutoPopup::ShellGame, "shell_game"},
    {EAutoPopup::MonopolyBoard, "monopoly_board"},
    {EAutoPopup::JackpotDrop, "jackpot_drop"},
    {EAutoPopup::MagicPairStart, "magic_pair"},
    {EAutoPopup::MonkeyRunStart, "monkey_run"},
    {EAutoPopup::DreamDash, "dream_dash"},
    {EAutoPopup::WatchVideoX2Offer, "watch_x2"},
};

// An event's notice needs two registrations: the activity's hooks say whether it is due and mark
// it shown, and the layer registry creates what is opened. Hence an activity and a layer for each
// name.
struct NoticeFake {
    EActivitiesType activity;
    ELayers layer;
    const char* name;
};
constexpr NoticeFake kNotices[] = {
    {EActivitiesType::CarRace, ELayers::CarRace, "car_race"},
    {EActivitiesType::MagicalContract, ELayers::MagicalContract, "magical_contract"},
    {EActivitiesType::FlowerSale, ELayers::FlowerSale, "flower_sale"},
    {EActivitiesType::SuperRoulette, ELayers::SuperRoulette, "super_roulette"},
    {EActivitiesType::AsiaJourney, ELayers::AsiaJourney, "asia_journey"},
    {EActivitiesType::WonderDeals, ELayers::WonderDeals, "wonder_deals"},
    {EActivitiesType::TreasureWheel, ELayers::SaleTreasureWheel, "treasure_wheel"},
};

// The order every entry tries them in, and those asked at start-up too.
const std::vector<std::string> kOrder = {
    "monkey_run_restart", "merge_welcome",     "car_race_start", "car_race",
    "magical_contract",   "flower_sale",       "super_roulette", "asia_journey",
    "wonder_deals",       "daily_reward",      "sales",          "treasure_wheel",
    "villa_guide",        "farm_pass_rewards", "piggy_bank",     "good_time",
    "tournament_result",  "merge_main",        "shell_game",     "monopoly_board",
    "jackpot_drop",       "magic_pair",        "monkey_run",     "dream_dash",
    "watch_x2",
};
// The watch-video offer is asked at start-up too (it counts every ask) but refuses to open then.
const std::vector<std::string> kAtStartUp = {"monkey_run_restart", "merge_welcome", "daily_reward", "sales",
                                             "villa_guide",        "watch_x2"};

// Replaces the popups' tests and openers with recording fakes: a test sets `due`, runs a search or
// an entry to home, and compares `asked` and `opened` with the order expected.
class AutoPopups : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        // Must be set before boot, which otherwise clears the chooser these tests exercise.
        withAutoPopups = true;
        writeLevel(10, oneCardLevel());
        writeLevel(30, oneCardLevel());
    }
    // Boots at the level (below 20 the quest, and its guide, are not on the home scene), lets the
    // start-up popups pass and puts fakes in the registries.
    void bootWithFakes(int level = 10) {
        boot(level);
        // The real start-up popups run in this second, before the fakes exist, so they leave
        // nothing in `asked` or `opened`.
        step(1);
        for (const FeatureFake& f : kFeatures)
            HomeFeatureRegistry::registerAutoPopup(f.popup, {[this, name = f.name] { return ask(name); },
                                                             [this, name = f.name](engine::Node*) {
                                                                 opened.push_back(name);
                                                                 // Opening clears the name, or the next search would
                                                                 // stop at the same popup again. The notices do this
                                                                 // through markAutoPopupShown instead.
                                                                 due.erase(name);
                                                                 return true;
                                                             }});
        for (const NoticeFake& n : kNotices) {
            ActivityHooks hooks;
            hooks.autoPopupDue = [this, name = n.name] { return ask(name); };
            hooks.markAutoPopupShown = [this, name = n.name] { due.erase(name); };
            ActivityRegistry::registerActivity(n.activity, hooks);
            LayerRegistry::registerLayer(n.layer, [this, name = n.name] {
                opened.push_back(name);
                return engine::Layer::create();
            });
        }
    }
    bool ask(const std::string& name) {
        // Recorded before the answer, so `asked` also holds the refusals and shows how far a
        // search went.
        asked.push_back(name);
        return due.contains(name);
    }
    // The set sorts its names, so the order in `opened` comes from the search and not from here.
    void makeAllDue() { due = std::set<std::string>(kOrder.begin(), kOrder.end()); }
    // Opens what the search finds, call after call, until nothing is due.
    std::vector<std::string> drain() {
        // With one opening a call, 25 popups take 25 calls and one more to find nothing; the cap
        // of 40 ends a run in which a popup stays due.
        for (int call = 0; call < 40 && openDueHomePopup(*home()); ++call) {
        }
        return opened;
    }
    SceneHome* enterHome(EnterLevelFromType from) {
        SceneHome::enterHome(from);
        return stepUntil([this] { return home() != nullptr; }) ? home() : nullptr;
    }
    // Posts what the home scene waits for to carry on with its popups. Tests check right after it
    // without stepping a frame, so the scene must react within the post.
    void checkShowLayer(int times) {
        for (int i = 0; i < times; ++i)
            engine::NotificationCenter::instance().postNotification("check_show_layer");
    }
    bool levelStartShown() const {
        return home()->getChildByName(nameFromTable(SceneHome::kLevelStartNameSlot)) != nullptr;
    }

    // Names whose test answers yes; a name is erased once its popup has opened.
    std::set<std::string> due;
    std::vector<std::string> asked;
    std::vector<std::string> opened;
};

TEST_F(AutoPopups, EveryEntryTriesThemInTheFixedOrder) {
    bootWithFakes();
    // Set by hand because the search runs on the home scene already there; at StartUp only part of
    // the tests would be asked.
    SceneHome::fromType = EnterLevelFromType::LevelWon;
    makeAllDue();
    EXPECT_EQ(drain(), kOrder);
}

TEST_F(AutoPopups, TheFirstDueTestEndsTheSearch) {
    bootWithFakes();
    SceneHome::fromType = EnterLevelFromType::LevelLeft;
    due = {"sales", "daily_reward", "watch_x2"};
    ASSERT_TRUE(openDueHomePopup(*home()));
    EXPECT_EQ(opened, std::vector<std::string>{"daily_reward"});
    // One past daily_reward, as the range end is exclusive: it is tenth in kOrder, so ten names
    // were asked and neither sales nor watch_x2 was reached.
    const auto upTo = std::find(kOrder.begin(), kOrder.end(), "daily_reward") + 1;
    EXPECT_EQ(asked, std::vector<std::string>(kOrder.begin(), upTo));
    due.clear();
    EXPECT_FALSE(openDueHomePopup(*home()));
}

TEST_F(AutoPopups, AtStartUpOnlyTheUnmarkedTestsAreAsked) {
    bootWithFakes();
    SceneHome::fromType = EnterLevelFromType::StartUp;
    makeAllDue();
    // The fake watch-video opener accepts at start-up, unlike the real one, so its name shows up
    // among the opened.
    EXPECT_EQ(drain(), kAtStartUp);
    // `asked` repeats names over the searches, so each is looked up in the list instead of
    // comparing the two.
    for (const std::string& name : asked)
        EXPECT_NE(std::find(kAtStartUp.begin(), kAtStartUp.end(), name), kAtStartUp.end()) << name;
}

TEST_F(AutoPopups, AfterAWonLevelThreeOpenThenTheLevelStartPopup) {
    bootWithFakes();
    makeAllDue();
    SceneHome* next = enterHome(EnterLevelFromType::LevelWon);
    ASSERT_NE(next, nullptr);
    step(0.6);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_FALSE(levelStartShown());
    // One popup opened on entry and each post opens one more, which reaches the cap of three.
    checkShowLayer(2);
    EXPECT_EQ(opened, std::vector<std::string>(kOrder.begin(), kOrder.begin() + 3));
    EXPECT_EQ(SceneHome::showLayerTimes, 3);
    // With 22 popups still due, the next post brings the level-start popup and disarms the chain.
    checkShowLayer(1);
    EXPECT_TRUE(levelStartShown());
    EXPECT_FALSE(next->autoPopupsArmed);
    checkShowLayer(3);
    EXPECT_EQ(opened.size(), 3u);
}

TEST_F(AutoPopups, AfterAnEventClosedOnePopupOpensAndTheChainStops) {
    bootWithFakes();
    makeAllDue();
    SceneHome* next = enterHome(EnterLevelFromType::EventClosed);
    ASSERT_NE(next, nullptr);
    step(0.6);
    // The first popup in the order opens, the chain is disarmed and showLayerTimes is 0, so the
    // three posts below open nothing more.
    EXPECT_EQ(opened, std::vector<std::string>{"monkey_run_restart"});
    EXPECT_FALSE(next->autoPopupsArmed);
    checkShowLayer(3);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(SceneHome::showLayerTimes, 0);
    EXPECT_FALSE(levelStartShown());
}

TEST_F(AutoPopups, AWaitingQuestRewardStopsTheSearchBeforeAnyTest) {
    bootWithFakes();
    makeAllDue();
    // Drops any earlier asks, so that an empty list proves the search did not reach a test.
    asked.clear();
    ItemQuest::willReward = true;
    home()->showAutoPopups();
    EXPECT_TRUE(asked.empty());
    // Still armed, so that a later post can start the search once the reward is out of the way.
    EXPECT_TRUE(home()->autoPopupsArmed);
    // The quest reward pane closes: the home scene takes up its popups.
    ItemQuest::willReward = false;
    checkShowLayer(1);
    EXPECT_EQ(opened, std::vector<std::string>{"monkey_run_restart"});
}

TEST_F(AutoPopups, TheQuestGuideComesBeforeTheOffersAndKeepsTheLevelStartPopupBack) {
    bootWithFakes(30);
    // At 0 the quest guide has not been shown yet; showing it stores 1, which is checked below.
    setIntSetting("level_quest", 0);
    setIntSetting("merge_guide", 1);  // the merge season's home guide, which would come next, is done
    due = {"daily_reward"};
    SceneHome* next = enterHome(EnterLevelFromType::LevelWon);
    ASSERT_NE(next, nullptr);
    step(0.6);
    LayerGuide* guide = next->guide();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(getIntSetting("level_quest", 0), 1);
    // The guide took the entry's turn, so the due offer opens only on this post.
    checkShowLayer(1);
    EXPECT_EQ(opened, std::vector<std::string>{"daily_reward"});
    // Nothing more is due, but the guide still waits for its tap: no level-start popup over it.
    checkShowLayer(1);
    EXPECT_FALSE(levelStartShown());

    // Its tap opens the quest's popup.
    tap(guide, "root/button");
    EXPECT_FALSE(guide->isVisible());
    EXPECT_TRUE(next->quest()->isPopupShown());
}

TEST_F(AutoPopups, TheMonthlyGuideGoesOnToItsSecondStepWhenItsTapOpensThePass) {
    // SetUp writes only levels 10 and 30, so this one is added before boot.
    writeLevel(70, oneCardLevel());
    bootWithFakes(70);
    // The quest and merge guides are marked done, so that the monthly guide is the one shown.
    setIntSetting("level_quest", 1);
    setIntSetting("merge_guide", 1);
    SceneHome* next = enterHome(EnterLevelFromType::LevelWon);
    ASSERT_NE(next, nullptr);
    step(0.6);
    LayerGuide* guide = next->guide();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->isVisible());
    EXPECT_EQ(getIntSetting("monthly_guide", 0), 1);
    // The first step's tap goes through to the pass's icon, which opens the pass.
    tap(guide, "root/button");
    // The tap's one frame and these 0.2 seconds make about 0.22, short of a third; the second wait
    // brings it to about 0.42.
    step(0.2);
    ASSERT_NE(next->getChildByName(nameFromTable(LayerMonthlyVip::kNameSlot)), nullptr);
    EXPECT_EQ(getIntSetting("monthly_guide", 0), 1);  // the pass asks for it a third of a second in
    step(0.2);
    EXPECT_EQ(getIntSetting("monthly_guide", 0), 2);
    EXPECT_TRUE(guide->isVisible());
    auto* bubble = dynamic_cast<engine::ui::Text*>(guide->findChild("Text"));
    ASSERT_NE(bubble, nullptr);
    // The text tells the second step from a first step that merely stayed visible.
    EXPECT_EQ(bubble->getString(), breakIntoLines(localString(95), 2));
}

TEST_F(AutoPopups, AnEventIconGuideIsAskedOfTheEventWithItsIcon) {
    bootWithFakes();
    std::vector<engine::Node*> hosts;
    ActivityHooks maze;
    maze.secondsLeft = [] { return 3600; };
    maze.createHomeIcon = [] { return engine::Node::create(); };
    // The first call makes one host and returns true, a step shown; the second makes two and
    // returns false, so the search passes the event by.
    maze.showGuideStep = [&hosts](engine::Node* host) {
        hosts.push_back(host);
        return hosts.size() == 1;
    };
    ActivityRegistry::registerActivity(EActivitiesType::PandaMaze, maze);
    SceneHome* next = enterHome(EnterLevelFromType::StartUp);
    ASSERT_NE(next, nullptr);
    step(0.6);
    ASSERT_NE(next->leftIcon(EActivitiesType::PandaMaze), nullptr);
    EXPECT_EQ(hosts, std::vector<engine::Node*>{next->leftIcon(EActivitiesType::PandaMaze)});
    EXPECT_TRUE(opened.empty());
    // Its step shown, the event has no guide left: the search goes on to the offers.
    due = {"daily_reward"};
    // daily_reward is among the popups asked at start-up, so it may open on this entry.
    checkShowLayer(1);
    EXPECT_EQ(hosts.size(), 2u);
    EXPECT_EQ(opened, std::vector<std::string>{"daily_reward"});
}

}  // namespace
