/*
 * Splits strings and draws random numbers. randomInt seeds a new generator for each unscripted
 * draw, while fillDistinctRandom reseeds the shared engine generator and so changes the sequence
 * its other users see. notInArray does the duplicate check for the fill.
 */
#include "app/Utilities.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"

std::vector<std::string> splitString(std::string_view text, std::string_view delimiters, bool dropEmpty) {
    if (delimiters.empty())
        engine::log("utilities", "splitString called without delimiters");
    std::vector<std::string> pieces;
    auto keep = [&](std::string_view piece) {
        if (!dropEmpty || !piece.empty())
            pieces.emplace_back(piece);
    };
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (delimiters.find(text[i]) == std::string_view::npos)
            continue;
        keep(text.substr(start, i - start));
        start = i + 1;
    }
    // The rest is kept even when empty: "a,b," split at "," gives "a", "b" and "", or just "a" and
    // "b" with dropEmpty.
    keep(text.substr(start));
    return pieces;
}

int randomInt() {
    // A test's scripted draws stand in for the device's randomness too.
    if (engine::Random::hasScripted())
        return engine::Random::next();
    std::mt19937 generator(engine::Random::deviceSeed());
    return std::uniform_int_distribution<int>(0, engine::Random::kMax)(generator);
}

namespace {
unsigned millisecondSeed() {
    const std::int64_t millis = engine::Clock::epochSeconds() * 1000 + engine::Clock::now().millis;
    return static_cast<std::uint32_t>(millis);
}

// Distinct non-zero values that `draw mod m` can give.
std::int64_t distinctNonZeroBelow(int m) {
    // Remainders run from 0 to |m| - 1, and leaving out 0 makes |m| - 1 values: 9 for m = 10, none
    // for m = 1. Widening before abs keeps the smallest int from overflowing.
    return m == 0 ? engine::Random::kMax : std::abs(std::int64_t{m}) - 1;
}
}  // namespace

int fillDistinctRandom(std::span<int> values, int m) {
    engine::Random::seed(millisecondSeed());
    // Without this cap the redraw loop below would never end once every value was used. Five
    // entries with m = 4 get 1, 2 and 3 in some order, then two zeros.
    const size_t fillable = static_cast<size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(values.size()), distinctNonZeroBelow(m)));
    std::fill(values.begin(), values.end(), 0);
    for (size_t i = 0; i < fillable; ++i) {
        int value = 0;
        while (value == 0 || !notInArray(value, values, static_cast<int>(i))) {
            const int draw = engine::Random::next();
            value = m == 0 ? draw : draw % m;
        }
        values[i] = value;
    }
    return static_cast<int>(fillable);
}

bool notInArray(int value, std::span<const int> values, int n) {
    // A negative n checks nothing and gives true; an n past the end checks the whole span.
    const auto first =
        values.first(std::clamp<size_t>(static_cast<size_t>(std::max(n, 0)), 0, values.size()));
    return std::find(first.begin(), first.end(), value) == first.end();
}
