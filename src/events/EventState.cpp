/*
 * Keeps a list of integers in memory over one settings key, loading it lazily and writing it back
 * whole. Reads and writes go through values(), which loads on demand; load clamps the slots with
 * ranges before the optional repair sees them. The free functions at the end work out what a
 * number of tickets buys from a cost table.
 */
#include "events/EventState.h"

#include <algorithm>

#include "app/ProcessState.h"
#include "app/Settings.h"
#include "play/Saturating.h"

namespace {
constexpr std::size_t kMinimumPieces = 2;
}  // namespace

EventState::EventState(const char* key, std::vector<int> resetValues, std::vector<SlotRange> ranges,
                       Repair repair)
    : key_(key),
      resetValues_(std::move(resetValues)),
      ranges_(std::move(ranges)),
      repair_(std::move(repair)) {
    ProcessState::registerReset([this] { unload(); });
}

std::vector<int>& EventState::values() {
    if (!loaded_)
        load();
    return values_;
}

void EventState::load() {
    values_ = getWholeIntListSetting(key_, resetValues_.size(), kMinimumPieces);
    holdInRanges(values_);
    // Set before the repair's save, because save calls values(), which would otherwise load again
    // and recurse.
    loaded_ = true;
    if (repair_ && repair_(values_))
        save();
}

void EventState::holdInRanges(std::vector<int>& values) const {
    for (const SlotRange& r : ranges_)
        if (r.slot < values.size())
            values[r.slot] = std::clamp(values[r.slot], r.range.min, r.range.max);
}

EventState::Range EventState::rangeOf(std::size_t slot) const {
    for (const SlotRange& r : ranges_)
        if (r.slot == slot)
            return r.range;
    return {};
}

int EventState::get(std::size_t slot) {
    const std::vector<int>& v = values();
    return slot < v.size() ? v[slot] : 0;
}

void EventState::set(std::size_t slot, int value) {
    std::vector<int>& v = values();
    // Writing past the end grows the list, with zeros in the slots between; reading past the end
    // gives 0 and leaves the size alone.
    if (slot >= v.size())
        v.resize(slot + 1, 0);
    const Range range = rangeOf(slot);
    v[slot] = std::clamp(value, range.min, range.max);
    save();
}

int EventState::add(std::size_t slot, int delta, bool floorAtZero) {
    Range range = rangeOf(slot);
    if (floorAtZero)
        range.min = std::max(range.min, 0);
    // With 3 held, a range of 0..5 and a delta of 4, the sum 7 is stored and returned as 5.
    const int sum = saturatingAdd(get(slot), delta);
    set(slot, std::clamp(sum, range.min, range.max));
    return get(slot);
}

void EventState::reset() {
    values_ = resetValues_;
    loaded_ = true;
    save();
}

void EventState::save() {
    // Going through values() loads first when nothing is held, so saving after an unload does not
    // write out the cleared list.
    setIntListSetting(key_, values());
}

void EventState::unload() {
    values_.clear();
    loaded_ = false;
}

int stepCost(int step, const std::vector<int>& costs, int flatCost) {
    // Steps count from 1, so step 1 reads costs[0]; a step outside the table takes the flat cost.
    const int cost = step >= 1 && static_cast<std::size_t>(step) <= costs.size() ? costs[step - 1] : flatCost;
    return std::max(cost, 1);
}

// With 10 tickets from step 1, costs {2, 3} and a flat cost of 4, the loop buys two plays and
// leaves 5; the division buys one more, giving 3 plays, 1 left and a next cost of 4.
PlaysAffordable playsAffordable(int tickets, int step, const std::vector<int>& costs, int flatCost) {
    PlaysAffordable result;
    int left = std::max(tickets, 0);
    int s = std::max(step, 1);
    // The table is short; past it every play costs the same, so the rest is one division.
    while (static_cast<std::size_t>(s) <= costs.size() && left >= stepCost(s, costs, flatCost)) {
        left -= stepCost(s, costs, flatCost);
        ++result.plays;
        ++s;
    }
    // If the loop stopped inside the table, the next step was too dear, so the division is
    // skipped. Either way left ends below nextCost.
    if (static_cast<std::size_t>(s) > costs.size()) {
        const int flat = stepCost(s, costs, flatCost);
        result.plays = saturatingAdd(result.plays, left / flat);
        left %= flat;
    }
    result.left = left;
    result.nextCost = stepCost(s, costs, flatCost);
    return result;
}
