// The home scene: popups by value, the icon columns, the automatic popups' frame, keys and videos.
#include "FlowTest.h"
#include "app/ActivityRegistry.h"
#include "app/LayerRegistry.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/VideoAdManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "flow/LayerLevelStart.h"
#include "flow/SceneHome.h"
#include "flow/SceneLevel.h"

namespace {

// Each test starts on the home scene of a game booted at level 30, then opens popups, posts
// notifications or enters a fresh home scene. home() is looked up anew on each call, so a scene
// pointer kept from before enterHome() refers to the earlier scene.
class Home : public FlowTest {
  protected:
    // The level data is written before boot(30) starts the game. The activity hooks are replaced
    // only afterwards, once the scheduler has started its events.
    void SetUp() override {
        FlowTest::SetUp();
        writeLevel(30, oneCardLevel());
        boot(30);
        ASSERT_NE(home(), nullptr);
        endRealActivities();
    }
    void TearDown() override {
        // The popup test stores a lambda here that holds a reference to one of its local
        // variables. Clearing it before the base teardown keeps a home scene that is still alive
        // from calling into a finished test.
        SceneHome::openDueAutoPopup = nullptr;
        FlowTest::TearDown();
    }
    // Counts direct children only, so a result of 1 shows both that a popup opened and that a
    // repeated request added no second one.
    int childrenNamed(const std::string& name) const {
        int count = 0;
        for (engine::Node* child : home()->getChildren())
            count += child->getName() == name ? 1 : 0;
        return count;
    }
    // The events the scheduler starts at level 30 leave the columns to the test's own activities.
    static void endRealActivities() {
        ActivityHooks ended;
        ended.secondsLeft = [] { return -1; };
        ActivityRegistry::registerActivity(EActivitiesType::JackpotDrop, ended);
    }
    // A running activity with a plain icon.
    static void runActivity(EActivitiesType type) {
        ActivityHooks hooks;
        hooks.secondsLeft = [] { return 3600; };
        hooks.createHomeIcon = [] { return engine::Node::create(); };
        ActivityRegistry::registerActivity(type, hooks);
    }
    // A new home scene, as an entry makes it.
    SceneHome* enterHome() {
        SceneHome::enterHome(EnterLevelFromType::LevelLeft);
        return stepUntil([this] { return home() != nullptr; }) ? home() : nullptr;
    }
};

TEST_F(Home, APopupOpensOnceUnderItsNameAndValueFiveIsTheLevelStart) {
    LayerRegistry::registerLayer(ELayers::Tournament, [] { return engine::Layer::create(); });
    SceneHome::openLayer(ELayers::Tournament);
    SceneHome::openLayer(ELayers::Tournament);
    EXPECT_EQ(childrenNamed("LayerTournament"), 1);
    // A value nobody registered opens nothing.
    LayerRegistry::registerLayer(ELayers::CarRace, nullptr);
    // There is no layer to look up by name here, so the total number of children is compared
    // before and after.
    const size_t children = home()->getChildrenCount();
    SceneHome::openLayer(ELayers::CarRace);
    EXPECT_EQ(home()->getChildrenCount(), children);
    SceneHome::openLayer(ELayers::LevelStart);
    SceneHome::openLayer(ELayers::LevelStart);
    EXPECT_EQ(childrenNamed(nameFromTable(SceneHome::kLevelStartNameSlot)), 1);
    EXPECT_NE(
        dynamic_cast<LayerLevelStart*>(home()->getChildByName(nameFromTable(SceneHome::kLevelStartNameSlot))),
        nullptr);
}

TEST_F(Home, LeftIconsFillColumnsOfFourInTheFixedOrder) {
    // The car race started with the scene; an icon before it in the order, started later, sits at
    // (80, 190). The monopoly board, which the scheduler starts at this level, has no icon here.
    ActivityRegistry::registerActivity(EActivitiesType::MonopolyBoard, {});
    EXPECT_EQ(home()->leftIcon(EActivitiesType::MagicPair), nullptr);
    // The activity is registered while the first scene is already up, and its icon is checked in
    // the next scene.
    runActivity(EActivitiesType::MagicPair);
    SceneHome* next = enterHome();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next->leftIcon(EActivitiesType::MagicPair), nullptr);
    EXPECT_EQ(next->leftIcon(EActivitiesType::MagicPair)->getPosition(), engine::Vec2(80, 190));

    // The registration order differs from the expected places: MagicPair was registered before
    // these four yet comes fourth. JackpotDrop gets running hooks here in place of the ended ones
    // from SetUp.
    for (EActivitiesType type : {EActivitiesType::Tournament, EActivitiesType::JackpotDrop,
                                 EActivitiesType::ShellGame, EActivitiesType::PandaBingo})
        runActivity(type);
    next = enterHome();
    ASSERT_NE(next, nullptr);
    // Rows are 108 apart, from 190 to 190 + 3 * 108 = 514. The fifth icon therefore starts a new
    // column at x = 200, again at y = 190.
    const struct {
        EActivitiesType type;
        engine::Vec2 position;
    } places[] = {{EActivitiesType::Tournament, {80, 190}}, {EActivitiesType::JackpotDrop, {80, 298}},
                  {EActivitiesType::ShellGame, {80, 406}},  {EActivitiesType::MagicPair, {80, 514}},
                  {EActivitiesType::CarRace, {200, 190}},   {EActivitiesType::PandaBingo, {200, 298}}};
    for (const auto& place : places) {
        ASSERT_NE(next->leftIcon(place.type), nullptr) << toInt(place.type);
        EXPECT_EQ(next->leftIcon(place.type)->getPosition(), place.position) << toInt(place.type);
    }
}

TEST_F(Home, AutomaticPopupsStartAfterHalfASecondAndStopAtThree) {
    int asked = 0;
    // Returning true reports that a popup was opened, so each call uses up one of the scene's
    // automatic popups.
    SceneHome::openDueAutoPopup = [&asked](SceneHome&) {
        ++asked;
        return true;
    };
    step(1);  // the first home scene has asked by now
    asked = 0;
    SceneHome* next = enterHome();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->isInputOpen());
    // 0.45 s is just short of the half second, and the next 0.1 s brings the total to 0.55 s.
    // Input stays closed until that first request has been made.
    step(0.45);
    EXPECT_EQ(asked, 0);
    step(0.1);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(next->isInputOpen());
    auto& center = engine::NotificationCenter::instance();
    // One request has already been counted, so only two of these five posts may ask again: 1 + 2 =
    // 3. The remaining three must change nothing.
    for (int i = 0; i < 5; ++i)
        center.postNotification("check_show_layer");
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(SceneHome::showLayerTimes, 3);
    EXPECT_FALSE(next->autoPopupsArmed);
    // Entered from a level that was left, nothing opens the level-start popup at the end.
    EXPECT_EQ(next->getChildByName(nameFromTable(SceneHome::kLevelStartNameSlot)), nullptr);
}

TEST_F(Home, TheInstanceIsTheLiveHomeSceneOnly) {
    SceneHome* first = home();
    EXPECT_EQ(SceneHome::instance, first);
    SceneHome* second = enterHome();
    EXPECT_NE(second, first);
    EXPECT_EQ(SceneHome::instance, second);
    SceneLevel::replaceRunning();
    ASSERT_TRUE(stepUntil([this] { return level() != nullptr; }));
    // The instance is checked two frames after the level appears, when the change of scene has had
    // time to finish.
    stepFrames(2);
    EXPECT_EQ(SceneHome::instance, nullptr);
}

TEST_F(Home, OneCoinStoreOpensHoweverOftenItIsAsked) {
    for (int i = 0; i < 3; ++i)
        engine::NotificationCenter::instance().postNotification("show_coins_store");
    EXPECT_EQ(childrenNamed("LayerStoreCoins"), 1);
}

TEST_F(Home, KeyCodeOneTwentyFourOpensTheInventoryOverviewOnce) {
    auto& keys = engine::EventDispatcher::instance();
    // The neighbouring code 123 shows that the popup answers to one key and not to any release.
    keys.keyReleased(123);
    EXPECT_EQ(childrenNamed("LayerInventoryOverview"), 0);
    keys.keyReleased(124);
    keys.keyReleased(124);
    EXPECT_EQ(childrenNamed("LayerInventoryOverview"), 1);
}

TEST_F(Home, AWatchedFreeCoinsVideoShowsItsRewardHereOnly) {
    // sendVideoWatched() names no video, so the request made just before it decides which reward
    // follows. After the second video the count is still 1, which is the first reward's layer.
    VideoAdManager::request(kVideoFreeCoins);
    sendVideoWatched();
    step(1.1);
    EXPECT_EQ(childrenNamed("LayerFreeCoinsReward"), 1);
    VideoAdManager::request(kVideoLevelStart);
    sendVideoWatched();
    step(1.1);
    EXPECT_EQ(childrenNamed("LayerFreeCoinsReward"), 1);
}

TEST_F(Home, PlayOpensTheLevelStartPopupOnceTheScreenTakesTouches) {
    // One second takes the scene past the half second during which input is closed. A tap before
    // that would not open the popup.
    step(1);
    tap(home(), "root/top_group/play_group/play_button");
    EXPECT_EQ(childrenNamed(nameFromTable(SceneHome::kLevelStartNameSlot)), 1);
    EXPECT_EQ(home()->levelLabel()->getString(), "30");
}

}  // namespace
