#pragma once

#include <functional>

// Process-wide game state lives in static members read from the settings store on
// first use. Each owner registers a reset here so that a test can simulate a fresh
// process or a relaunch.
class ProcessState {
  public:
    using Reset = std::function<void()>;

    // Registers once per owner; returns true so it can initialise a static.
    static bool registerReset(Reset reset);
    static void resetAll();
};
