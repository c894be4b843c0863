#pragma once

// The daily chest cell beside the chest buttons. Here: when it offers a free kind-0 chest for a
// rewarded video.
class ItemMergeDailyReward {
  public:
    static constexpr int kVideosPerDay = 10;
    static constexpr int kWaitSeconds = 20;

    // While no kind-0 chest is left, a video is ready, fewer than 10 were watched today and more
    // than 20 s passed since the last change. A new local day starts the count again.
    static bool canShow();
};
