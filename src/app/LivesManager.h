#pragma once

// The player's lives: at most 5, refilled one per period while below 5, and an end time of unlimited
// lives. Kept in "livesNum", "lose_lives_time" (the game-clock second the running refill period
// started, 0 or less when none runs) and "unlimitied_live_end_time".
class LivesManager {
  public:
    static constexpr int kMaxLives = 5;

    // A stored value outside 0..5 reads as the default, 5.
    static int getLives();
    // Clamps to 0..5 and stores; a loss that leaves 4 starts the refill clock.
    static void setLives(int lives);
    // Grants the lives of the refill periods that have fully passed (a period ends at exactly its
    // length), then gives the seconds until the next life, or -1 when no refill clock runs.
    static int secondsToNextLife();
    // 1800 s, shortened by the life-refill perk n to 1800 / (1 + n / 100), never below 1 s.
    static int refillPeriod();

    // Unlimited lives for n more seconds (from now once they have run out); fills the lives.
    static void addUnlimitedTime(int seconds);
    static bool isUnlimited();
    static int unlimitedSecondsLeft();
};
