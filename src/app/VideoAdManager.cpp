/*
 * Keeps the rewarded-video state in statics and polls it from a node's schedule. request() notes
 * who is asking and messages Java; a finished video is later picked up by check(), which posts the
 * notification.
 */
#include "app/VideoAdManager.h"

#include "app/JavaCalls.h"
#include "app/ProcessState.h"
#include "engine/NotificationCenter.h"

VideoRequestType VideoAdManager::type = kVideoNone;
std::atomic<bool> VideoAdManager::isReady{false};
std::atomic<bool> VideoAdManager::isWatchFinish{false};

namespace {
[[maybe_unused]] const bool registered = ProcessState::registerReset([] {
    VideoAdManager::type = kVideoNone;
    VideoAdManager::isReady = false;
    VideoAdManager::isWatchFinish = false;
});
}  // namespace

bool VideoAdManager::init() {
    setVisible(false);
    schedule([this](float) { check(); }, 1.0f, "video_watched_check");
    return true;
}

void VideoAdManager::request(VideoRequestType requestType) {
    // Stored before the message goes out, so that even a quick report finds the new type in place.
    type = requestType;
    sendMessageToJava(kMessageRewardedVideo);
}

// Clearing by exchange keeps a report that arrives during the check for the next one.
void VideoAdManager::check() {
    if (isWatchFinish.exchange(false))
        engine::NotificationCenter::instance().postNotification("msg_video_watched");
}
