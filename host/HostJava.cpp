/*
 * Reports each message and event the game sends to its Java side, then passes it on to
 * DesktopJavaHost. With no watcher set, a rewarded-video request also starts a countdown, which
 * afterFrame runs down before it fires the video callback.
 */
#include "HostJava.h"

#include "app/JavaCalls.h"
#include "app/NativeCallbacks.h"
#include "app/PurchaseRegistry.h"

namespace {
constexpr float kVideoSeconds = 1.0f;

std::string messageMeaning(int message) {
    switch (message) {
        case kMessageInterstitial:
            return "interstitial";
        case kMessageRewardedVideo:
            return "rewarded-video";
        case kMessageGoodTime:
            return "good-time";
        case kMessageLevelPlay:
            return "level-play";
        default:
            return isProduct(message - kProductMessageOffset)
                       ? "buy product " + std::to_string(message - kProductMessageOffset)
                       : "unknown";
    }
}
}  // namespace

HostJava::HostJava(platform::DesktopJavaConfig config, Report& report)
    : DesktopJavaHost(
          [&] {
              // The config is changed before the base is constructed from it: videos are answered
              // by this class or its watcher.
              config.completeVideos = false;
              return config;
          }(),
          gameNatives(), nullptr),
      report_(report) {}

void HostJava::sendMessage(int message) {
    report_.line("message", std::to_string(message) + " " + messageMeaning(message));
    DesktopJavaHost::sendMessage(message);
    if (watcher_)
        watcher_(message);
    else if (message == kMessageRewardedVideo)
        videoDue_ = kVideoSeconds;
}

void HostJava::logEvent(const std::string& name, const std::string& payload) {
    report_.line("event", name + " " + payload);
    DesktopJavaHost::logEvent(name, payload);
}

void HostJava::afterFrame(float dt) {
    // A negative value means that no video is due.
    if (videoDue_ < 0)
        return;
    videoDue_ -= dt;
    if (videoDue_ <= 0) {
        // Cleared before the callback, so a video requested from inside it keeps its new
        // countdown.
        videoDue_ = -1;
        fireVideoWatched();
    }
}
