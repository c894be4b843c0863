#pragma once

#include <cstdint>

// An item kind; 0 is no item (an empty cell, an empty reward).
using MergeItemType = std::int32_t;

// One item: a kind at a level. Both 0 for none.
struct MergeItemData {
    MergeItemType type = 0;
    int level = 0;

    constexpr MergeItemData() = default;
    constexpr MergeItemData(MergeItemType t, int l) : type(t), level(l) {}

    constexpr bool none() const { return type == 0; }
    friend constexpr bool operator==(const MergeItemData&, const MergeItemData&) = default;
    // By kind, then by level, for sorted maps and sets.
    friend constexpr bool operator<(const MergeItemData& a, const MergeItemData& b) {
        return a.type != b.type ? a.type < b.type : a.level < b.level;
    }
};

struct MergeItemCountData {
    MergeItemType type = 0;
    int level = 0;
    int count = 0;
};

struct MergeItemIndexData {
    int type = 0;
    int level = 0;
    int count = 0;
    int index = 0;
};

// What a producer does: taps before it is spent, the wait after its last use (or before its first
// when it does not start ready), the rubies that skip a whole wait, and whether it refills or
// vanishes when spent.
struct MergeProducerData {
    MergeItemType type = 0;
    int level = 0;
    int uses = 0;
    int rechargeSeconds = 0;
    int rubyCost = 0;
    bool startsReady = false;
    bool recharges = false;
};

// A producer's drops, walked in order by the weighted pick.
struct MergeDropTable {
    struct Drop {
        MergeItemType type = 0;
        int level = 0;
        int weight = 0;
    };
    MergeItemType type = 0;
    int level = 0;
    int count = 0;
    Drop drops[9] = {};
};

// What an item takes in before it produces.
struct MergePutInData {
    struct Need {
        MergeItemType type = 0;
        int level = 0;
        int count = 0;
    };
    MergeItemType type = 0;
    int level = 0;
    int count = 0;
    Need needs[2] = {};
};
