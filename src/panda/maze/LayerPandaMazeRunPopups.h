#pragma once

#include <array>
#include <vector>

#include "app/FramedPopup.h"
#include "panda/maze/PandaMazeBoard.h"

namespace engine::ui {
class Text;
}

// The popups of a maze run. Each acts on the state in the tap that decides; what follows only shows.

// Out of lives: pay tickets for five more, or give the run up.
class LayerPandaMazeLives : public FramedPopup {
  public:
    static LayerPandaMazeLives* create() { return engine::createRef<LayerPandaMazeLives>(); }
    bool init() override;
    void refreshDisplay();

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    engine::ui::Text* ticketLabel_ = nullptr;
};

// The exit of a board: collect the run's rewards, or go on to the next board for the phase prize.
class LayerPandaMazeCongrats : public FramedPopup {
  public:
    static LayerPandaMazeCongrats* create() { return engine::createRef<LayerPandaMazeCongrats>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void collect(engine::ui::Widget* button);
    void goOn(engine::ui::Widget* button);
    std::vector<engine::Node*> holders_;
};

// A card cell's reward, drawn when the panda reached it, shown for a moment.
class LayerPandaMazeBlockCardAni : public FramedPopup {
  public:
    static constexpr const char* kChildName = "LayerPandaMazeBlockCardAni";
    static constexpr float kShownSeconds = 1.9166666f;

    static LayerPandaMazeBlockCardAni* create(MazeReward reward) {
        return engine::createRef<LayerPandaMazeBlockCardAni>(reward);
    }
    using FramedPopup::init;
    bool init(MazeReward reward);

  private:
    void onButton(engine::ui::Widget* /*widget*/, int /*tag*/) override {}
};

// Opens the pumpkins held, one at a time, into three rewards each.
class LayerPandaMazePumpkin : public FramedPopup {
  public:
    static constexpr const char* kChildName = "LayerPandaMazePumpkin";

    static LayerPandaMazePumpkin* create() { return engine::createRef<LayerPandaMazePumpkin>(); }
    bool init() override;
    // A new draw for the next pumpkin.
    void refreshDisplay();
    const std::array<MazeReward, 3>& shown() const { return rewards_; }

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    std::array<MazeReward, 3> rewards_{};
    std::array<engine::Node*, 3> tools_{};
    std::array<engine::ui::Text*, 3> labels_{};
    engine::ui::Widget* take_ = nullptr;
    engine::ui::Widget* next_ = nullptr;
    engine::Node* effects_ = nullptr;
};

// Shows the non-empty run slots in the cells of the row node for their count; the icon holders.
std::vector<engine::Node*> showRunRewards(engine::Node* panel, const std::vector<MazeReward>& rewards);
