// The test entry beside libfernhollow.so: the natives of the Java test's class Driver, which do what
// the app's engine host and a test fixture do around the library (a save, the resources, a fixed
// clock, start-up, frames) and read back what the game did.
#include <jni.h>

#include <algorithm>
#include <string>
#include <thread>

#include "JavaPackage.h"
#include "app/GameApp.h"
#include "app/JavaCalls.h"
#include "app/Settings.h"
#include "app/VideoAdManager.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/NotificationCenter.h"
#include "engine/SettingsStore.h"
#include "play/CoinWallet.h"
#include "store/LayerCoinStore.h"

namespace {
constexpr float kFrame = 1.0f / 60;

std::string text(JNIEnv* env, jstring value) {
    const char* chars = env->GetStringUTFChars(value, nullptr);
    std::string copy = chars ? chars : "";
    env->ReleaseStringUTFChars(value, chars);
    return copy;
}
}  // namespace

extern "C" {

// The VM looks a library's load hook up through its dependencies too: without this one it would run
// the game library's a second time.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) {
    return JNI_VERSION_1_6;
}

// A new install in `dataDir`, started at 2026-01-02 12:00:00 UTC on a 1280-wide screen.
JNIEXPORT jboolean JNICALL FERN_JNI_NATIVE(Driver, start)(JNIEnv* env, jclass, jstring dataDir,
                                                          jstring resources) {
    const std::string folder = text(env, dataDir);
    auto& files = engine::FileUtils::instance();
    files.setResourceRoot(text(env, resources));
    files.setWritablePath(folder);
    if (!engine::SettingsStore::open(folder + "/settings.db"))
        return JNI_FALSE;
    engine::Clock::setTimeZoneOffset(0);
    engine::Clock::setFixed(2026, 1, 2, 12, 0, 0);
    auto* view = engine::GLView::create("fernhollow");
    view->setFrameSize({2560, 1440});
    engine::Director::instance().setOpenGLView(view);
    return gameApp() && gameApp()->boot() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL FERN_JNI_NATIVE(Driver, stop)(JNIEnv*, jclass) {
    engine::Director::instance().reset();
    engine::SettingsStore::close();
}

JNIEXPORT void JNICALL FERN_JNI_NATIVE(Driver, stepFrames)(JNIEnv*, jclass, jint frames) {
    for (int i = 0; i < frames; ++i) {
        engine::Clock::advance(kFrame);
        engine::Director::instance().mainLoop(kFrame);
    }
}

JNIEXPORT jint JNICALL FERN_JNI_NATIVE(Driver, intSetting)(JNIEnv* env, jclass, jstring key) {
    return getIntSetting(text(env, key), 0);
}

JNIEXPORT jint JNICALL FERN_JNI_NATIVE(Driver, notificationCount)(JNIEnv* env, jclass, jstring name) {
    const auto posted = engine::NotificationCenter::instance().posted();
    return static_cast<jint>(std::count(posted.begin(), posted.end(), text(env, name)));
}

JNIEXPORT jint JNICALL FERN_JNI_NATIVE(Driver, coins)(JNIEnv*, jclass) {
    return CoinWallet::coins();
}

JNIEXPORT jint JNICALL FERN_JNI_NATIVE(Driver, packCoins)(JNIEnv*, jclass, jint product) {
    return LayerCoinStore::packCoins(product);
}

// A rewarded video that no screen asked for: message 8 goes out, the watched report is ignored.
JNIEXPORT void JNICALL FERN_JNI_NATIVE(Driver, requestVideo)(JNIEnv*, jclass) {
    VideoAdManager::request(kVideoUnused);
}

// `count` events from inside one native call, as a frame loop sends them.
JNIEXPORT void JNICALL FERN_JNI_NATIVE(Driver, logEvents)(JNIEnv*, jclass, jint count) {
    for (int i = 0; i < count; ++i)
        logEvent("jni_probe", std::to_string(i));
}

// Value `id` and one event, asked from a thread the VM has never seen.
JNIEXPORT jint JNICALL FERN_JNI_NATIVE(Driver, valueFromNewThread)(JNIEnv*, jclass, jint id) {
    int value = 0;
    std::thread thread([&] {
        value = getValueFromJava(id);
        logEvent("jni_thread", std::to_string(value));
    });
    thread.join();
    return value;
}

}  // extern "C"
