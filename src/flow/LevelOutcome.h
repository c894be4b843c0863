#pragma once

#include <functional>

// Tells whoever listens how each level ended: the desktop host prints it. Wiring, not saved state.
// A level's end also asks for a backup of the save, taken with the frame's commit.
class LevelOutcome {
  public:
    struct Observer {
        std::function<void(int level, int stars)> won;
        std::function<void(int level)> lost;
    };
    static void setObserver(Observer observer);

    static void reportWon(int level, int stars);
    static void reportLost(int level);
};
