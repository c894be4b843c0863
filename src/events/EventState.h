#pragma once

#include <functional>

#include <climits>
#include <cstddef>
#include <string>
#include <vector>

// An event's saved state: a list of integers kept whole under one settings key, read on first use
// and saved whole on every change. Loading takes the stored pieces only when there are at least two
// (one piece, or none, reads as all zeros), fills missing slots with 0 and keeps extra slots; each
// piece reads its leading sign and digits, held at the int range. A damaged save costs the player
// nothing it can keep: each slot with a declared range is held in it, slot by slot (tickets, counts
// and flags at 0 and their maxima, a stage or a position brought back onto its table), and every
// other slot is kept as read; only what an event's repair finds beyond mending is laid out again.
// One static object per event.
class EventState {
  public:
    struct Range {
        int min = INT_MIN;
        int max = INT_MAX;
    };
    // A slot's range: the slots that index a table, a stage or a position, and the counts and flags
    // that have a floor or a ceiling.
    struct SlotRange {
        std::size_t slot;
        Range range;
    };

    // Mends a list just loaded and held in its ranges, in place (a board that cannot be repaired is
    // laid out again); true when what it changed should be saved at once.
    using Repair = std::function<bool(std::vector<int>&)>;

    EventState(const char* key, std::vector<int> resetValues, std::vector<SlotRange> ranges = {},
               Repair repair = nullptr);
    EventState(const EventState&) = delete;
    EventState& operator=(const EventState&) = delete;

    // The whole list, loaded when needed; a caller that changes it saves.
    std::vector<int>& values();
    int get(std::size_t slot);
    // Sets a slot held in its range, and saves.
    void set(std::size_t slot, int value);
    // Adds to a slot without overflow, held in its range (0 and up for a slot with no range given
    // when `floorAtZero`), and saves. The new value.
    int add(std::size_t slot, int delta, bool floorAtZero = true);
    // Back to the reset values, saved.
    void reset();
    void save();
    // Forgets what is held; the next use loads again (a relaunch).
    void unload();

    const std::string& key() const { return key_; }

  private:
    void load();
    void holdInRanges(std::vector<int>& values) const;
    Range rangeOf(std::size_t slot) const;

    std::string key_;
    std::vector<int> resetValues_;
    std::vector<SlotRange> ranges_;
    Repair repair_;
    std::vector<int> values_;
    bool loaded_ = false;
};

// Tickets, plays and how far the tickets go: the plays `tickets` buy from `step` on, where steps
// 1..costs.size() cost their entry and every later step `flatCost`; the tickets left over; and the
// cost of the next play. A cost below 1 counts as 1, so no table makes plays free.
struct PlaysAffordable {
    int plays = 0;
    int left = 0;
    int nextCost = 0;
};
PlaysAffordable playsAffordable(int tickets, int step, const std::vector<int>& costs, int flatCost);
// The cost of one step by the same table.
int stepCost(int step, const std::vector<int>& costs, int flatCost);
