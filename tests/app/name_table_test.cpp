/*
 * Checks that slots used by screens have names, and that unused, negative and far too large slots
 * give an empty string.
 */
#include <gtest/gtest.h>

#include "app/NameTable.h"

namespace {

TEST(NameTable, NamesTheSlotsScreensUse) {
    for (int slot : {1, 3, 4, 6, 12, 13, 1014, 4533})
        EXPECT_FALSE(nameFromTable(slot).empty()) << slot;
    EXPECT_NE(nameFromTable(12), nameFromTable(13));
}

TEST(NameTable, UnusedAndOutOfRangeSlotsAreEmpty) {
    for (int slot : {0, 2, 5799, -1, 5800, 1 << 30})
        EXPECT_EQ(nameFromTable(slot), "") << slot;
}

}  // namespace
