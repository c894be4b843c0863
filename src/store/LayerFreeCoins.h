#pragma once

#include <array>

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/ui/Button.h"
#include "play/GameItem.h"

// Free coins by rewarded video: up to four watches in a row, one back per full hour once all four
// are used. The popup shows the three rewards the next video gives and the watch button.
class LayerFreeCoins : public engine::Layer {
  public:
    static constexpr int kWatches = 4;
    static constexpr int kRewardSlots = 3;
    static constexpr int kRefillSeconds = 3600;

    // "free_coins_w_times", read as 0..4.
    static int watchesLeft();
    // "free_coins_add_start_time": the clock second the hourly refill counts from; 0 when none runs.
    static int windowStart();
    // Adds to the watches left (kept in 0..4); using the last one starts the refill clock.
    static void changeWatches(int delta);
    // Gives back one watch per full hour since the refill clock started, keeping the part of an hour
    // already run; the clock stops once all four are back.
    static void refillWatches();
    static bool canAutoShow();

    // The rewards of the next video, slot by slot; in memory only.
    static std::array<GameItem, kRewardSlots> items;
    static std::array<int, kRewardSlots> counts;
    // Three coin slots of 1000..1150, and in 80 of 100 rolls a booster in one of them.
    static void rollRewardSlots();

    static LayerFreeCoins* create() { return engine::createRef<LayerFreeCoins>(); }
    bool init() override;

    // Rolls and shows the next three rewards; delay in seconds before their reveal.
    void rollRewards(float delay);
    void refreshDisplay();

  private:
    void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
    void findChildren();
    void startIdleMotions();
    void setTexts();
    void showRewardCells();
    void revealRewards(float delay);
    void watchVideo();
    void rollAgain();

    engine::Node* root_ = nullptr;
    engine::Node* panel_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::ui::Button* watchButton_ = nullptr;
    engine::ui::Button* rollButton_ = nullptr;
    engine::ui::Text* watchLabel_ = nullptr;
    engine::ui::Text* counterLabel_ = nullptr;
    engine::ui::Text* timerLabel_ = nullptr;
    engine::Node* timerPanel_ = nullptr;
    engine::Node* effectHolder_ = nullptr;
    std::array<engine::Node*, kWatches> marks_{};
    std::array<engine::Node*, kRewardSlots> cells_{};
    bool rollLocked_ = false;
    bool closing_ = false;
};
