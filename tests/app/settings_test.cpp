/*
 * Checks how settings are turned into text and back: integer lists joined with "*", and doubles.
 * Reading never fails; unusable pieces become 0.
 */
#include <gtest/gtest.h>

#include <climits>

#include "app/Settings.h"
#include "support/GameTest.h"

namespace {

using SettingsTest = GameTest;

// A saved list text, the count asked for (the least count, for a whole read), and what is read.
struct Case {
    const char* saved;
    size_t count;
    // With fewer pieces than this the whole text is rejected: "7" with a minimum of 2 reads as
    // zeros, not as 7.
    size_t minimumPieces;
    std::vector<int> read;
};

// The result has exactly count entries: missing ones are 0, extra ones are dropped, and numbers
// too large for an int stop at its limits.
TEST_F(SettingsTest, IntegerListsReadTheirFixedCount) {
    const Case cases[] = {
        {"3*0*12", 3, 0, {3, 0, 12}},
        {"3**12", 3, 0, {3, 0, 12}},
        {"3*x*12", 3, 0, {3, 0, 12}},
        {"5*6", 4, 0, {5, 6, 0, 0}},
        {"5*6*7*8", 2, 0, {5, 6}},
        {"7", 3, 2, {0, 0, 0}},
        {"", 2, 0, {0, 0}},
        {"99999999999*-99999999999", 2, 0, {INT_MAX, INT_MIN}},
    };
    for (const Case& c : cases) {
        setStringSetting("list", c.saved);
        EXPECT_EQ(getIntListSetting("list", c.count, c.minimumPieces), c.read) << c.saved;
    }
}

// Here count is only a lower bound, so "3**x*" gives all four of its pieces, the last one empty.
TEST_F(SettingsTest, WholeIntegerListsKeepEveryPiece) {
    const Case cases[] = {
        {"5*6*7*8", 2, 0, {5, 6, 7, 8}},
        {"5*6", 4, 0, {5, 6, 0, 0}},
        {"", 0, 0, {}},
        {"", 3, 0, {0, 0, 0}},
        {"7", 0, 0, {7}},
        {"7", 2, 2, {0, 0}},
        {"3**x*", 0, 2, {3, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        setStringSetting("list", c.saved);
        EXPECT_EQ(getWholeIntListSetting("list", c.count, c.minimumPieces), c.read) << c.saved;
    }
}

TEST_F(SettingsTest, ListsSurviveARelaunch) {
    setIntListSetting("list", {1, -2, 30});
    relaunch();
    EXPECT_EQ(getStringSetting("list", ""), "1*-2*30");
    EXPECT_EQ(getIntListSetting("list", 3), (std::vector<int>{1, -2, 30}));
}

}  // namespace

namespace {
// The value needs double precision: a float this large could not hold the .25.
TEST_F(SettingsTest, DoublesKeepTheirFractionAcrossARelaunch) {
    EXPECT_DOUBLE_EQ(getDoubleSetting("end_time", -1), -1);
    setDoubleSetting("end_time", 1767355200.25);
    relaunch();
    EXPECT_DOUBLE_EQ(getDoubleSetting("end_time", -1), 1767355200.25);
}
}  // namespace
