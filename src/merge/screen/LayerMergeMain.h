#pragma once

#include "engine/Scene.h"

// The merge screen. Here: the season clock every part of the game asks whether the merge game is
// open, which also starts each new season, and the rule for opening the screen on entering home.
class LayerMergeMain : public engine::Layer {
  public:
    static LayerMergeMain* create() { return engine::createRef<LayerMergeMain>(); }
    bool init() override;

    static constexpr int kSeasonSeconds = 5184000;
    static constexpr int kLowestLevel = 23;
    static constexpr int kGraceSeconds = 86400;
    static constexpr int kAutoShowPause = 540;

    // Seconds left in the season; -1 while closed (below level 23, or within a day after the end).
    // Starts a new season, with every merge record reset, when none runs.
    static int secondsLeft();
    // Five or more kind-0 chests to open (banked tickets counted as chests), and the screen not
    // opened in the last 540 s.
    static bool shouldAutoShow();
};
