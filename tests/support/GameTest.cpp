/*
 * Gives a test a game process of its own, with a temporary folder, a settings file, a fixed clock,
 * reset engine singletons and a Java host that the test can read. Frames are stepped by hand,
 * sixty to the second. relaunch keeps the saved data and drops what was in memory, whereas
 * startOver also wipes the saved files and puts the clock back. relaunchAtEveryFrame uses both to
 * cut a sequence at one frame after another and check what the next launch makes of it.
 */
#include "support/GameTest.h"

#include <cstdlib>
#include <random>

#include "app/GameApp.h"
#include "app/ProcessState.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "engine/SettingsStore.h"
#include "engine/SpriteFrameCache.h"
#include "support/Touch.h"

namespace {
std::filesystem::path makeTempDir() {
    std::random_device device;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto dir = base / ("fern-test-" + std::to_string(device()));
        // create_directory returns false when the name is taken, so a folder is never shared with
        // another run; the loop then tries a new name.
        if (std::filesystem::create_directory(dir))
            return dir;
    }
}

std::string resourceRoot() {
    const char* env = std::getenv("FERN_RESOURCES");
    return env ? env : FERN_TEST_RESOURCES;
}
}  // namespace

void GameTest::SetUp() {
    temp_ = makeTempDir();
    engine::SettingsStore::open(settingsPath().string());
    auto& files = engine::FileUtils::instance();
    files.reset();
    files.setResourceRoot(resourceRoot());
    files.setWritablePath(temp_.string());
    startProcess();
    engine::LayoutLoader::instance().reset();
    engine::LayoutLoader::instance().setStrict(true);
    engine::SpriteFrameCache::instance().reset();
    // Loaded as start-up does, for the suites that build a screen without a start-up.
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(GameApp::kSpriteSheet);
    ProcessState::resetAll();
}

void GameTest::startProcess() {
    engine::Clock::setTimeZoneOffset(0);
    engine::Clock::setFixed(2026, 1, 2, 12, 0, 0);
    engine::Random::reset();
    engine::Audio::instance().reset();
    engine::NotificationCenter::instance().reset();
    platform::JavaBridge::setHost(&java);
    auto& director = engine::Director::instance();
    director.reset();
    auto* view = engine::GLView::create("fernhollow");
    // Window and design size are the same, so touch points need no scaling.
    view->setFrameSize({1280, 720});
    view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::ExactFit);
    director.setOpenGLView(view);
}

// The text must match the reported one exactly; a missing sprite frame is reported as the word
// frame, a space and its name.
void GameTest::allowMissing(std::string what) {
    allowedMissing_.insert(std::move(what));
}

void GameTest::allowPlaceholders() {
    placeholdersAllowed_ = true;
    engine::LayoutLoader::instance().setStrict(false);
}

void GameTest::failOnMissingResources() const {
    std::vector<std::string> missing;
    // Placeholders silence only the layout misses; sprite frames are still checked.
    if (!placeholdersAllowed_)
        missing = engine::LayoutLoader::instance().misses();
    for (const std::string& frame : engine::SpriteFrameCache::instance().misses())
        missing.push_back("frame " + frame);
    for (const std::string& what : missing)
        if (!allowedMissing_.contains(what))
            ADD_FAILURE() << "missing " << what;
}

void GameTest::TearDown() {
    failOnMissingResources();
    // Scenes go first, while the notification centre, the Java host and the settings are still
    // there for whatever their destruction calls.
    engine::Director::instance().reset();
    engine::NotificationCenter::instance().reset();
    // The host is a member of this fixture, so the bridge must not keep the pointer beyond it.
    platform::JavaBridge::setHost(nullptr);
    engine::SettingsStore::close();
    engine::Clock::reset();
    std::error_code ec;
    std::filesystem::remove_all(temp_, ec);
}

void GameTest::step(double seconds) {
    // Rounds to the nearest frame: 0.5 s is 30 frames, and less than half a frame is none.
    stepFrames(static_cast<int>(seconds * 60 + 0.5));
}

void GameTest::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so code run in the frame already sees the new time.
        engine::Clock::advance(kFrame);
        engine::Director::instance().mainLoop(kFrame);
    }
}

void GameTest::hold(engine::Vec2 worldPoint, double seconds) {
    pressAt(worldPoint);
    step(seconds);
    liftAt(worldPoint);
}

// The clock, the temporary folder and the messages recorded by java carry over.
void GameTest::relaunch() {
    engine::Director::instance().reset();
    engine::NotificationCenter::instance().reset();
    engine::SettingsStore::close();
    engine::SettingsStore::open(settingsPath().string());
    ProcessState::resetAll();
}

void GameTest::startOver() {
    engine::Director::instance().reset();
    engine::NotificationCenter::instance().reset();
    engine::SettingsStore::close();
    // The save and whatever else the game wrote beside it; the fixture's folders stay.
    for (const auto& entry : std::filesystem::directory_iterator(temp_))
        if (entry.is_regular_file())
            std::filesystem::remove(entry.path());
    engine::SettingsStore::open(settingsPath().string());
    java.clear();
    // Puts clock and random numbers back to the same start, so that repeated walks of a sequence
    // can pass the same frames.
    startProcess();
    ProcessState::resetAll();
}

namespace {
// Thrown out of a walk at its cut, past the rest of the sequence.
struct CutHere {};
constexpr float kCutFrame = 1.0f / 60;
}  // namespace

void RelaunchCut::frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Checked before the frame runs: cut 0 throws without running any, cut 2 after two. The
        // full walk uses -1, which the count never equals.
        if (passed_ == cut_)
            throw CutHere{};
        engine::Clock::advance(kCutFrame);
        engine::Director::instance().mainLoop(kCutFrame);
        ++passed_;
    }
}

void RelaunchCut::seconds(double seconds) {
    frames(static_cast<int>(seconds * 60 + 0.5));
}

// finish receives the number of frames that ran. With 25 frames and every at 10, the cuts fall at
// 0, 10 and 20; every must be positive for the loop to end. The first failing cut stops the
// search.
void GameTest::relaunchAtEveryFrame(const PaidSequence& sequence, const FinishAndCheck& finish, int every) {
    RelaunchCut whole(-1);
    {
        SCOPED_TRACE("the sequence walked to its end");
        startOver();
        sequence(whole);
        relaunch();
        finish(whole.framesPassed());
    }
    for (int cut = 0; cut < whole.framesPassed() && !HasFailure(); cut += every) {
        SCOPED_TRACE("relaunched after frame " + std::to_string(cut));
        startOver();
        RelaunchCut walk(cut);
        try {
            sequence(walk);
        } catch (const CutHere&) {
        }
        ASSERT_EQ(walk.framesPassed(), cut) << "the sequence took another road on this walk";
        relaunch();
        finish(cut);
    }
}

std::vector<std::string> GameTest::notifications() const {
    return engine::NotificationCenter::instance().posted();
}

void GameTest::clearNotifications() {
    engine::NotificationCenter::instance().clearPosted();
}

std::vector<std::string> GameTest::soundsPlayed() const {
    std::vector<std::string> files;
    using Kind = engine::AudioRecord::Kind;
    for (const auto& r : engine::Audio::instance().record())
        if (r.kind == Kind::PlayEffect || r.kind == Kind::PlayMusic)
            files.push_back(r.file);
    return files;
}
