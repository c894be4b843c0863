// The run's track, HUD, pause menu, quit dialog and gesture guides, as the run scene uses them.
#include <cmath>
#include <string>

#include "ArcadeTest.h"
#include "app/LayerSettings.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "arcade/run/LayerMonkeyRunStart.h"
#include "arcade/run/LayerRunLevel.h"
#include "arcade/run/LayerRunPause.h"
#include "arcade/run/NodeRunGuide.h"
#include "arcade/run/RunSceneLinks.h"
#include "engine/Audio.h"
#include "engine/ui/Text.h"
#include "flow/SceneHome.h"

namespace {

class RunTrack : public ArcadeTest {
  protected:
    void SetUp() override {
        ArcadeTest::SetUp();
        runActivity(EActivitiesType::MonkeyRun, 100000);
    }
    void TearDown() override {
        // The links are shared, and a test may leave a function there that refers to its own local
        // variables. Clearing them keeps a later tap from calling it after those variables are
        // gone.
        RunSceneLinks::set({});
        ArcadeTest::TearDown();
    }
};

TEST_F(RunTrack, TheRunLevelRisesWithTheRestartsByAtMostFive) {
    struct Case {
        int stage, restarts, run;
    };
    // The stage is held between 1 and 8 and the restarts add 5 at most: 8 with 9 restarts gives 8
    // + 5 = 13, and 30 with none gives 8. A track with a flag has to come out for each of these
    // levels.
    for (const Case& c : {Case{1, 0, 1}, Case{3, 2, 5}, Case{8, 9, 13}, Case{0, 0, 1}, Case{30, 0, 8}}) {
        setIntSetting("monkey_level", c.stage);
        setIntSetting("monkey_restart_times", c.restarts);
        EXPECT_EQ(LayerRunLevel::level(), c.run) << c.stage << " " << c.restarts;
        auto* track = LayerRunLevel::create();
        ASSERT_NE(track, nullptr) << c.stage;
        EXPECT_NE(track->flag(), nullptr);
    }
    // 13 is the highest level the sum above can reach, so the next one wraps to 1 and does not go
    // on to 14.
    setIntSetting("monkey_run_level", 13);
    LayerRunLevel::nextLevel();
    EXPECT_EQ(getIntSetting("monkey_run_level", 0), 1);
    LayerRunLevel::nextLevel();
    EXPECT_EQ(getIntSetting("monkey_run_level", 0), 2);
}

TEST_F(RunTrack, ItScrollsUntilTheFlagIsTwoHundredFromTheRightEdge) {
    auto* track = LayerRunLevel::create();
    ASSERT_NE(track, nullptr);
    scene->addChild(track);
    // Movement is driven by static members, so it is started on the class and not on this track.
    LayerRunLevel::startMove();
    stepFrames(1);
    EXPECT_NEAR(track->levelNode()->getPositionX(), -8.37f, 0.01f);
    // The slowed step of 2.79 is a third of the normal 8.37, and it adds to the distance already
    // covered.
    LayerRunLevel::slowDown();
    stepFrames(1);
    EXPECT_NEAR(track->levelNode()->getPositionX(), -8.37f - 2.79f, 0.01f);
    LayerRunLevel::resetSpeed();
    const float fx = track->flag()->getPositionX();
    // The loop has no limit of its own; it ends because the track clears canMove when the flag
    // arrives.
    while (LayerRunLevel::canMove)
        stepFrames(1);
    EXPECT_TRUE(LayerRunLevel::isToPos);
    const float x = track->levelNode()->getPositionX();
    // The speed is negative, so x falls with each frame. These two checks put the flag on or right
    // of the line, by less than one step of 8.37.
    EXPECT_GE(x + fx, LayerRunLevel::screenW - 200);  // the frame that tested past it did not move
    EXPECT_LT(x + LayerRunLevel::speed / 60 + fx, LayerRunLevel::screenW - 200);
    // Progress is the distance scrolled over the flag's own x on the track.
    EXPECT_NEAR(LayerRunLevel::progress, std::fabs(x) / fx, 1e-4);
}

TEST_F(RunTrack, TheHudShowsTheProgressAndTheBananas) {
    auto* hud = LayerRunPause::create();
    ASSERT_NE(hud, nullptr);
    scene->addChild(hud);
    // The marker runs over 196 units, from 12.7 at no progress to 208.7 at the flag.
    for (const auto& [progress, x] : {std::pair{0.0f, 12.7f}, {1.0f, 208.7f}}) {
        LayerRunLevel::progress = progress;
        LayerRunPause::bananaCount = 7;
        // The values are static and the HUD picks them up in its update, so a frame has to pass
        // before it is read.
        stepFrames(1);
        EXPECT_FLOAT_EQ(hud->findChild("progress_marker")->getPositionX(), x);
        EXPECT_EQ(textAt(hud, "banana_label"), "x7");
    }
    RunSceneLinks::set({});
    tap(hud, "pause_button");  // no run scene to freeze: nothing happens
    EXPECT_EQ(engine::Director::instance().sceneStackDepth(), 1u);
}

TEST_F(RunTrack, PauseFreezesTheRunUnderTheMenuAndResumePopsIt) {
    engine::Node* shownMenu = nullptr;
    // Takes the place of the run scene: it wraps the menu in a bare scene for the HUD to push,
    // ignores the picture, and keeps the menu's pointer so that the test can tap in it.
    RunSceneLinks::set({{}, [&shownMenu](engine::RenderTexture*, engine::Node* menu) {
                            engine::Scene* frozen = engine::Scene::create();
                            frozen->addChild(menu);
                            shownMenu = menu;
                            return frozen;
                        }});
    auto* hud = LayerRunPause::create();
    scene->addChild(hud);
    stepFrames(1);
    tap(hud, "pause_button");
    stepFrames(1);
    EXPECT_EQ(engine::Director::instance().sceneStackDepth(), 2u);
    ASSERT_NE(shownMenu, nullptr);
    tap(shownMenu, "resume_button");
    stepFrames(30);
    EXPECT_EQ(engine::Director::instance().sceneStackDepth(), 1u);
    // Resuming has to bring back the very scene that was paused, with its state, and not a new
    // one.
    EXPECT_EQ(engine::Director::instance().getRunningScene(), scene);
}

TEST_F(RunTrack, SoundAndMusicAreTheMainSwitches) {
    auto* menu = LayerRunSettings::create();
    ASSERT_NE(menu, nullptr);
    scene->addChild(menu);
    step(0.5);
    for (const char* button : {"sound_button", "music_button"}) {
        const bool sound = LayerSettings::isSoundOn(), music = LayerSettings::isMusicOn();
        tap(menu, button);
        // Accepts a change in either switch, so the same loop serves both buttons; the second tap
        // must then put both back. The off mark checks count on sound and music being on at the
        // start.
        EXPECT_TRUE(LayerSettings::isSoundOn() != sound || LayerSettings::isMusicOn() != music) << button;
        EXPECT_TRUE(menu->findChild(button)->getChildByName("off_mark")->isVisible());
        tap(menu, button);
        EXPECT_EQ(LayerSettings::isSoundOn(), sound) << button;
        EXPECT_EQ(LayerSettings::isMusicOn(), music) << button;
        EXPECT_FALSE(menu->findChild(button)->getChildByName("off_mark")->isVisible());
    }
    EXPECT_NE(LayerRunSettings::musicId, -1);  // music back on plays the run's music
    LayerRunSettings::musicId = -1;
    // A looping effect the menu knows nothing about, to show how far the stop reaches when the id
    // is -1.
    const int effect = engine::Audio::instance().playEffect("mainland/x.ogg", true);
    tap(menu, "music_button");
    EXPECT_FALSE(engine::Audio::instance().isEffectPlaying(effect));  // no id known: all audio stops
}

TEST_F(RunTrack, ThePauseMenuReadsItsOwnTitleAndButtonsNotTheSettingsToggles) {
    // The texts are loaded before the menu is built, so that its labels can find them.
    loadLocalTexts();
    auto* menu = LayerRunSettings::create();
    ASSERT_NE(menu, nullptr);
    scene->addChild(menu);
    step(0.5);
    // The full path is needed because several nodes in the menu are called "Text"; a search by
    // that name alone could return the label of another button.
    const std::string panel = std::string("run_settings/") + nameFromTable(3) + "/" + nameFromTable(4) + "/";
    // A wrong path, or a node that is not a text, gives a word that shows up in the failure
    // message, where a null pointer would end the whole test program.
    auto reads = [menu](const std::string& path) {
        auto* label = dynamic_cast<engine::ui::Text*>(menu->findChild(path));
        return label ? label->getString() : "<missing>";
    };
    EXPECT_EQ(reads(panel + "title/Text"), "Paused");
    EXPECT_EQ(reads(panel + "language_label"), "Language");
    EXPECT_EQ(reads(panel + "resume_button/Text"), "Resume");
    EXPECT_EQ(reads(panel + "run_quit_button/Text"), "Quit");
}

TEST_F(RunTrack, TheQuitButtonCarriesItsLabelAtItsMiddle) {
    auto* menu = LayerRunSettings::create();
    ASSERT_NE(menu, nullptr);
    scene->addChild(menu);
    step(0.5);
    engine::Node* button = menu->findChild("run_quit_button");
    ASSERT_NE(button, nullptr);
    auto* label = dynamic_cast<engine::ui::Text*>(button->getChildByName("Text"));
    ASSERT_NE(label, nullptr);
    // The label is a child of the button, so their own coordinates cannot be compared; both
    // middles are taken to world space first.
    const auto middle = [](engine::Node* node) {
        return node->convertToWorldSpace(
            {node->getContentSize().width / 2, node->getContentSize().height / 2});
    };
    EXPECT_NEAR(middle(label).x, middle(button).x, 0.5);
    EXPECT_NEAR(middle(label).y, middle(button).y, 0.5);
}

TEST_F(RunTrack, QuitFromThePauseMenuLeavesOnlyTheHomeScene) {
    auto* frozen = engine::Scene::create();
    auto* menu = LayerRunSettings::create();
    frozen->addChild(menu);
    // Puts the menu's scene on top of the test scene, so the stack is two deep, as it is during a
    // pause.
    engine::Director::instance().pushScene(frozen);
    stepFrames(1);
    step(0.5);
    tap(menu, "run_quit_button");
    engine::Node* quit = frozen->getChildByName("LayerRunQuitLevel");
    ASSERT_NE(quit, nullptr);
    step(1.1);
    tap(quit, "stay_button");
    step(0.5);
    EXPECT_EQ(frozen->getChildByName("LayerRunQuitLevel"), nullptr);
    // Staying closes the dialog and must leave no request for a restart behind.
    EXPECT_FALSE(LayerMonkeyRunStart::isRestart);

    tap(menu, "run_quit_button");
    // The first dialog has been removed, so its pointer must not be used again; the second tap
    // made a new one.
    quit = frozen->getChildByName("LayerRunQuitLevel");
    step(1.1);
    tap(quit, "leave_button");
    // The flag is checked before time moves on: it is set by the tap itself, not by the change of
    // scene.
    EXPECT_TRUE(LayerMonkeyRunStart::isRestart);
    step(1);
    auto& director = engine::Director::instance();
    // A depth of 1 shows that the paused run below the menu is gone too, not just the menu's
    // scene.
    EXPECT_EQ(director.sceneStackDepth(), 1u);
    EXPECT_NE(dynamic_cast<SceneHome*>(director.getRunningScene()), nullptr);
}

TEST_F(RunTrack, ThreeJumpsCloseTheTapGuideAndTheHoldGuideWaitsForTheSwipe) {
    // The kind of guide is a static that has to be chosen before create.
    NodeRunGuide::type = NodeRunGuide::kTap;
    auto* guide = NodeRunGuide::create();
    ASSERT_NE(guide, nullptr);
    scene->addChild(guide, 1, nameFromTable(NodeRunGuide::kNameSlot));
    // The count alone does not change the picture: the guide shows a new tick after
    // refreshDisplay. Jump 2, for example, lights guide_tick2.
    for (int jump = 1; jump <= 3; ++jump) {
        NodeRunGuide::addTapCount(1);
        guide->refreshDisplay();
        EXPECT_TRUE(
            guide->findChild("guide_tick" + std::to_string(jump))->getChildByName("icon")->isVisible());
    }
    EXPECT_TRUE(NodeRunGuide::isTapDone());
    step(0.5);
    EXPECT_EQ(scene->getChildByName("NodeRunGuide"), nullptr);

    EXPECT_FALSE(NodeRunGuide::shouldShowHoldGuide());
    // A finished swipe is needed but not enough. The guide is refused at 0 and 1 seconds after it
    // and allowed at 2, so the wait is measured from the swipe.
    NodeRunGuide::markSwipeDone();
    EXPECT_FALSE(NodeRunGuide::shouldShowHoldGuide());
    engine::Clock::advance(1);
    EXPECT_FALSE(NodeRunGuide::shouldShowHoldGuide());
    engine::Clock::advance(1);
    EXPECT_TRUE(NodeRunGuide::shouldShowHoldGuide());

    setIntSetting("run_hold_count", 5);  // above 3: every tick shows, and the guide still closes
    NodeRunGuide::type = NodeRunGuide::kHold;
    guide = NodeRunGuide::create();
    scene->addChild(guide, 1, "hold");
    // Read before time passes, because the guide closes within the next half second and its nodes
    // go with it.
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(guide->findChild("guide_tick" + std::to_string(k))->getChildByName("icon")->isVisible());
    step(0.5);
    EXPECT_EQ(scene->getChildByName("hold"), nullptr);
    EXPECT_FALSE(NodeRunGuide::shouldShowHoldGuide());
}

TEST_F(RunTrack, APlayerWhoLearntTheTapInAnEarlierRunIsNotShownItAgain) {
    NodeRunGuide::addTapCount(3);
    // The count has to survive a relaunch, which it can only do if it is stored and not just held
    // in memory.
    relaunchOnScene();
    EXPECT_TRUE(NodeRunGuide::isTapDone());
    EXPECT_GT(NodeRunGuide::tapCount(), 2);  // the run layer shows the tap guide only up to 2
}

}  // namespace
