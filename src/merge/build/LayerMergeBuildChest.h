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
    ~LayerMergeBuildChest() override;

    // The coins the next chest pays.
    static int rewardCoins;
    // A chest is open (wherever its screen put it); a lost chest clears it, so it can be offered again.
    static bool bShow;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void countUp();
    void collect();
    void payCoins(engine::Node* parent);

    engine::Node* coins_ = nullptr;
    engine::ui::Widget* collect_ = nullptr;
    int step_ = 0;
};
