#pragma once

// The player's coins, the currency that buys boosters, extra cards and shop items.
class CoinWallet {
  public:
    // "gold_count"; a fresh player owns 5000.
    static int coins();
    // Adds a signed delta, never below 0, stores it and posts "gold_count_change". Spending callers
    // check beforehand that the player has enough.
    static void addCoins(int delta);
};
