#pragma once

#include <algorithm>

#include "engine/Scene.h"
#include "engine/Timeline.h"

class LayerMergeBoard;
namespace engine::ui {
class Widget;
}

// The merge screen, added over the home scene as "SceneMerge": the board and its widgets, the help
// on the first visit, and a close that lets the home scene go on with its popups. Also the season
// clock every part of the game asks whether the merge game is open, which starts each new season,
// and the rule for opening the screen on entering home.
class LayerMergeMain : public engine::Layer {
  public:
    static constexpr const char* kChildName = "SceneMerge";
    static constexpr const char* kHelpName = "LayerMergeHelp";

    static LayerMergeMain* create() { return engine::createRef<LayerMergeMain>(); }
    bool init() override;

    engine::Node* root() const { return root_; }
    engine::Node* panel() const { return panel_; }
    LayerMergeBoard* board() const { return board_; }

    static constexpr int kSeasonSeconds = 5184000;
    static constexpr int kLowestLevel = 23;
    static constexpr int kGraceSeconds = 86400;
    static constexpr int kAutoShowPause = 540;

    // Seconds left in the season; -1 while closed (below level 23, or within a day after the end).
    // Starts a new season, with every merge record reset, when none runs.
    static int secondsLeft();
    // What a season countdown shows: the seconds left, 0 in the day of grace.
    static int secondsShown() { return std::max(secondsLeft(), 0); }
    // Five or more kind-0 chests to open (banked tickets counted as chests), and the screen not
    // opened in the last 540 s.
    static bool shouldAutoShow();

  private:
    void placeColumns();
    void bindWidgets();
    void wireButtons();
    void onButtonTouch(engine::ui::Widget* button, int tag);
    void openHelp();
    void close();

    engine::Node* root_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::Node* panel_ = nullptr;
    LayerMergeBoard* board_ = nullptr;
    bool closing_ = false;
};

// The merge screen as the guide opens it.
void registerMergeScreen();
