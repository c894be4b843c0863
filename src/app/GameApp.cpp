#include "app/GameApp.h"

#include "engine/NotificationCenter.h"

#include <array>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "app/ActivityRegistry.h"
#include "app/GameClock.h"
#include "app/JavaCalls.h"
#include "app/LayoutGeometry.h"
#include "app/LocalText.h"
#include "app/ScreenSize.h"
#include "app/Settings.h"
#include "app/Subsystems.h"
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
#include "play/Saturating.h"

namespace {
constexpr const char* kViewName = "fernhollow";
constexpr float kFrameInterval = 1.0f / 60;
constexpr int kWideScreenKind = 1;
constexpr float kDesignHeight = 720;
constexpr float kWideDesignWidth = 1440;
constexpr float kDesignWidth = 1280;
constexpr std::array<const char*, 3> kSearchPaths = {"ending_topological", "port_thriller",
                                                     "callback_construct"};

constexpr int kDataVersion = 5;
constexpr int kLastAdoptedLanguage = 29;
constexpr int kDay = 86400;
constexpr int kMonth = 2592000;
// A first launch up to a day ahead (the clock was set back) still counts as day 0; one more than a
// 366-day clock year ago no longer counts at all.
constexpr std::int64_t kEarliestEntry = -(kDay - 1);
constexpr std::int64_t kLatestEntry = 366LL * kDay - 1;

GameApp::Handover& handover() {
    static GameApp::Handover wiring;
    return wiring;
}

std::unique_ptr<GameApp>& application() {
    engine::Audio::instance();  // made first, so that it outlives the application object at exit
    static std::unique_ptr<GameApp> app;
    return app;
}

__attribute__((format(printf, 1, 2))) std::string formatted(const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

void configureView(int screenKind) {
    auto& director = engine::Director::instance();
    if (!director.getOpenGLView())
        director.setOpenGLView(engine::GLView::create(kViewName));
    director.setAnimationInterval(kFrameInterval);
    const float width = screenKind == kWideScreenKind ? kWideDesignWidth : kDesignWidth;
    director.getOpenGLView()->setDesignResolutionSize(width, kDesignHeight,
                                                      engine::ResolutionPolicy::ExactFit);
}

void loadResources() {
    for (const char* path : kSearchPaths)
        engine::FileUtils::instance().addSearchPath(path);
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(GameApp::kSpriteSheet);
    loadLocalTexts();
}

// The launch counter, and on the very first run the install records and events.
void recordLaunch(int deviceLanguage, int screenKind) {
    setIntSetting("start_times", saturatingAdd(getIntSetting("start_times", 0), 1));
    if (getBoolSetting("init", false))
        return;
    setBoolSetting("init", true);
    setIntSetting("versions", kDataVersion);
    setIntSetting("start_time", nowSeconds());
    if (deviceLanguage >= 0 && deviceLanguage <= kLastAdoptedLanguage)
        setLanguageIndex(deviceLanguage);
    if (getIntSetting("versions", 1) >= 1)
        logEvent("game_install", formatted("lang@%d#screen%d", deviceLanguage, screenKind));
    const int group = localMinute() % 2 == 1 ? 2 : 1;
    setIntSetting("a_test_bg", group);
    logEvent("a_test_bg", std::to_string(group));
}

// "game_start" on every launch within a clock year of the first, with the day events on the
// second and the seventh day.
void sendStartEvents(int deviceLanguage) {
    const int versions = getIntSetting("versions", 1);
    if (versions < 1)
        return;
    const int launches = getIntSetting("start_times", 0);
    // Taken in 64 bits: a damaged first-launch time must not overflow into the window.
    const std::int64_t entered = std::int64_t{nowSeconds()} - getIntSetting("start_time", 0);
    if (entered < kEarliestEntry || entered > kLatestEntry)
        return;
    const std::string payload =
        formatted("start_times@%03d#enter_days@%03d#enter_mons@%2d#max_level@%04d#lang@%d#ver@%d", launches,
                  static_cast<int>(entered / kDay), static_cast<int>(entered / kMonth),
                  LevelDataManager::level(), deviceLanguage, versions);
    logEvent("game_start", payload);
    if (entered >= kDay && entered < 2 * kDay)
        logEvent("game_day2", payload);
    if (entered >= 6 * kDay && entered < 7 * kDay)
        logEvent("game_day7", payload);
}

// The rules' generator starts every process at the same seed: until something reseeds it, every
// launch would deal the same boards and draw the same prizes.
void seedDraws() {
    const std::int64_t millis = engine::Clock::epochSeconds() * 1000 + engine::Clock::now().millis;
    engine::Random::seed(engine::Random::deviceSeed() ^ static_cast<std::uint32_t>(millis));
}

void runFirstScene() {
    const FirstScene choice = LevelDataManager::level() == 1 ? FirstScene::Level : FirstScene::Home;
    engine::Scene* scene = handover().createFirstScene ? handover().createFirstScene(choice) : nullptr;
    if (!scene) {
        engine::log("main", "no %s scene to start in; opening an empty one",
                    choice == FirstScene::Level ? "level" : "home");
        scene = engine::Scene::create();
    }
    engine::Director::instance().runWithScene(scene);
}
}  // namespace

void GameApp::setHandover(Handover wiring) {
    handover() = std::move(wiring);
}

GameApp::~GameApp() {
    engine::Audio::instance().pauseAll();
}

void GameApp::initGLContextAttributes() {
    engine::GLContextAttributes attributes;
    attributes.redBits = 8;
    attributes.greenBits = 8;
    attributes.blueBits = 8;
    attributes.alphaBits = 8;
    attributes.depthBits = 24;
    attributes.stencilBits = 8;
    attributes.multisamplingCount = 0;
    setGLContextAttributes(attributes);
}

bool GameApp::launch() {
    seedDraws();
    const int screenKind = getValueFromJava(kValueScreenKind);
    const int deviceLanguage = getValueFromJava(kValueLanguage);
    setWideLayout(screenKind != 0);
    configureView(screenKind);
    loadResources();
    recordLaunch(deviceLanguage, screenKind);
    ActivityRegistry::settleAfterStop();
    if (handover().adoptLastWinTime)
        handover().adoptLastWinTime(GameConfigStore::get(EGameConfig::LastWinTime));
    sendStartEvents(deviceLanguage);
    ScreenSize::init();
    runFirstScene();
    return true;
}

void GameApp::enterBackground() {
    engine::Director::instance().stopAnimation();
    engine::Audio::instance().pauseAll();
    // A phone may end a backgrounded app without warning.
    auto& store = engine::SettingsStore::instance();
    store.requestBackup();
    store.commit();
}

void GameApp::enterForeground() {
    engine::Director::instance().startAnimation();
    engine::Audio::instance().resumeAll();
    // Screens waiting on something outside the app (a store payment) learn that the player is back.
    engine::NotificationCenter::instance().postNotification("app_enter_foreground");
}

void nativeInit(void* /*javaEnv*/) {
    engine::log("main", "nativeInit");
    installSubsystems();
    auto made = std::make_unique<GameApp>();
    application().swap(made);  // the one made before, if any, goes with `made`
}

GameApp* gameApp() {
    return application().get();
}
