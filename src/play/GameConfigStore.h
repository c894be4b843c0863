#pragma once

// The named slots of the game-config store.
enum class EGameConfig : int {
    WinStreak = 0,     // levels won in a row
    CarriedShift = 1,  // the dynamic difficulty's last adjustment
    LastWinTime = 2,   // game-clock time of the last win, 0 before the first
    LevelPlays = 3,    // plays of the current level since it was last won
    LossCount = 4,     // losses counted since the last win
};

// A few integers the level flow carries from one level to the next, saved under "game_config" as
// decimal numbers joined by "*". Loaded on first use; saved after every change.
class GameConfigStore {
  public:
    static int get(EGameConfig slot);
    // Saves only when the value changes.
    static void set(EGameConfig slot, int value);
    static void change(EGameConfig slot, int delta);
};
