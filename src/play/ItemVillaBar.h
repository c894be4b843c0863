#pragma once

#include "play/HudItem.h"

namespace engine::ui {
class LoadingBar;
class Text;
}  // namespace engine::ui

// The villa bar of the home scene: how much furniture of villa v (0..4) has been placed. A complete
// villa pays its gift once, in the step that places its last piece (or, for a placement made
// elsewhere, when the bar next animates); the bar's fill and the reward popup that follow only show
// it. A collected villa's bar hides.
class ItemVillaBar : public HudItem {
  public:
    static constexpr int kVillas = 5;
    static constexpr int kCollectSteps = 4;

    static ItemVillaBar* create() { return engine::createRef<ItemVillaBar>(); }

    // Layout slot 791; button 678 (no press style) with its "Text", progress bar 793.
    void bindWidget(engine::Node* widget, int villa, engine::Node* parent);
    void refreshDisplay() override { refreshDisplay(false); }
    // Animated after a placement: the bar moves to its new fill and a complete villa pays.
    void refreshDisplay(bool animate);
    // Refreshes with animation 1.3 s from now.
    void playCollectEffect(engine::Vec2 point);

    // Collects villa v when all its furniture is placed and it is not yet collected: the collection
    // is counted and the gift granted in one step, and the bar of v shows it on its next animated
    // refresh.
    static void collectCompleteVilla(int villa);

    // The furniture target of villa v after `collected` collections; -1 once collected, 0 past the
    // foreseen collections; 0 for a villa or count outside the table.
    static int target(int villa, int collected);
    // Set when a villa gift is handed out; read by the villa view.
    static bool bShowVillaGift;

  private:
    void onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) override;
    void showGift();

    int villa_ = 0;
    engine::ui::Text* label_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
};
