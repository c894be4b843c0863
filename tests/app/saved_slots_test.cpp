/*
 * Checks a list of integers kept in memory over a saved setting. The first values() call reads it,
 * later changes to the setting go unseen until load() or a relaunch, and changes in memory reach
 * the setting only through save().
 */
#include <gtest/gtest.h>

#include "app/SavedSlots.h"
#include "app/Settings.h"
#include "support/GameTest.h"

namespace {

using SavedSlotsTest = GameTest;

std::vector<int> readTwo(const std::string& key) {
    return getIntListSetting(key, 2);
}

SavedSlots noticed{"slots_noticed", readTwo, "slots_changed"};
SavedSlots quiet{"slots_quiet", readTwo};

TEST_F(SavedSlotsTest, ReadsOnFirstUseAndKeepsWhatItHoldsUntilARelaunch) {
    setStringSetting("slots_noticed", "4*5");
    EXPECT_EQ(noticed.values(), (std::vector<int>{4, 5}));
    setStringSetting("slots_noticed", "6*7");
    noticed.values()[0] = 9;
    EXPECT_EQ(noticed.values(), (std::vector<int>{9, 5}));
    relaunch();
    EXPECT_EQ(noticed.values(), (std::vector<int>{6, 7}));
    noticed.values()[1] = 1;
    // Reading again discards the unsaved 1 written just above.
    noticed.load();
    EXPECT_EQ(noticed.values(), (std::vector<int>{6, 7}));
}

TEST_F(SavedSlotsTest, SavesTheWholeListAndPostsOnlyANamedNotice) {
    // Three values, though the reader gives two: save() must not cut the list.
    noticed.values() = {1, 2, 3};
    noticed.save();
    quiet.values()[1] = 8;
    quiet.save();
    EXPECT_EQ(getStringSetting("slots_noticed", ""), "1*2*3");
    EXPECT_EQ(getStringSetting("slots_quiet", ""), "0*8");
    EXPECT_EQ(notifications(), (std::vector<std::string>{"slots_changed"}));
}

}  // namespace
