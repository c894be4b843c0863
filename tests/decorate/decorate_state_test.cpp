// The decorate-home state on the settings store: how it loads, resets and guards its indexes, and
// the counters, chapters and rooms it moves through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/Settings.h"
#include "decorate/DecorateHomeRegistration.h"
#include "decorate/DecorateHomeState.h"
#include "play/InventoryManager.h"
#include "support/GameTest.h"

namespace {
using State = DecorateHomeState;
// The whole run is saved under this one key, as a single string of numbers parted by asterisks.
constexpr const char* kKey = "decorate_home_config";

// Writes the values in the save's own form: {2, 0, -1} gives "2*0*-1", and an empty list gives an
// empty string.
std::string joined(const std::vector<int>& values) {
    std::string s;
    for (std::size_t i = 0; i < values.size(); ++i)
        s += (i ? "*" : "") + std::to_string(values[i]);
    return s;
}

class DecorateState : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        registerDecorateHome();
    }
    // The save as the test writes it, read as a relaunch reads it.
    void loadSaved(const std::string& saved) {
        // The string is stored first and the relaunch then reads it, so the values pass through
        // the loading checks that direct writes to the state would skip.
        setStringSetting(kKey, saved);
        relaunch();
    }
    // The slots of a new run, for tests to alter one at a time. Slot 0 holds tickets, 1 the room,
    // 3 to 5 the shop flags, 6 the collect flag, 7 the chapter, 8 the found count, 9 and 10 the
    // placed counts, 11 and 12 the target row and column. From 13 on come the blocks, where 1
    // means covered.
    static std::vector<int> freshRun() {
        std::vector<int> v(State::kSlots, 1);
        for (int i = 0; i < 13; ++i)
            v[static_cast<std::size_t>(i)] = 0;
        v[0] = 2;
        v[11] = v[12] = -1;
        return v;
    }
};

TEST_F(DecorateState, ANewRunIsSavedAsTwoTicketsKetingAndEveryBlockCovered) {
    State::reset();
    std::string expected = "2*0*0*0*0*0*0*0*0*0*0*-1*-1";
    // 13 leading values and 36 blocks make the 49 slots.
    for (int i = 0; i < 36; ++i)
        expected += "*1";
    EXPECT_EQ(getStringSetting(kKey, ""), expected);
    EXPECT_EQ(State::tickets(), 2);
    EXPECT_EQ(State::roomIndex(), 0);
    EXPECT_EQ(State::gridSize(), 2);
    EXPECT_FALSE(State::hasTargetCell());
}

TEST_F(DecorateState, AMissingOrMalformedSaveReadsAsZeros) {
    // A text without a separator counts as no save, so "5" gives no tickets. A short list keeps
    // what it has and the rest is 0. Each part is read up to its first non-digit: "4x" gives 4,
    // "a" and "-c" give 0.
    const struct {
        const char* saved;
        std::vector<int> first;  // the leading slots; the rest are 0
    } cases[] = {
        {"", {}},
        {"5", {}},
        {"7*1*3", {7, 1, 3}},
        {"a*b*4x*-c", {0, 0, 4, 0}},
    };
    for (const auto& c : cases) {
        loadSaved(c.saved);
        std::vector<int> expected(State::kSlots, 0);
        std::copy(c.first.begin(), c.first.end(), expected.begin());
        EXPECT_EQ(State::configs().values(), expected) << '"' << c.saved << '"';
    }
    // All blocks broken and nothing to find on them.
    EXPECT_FALSE(State::isBlockCovered(0));
}

TEST_F(DecorateState, ADamagedSaveKeepsTicketsAndFlagsAndHoldsEachSlotInRange) {
    // Each row damages one slot and names the value it must load as. The chapter stops at 4, flags
    // and blocks at 1, tickets and the found count at no less than 0. A target row without a
    // column is no target, so it falls back to -1.
    const struct {
        int slot, value, held;
    } cases[] = {{7, 5, 4}, {8, -1, 0}, {11, 6, -1}, {12, -2, -1}, {3, 4, 1}, {20, 3, 1}, {0, -8, 0}};
    for (const auto& c : cases) {
        std::vector<int> v = freshRun();
        // Nine tickets and one shop flag ride along to show that damage elsewhere does not wipe
        // them; the last row overwrites the tickets itself.
        v[0] = 9;
        v[4] = 1;
        v[static_cast<std::size_t>(c.slot)] = c.value;
        loadSaved(joined(v));
        std::vector<int> expected = v;
        expected[static_cast<std::size_t>(c.slot)] = c.held;
        EXPECT_EQ(State::configs().values(), expected) << c.slot << " = " << c.value;
    }
    // A target cell past the grid is held at its edge, and kept where that lies on the item's board
    // (keting's ninth item lies under 6 x 6); off the board, it is none and is chosen again.
    for (const auto& [found, held] : std::vector<std::pair<int, int>>{{8, 5}, {0, -1}}) {
        // Row 9 is first held at 5, the last row of a 6 x 6 grid. With 8 found the board is that
        // large and the cell stays at 5, 3. With none found the board is 2 x 2, so row and column
        // both become -1.
        std::vector<int> v = freshRun();
        v[8] = found;
        v[11] = 9;
        v[12] = 3;
        loadSaved(joined(v));
        EXPECT_EQ(State::targetRow(), held) << found;
        EXPECT_EQ(State::targetColumn(), held < 0 ? -1 : 3) << found;
    }
    // Found past keting's last item is keting done: canting starts, the tickets go with it.
    std::vector<int> v = freshRun();
    v[0] = 9;
    v[8] = 22;
    loadSaved(joined(v));
    EXPECT_EQ(State::roomIndex(), 1);
    EXPECT_EQ(State::foundCount(), 0);
    EXPECT_EQ(State::tickets(), 9);
}

TEST_F(DecorateState, ARoomOutsideZeroAndOneReadsAsKeting) {
    for (const int stored : {2, 7, -3}) {
        std::vector<int> v = freshRun();
        v[1] = stored;
        // With 16 found, keting's total of 21 and grid of 6 show that the whole room is read as
        // keting, not just its index.
        v[8] = 16;
        loadSaved(joined(v));
        EXPECT_EQ(State::roomIndex(), 0) << stored;
        EXPECT_EQ(State::roomItemTotal(), 21) << stored;
        EXPECT_EQ(State::gridSize(), 6) << stored;
    }
    // The setter applies the same rule on writing: slot 1 itself holds 0, not -4.
    State::setRoomIndex(-4);
    EXPECT_EQ(State::configs().get(1), 0);
}

TEST_F(DecorateState, SecondsLeftCountOnlyWithinTheRun) {
    const int now = nowSeconds();
    // The longest run is 432000 seconds and that value still counts; one second more gives -1. An
    // end equal to now is already over, and an end of 0 means no run.
    const struct {
        int end;
        int left;
    } cases[] = {{now + 100, 100}, {now + 432000, 432000}, {now + 432001, -1},
                 {now, -1},        {now - 5, -1},          {0, -1}};
    for (const auto& c : cases) {
        ActivityScheduler::setEndTime(EActivitiesType::DecorateHome, c.end);
        EXPECT_EQ(State::secondsLeft(), c.left) << c.end - now;
    }
}

TEST_F(DecorateState, TicketsNeverGoBelowZeroAndComeInAsItem62) {
    State::reset();
    State::configs().set(0, 3);
    State::addTickets(-5);
    EXPECT_EQ(State::tickets(), 0);
    EXPECT_FALSE(State::hasTicket());
    // Both ways of granting the item reach the same ticket counter: 0 + 4 + 2 = 6.
    InventoryManager::addItem(GameItem::DecorateHomeTickets, 4);
    InventoryManager::grantReward(GameItem::DecorateHomeTickets, 2);
    EXPECT_EQ(State::tickets(), 6);
}

TEST_F(DecorateState, AffordableOpensAreOnePerTicketWithProgressOne) {
    State::reset();
    // Even with no tickets, one more is needed and the next open costs one, so only the number of
    // plays changes.
    for (const int tickets : {0, 1, 7, 8, 30}) {
        State::configs().set(0, tickets);
        const PlaysAffordable opens = State::affordableOpens();
        EXPECT_EQ(opens.plays, tickets);
        EXPECT_EQ(opens.left, 1);
        EXPECT_EQ(opens.nextCost, 1);
    }
    State::setRoomIndex(1);
    State::configs().set(0, 3);
    EXPECT_EQ(State::affordableOpens().plays, 3);
    EXPECT_EQ(State::ticketCost(), 1);
}

TEST_F(DecorateState, ChaptersEndAtTheirRoomsBoundaries) {
    const struct {
        int room;
        std::vector<int> boundaries;
    } rooms[] = {{0, {5, 10, 15, 21}}, {1, {4, 9, 14}}};
    for (const auto& r : rooms) {
        // The reset goes back to room 0, so it has to come before the room is chosen.
        State::reset();
        State::setRoomIndex(r.room);
        std::vector<int> chapterAt;
        for (int found = 1; found <= State::roomItemTotal(); ++found) {
            const int before = State::chapterIndex();
            // The found count rises first, because the chapter is then judged by the new count:
            // keting's fifth item ends its first chapter.
            State::nextItem();
            State::advanceChapter();
            if (State::chapterIndex() != before)
                chapterAt.push_back(found);
            EXPECT_EQ(State::chapterIndex() - before, State::chapterIndex() == before ? 0 : 1);
        }
        EXPECT_EQ(chapterAt, r.boundaries) << "room " << r.room;
        // After the last item the index stands one past the last chapter, 4 in keting and 3 in
        // canting. Finding that item does not switch the room by itself.
        EXPECT_EQ(State::chapterIndex(), static_cast<int>(r.boundaries.size()));
    }
}

TEST_F(DecorateState, ChapterProgressCountsWithinTheChapter) {
    State::reset();
    const struct {
        int found;
        int chapter;
        int progress;
        int total;
    } cases[] = {{0, 0, 0, 5}, {4, 0, 4, 5}, {5, 1, 0, 5}, {14, 2, 4, 5}, {15, 3, 0, 6}, {20, 3, 5, 6}};
    for (const auto& c : cases) {
        // Writes straight into the live slots, so found count and chapter can be set as a pair.
        // Progress is the found count less the items of earlier chapters: 14 found in chapter 2 is
        // 14 - 10 = 4 of 5.
        std::vector<int>& v = State::configs().values();
        v[8] = c.found;
        v[7] = c.chapter;
        EXPECT_EQ(State::chapterProgress(), c.progress) << c.found;
        EXPECT_EQ(State::chapterItemTotal(), c.total) << c.found;
    }
}

TEST_F(DecorateState, PlacedCountersRiseByOneAndFallBackToZero) {
    State::reset();
    State::raisePlacedKeting(1);
    State::raisePlacedKeting(1);
    State::raisePlacedCanting(1);
    EXPECT_EQ(State::placedKeting(), 2);
    EXPECT_EQ(State::placedCanting(), 1);
    // A negative amount clears the counter instead of lowering it: 2 becomes 0, not 1.
    State::raisePlacedKeting(-1);
    EXPECT_EQ(State::placedKeting(), 0);
    // A negative number already in the slot also reads as 0.
    State::configs().set(10, -7);
    EXPECT_EQ(State::placedCanting(), 0);
}

TEST_F(DecorateState, SwitchingRoomsStartsTheNextRoomAndClearsThePlacedCountsAfterCanting) {
    State::reset();
    std::vector<int>& v = State::configs().values();
    v[6] = 1;
    v[7] = 4;
    v[8] = 21;
    v[9] = 21;
    // One block is broken beforehand, so the covered check after the switch proves that the blocks
    // were laid afresh.
    State::breakBlock(0);
    State::switchRoom();
    EXPECT_EQ(State::roomIndex(), 1);
    // Keting's placed count survives the move to canting; both counts are cleared only when
    // canting is left.
    EXPECT_EQ(State::placedKeting(), 21);
    EXPECT_EQ(State::foundCount(), 0);
    EXPECT_EQ(State::chapterIndex(), 0);
    EXPECT_FALSE(State::bCollectBlock());
    EXPECT_TRUE(State::isBlockCovered(0));
    State::configs().set(10, 14);
    State::switchRoom();
    EXPECT_EQ(State::roomIndex(), 0);
    EXPECT_EQ(State::placedKeting(), 0);
    EXPECT_EQ(State::placedCanting(), 0);
}

TEST_F(DecorateState, ARoomLeftCompleteIsMovedOnAsTheSaveLoads) {
    // Keting with all 21 found (its last chapter's claim not made): canting starts.
    std::vector<int> v = freshRun();
    v[7] = 4;
    v[8] = 21;
    v[9] = 21;
    // A broken block in the save shows that moving on also covers the board again.
    v[13] = 0;
    loadSaved(joined(v));
    EXPECT_EQ(State::roomIndex(), 1);
    EXPECT_EQ(State::foundCount(), 0);
    EXPECT_EQ(State::chapterIndex(), 0);
    EXPECT_EQ(State::placedKeting(), 21);
    EXPECT_TRUE(State::isBlockCovered(0));
    EXPECT_EQ(State::gridSize(), 2);

    // Canting with 14 found: the cycle starts over in keting.
    for (const int found : {14, 21}) {
        // 14 is canting's full count. 21 is possible in keting but past canting's end, and must
        // count as complete too.
        v = freshRun();
        v[1] = 1;
        v[7] = 3;
        v[8] = found;
        v[9] = 21;
        v[10] = 14;
        loadSaved(joined(v));
        EXPECT_EQ(State::roomIndex(), 0) << found;
        EXPECT_EQ(State::foundCount(), 0);
        EXPECT_EQ(State::chapterIndex(), 0);
        EXPECT_EQ(State::placedKeting(), 0);
        EXPECT_EQ(State::placedCanting(), 0);
    }
    // One short of the end stays where it is.
    v = freshRun();
    v[1] = 1;
    v[8] = 13;
    loadSaved(joined(v));
    EXPECT_EQ(State::roomIndex(), 1);
    EXPECT_EQ(State::foundCount(), 13);
}

TEST_F(DecorateState, ShopFlagsAreMarkedAndClearedTogether) {
    State::reset();
    // Slot 4 is left out on purpose, to show that a mark touches only its own slot.
    State::markStateSlot(3);
    State::markStateSlot(5);
    EXPECT_TRUE(State::slotIsSet(3));
    EXPECT_FALSE(State::slotIsSet(4));
    EXPECT_TRUE(State::slotIsSet(5));
    State::clearShopFlags();
    for (int slot = 3; slot <= 5; ++slot)
        EXPECT_FALSE(State::slotIsSet(slot)) << slot;
    // The valid slots run from 0 to 48. Marks just outside either end must leave the list at its
    // 49 entries.
    State::markStateSlot(49);
    State::markStateSlot(-1);
    EXPECT_EQ(State::configs().values().size(), 49u);
}
}  // namespace
