#include <gtest/gtest.h>

#include <climits>

#include "app/Settings.h"
#include "support/GameTest.h"

namespace {

using SettingsTest = GameTest;

TEST_F(SettingsTest, IntegerListsReadTheirFixedCount) {
    struct Case {
        const char* saved;
        size_t count;
        size_t minimumPieces;
        std::vector<int> read;
    };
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

TEST_F(SettingsTest, ListsSurviveARelaunch) {
    setIntListSetting("list", {1, -2, 30});
    relaunch();
    EXPECT_EQ(getStringSetting("list", ""), "1*-2*30");
    EXPECT_EQ(getIntListSetting("list", 3), (std::vector<int>{1, -2, 30}));
}

}  // namespace
