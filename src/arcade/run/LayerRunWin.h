#pragma once

#include "app/FramedPopup.h"
#include "engine/Ref.h"

namespace engine::ui {
class Text;
}

// The layer over a run that reached the end of its track, on the frozen picture of the run: the
// bananas of the run, multiplied by the gauge under a swinging needle when a rewarded video is
// watched, paid into the banana wallet once, and the way home. Opening marks the stage won and keeps
// the bananas as its payout, so that a win never collected is paid when the entry screen next opens.
class LayerRunWin : public FramedPopup {
  public:
    static constexpr float kLeaveAfter = 1.8f;

    static LayerRunWin* create() { return engine::createRef<LayerRunWin>(); }
    bool init() override;
    ~LayerRunWin() override;

    int multiplier() const { return multiplier_; }
    // The gauge value under the needle; the labels show what it pays.
    void showMultiplier(int m);
    // Pays multiplier x the run's bananas and leaves for home. Once: later taps and videos pay
    // nothing.
    void collect();

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void swingNeedle();
    void addConfetti();
    void stopChoosing();
    static void leaveRun();

    engine::Node* counterNode_ = nullptr;
    engine::Node* source_ = nullptr;
    engine::Node* needle_ = nullptr;
    engine::ui::Widget* videoButton_ = nullptr;
    engine::ui::Widget* collectButtons_[2] = {nullptr, nullptr};
    engine::ui::Text* amountLabels_[3] = {nullptr, nullptr, nullptr};
    int multiplier_ = 1;
    bool collected_ = false;
};
