#pragma once

#include <array>
#include <vector>

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/ui/Button.h"
#include "play/GameItem.h"

// What one claim of the daily reward gave: the reward day (0..6), its coins and its boosters.
struct DailyRewardClaim {
    int day = 0;
    int coins = 0;
    std::vector<GameItem> boosters;
};

// The once-a-day gift popup of the home scene: a cycle of seven reward days, claimed with one button.
// The claim is saved and granted in one step on the first tap; the rest of the popup only shows it.
class LayerDailyReward : public engine::Layer {
  public:
    static constexpr int kDays = 7;

    // The reward day of today's claim: the day after the last claim's when it was yesterday, the same
    // when it was today, else 0 (stored at once).
    static int currentDayIndex();
    static bool isClaimedToday();
    // Once per run of the app, on a day not yet claimed, above level 4.
    static bool canAutoShow();
    static void saveClaim();
    // 2000 coins on day 0, 500 more each day.
    static int dayCoins(int day);
    // Saves today's claim and grants its coins and boosters (drawn from the engine generator); a day
    // already claimed gives nothing.
    static DailyRewardClaim claim();

    // Set once the popup has been shown in this run of the app.
    static bool hasShow;

    static LayerDailyReward* create() { return engine::createRef<LayerDailyReward>(); }
    bool init() override;

    // The day cells from the saved claim.
    void refreshDisplay();
    // Closing frames, then "check_show_layer" and the popup's removal.
    void close();

  private:
    void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
    // The close button's closing waits a little longer than the one after a claim.
    void closeAfter(float seconds);
    void startClaim();
    void playClaimAnimation(int day);
    void showRewards();
    // The reward node that jumps to its place and hands its reward over; `appear` seconds hidden.
    void flyOut(engine::Node* node, GameItem item, int count, engine::Vec2 target, float appear, bool last);

    engine::Node* root_ = nullptr;
    engine::Node* panel_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::ui::Button* claimButton_ = nullptr;
    engine::ui::Button* closeButton_ = nullptr;
    DailyRewardClaim claim_;
    bool closing_ = false;
};
