/*
 * Checks small helpers for text, random numbers and layout positions. Tests that script the random
 * draws use the GameTest fixture, while the pure calculations need none.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "app/LayoutGeometry.h"
#include "app/ProcessState.h"
#include "app/Utilities.h"
#include "engine/Random.h"
#include "support/GameTest.h"

namespace {

using Pieces = std::vector<std::string>;

// Each character of delimiters splits by itself. Kept empty pieces include those at the ends, so
// three delimiters alone give four pieces, and an empty text gives one.
TEST(SplitString, KeepsOrDropsEmptyPieces) {
    const struct {
        const char* text;
        const char* delimiters;
        bool dropEmpty;
        Pieces expected;
    } cases[] = {
        {"1**3", "*", false, {"1", "", "3"}},
        {"1**3", "*", true, {"1", "3"}},
        {"a,b;c", ",;", false, {"a", "b", "c"}},
        {"***", "*", false, {"", "", "", ""}},
        {"***", "*", true, {}},
        {"", "*", false, {""}},
        {"", "*", true, {}},
        {"abc", "*", false, {"abc"}},
        {"3*0*12*", "*", false, {"3", "0", "12", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitString(c.text, c.delimiters, c.dropEmpty), c.expected)
            << c.text << " drop " << c.dropEmpty;
}

TEST(SplitString, WithoutDelimitersGivesTheWholeText) {
    EXPECT_EQ(splitString("a*b", "", false), Pieces{"a*b"});
}

TEST(RandomInt, StaysInRange) {
    for (int i = 0; i < 20; ++i) {
        const int value = randomInt();
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 2147483647);
    }
}

class FillDistinctRandomTest : public GameTest {};

// Zeros and repeats are drawn again, so six draws fill three places: 5, 3 and 7.
TEST_F(FillDistinctRandomTest, RedrawsZerosAndRepeats) {
    engine::Random::script({0, 15, 25, 13, 10, 7});  // mod 10: 0, 5, 5, 3, 0, 7
    std::array<int, 3> values{};
    EXPECT_EQ(fillDistinctRandom(values, 10), 3);
    EXPECT_EQ(values, (std::array<int, 3>{5, 3, 7}));
}

TEST_F(FillDistinctRandomTest, UsesTheRawDrawWithoutModulus) {
    engine::Random::script({123456, 0, 123456, 42});
    std::array<int, 2> values{};
    EXPECT_EQ(fillDistinctRandom(values, 0), 2);
    EXPECT_EQ(values, (std::array<int, 2>{123456, 42}));
}

// A modulus m leaves |m| - 1 different nonzero values, and the array has 5 places. So 3 and -3
// fill two, 1 fills none, and 100 fills all five. The call has to stop there and not go on drawing
// for a value that cannot come.
TEST_F(FillDistinctRandomTest, FillsWhatCanBeFilledAndStops) {
    const struct {
        int m;
        int fillable;
    } cases[] = {{3, 2}, {1, 0}, {-3, 2}, {6, 5}, {100, 5}};
    for (const auto& c : cases) {
        std::array<int, 5> values;
        // A value the call would never leave behind, so the zeros expected in the unfilled places
        // must have been written by it.
        values.fill(-9);
        EXPECT_EQ(fillDistinctRandom(values, c.m), c.fillable) << "m " << c.m;
        const std::set<int> distinct(values.begin(), values.begin() + c.fillable);
        EXPECT_EQ(distinct.size(), static_cast<size_t>(c.fillable));
        for (int i = 0; i < 5; ++i) {
            if (i < c.fillable) {
                EXPECT_NE(values[i], 0);
                EXPECT_LT(std::abs(values[i]), std::abs(c.m));
            } else {
                EXPECT_EQ(values[i], 0);
            }
        }
    }
}

TEST(NotInArray, LooksAtTheFirstNEntriesOnly) {
    const std::array<int, 4> values{4, 8, 15, 16};
    EXPECT_TRUE(notInArray(15, values, 2));
    EXPECT_FALSE(notInArray(15, values, 3));
    EXPECT_TRUE(notInArray(4, values, 0));
    EXPECT_FALSE(notInArray(16, values, 99));  // n beyond the array reads only the array
}

// Items spread evenly around the centre: four at spacing 100 start at -150, which is three half
// spacings to the left. The half is an integer, so 101 gives 50. Five items follow the same rule.
TEST(RowSlotPosition, CentresOneToFourItems) {
    const struct {
        int count, spacing;
        std::vector<float> xs;
    } cases[] = {
        {1, 100, {0}},
        {2, 100, {-50, 50}},
        {2, 101, {-50, 50}},  // spacing / 2 truncates
        {3, 100, {-100, 0, 100}},
        {4, 100, {-150, -50, 50, 150}},
        {5, 100, {-200, -100, 0, 100, 200}},
    };
    for (const auto& c : cases)
        for (int i = 0; i < c.count; ++i) {
            const engine::Vec2 p = rowSlotPosition({0, 33}, i, c.count, c.spacing);
            EXPECT_EQ(p.x, c.xs[i]) << c.count << " items, index " << i;
            EXPECT_EQ(p.y, 33);
        }
    // The offset is added to the given centre: 200 + 150.
    EXPECT_EQ(rowSlotPosition({200, 0}, 3, 4, 100).x, 350);
}

// The point lies at the first fraction along the line, then moves sideways by the second fraction
// of its length. For a line of 100 with 0.3 and 0.2 that is 30 along and 20 aside. Equal ends have
// no direction, and the result is that same point, not a division by zero.
TEST(CurveControlPoint, PushesToTheRightOrTheLeftOfTravel) {
    const engine::Vec2 right = curveControlPoint({0, 0}, {100, 0}, 0.3f, 0.2f);
    EXPECT_FLOAT_EQ(right.x, 30);
    EXPECT_FLOAT_EQ(right.y, -20);
    const engine::Vec2 left = curveControlPointLeft({0, 0}, {100, 0}, 0.3f, 0.2f);
    EXPECT_FLOAT_EQ(left.x, 30);
    EXPECT_FLOAT_EQ(left.y, 20);
    const engine::Vec2 up = curveControlPoint({10, 10}, {10, 60}, 0.5f, 1.0f);  // travelling up: right is +x
    EXPECT_FLOAT_EQ(up.x, 60);
    EXPECT_FLOAT_EQ(up.y, 35);
    EXPECT_EQ(curveControlPoint({5, 5}, {5, 5}, 0.5f, 1.0f), engine::Vec2(5, 5));
}

// The flag is process-wide. The reset at the end checks the fresh start and also leaves the flag
// off for later tests.
TEST(WideLayout, IsOffUntilSetAndAfterAFreshStart) {
    EXPECT_FALSE(isWideLayout());
    setWideLayout(true);
    EXPECT_TRUE(isWideLayout());
    ProcessState::resetAll();
    EXPECT_FALSE(isWideLayout());
}

}  // namespace
