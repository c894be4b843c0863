#pragma once

#include <functional>
#include <optional>

// Where the inventory hands over the reward items other subsystems own (event tickets, dice, merge
// items and chests), keyed by the item's GameItem value. Each owner registers when it is built. A
// reward of an item nobody owns yet is kept, saved under "reward_kept<item>", and handed to the
// owner when it registers. The entries are wiring, not saved state, so a simulated relaunch keeps
// them.
class RewardRegistry {
  public:
    // Applies a signed count of the item (negative when it is spent).
    using Grant = std::function<void(int item, int count)>;
    // The owner's count of the item.
    using Count = std::function<int(int item)>;

    // Replaces any owner registered before for the item, and hands it what was kept for it.
    static void registerOwner(int item, Grant grant, Count count = nullptr);
    static bool hasOwner(int item);

    // Hands the count to the item's owner; false when the item has none: a positive count is then
    // kept for the owner, a spend is dropped with a log line.
    static bool forward(int item, int count);
    // The owner's count; none when the item has no owner or its owner keeps no count.
    static std::optional<int> count(int item);
    // What waits for the item's owner; 0 when nothing does.
    static int keptCount(int item);
};
