#pragma once

#include "app/FramedPopup.h"

// The notice of a new tournament round that opens once per round on the home scene: three lines
// about the round, its time left, and a button that leads to the tournament.
class LayerTournamentResult : public FramedPopup {
  public:
    static constexpr int kCloseTag = 0;
    static constexpr int kGoTag = 1;

    static LayerTournamentResult* create() { return engine::createRef<LayerTournamentResult>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};
