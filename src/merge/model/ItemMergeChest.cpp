#include "merge/model/ItemMergeChest.h"

#include <algorithm>
#include <climits>
#include <string>

#include "app/Settings.h"
#include "engine/NotificationCenter.h"

namespace {

constexpr const char* kTicketKey = "merge_ticket";

std::string countKey(int kind) {
    return "merge_chest_count" + std::to_string(kind);
}

int defaultCount(int kind) {
    return kind == 0 ? 2 : 0;
}

bool validKind(int kind) {
    return kind >= 0 && kind < ItemMergeChest::kKinds;
}

int clampedSum(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));
}

}  // namespace

bool ItemMergeChest::updatePending = false;

int ItemMergeChest::count(int kind) {
    if (!validKind(kind))
        return 0;
    return std::max(0, getIntSetting(countKey(kind), defaultCount(kind)));
}

void ItemMergeChest::addChests(int delta, int kind) {
    if (!validKind(kind))
        return;
    setIntSetting(countKey(kind), clampedSum(count(kind), delta));
    updatePending = false;
    auto& center = engine::NotificationCenter::instance();
    center.postNotification("daily_merge_reward_chest_times_change");
    center.postNotification("merge_chest_changed");
}

void ItemMergeChest::reset() {
    for (int kind = 0; kind < kKinds; ++kind)
        setIntSetting(countKey(kind), defaultCount(kind));
}

int ItemMergeChest::ticket() {
    return std::max(0, getIntSetting(kTicketKey, 0));
}

void ItemMergeChest::addTickets(int n) {
    setIntSetting(kTicketKey, clampedSum(ticket(), n));
}

int ItemMergeChest::ticketsToChests() {
    const int tickets = ticket();
    if (tickets < kTicketsPerChest)
        return 0;
    const int chests = tickets / kTicketsPerChest;
    setIntSetting(kTicketKey, tickets - chests * kTicketsPerChest);
    addChests(chests, 0);
    return chests;
}
