#pragma once

#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"

namespace engine::ui {
class LoadingBar;
class Text;
}  // namespace engine::ui

// What sets one member of the spin panels apart: the event's saved tickets, the tickets its counter
// gathered in the level (taken, so that they are credited once), the layout and the title.
struct SpinWinPanelSpec {
    int layoutSlot = 0;
    std::function<int()> tickets;
    std::function<void(int)> addTickets;
    std::function<int()> takeLevelTickets;
    std::function<std::string()> title;
    // The wish wheel's bar wraps only when it ends below where it started, and stays still when it
    // ends where it started; the others' wraps whenever the level completed a spin.
    bool wrapsOnlyPastFull = false;
};

// The level-won panel of the events whose tickets buy spins of ten: the spins the tickets buy, the
// tickets towards the next spin as "n/10" and a bar with a knob. It credits the level's tickets to
// the event once, then counts and runs the bar from where the tickets stood to where they stand,
// through a full bar when a spin was completed; a level that added nothing leaves it still.
class LayerSpinWinPanel : public engine::Layer {
  public:
    static constexpr int kSpinCost = 10;
    static constexpr float kKnobSpan = 222;
    static constexpr float kStartDelay = 47.0f / 60;
    static constexpr int kCountSteps = 20;
    static constexpr float kCountStep = 1.0f / 21;

    static LayerSpinWinPanel* create(SpinWinPanelSpec spec) {
        return engine::createRef<LayerSpinWinPanel>(std::move(spec));
    }
    using engine::Layer::init;
    bool init(SpinWinPanelSpec spec);

    engine::Node* root() const { return root_; }

  private:
    void showTickets(int tickets);
    void run(int fromPercent, int toPercent, bool wraps);
    void countStep(int from, int to);

    SpinWinPanelSpec spec_;
    engine::Node* root_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::Node* spins_ = nullptr;
    engine::ui::Text* spinsLabel_ = nullptr;
    engine::ui::Text* count_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::Node* knob_ = nullptr;
    int counted_ = 0;
};

// The treasure express member.
class LayerTreasureExpressWin {
  public:
    static LayerSpinWinPanel* create();
};
