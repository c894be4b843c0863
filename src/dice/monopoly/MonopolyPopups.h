#pragma once

#include <array>

#include "app/FramedPopup.h"
#include "dice/WonLevelStars.h"
#include "dice/monopoly/MonopolyState.h"
#include "events/LayerEventWinPanel.h"

class LayerMonopolyBoard;

// The popups over the monopoly board. What they show is in the state already: the random reward was
// paid with the roll, the box and the building reward wait saved until their collect pays them, and
// the completion pays and starts the board over in one step. Each hands back to the board it lies on.
class MonopolyBoardPopup : public FramedPopup {
  protected:
    LayerMonopolyBoard* board() const;
    // Plays the closing frames, then lets the board redraw and offer what comes next.
    void closeToBoard(float after, int from = 182, int to = 204);
};

// Squares 3 and 14: what the random reward paid (0: 8000 cash, 1: a die, 2: 5000 extra coins).
class LayerMonopolyRandReward : public MonopolyBoardPopup {
  public:
    static LayerMonopolyRandReward* create(int outcome) {
        return engine::createRef<LayerMonopolyRandReward>(outcome);
    }
    using FramedPopup::init;
    bool init(int outcome);

  private:
    void onButton(engine::ui::Widget*, int) override {}
    void flyIconGroup(engine::Node* group, int outcome);
};

// Square 12: three of four boxes to open, then collect.
class LayerMonopolyBox : public MonopolyBoardPopup {
  public:
    static constexpr const char* kName = "LayerMonopolyBox";
    static constexpr int kCollectTag = 5;
    static LayerMonopolyBox* create() { return engine::createRef<LayerMonopolyBox>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void refreshOpened();
    // Box i's own layout in its node, its reward shown once it is open.
    void buildBox(int i, const MonopolyState::Box& box);
    void openBox(int i);

    std::array<engine::RefPtr<engine::Timeline>, MonopolyState::kBoxes> boxTimelines_{};
    std::array<engine::Node*, MonopolyState::kBoxes> boxRewards_{};
};

// The reward of a building: 2000 coins, a booster and a die.
class LayerMonopolyItems : public MonopolyBoardPopup {
  public:
    static constexpr const char* kName = "LayerMonopolyItems";
    static LayerMonopolyItems* create() { return engine::createRef<LayerMonopolyItems>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// All 12 buildings stand: 40000 coins plus the extra coins, and the board starts over.
class LayerMonopolyComplete : public MonopolyBoardPopup {
  public:
    // The name the board's completion popup has always had.
    static constexpr const char* kName = "ui_dream_dash_level_complete";
    static LayerMonopolyComplete* create() { return engine::createRef<LayerMonopolyComplete>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};

// The monopoly panel of the level-won dialog: the level's stars as tickets, once per win, and the bar
// towards the next 12.
class LayerMonopolyWin : public LayerEventWinPanel {
  public:
    static LayerMonopolyWin* create() { return engine::createRef<LayerMonopolyWin>(); }
    bool init() override;
    static WonLevelStars& stars();
};
