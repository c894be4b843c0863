#pragma once

#include <functional>

// A paid sequence cut short by a relaunch at each of its frames.
//
// The sequence is written once, straight through, as a function of a `RelaunchCut`: it lays out
// the save, starts the game, taps, and lets frames pass only through `frames` or `seconds`. It is
// walked once to its end to count its frames, then again from a fresh save for every cut; a walk
// stops once its cut's count of frames has passed, the game relaunches on what it saved, and
// `finish` completes the sequence on the relaunched game and checks the books.
class RelaunchCut {
  public:
    // Steps `count` frames; the walk that is cut among them ends there.
    void frames(int count);
    void seconds(double seconds);

    int framesPassed() const { return passed_; }

  private:
    friend class GameTest;
    // -1: the walk to the end.
    explicit RelaunchCut(int cut) : cut_(cut) {}

    int cut_;
    int passed_ = 0;
};

using PaidSequence = std::function<void(RelaunchCut&)>;
// Called on the relaunched game with the frame the walk was cut at (the frame count of the whole
// sequence for the walk to its end).
using FinishAndCheck = std::function<void(int cutAtFrame)>;
