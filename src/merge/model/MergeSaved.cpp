/*
 * Turns the merge game's saved text back into integers, piece by piece.
 */
#include "merge/model/MergeSaved.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "app/Utilities.h"

int savedInt(const std::string& piece) {
    // Parsing in 64 bits first lets an oversized number be clamped: 3000000000 reads as
    // 2147483647.
    const long long value = std::strtoll(piece.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::vector<int> savedInts(const std::string& text) {
    std::vector<int> values;
    for (const std::string& piece : splitString(text, "*", false))
        values.push_back(savedInt(piece));
    return values;
}
