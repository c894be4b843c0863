#pragma once

#include "play/GameItem.h"

// The one place through which the game counts and grants reward items. Plain items are counted in
// the settings store ("booster_count<N>"); coins, lives and the items of other subsystems go to their
// owners; timed items keep an end time ("unlimitied_booster_end_time<N>"). No state of its own.
class InventoryManager {
  public:
    // Coins for 11, the monopoly dice for 14, else the stored count: 2 of items 0 and 1, none of the
    // perks 26..30 and 3 of every other item when nothing is stored.
    static int itemCount(GameItem item);
    // Applies a signed count by the item's kind (grants, and spending with n = -1); stored counts
    // never fall below 0.
    static void addItem(GameItem item, int n);
    // The reward road of chests and prizes: the boosters, life refills, timed items, coins, unlimited
    // lives, event dice (monopoly, dream dash, Asia journey), the jackpot's free drops, event tickets
    // and merge items go to `addItem`; every other item is ignored here.
    static void grantReward(GameItem item, int n);
    // False for an item that goes to another subsystem's owner not built yet (a grant of it waits
    // for the owner in the reward registry).
    static bool canReachOwner(GameItem item);

    // Timed items: boosters 3..6 read the end time of their unlimited item (item + 4), every other
    // item its own.
    static int unlimitedSecondsLeft(GameItem item);
    static bool isUnlimitedActive(GameItem item);
    // Extends the end time stored under the item's own number by s seconds, from now once it has
    // passed.
    static void addUnlimitedSeconds(GameItem item, int seconds);

    // Pre-level boosters 3..6 unlock at level item * 3 and cost the level's "boosterCost" entry, or
    // 2500, 3000, 4000 and 4000 when the level lists fewer than four. Other items: 0, never unlocked.
    static bool isBoosterUnlocked(GameItem item);
    static int boosterUnlockLevel(GameItem item);
    static int boosterPrice(GameItem item);
};
