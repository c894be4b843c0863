/*
 * Passes calls to the Java bridge through one wrapper that catches whatever they throw and logs
 * it, so callers need no handling of their own.
 */
#include "app/JavaCalls.h"

#include <exception>

#include "engine/Log.h"
#include "platform/JavaBridge.h"
#include "play/LevelDataManager.h"

// A Java host that throws must not take the game down; the call is then simply lost.
namespace {
template <typename Call>
void guarded(const char* what, Call call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::log("java", "%s failed: %s", what, e.what());
    } catch (...) {
        engine::log("java", "%s failed", what);
    }
}
}  // namespace

bool interstitialLevelReached() {
    return LevelDataManager::level() > 7;
}

void sendMessageToJava(int message) {
    // Only the interstitial message depends on the level: at level 7 it is dropped here, without a
    // log line.
    if (message == kMessageInterstitial && !interstitialLevelReached())
        return;
    guarded("send message", [&] { platform::JavaBridge::sendMessage(message); });
}

int getValueFromJava(int id) {
    // Set before the call, so that a throw leaves -1 as the answer.
    int value = -1;
    guarded("get value", [&] { value = platform::JavaBridge::getValue(id); });
    return value;
}

void logEvent(const std::string& name, const std::string& payload) {
    guarded("log event", [&] { platform::JavaBridge::logEvent(name, payload); });
}
