#pragma once

#include "app/FramedPopup.h"

// The chest of a finished building: its coins count up, and the collect button pays them, opens the
// next building and lets the build screens move on. Nothing is paid until collect: a chest lost
// before it is offered again.
class LayerMergeBuildChest : public FramedPopup {
  public:
    static constexpr int kSteps = 120;

    static LayerMergeBuildChest* create() { return engine::createRef<LayerMergeBuildChest>(); }
    bool init() override;

    // The coins the next chest pays.
    static int rewardCoins;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void countUp();
    void collect();

    engine::Node* coins_ = nullptr;
    engine::ui::Widget* collect_ = nullptr;
    int step_ = 0;
};
