#pragma once

#include <array>
#include <cstddef>

#include "events/EventClock.h"
#include "events/EventState.h"
#include "play/HudLinks.h"

// Decorate home (activity 22): tickets break the blocks over the picture of a room's hidden item; each
// item found is placed in its room, "keting" (room 0, 21 items in 4 chapters) or "canting" (room 1,
// 14 items in 3 chapters), played in turn. A finished chapter and a finished room pay their rewards.
// The state is a list of 49 integers under "decorate_home_config":
//   0 tickets, 1 room, 2 tutorial step, 3 shop pack bought, 4 and 5 free offers claimed,
//   6 an item found that waits to be placed, 7 chapter, 8 items found in the room (the item being
//   uncovered), 9 and 10 items placed in each room, 11 and 12 the target cell (-1 unset),
//   13..48 the blocks of the board (1 covered).
// Rewards that wait for a claim tap are kept under "decorate_home_pending" (see DecorateHomeRules).
class DecorateHomeState {
  public:
    static constexpr int kSlots = 49;
    static constexpr int kRooms = 2;
    static constexpr int kItemEntries = 21;  // table entries of a room; canting uses 14
    static constexpr int kChapterEntries = 4;
    static constexpr int kGrid = 6;
    static constexpr int kSpan = 432000;
    static constexpr std::size_t kFirstBlock = 13;
    static constexpr std::size_t kFoundSlot = 6;

    using RoomTable = std::array<int, kItemEntries>;
    static const std::array<RoomTable, kRooms> blockRowCol;
    static const std::array<std::array<int, kChapterEntries>, kRooms> chapterItemCounts;
    static const std::array<int, 4> roomItemTotals;
    static const std::array<int, 8> stepTicketCost;
    static const std::array<std::array<std::array<ShownReward, 4>, kChapterEntries>, kRooms>
        chapterRewardItems;
    static const std::array<std::array<ShownReward, 3>, kRooms> topRewardItems;
    static const std::array<std::array<ShownReward, 4>, 3> shopRewardItems;

    // Loaded once per launch. A save left with a room's last item placed but the room not switched
    // (room 0 with 21 found, room 1 with 14 or more) is moved on to the next room as it loads.
    static EventState& configs();
    static EventClock& clock();
    static int secondsLeft() { return clock().secondsLeft(); }
    // A new run: 2 tickets, keting from its first item, no target, every block covered.
    static void reset() { configs().reset(); }

    static int tickets();
    static void addTickets(int n) { configs().add(0, n); }
    static int ticketCost();
    static bool hasTicket() { return tickets() >= ticketCost(); }
    // The openings the tickets pay for, a progress value (always 1) and the cost of the next one.
    static PlaysAffordable affordableOpens();

    // The room, 0 or 1; any other stored value reads 0.
    static int roomIndex();
    static void setRoomIndex(int n);
    static int guideStep() { return configs().get(2); }
    static void setGuideStep(int n) { configs().set(2, n); }
    static void markStateSlot(int n);
    static void clearShopFlags();
    static bool slotIsSet(int n);

    static int chapterIndex() { return configs().get(7); }
    static void advanceChapter();
    static int foundCount() { return configs().get(8); }
    static void nextItem();
    static int placedKeting() { return configs().get(9); }
    static void raisePlacedKeting(int n) { raisePlaced(9, n); }
    static int placedCanting() { return configs().get(10); }
    static void raisePlacedCanting(int n) { raisePlaced(10, n); }
    // Items of the current room.
    static int roomItemTotal();
    // Items of the current chapter, and those of it found so far.
    static int chapterItemTotal();
    static int chapterProgress();
    // Whether the chapter is the room's last one (keting 3, canting 2).
    static bool isLastChapter(int room, int chapter);
    static int chapterCount(int room) { return room == 0 ? 4 : 3; }

    // An item found and not placed yet: kept in slot 6 so that a relaunch still places it.
    static bool bCollectBlock() { return configs().get(kFoundSlot) != 0; }
    static void setCollectBlock(bool waiting) { configs().set(kFoundSlot, waiting ? 1 : 0); }

    // The board size N of the current item (rows = columns); 0 past the room's items.
    static int gridSize();
    static int targetRow() { return configs().get(11); }
    static int targetColumn() { return configs().get(12); }
    static bool hasTargetCell() { return targetRow() >= 0 && targetColumn() >= 0; }
    static void setTargetCell(int row, int column);
    static bool isBlockCovered(int b);
    static void breakBlock(int b);

    static void startRoom();
    static void switchRoom();

    // Every item of the current room found: only the last chapter's claim is left before the switch.
    static bool roomItemsAllFound() { return foundCount() >= roomItemTotal(); }

  private:
    static void raisePlaced(std::size_t slot, int n);
};
