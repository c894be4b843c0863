#pragma once

#include "app/FramedPopup.h"
#include "chance/egg/EggSmashState.h"
#include "events/LayerEventWinPanel.h"

class LayerEggSmash;

// The popups of the egg smash; each opens once under its name on the parent it is given (the home
// scene, beside the board).
void openEggSmashHelp(engine::Node* parent);
void openEggSmashRewardBoxes(engine::Node* parent, const EggSmashState::Smash& smash);
// The board open beside the popup, by its name on the parent; null when it is closed.
LayerEggSmash* eggSmashBoardBeside(engine::Node* popup);

// What a smash revealed: its reward, or the boxes it opened with their contents. Everything was
// granted by the smash; the collect only shows it flying and hands back to the board.
class LayerEggSmashRewardBoxes : public FramedPopup {
  public:
    static constexpr int kNameSlot = 2581;
    static LayerEggSmashRewardBoxes* create(const EggSmashState::Smash& smash) {
        return engine::createRef<LayerEggSmashRewardBoxes>(smash);
    }
    using FramedPopup::init;
    bool init(const EggSmashState::Smash& smash);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void showReward();
    void openBoxes();
    void showBoxContents(engine::Node* boxPanel);
    void flyBoxContents(engine::Node* boxPanel);
    void handBack(float hideAfter);

    EggSmashState::Smash smash_;
    engine::Node* group_ = nullptr;
    engine::Node* anchor_ = nullptr;
    engine::Timeline* boxTimeline_ = nullptr;
};

// The board is done: the next one is laid out when this closes.
class LayerEggSmashMysteryEggs : public FramedPopup {
  public:
    static constexpr const char* kName = "LayerEggSmashMysteryEggs";
    static LayerEggSmashMysteryEggs* create() { return engine::createRef<LayerEggSmashMysteryEggs>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// The rules.
class LayerEggSmashHelp : public FramedPopup {
  public:
    static constexpr const char* kName = "LayerEggSmashHelp";
    static LayerEggSmashHelp* create() { return engine::createRef<LayerEggSmashHelp>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// The egg smash panel of the level-won dialog: credits the hammers of the level once and runs the
// progress towards the next set.
class LayerEggSmashWinProgress : public LayerEventWinPanel {
  public:
    static LayerEggSmashWinProgress* create() { return engine::createRef<LayerEggSmashWinProgress>(); }
    bool init() override;
};
