#pragma once

#include <string>
#include <vector>

#include "app/LayerPopup.h"
#include "engine/Geometry.h"
#include "play/GameItem.h"

// What the shared reward and chest popups have in common: up to three rewards, each granted through
// the inventory's reward road exactly once, when the popup is shown (or when it is given the reward,
// if it already shows); the icons only show what was granted. Leaving mid-animation loses nothing and
// grants nothing twice. The layout holds the slots "reward_1" to "reward_3".
class LayerRewardPopup : public LayerPopup {
  public:
    static constexpr int kMaxRewards = 3;
    // A reward that appears where the popup shows it rather than flying in.
    static constexpr engine::Vec2 kOwnPosition{-1000, -1000};

    struct Reward {
        GameItem item;
        int count;
        engine::Vec2 from;  // world point the icon flies in from, or kOwnPosition
        bool granted = false;
    };

    // Further rewards past three, no item and counts below 1 are ignored.
    void addReward(GameItem item, int count, engine::Vec2 from = kOwnPosition);
    // Shows a reward its caller has already granted; the popup does not grant it again.
    void addGrantedReward(GameItem item, int count, engine::Vec2 from = kOwnPosition);
    const std::vector<Reward>& rewards() const { return rewards_; }
    // The world point the icons fly to when collected; the top of the screen until set.
    void setTargetPoint(engine::Vec2 target) { target_ = target; }

    void onEnter() override;

  protected:
    // Called once, when first shown, before the rewards are granted: the popup may add its own.
    virtual void onShown() {}
    // Wires the layout's "btn_collect" to collect().
    void wireCollectButton();
    // Disables the collect button, flies the icons to the target and closes.
    void collect();
    void onButton(int /*action*/) override { collect(); }
    // Flies a copy of each icon from its slot to the target on the popup's parent.
    void flyIconsToTarget();
    void refreshDisplay();

  private:
    void add(Reward reward);
    void grantPending();

    std::vector<Reward> rewards_;
    engine::Vec2 target_{-1, -1};
    bool shown_ = false;
};
