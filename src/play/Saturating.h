#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Counts, coins and clock values are 32-bit; sums are taken in 64 bits and held to the 32-bit range
// so that a large grant can never wrap a count negative.
constexpr int clampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int saturatingAdd(int a, std::int64_t b) {
    return clampToInt(std::int64_t{a} + b);
}
