#include "app/RewardRegistry.h"

#include <map>

#include "engine/Log.h"

namespace {
struct Owner {
    RewardRegistry::Grant grant;
    RewardRegistry::Count count;
};

std::map<int, Owner>& owners() {
    static std::map<int, Owner> table;
    return table;
}
}  // namespace

void RewardRegistry::registerOwner(int item, Grant grant, Count count) {
    owners()[item] = {std::move(grant), std::move(count)};
}

bool RewardRegistry::forward(int item, int count) {
    auto it = owners().find(item);
    if (it == owners().end() || !it->second.grant) {
        engine::log("reward", "item %d has no owner: %d dropped", item, count);
        return false;
    }
    it->second.grant(item, count);
    return true;
}

std::optional<int> RewardRegistry::count(int item) {
    auto it = owners().find(item);
    if (it == owners().end() || !it->second.count)
        return std::nullopt;
    return it->second.count(item);
}
