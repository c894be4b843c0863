#pragma once

#include "flow/FlowDialog.h"

// Before giving a level up: shows what was collected in it and would be lost. Giving up opens the
// lose screen; the other button plays on.
class LayerConfirmQuitLevel : public FlowDialog {
  public:
    static constexpr const char* kChildName = "LayerConfirmQuitLevel";
    static constexpr int kStakes = 5;

    static LayerConfirmQuitLevel* create() { return engine::createRef<LayerConfirmQuitLevel>(); }
    bool init() override;
    void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) override;

    // What the level has collected that a quit would forfeit, in the popup's order: merge tickets,
    // magic pair tickets, quest points, treasure express tickets and wish wheel tickets. The events'
    // counts are their HUD counters' stakes (HudLinks::ticketStakes); 0 for a stake outside 0..4.
    static int stakeCount(int stake);
    static bool hasItemsAtStake();

  private:
    void showStakes();
};
