#pragma once

#include "app/FramedPopup.h"

// The watch-video coin offer of the home scene, from level 60 on: a rewarded video for 6000 coins.
class LayerWatchVideoX2Offer : public FramedPopup {
  public:
    static constexpr int kNameSlot = 1047;
    static constexpr int kFromLevel = 60;
    static constexpr int kShowEvery = 13;
    static constexpr const char* kCounterKey = "watchx2";

    // Counts every time it is asked from level 60 on ("watchx2") and holds on the 13th, 26th, ... ask.
    static bool canAutoShow();
    // Opens the offer over the home scene unless it is open; never on the first entry of a launch.
    static bool showOnHome(engine::Node* home);

    static LayerWatchVideoX2Offer* create() { return engine::createRef<LayerWatchVideoX2Offer>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// After the offer's video: the coins, granted when the video was reported, fly to the counter.
class LayerWatchVideoX2Complete : public FramedPopup {
  public:
    static constexpr const char* kName = "LayerWatchVideoX2Complete";
    static constexpr int kCoins = 6000;

    // The home scene's reward of the offer's video: grants the coins, closes the offer and shows them.
    static void onVideoWatched(engine::Node* home);

    static LayerWatchVideoX2Complete* create() { return engine::createRef<LayerWatchVideoX2Complete>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};
