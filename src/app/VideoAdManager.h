#pragma once

#include <atomic>

#include "engine/Node.h"

// Which screen asked for the last rewarded video; each screen's "msg_video_watched" handler grants
// its reward only when the stored type is its own.
enum VideoRequestType : int {
    kVideoNone = -1,
    kVideoFreeCoins = 0,
    kVideoJackpotDrop = 1,
    kVideoExtraCardsFive = 2,
    kVideoExtraCardsThree = 3,
    kVideoLevelStart = 4,  // also the monkey-run win layer
    kVideoUnused = 5,
    kVideoDoubleReward = 6,
    kVideoMergeRewardChoice = 7,
    kVideoMergeReward = 8,
};

// The rewarded-video state and the invisible node that turns a watched video into the notification
// "msg_video_watched". The Java side's callbacks may come on another thread, so the flags are
// atomic; the node checks them once a second on the rendering thread.
class VideoAdManager : public engine::Node {
  public:
    static VideoAdManager* create() { return engine::createRef<VideoAdManager>(); }
    bool init() override;

    // Stores the type and asks the Java side for a video. Screens check isReady first.
    static void request(VideoRequestType requestType);
    static bool watchedFor(VideoRequestType requestType) { return type == requestType; }

    static VideoRequestType type;
    static std::atomic<bool> isReady;
    static std::atomic<bool> isWatchFinish;

  private:
    void check();
};
