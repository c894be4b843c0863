#pragma once

#include <array>

#include "app/FramedPopup.h"

// The small prompt the home scene opens at a few fixed levels, at most once per run of the app. Its
// main button hands over to the Java side (message 30) and is counted in "good_time"; after the
// second such answer the prompt never shows again.
class LayerGoodTime : public FramedPopup {
  public:
    static constexpr int kCloseTag = 0;
    static constexpr int kLaterTag = 1;
    static constexpr int kRateTag = 2;
    static constexpr int kMaxAnswers = 1;  // shown while "good_time" is at most this
    static constexpr std::array<int, 9> kLevels = {7, 20, 38, 49, 62, 79, 95, 123, 150};

    static LayerGoodTime* create() { return engine::createRef<LayerGoodTime>(); }
    bool init() override;

    // The player stands on a prompt level, has answered at most once and it has not shown this run.
    static bool canAutoShow();
    // Nothing to redraw: the prompt shows fixed texts.
    void refreshDisplay() {}

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;

    static bool hasShow;
    static const bool registeredReset;
};
