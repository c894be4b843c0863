/*
 * Passes reward counts to the callbacks registered for an item, or saves them until there is an
 * owner. While there is none, forward adds positive counts to a stored number; registerOwner later
 * clears that number and gives it to the new grant in a single call.
 */
#include "app/RewardRegistry.h"

#include <algorithm>
#include <map>
#include <string>

#include "app/Settings.h"
#include "engine/Log.h"
#include "play/Saturating.h"

namespace {
struct Owner {
    RewardRegistry::Grant grant;
    RewardRegistry::Count count;
};

std::map<int, Owner>& owners() {
    static std::map<int, Owner> table;
    return table;
}

std::string keptKey(int item) {
    return "reward_kept" + std::to_string(item);
}
}  // namespace

void RewardRegistry::registerOwner(int item, Grant grant, Count count) {
    owners()[item] = {std::move(grant), std::move(count)};
    const int kept = keptCount(item);
    // An owner registered with an empty grant leaves the kept count stored for a later one.
    if (kept <= 0 || !hasOwner(item))
        return;
    // Cleared before the hand-over, as a claim is recorded before its grant.
    setIntSetting(keptKey(item), 0);
    owners()[item].grant(item, kept);
}

bool RewardRegistry::hasOwner(int item) {
    // Uses find, since indexing the map would insert an entry for each item asked about.
    auto it = owners().find(item);
    return it != owners().end() && it->second.grant;
}

bool RewardRegistry::forward(int item, int count) {
    if (hasOwner(item)) {
        // Passed on unchanged, zero and negative counts included.
        owners()[item].grant(item, count);
        return true;
    }
    if (count > 0) {
        // Kept counts add up: 2 already kept and 3 more give 5.
        setIntSetting(keptKey(item), saturatingAdd(keptCount(item), count));
        engine::log("reward", "item %d has no owner yet: %d kept", item, count);
    } else {
        engine::log("reward", "item %d has no owner: %d dropped", item, count);
    }
    return false;
}

std::optional<int> RewardRegistry::count(int item) {
    auto it = owners().find(item);
    if (it == owners().end() || !it->second.count)
        return std::nullopt;
    return it->second.count(item);
}

int RewardRegistry::keptCount(int item) {
    // A negative stored value reads as nothing kept.
    return std::max(0, getIntSetting(keptKey(item), 0));
}
