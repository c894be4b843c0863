#pragma once

#include <array>

#include "play/GameItem.h"
#include "play/HudItem.h"

namespace engine {
class Sprite;
namespace ui {
class LoadingBar;
class Text;
}  // namespace ui
}  // namespace engine

// The suit quest of the home scene, from level 20 on: collect points by playing cards of one suit
// within a time limit, for a fixed reward. Points earned in a level wait in `tempCount`; back on the
// home scene the item flies them in, counts the progress up, completes as many quests as the points
// cover and grants each finished quest's reward at once, handing it to the quest reward pane to show.
class ItemQuest : public HudItem {
  public:
    static constexpr int kUnlockLevel = 20;
    static constexpr int kRewardSlots = 14;
    struct Reward {
        GameItem item;
        int count;
    };
    static const std::array<Reward, kRewardSlots> kRewards;

    static ItemQuest* create() { return engine::createRef<ItemQuest>(); }

    static bool isUnlocked();
    static int questType();
    static int current();
    static int target();
    static int endTime();
    static void setCurrent(int points);
    static void setTarget(int points);
    static GameItem rewardItem();
    static int rewardCount();
    // A card played onto the open pile: counts min(number + 1, 10) points when its type is the
    // quest's suit and the quest is unlocked.
    static bool addProgress(int cardType, int cardNumber);
    static bool hasPendingReward() { return willReward; }
    // The next quest's target, chosen once and kept until a quest takes it (reset).
    static int nextTarget(bool reset);

    void bindWidget(engine::Node* widget, engine::Node* parent);
    void refreshDisplay() override;
    // Starts the next quest: a new end time and suit when none runs, the next target and its reward.
    void newQuest();
    void showPopup();
    void hidePopup();
    // One step of the count-up; schedules the next.
    void countUpStep();
    bool isPopupShown() const { return popupShown_; }

    // Pending points of the last level, not yet shown.
    static int tempCount;
    // A reward will be shown on the home scene.
    static bool willReward;
    // The long-absence bonus: -1 none, 0 and 1 the two bonus quests, 2 spent.
    static int longTimeReEnterIndex;

  private:
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;
    void showPendingPoints();
    void flyPoints();
    void arrive(int k);
    void closePopupFrames();
    void refreshProgress();
    // Grants the finished quest's reward and hands it to the pane; shows the pane when asked.
    void payQuest(Reward reward, bool showPane);
    void continueCountUp(float delay);

    engine::Node* popup_ = nullptr;
    engine::Node* rewardHolder_ = nullptr;
    engine::ui::Text* typeLabel_ = nullptr;
    engine::ui::Text* progressLabel_ = nullptr;
    engine::ui::Text* timeLabel_ = nullptr;
    engine::ui::Text* plusLabel_ = nullptr;
    engine::ui::LoadingBar* progressBar_ = nullptr;
    std::array<engine::Sprite*, 4> suitPictures_{};
    bool popupShown_ = false;
};
