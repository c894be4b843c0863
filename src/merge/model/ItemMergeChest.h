#pragma once

// The merge chests and tickets. Here: the saved chest counts of the four kinds and the banked
// tickets, and the turning of tickets into kind-0 chests.
class ItemMergeChest {
  public:
    static constexpr int kKinds = 4;
    static constexpr int kTicketsPerChest = 15;

    // Cleared by every change of a chest count; the daily chest cell sets it when it shows.
    static bool updatePending;

    static int count(int kind);
    // Never below 0; posts "daily_merge_reward_chest_times_change", then "merge_chest_changed".
    static void addChests(int delta, int kind);
    // A new season's counts: 2 of kind 0, none of the others.
    static void reset();

    static int ticket();
    static void addTickets(int n);
    // Turns every 15 banked tickets into a kind-0 chest, at once and saved, and keeps the rest; the
    // number of chests made, which the chest flight only shows.
    static int ticketsToChests();
};
