/*
 * Runs start-up from nativeInit() through GameApp::boot() against a fake platform, and checks what
 * it stores, reports, prepares and opens. The fixture's launch() is the common path: it creates
 * the application, installs a hand-over that records which first scene is asked for, and boots.
 * Tests that launch a second time call relaunch() in between, and the saved values carry over to
 * the next launch. The remaining tests cover going to the background and back, and entering the
 * application twice.
 */
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/GameClock.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/ScreenSize.h"
#include "app/Settings.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/SpriteFrameCache.h"
#include "play/GameConfigStore.h"
#include "play/LevelDataManager.h"
#include "support/GameTest.h"

namespace {

using platform::LoggedEvent;

constexpr double kHour = 3600;
constexpr double kDay = 86400;

std::string startPayload(int launches, int days, int months, int level, int language) {
    char text[160];
    // The months field is padded with a space, the launches, days and level with zeros: a second
    // launch on day 1 at level 1 in language 3 gives "start_times@002#enter_days@001#enter_mons@
    // 0#max_level@0001#lang@3#ver@5".
    std::snprintf(text, sizeof text,
                  "start_times@%03d#enter_days@%03d#enter_mons@%2d#max_level@%04d#lang@%d#ver@5", launches,
                  days, months, level, language);
    return text;
}

class Startup : public GameTest {
  protected:
    // Filled by the recording hand-over in call order; the launch table clears it before a repeat
    // launch to see that one alone.
    std::vector<FirstScene> scenesAsked;
    std::vector<int> lastWinTimes;

    // The level flow's hand-over, replaced by one that records what start-up asks of it.
    void recordHandover() {
        GameApp::setHandover({
            [this](int lastWin) { lastWinTimes.push_back(lastWin); },
            [this](FirstScene scene) {
                scenesAsked.push_back(scene);
                auto* made = engine::Scene::create();
                made->setName(scene == FirstScene::Level ? "level" : "home");
                return made;
            },
        });
    }

    // A new install: no saved values, no view, nothing asked yet.
    void freshInstall() {
        // The store is closed before its files are deleted and reopened afterwards on the same
        // path. The side files may not exist; remove() then returns false and does not throw.
        engine::SettingsStore::close();
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(settingsPath().string() + suffix);
        engine::SettingsStore::open(settingsPath().string());
        relaunch();
        engine::Clock::setFixed(2026, 1, 2, 12, 0, 0);
        scenesAsked.clear();
        java.clear();
    }

    void launch(bool withLevelFlow = true) {
        // nativeInit() comes first because it makes the application that gameApp() returns, and
        // the hand-over has to be in place before boot() asks for a scene.
        nativeInit(nullptr);
        if (withLevelFlow)
            recordHandover();
        else
            GameApp::setHandover({});
        ASSERT_TRUE(gameApp()->boot());
    }
};

// One row of the launch table: the first group is what the platform, save and clock supply, and
// from events on it is what start-up has to produce. The defaults describe a first run, so a row
// names only what differs; a row without events expects none to be sent.
struct Launch {
    const char* what;
    std::optional<double> afterFirst = std::nullopt;  // seconds after a first launch; none: the first launch
    int screenKind = 0;
    int language = 3;
    int level = 1;
    int minute = 0;
    int storedLanguage = 0;
    std::vector<LoggedEvent> events = {};
    int startTimes = 1;
    // The language in use afterwards. Device codes 30 and -1 are not taken over, so those rows
    // keep the stored index 7.
    int languageIndex = 3;
    float designWidth = 1280;
    // True for every screen kind in the table but 0, even where the design width stays 1280; only
    // kind 1 widens the design to 1440.
    bool wide = false;
    FirstScene scene = FirstScene::Level;
};

TEST_F(Startup, LaunchesRecordAndReportAsTheyShould) {
    const Launch launches[] = {
        {.what = "first run",
         .events = {{"game_install", "lang@3#screen0"},
                    {"a_test_bg", "1"},
                    {"game_start", startPayload(1, 0, 0, 1, 3)}}},
        {.what = "first run in an odd minute on a wide screen",
         .screenKind = 1,
         .minute = 1,
         .events = {{"game_install", "lang@3#screen1"},
                    {"a_test_bg", "2"},
                    {"game_start", startPayload(1, 0, 0, 1, 3)}},
         .designWidth = 1440,
         .wide = true},
        {.what = "screen kind 2",
         .screenKind = 2,
         .events = {{"game_install", "lang@3#screen2"},
                    {"a_test_bg", "1"},
                    {"game_start", startPayload(1, 0, 0, 1, 3)}},
         .wide = true},
        {.what = "screen kind unreadable",
         .screenKind = -1,
         .events = {{"game_install", "lang@3#screen-1"},
                    {"a_test_bg", "1"},
                    {"game_start", startPayload(1, 0, 0, 1, 3)}},
         .wide = true},
        {.what = "device language 30",
         .language = 30,
         .storedLanguage = 7,
         .events = {{"game_install", "lang@30#screen0"},
                    {"a_test_bg", "1"},
                    {"game_start", startPayload(1, 0, 0, 1, 30)}},
         .languageIndex = 7},
        {.what = "device language unreadable",
         .language = -1,
         .storedLanguage = 7,
         .events = {{"game_install", "lang@-1#screen0"},
                    {"a_test_bg", "1"},
                    {"game_start", startPayload(1, 0, 0, 1, -1)}},
         .languageIndex = 7},
        {.what = "a player past level 1",
         .level = 2,
         .events = {{"game_install", "lang@3#screen0"},
                    {"a_test_bg", "1"},
                    {"game_start", startPayload(1, 0, 0, 2, 3)}},
         .scene = FirstScene::Home},
        {.what = "30 hours later",
         .afterFirst = 30 * kHour,
         .events = {{"game_start", startPayload(2, 1, 0, 1, 3)}, {"game_day2", startPayload(2, 1, 0, 1, 3)}},
         .startTimes = 2},
        {.what = "6 days 5 hours later",
         .afterFirst = 6 * kDay + 5 * kHour,
         .events = {{"game_start", startPayload(2, 6, 0, 1, 3)}, {"game_day7", startPayload(2, 6, 0, 1, 3)}},
         .startTimes = 2},
        {.what = "clock set back an hour",
         .afterFirst = -kHour,
         .events = {{"game_start", startPayload(2, 0, 0, 1, 3)}},
         .startTimes = 2},
        {.what = "clock set back a whole day", .afterFirst = -kDay, .startTimes = 2},
        // The clock counts 366 days a year: 365 days take it a clock year on.
        {.what = "a clock year less a second later",
         .afterFirst = 365 * kDay - 1,
         .events = {{"game_start", startPayload(2, 365, 12, 1, 3)}},
         .startTimes = 2},
        {.what = "a clock year later", .afterFirst = 365 * kDay, .startTimes = 2},
    };
    for (const Launch& c : launches) {
        SCOPED_TRACE(c.what);
        freshInstall();
        setLanguageIndex(c.storedLanguage);
        LevelDataManager::setLevel(c.level);
        java.setValue(1, c.screenKind);
        java.setValue(3, c.language);
        engine::Clock::setFixed(2026, 1, 2, 12, c.minute, 0);
        // Taken before either launch: start_time must still hold this value after the second one,
        // while start_times has moved to 2.
        const int firstLaunch = nowSeconds();
        launch();
        // Rows with afterFirst launch again on the same save. The events and asked scenes of the
        // first launch are cleared in between, so the checks below see the last launch only.
        if (c.afterFirst) {
            java.clear();
            scenesAsked.clear();
            relaunch();
            engine::Clock::advance(*c.afterFirst);
            launch();
        }

        // On the rows set a whole day back or a clock year on, no events are sent, yet start_times
        // below still rises to 2.
        EXPECT_EQ(java.events(), c.events);
        EXPECT_EQ(getIntSetting("start_times", 0), c.startTimes);
        EXPECT_TRUE(getBoolSetting("init", false));
        EXPECT_EQ(getIntSetting("versions", 0), 5);
        EXPECT_EQ(getIntSetting("start_time", 0), firstLaunch);
        EXPECT_EQ(getIntSetting("a_test_bg", 0), c.minute % 2 == 1 ? 2 : 1);
        EXPECT_EQ(currentLanguage(), c.languageIndex);

        const engine::GLView* view = engine::Director::instance().getOpenGLView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getName(), "fernhollow");
        EXPECT_EQ(view->getDesignResolutionSize().width, c.designWidth);
        EXPECT_EQ(view->getDesignResolutionSize().height, 720);
        EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::ExactFit);
        EXPECT_EQ(isWideLayout(), c.wide);
        EXPECT_EQ(ScreenSize::sw, static_cast<int>(c.designWidth));
        EXPECT_EQ(ScreenSize::sh, 720);

        EXPECT_EQ(scenesAsked, std::vector<FirstScene>{c.scene});
        engine::Scene* running = engine::Director::instance().getRunningScene();
        ASSERT_NE(running, nullptr);
        EXPECT_EQ(running->getName(), c.scene == FirstScene::Level ? "level" : "home");
    }
}

TEST_F(Startup, PreparesTheViewResourcesAndTexts) {
    // Capturing has to be on before launch(), or the first line checked below would be lost.
    engine::Log::setCapture(true);
    GameConfigStore::set(EGameConfig::LastWinTime, 12345);
    auto& frames = engine::SpriteFrameCache::instance();
    // Emptied so that the frames found below can only come from this launch.
    frames.reset();
    launch();

    EXPECT_EQ(engine::Log::captured().front(), "[main] nativeInit");
    EXPECT_EQ(engine::Director::instance().getAnimationInterval(), 1.0f / 60);
    EXPECT_EQ(engine::FileUtils::instance().searchPaths(),
              (std::vector<std::string>{"ending_topological", "port_thriller", "callback_construct"}));
    // Loaded already by start-up, so this is not read again: it says whether that load found frames.
    EXPECT_TRUE(frames.addSpriteFramesWithFile(GameApp::kSpriteSheet));
    EXPECT_TRUE(frames.hasSpriteFrame("many_to_many/red_1.png"));
    EXPECT_FALSE(localString(0).empty());
    EXPECT_EQ(lastWinTimes, std::vector<int>{12345});

    engine::GLContextAttributes asked;
    asked.redBits = asked.greenBits = asked.blueBits = asked.alphaBits = 8;
    asked.depthBits = 24;
    asked.stencilBits = 8;
    asked.multisamplingCount = 0;
    EXPECT_EQ(engine::Application::glContextAttributes(), asked);
}

TEST_F(Startup, WithoutTheLevelFlowItOpensAnEmptyScene) {
    launch(false);
    ASSERT_NE(engine::Director::instance().getRunningScene(), nullptr);
    stepFrames(2);
    // Exactly 2 also shows that booting itself counts no frame.
    EXPECT_EQ(engine::Director::instance().getTotalFrames(), 2u);
}

// Two launches at the same second on the same save draw apart; a test's scripted draws outlive
// the start-up's seeding.
TEST_F(Startup, EachLaunchSeedsTheDrawsAfreshAndScriptedDrawsStay) {
    std::vector<std::vector<int>> dealt;
    for (int run = 0; run < 2; ++run) {
        // Both runs begin with a reset generator and the clock at the same second, so neither
        // leftover draws nor the time can be what makes the two lists differ.
        engine::Random::reset();
        relaunch();
        engine::Clock::setFixed(2026, 1, 2, 12, 0, 0);
        launch();
        std::vector<int> draws;
        for (int i = 0; i < 4; ++i)
            draws.push_back(engine::Random::next());
        dealt.push_back(draws);
    }
    EXPECT_NE(dealt[0], dealt[1]);

    // Scripted before the launch. That 7 comes out first afterwards also shows that start-up takes
    // no draw of its own from the script.
    engine::Random::script({7, 3});
    relaunch();
    launch();
    EXPECT_EQ(engine::Random::next(), 7);
    EXPECT_EQ(engine::Random::next(), 3);
}

TEST_F(Startup, TheBackgroundStopsFramesAndAudioUntilTheForeground) {
    launch();
    auto& audio = engine::Audio::instance();
    audio.playMusic("mainland/theme.ogg", true);
    stepFrames(3);
    const unsigned long frames = engine::Director::instance().getTotalFrames();

    gameApp()->enterBackground();
    stepFrames(5);
    EXPECT_EQ(engine::Director::instance().getTotalFrames(), frames);
    EXPECT_TRUE(audio.paused());

    gameApp()->enterForeground();
    EXPECT_FALSE(audio.paused());
    EXPECT_TRUE(audio.isMusicPlaying());
    // Two steps add two frames: the five steps taken in the background are dropped, not made up.
    stepFrames(2);
    EXPECT_EQ(engine::Director::instance().getTotalFrames(), frames + 2);
}

TEST_F(Startup, TheBackgroundSavesTheSettingsWithABackupAtOnce) {
    launch();
    stepFrames(1);
    engine::SettingsStore::instance().setInt("coins_seen", 77);  // between frames, as a touch writes
    // No frame runs after the write, so the saving has to happen inside this call.
    gameApp()->enterBackground();

    // The backup is a settings file of its own, holding what was written before the background.
    const std::string backup = settingsPath().string() + ".backup";
    ASSERT_TRUE(std::filesystem::exists(backup));
    // The store is reached through one shared instance, so the live file is closed before the
    // backup is opened in its place.
    engine::SettingsStore::close();
    ASSERT_TRUE(engine::SettingsStore::open(backup));
    EXPECT_EQ(engine::SettingsStore::instance().getInt("coins_seen", 0), 77);
    // Written by start-up, not by this test, so the backup holds the earlier settings as well as
    // the latest change.
    EXPECT_TRUE(engine::SettingsStore::instance().getBool("init", false));
}

TEST_F(Startup, TheInitEntryReplacesTheApplicationAndLaunchesRunOnce) {
    launch();
    const GameApp* first = gameApp();
    // A second boot() succeeds without launching again: the count stays 1.
    EXPECT_TRUE(gameApp()->boot());
    EXPECT_EQ(getIntSetting("start_times", 0), 1);

    // Cleared so that the last record checked below, the pause of all audio, must come from
    // nativeInit().
    engine::Audio::instance().clearRecord();
    nativeInit(nullptr);
    EXPECT_NE(gameApp(), first);
    EXPECT_EQ(engine::Application::current(), gameApp());
    EXPECT_FALSE(gameApp()->hasLaunched());
    ASSERT_FALSE(engine::Audio::instance().record().empty());
    EXPECT_EQ(engine::Audio::instance().record().back().kind, engine::AudioRecord::Kind::PauseAll);
}

}  // namespace
