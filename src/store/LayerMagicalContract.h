#pragma once

#include <array>
#include <optional>

#include "engine/Ref.h"
#include "engine/Timeline.h"
#include "app/FramedPopup.h"

class SavedSlots;

namespace engine::ui {
class LoadingBar;
class Text;
}  // namespace engine::ui

// The magical contract, activity 10: while it runs, stars won in levels wait in the contract; each
// time the screen opens they move onto a three-star bar and the reward step (0 to 4) rises by one,
// raising the bonus of the pack its buy button sells. The class is the screen and holds the state,
// saved under "magical_sale_config" as four numbers joined by "*".
class LayerMagicalContract : public FramedPopup {
  public:
    static constexpr int kCloseTag = 0;
    static constexpr int kBuyTag = 1;
    static constexpr int kLastStep = 4;
    static constexpr int kBarSize = 3;
    static constexpr int kStepCount = kLastStep + 1;
    // The pack the buy button sells.
    static constexpr int kProduct = 30;

    // The slots of the saved state.
    enum Slot { kStepSlot = 0, kBarSlot = 1, kStarSlot = 2, kShownSlot = 3, kSlotCount = 4 };

    // One move of the waiting stars onto the bar, as recorded: what the screen then animates.
    struct Pass {
        int barBefore = 0;
        int barFilled = 0;  // 0..3
        int stepBefore = 0;
    };

    // The seconds left of activity 10's run while 1..172800 are left; -1 otherwise.
    static int secondsLeft();

    static void loadState();
    static void saveState();
    // A new run: four zeros, saved.
    static void reset();

    // Stars won in levels and not yet moved onto the bar.
    static int starCount();
    static void setStarCount(int n);
    static int rewardStep();  // 0..4
    static int barStars();    // 0..3
    static void setRewardStep(int n);
    // The bonus of a step, in percent; 0 outside 0..4.
    static int bonusPercent(int step);

    // At least three stars are waiting or on the bar, and the screen has not opened by itself for
    // the current step.
    static bool canAutoShow();
    static void markShown();

    // Moves the waiting stars onto the bar and raises the step, all saved at once; none when no star
    // waits or the last step is reached.
    static std::optional<Pass> recordPass();

    static LayerMagicalContract* create() { return engine::createRef<LayerMagicalContract>(); }
    bool init() override;
    void refreshDisplay();
    // Records a pass and plays it: the bar fills, the step lights up and the new bonus shows.
    void showProgress();

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void showCountdown();
    // Shows a step and a bar as they stand, without animation.
    void showState(int step, int stars);
    void showBar(int stars);
    void playPass(const Pass& pass);

    engine::Node* panel_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::ui::Text* barLabel_ = nullptr;
    engine::ui::Text* bonusLabel_ = nullptr;
    engine::ui::Text* countdown_ = nullptr;
    engine::Node* bonusMark_ = nullptr;
    engine::RefPtr<engine::Timeline> bonusMarkTimeline_;
    std::array<engine::Node*, kStepCount> steps_{};
    std::array<engine::RefPtr<engine::Timeline>, kStepCount> stepTimelines_;

    static SavedSlots configs;
};
