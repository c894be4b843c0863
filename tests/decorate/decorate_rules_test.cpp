// The decorate-home board and reward chain on the saved state: where an item's shape lies, the target
// cell, breaking blocks, the find, placing the item, and the claims, across relaunches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Settings.h"
#include "decorate/DecorateHomeRegistration.h"
#include "decorate/DecorateHomeRules.h"
#include "decorate/DecorateHomeState.h"
#include "engine/Random.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "support/GameTest.h"

namespace {
using State = DecorateHomeState;
namespace Rules = DecorateHomeRules;
using Grid = Rules::Grid;

// A grid from rows written top row first ("#" a cell), padded with empty rows.
Grid grid(std::vector<std::string> rows) {
    Grid g{};
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            g[r * 6 + c] = rows[r][c] == '#' ? 1 : 0;
    return g;
}

int cells(const Grid& g) {
    int n = 0;
    for (int cell : g)
        n += cell != 0;
    return n;
}

class DecorateRules : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        registerDecorateHome();
        State::reset();
    }
    // The current item is item `item` of the room, with the chapter and counters it has in a run.
    static void atItem(int room, int item) {
        std::vector<int>& v = State::configs().values();
        v[1] = room;
        v[8] = item;
        int chapter = 0;
        for (int boundary = 0; chapter < 4; ++chapter) {
            boundary +=
                State::chapterItemCounts[static_cast<std::size_t>(room)][static_cast<std::size_t>(chapter)];
            if (item < boundary)
                break;
        }
        v[7] = chapter;
        v[9 + room] = item;
        State::configs().save();
    }
    // Breaks every cell of the item's shape but one, which it gives as a block number.
    static int breakAllButOne() {
        const int n = State::gridSize();
        std::vector<int> blocks;
        const Grid g = Rules::targetGrid();
        for (int i = 0; i < 36; ++i)
            if (g[static_cast<std::size_t>(i)] != 0)
                blocks.push_back(i / 6 * n + i % 6);
        for (std::size_t k = 0; k + 1 < blocks.size(); ++k)
            State::breakBlock(blocks[k]);
        return blocks.back();
    }
    // Finds the current item with a tap: no bonus coins, then the find's draws (its prize from the
    // third item on, and the double).
    static void findWith(std::vector<int> findDraws) {
        const int last = breakAllButOne();
        State::configs().set(0, 5);
        findDraws.insert(findDraws.begin(), 0);
        engine::Random::script(findDraws);
        ASSERT_TRUE(Rules::openBlock(last).found);
    }
    void relaunchNow() { relaunch(); }
    static int booster(int item) { return InventoryManager::itemCount(static_cast<GameItem>(item)); }
};

TEST_F(DecorateRules, MasksHaveTheirHeightAndWidth) {
    const struct {
        int room;
        int item;
        int rows;
        int columns;
    } cases[] = {{0, 0, 2, 2}, {0, 8, 3, 5}, {0, 13, 1, 5}, {0, 15, 5, 3},
                 {1, 3, 5, 3}, {1, 9, 3, 5}, {1, 12, 3, 5}};
    for (const auto& c : cases) {
        const Rules::Extent e = Rules::maskExtent(Rules::targetItems(c.room, c.item));
        EXPECT_EQ(e.rows, c.rows) << c.room << "/" << c.item;
        EXPECT_EQ(e.columns, c.columns) << c.room << "/" << c.item;
    }
    EXPECT_EQ(cells(Rules::targetItems(1, 14)), 0);
    EXPECT_EQ(cells(Rules::targetItems(2, 0)), 0);
    EXPECT_EQ(cells(Rules::targetItems(0, 21)), 0);
}

TEST_F(DecorateRules, AnItemsShapeLiesAroundItsTargetCell) {
    const struct {
        const char* what;
        int room;
        int item;
        int row;
        int column;
        int n;
        Grid expected;
    } cases[] = {
        {"N 2, no target: from the corner", 0, 0, -1, -1, 2, grid({"##", "##"})},
        {"N 3, top-left at the target less half", 0, 1, 1, 1, 3, grid({".##", "###", "###"})},
        {"N 4, clipped at the top edge", 0, 3, 0, 2, 4, grid({".###"})},
        {"N 5, one-cell item", 0, 5, 4, 4, 5, grid({"", "", "", "", "....#"})},
        {"N 6, middle", 0, 8, 3, 3, 6, grid({"", "", ".#####", ".#####", "..###"})},
        {"canting's second item starts at row 1", 1, 1, 0, 2, 3, grid({"", "###", "###"})},
        {"a narrower row keeps its column offset", 0, 7, 2, 2, 6, grid({"", "..##", "..##", "..#"})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rules::placeItemShape(c.room, c.item, c.row, c.column, c.n), c.expected) << c.what;
}

TEST_F(DecorateRules, CellsBesideOrBelowTheBoardAreLeftOut) {
    // Keting item 13, five wide, at the right edge: only the columns on the board.
    EXPECT_EQ(Rules::placeItemShape(0, 13, 2, 5, 6), grid({"", "", "...###"}));
    // Keting item 8 (5 x 3) on the last row: the rows below the board are dropped.
    EXPECT_EQ(Rules::placeItemShape(0, 8, 5, 5, 6), grid({"", "", "", "", "...###", "...###"}));
    // Canting item 7 at the right edge of a board of 6.
    EXPECT_EQ(Rules::placeItemShape(1, 7, 1, 5, 6), grid({"...#", "...###", "......"}));
    // Nothing of the shape may land outside the board's N x N cells.
    for (int room = 0; room < 2; ++room) {
        for (int item = 0; item < 21; ++item) {
            const int n = State::blockRowCol[static_cast<std::size_t>(room)][static_cast<std::size_t>(item)];
            for (int row = 0; row < n; ++row)
                for (int column = 0; column < n; ++column) {
                    const Grid g = Rules::placeItemShape(room, item, row, column, n);
                    for (int i = 0; i < 36; ++i)
                        if (g[static_cast<std::size_t>(i)] != 0) {
                            EXPECT_LT(i / 6, n) << room << "/" << item;
                            EXPECT_LT(i % 6, n) << room << "/" << item;
                        }
                }
        }
    }
}

TEST_F(DecorateRules, AnItemWithNoCellOnTheBoardIsFoundAsTheBoardIsBuilt) {
    atItem(0, 12);  // a single cell
    State::setTargetCell(2, 2);
    State::breakBlock(2 * 6 + 2);
    EXPECT_TRUE(Rules::isEmpty(Rules::targetGrid()));
    engine::Random::script({0, 0});
    EXPECT_TRUE(Rules::findAtBuild());
    EXPECT_TRUE(State::bCollectBlock());
    EXPECT_EQ(Rules::pending().foundAmount, 1000);
    // Found once: the next build finds nothing more.
    EXPECT_FALSE(Rules::findAtBuild());
}

TEST_F(DecorateRules, TheTargetCellIsDrawnAmongTheCellsWhereThePictureFits) {
    atItem(0, 8);  // N = 6
    const engine::Size picture{250, 200};
    const auto candidates = Rules::candidateCells(picture, 6);
    for (const auto& [row, column] : candidates) {
        const engine::Vec2 centre = Rules::cellCentre(row, column, 6);
        EXPECT_GE(centre.x, 125 - 3);
        EXPECT_LE(centre.x, 570 - 125);
        EXPECT_GE(centre.y, 100 - 3);
        EXPECT_LE(centre.y, 472 - 100);
    }
    ASSERT_EQ(candidates.size(), 16u);
    engine::Random::script({5});
    const engine::Vec2 at = Rules::chooseTargetCell(picture);
    EXPECT_EQ(State::targetRow(), candidates[5].first);
    EXPECT_EQ(State::targetColumn(), candidates[5].second);
    EXPECT_EQ(at, Rules::cellCentre(candidates[5].first, candidates[5].second, 6));
    // Stored: the next build keeps it without a draw.
    engine::Random::script({0});
    EXPECT_EQ(Rules::chooseTargetCell(picture), at);
    EXPECT_TRUE(engine::Random::hasScripted());
}

TEST_F(DecorateRules, TheFirstItemsOfARoomLieAtFixedPlacesAndAPictureTooLargeInTheMiddle) {
    const struct {
        int room;
        int item;
        engine::Vec2 at;
    } fixed[] = {{0, 0, {267, 239}}, {1, 0, {222, 190}}, {1, 1, {267, 300}}};
    for (const auto& f : fixed) {
        atItem(f.room, f.item);
        EXPECT_EQ(Rules::chooseTargetCell({10, 10}), f.at) << f.room << "/" << f.item;
        EXPECT_FALSE(State::hasTargetCell());
    }
    // Keting's second item (N 3) is drawn; a picture larger than the area has no candidate.
    atItem(0, 1);
    EXPECT_EQ(Rules::chooseTargetCell({600, 500}), engine::Vec2(267, 239));
    EXPECT_EQ(State::targetRow(), 0);
    EXPECT_EQ(State::targetColumn(), 0);
    // A stored cell off the board is drawn again.
    atItem(0, 2);
    State::setTargetCell(5, 5);
    engine::Random::script({0});
    Rules::chooseTargetCell({100, 100});
    EXPECT_LT(State::targetRow(), 4);
    EXPECT_LT(State::targetColumn(), 4);
}

TEST_F(DecorateRules, ABreakPaysOneTicketAndMayPayBonusCoins) {
    atItem(0, 2);
    State::setTargetCell(3, 3);
    State::configs().set(0, 4);
    const int coins = CoinWallet::coins();
    const struct {
        std::vector<int> draws;
        int bonus;
    } cases[] = {{{90}, 0}, {{91, 1}, 1000}, {{99, 4}, 2000}, {{95, 7}, 1000}};
    int block = 0;
    int paid = 0;
    for (const auto& c : cases) {
        engine::Random::script(c.draws);
        const Rules::OpenOutcome outcome = Rules::openBlock(block);
        EXPECT_TRUE(outcome.opened);
        EXPECT_EQ(outcome.bonusCoins, c.bonus) << c.draws[0];
        EXPECT_FALSE(State::isBlockCovered(block));
        paid += c.bonus;
        ++block;
    }
    EXPECT_EQ(CoinWallet::coins(), coins + paid);
    EXPECT_EQ(State::tickets(), 0);
    // No ticket: nothing breaks.
    EXPECT_FALSE(Rules::openBlock(block).opened);
    EXPECT_TRUE(State::isBlockCovered(block));
    // A broken block or one off the board is not paid for.
    State::configs().set(0, 2);
    EXPECT_FALSE(Rules::openBlock(0).opened);
    EXPECT_FALSE(Rules::openBlock(16).opened);
    EXPECT_EQ(State::tickets(), 2);
}

TEST_F(DecorateRules, TheSecondTutorialStepPaysNoBonus) {
    atItem(0, 2);
    State::setTargetCell(3, 3);
    State::setGuideStep(2);
    engine::Random::script({99, 0});
    EXPECT_EQ(Rules::openBlock(0).bonusCoins, 0);
}

TEST_F(DecorateRules, TheFindKeepsItsPrizeUntilTheClaimWhichPaysItOnce) {
    const struct {
        int item;
        std::vector<int> draws;
        int amount;
        bool bonus;
    } cases[] = {{0, {0}, 1000, false},
                 {1, {95}, 1000, true},
                 {2, {0, 91}, 1000, true},
                 {3, {50, 90}, 6000, false},
                 {4, {23, 0}, 3300, false}};
    for (const auto& c : cases) {
        State::reset();
        atItem(0, c.item);
        if (State::gridSize() > 2)
            State::setTargetCell(1, 1);
        findWith(c.draws);
        EXPECT_TRUE(State::bCollectBlock());
        const Rules::Pending waiting = Rules::pending();
        EXPECT_EQ(waiting.foundAmount, c.amount) << c.item;
        EXPECT_EQ(waiting.foundBonus, c.bonus) << c.item;
        // A relaunch keeps both the find and its prize.
        relaunchNow();
        EXPECT_TRUE(State::bCollectBlock());
        EXPECT_EQ(Rules::pending().foundPrize(), c.bonus ? 2 * c.amount : c.amount);
        const int coins = CoinWallet::coins();
        EXPECT_EQ(Rules::claimFoundPrize(), c.bonus ? 2 * c.amount : c.amount);
        EXPECT_EQ(CoinWallet::coins(), coins + (c.bonus ? 2 * c.amount : c.amount));
        EXPECT_EQ(Rules::claimFoundPrize(), 0);
        EXPECT_EQ(CoinWallet::coins(), coins + (c.bonus ? 2 * c.amount : c.amount));
    }
}

TEST_F(DecorateRules, AFoundItemTakesNoMoreTicketsUntilPlaced) {
    atItem(0, 0);
    findWith({0});
    State::configs().set(0, 4);
    EXPECT_FALSE(Rules::openBlock(0).opened);
    EXPECT_EQ(State::tickets(), 4);
}

TEST_F(DecorateRules, PlacingTheFifthKetingItemEndsChapterOneAndItsRewardWaits) {
    atItem(0, 4);
    State::setTargetCell(2, 2);
    findWith({0, 0});
    Rules::claimFoundPrize();
    // The canting screen does not place a keting item.
    EXPECT_FALSE(Rules::placeFoundItem(1).placed);
    const Rules::PlaceOutcome placed = Rules::placeFoundItem(0);
    EXPECT_TRUE(placed.placed);
    EXPECT_EQ(placed.item, 4);
    EXPECT_TRUE(placed.chapterChanged);
    EXPECT_EQ(State::foundCount(), 5);
    EXPECT_EQ(State::placedKeting(), 5);
    EXPECT_EQ(State::chapterIndex(), 1);
    EXPECT_FALSE(State::bCollectBlock());
    EXPECT_FALSE(State::hasTargetCell());
    EXPECT_TRUE(State::isBlockCovered(0));
    EXPECT_FALSE(Rules::placeFoundItem(0).placed);

    relaunchNow();
    const Rules::Pending waiting = Rules::pending();
    EXPECT_EQ(waiting.chapterRoom, 0);
    EXPECT_EQ(waiting.chapter, 0);
    EXPECT_EQ(waiting.roomRewardRoom, -1);
    const int coins = CoinWallet::coins();
    const int wild = booster(0);
    const int light = booster(3);
    const Rules::ChapterClaim claim = Rules::claimChapterReward();
    EXPECT_TRUE(claim.claimed);
    EXPECT_FALSE(claim.lastChapter);
    EXPECT_EQ(CoinWallet::coins(), coins + 16000);
    EXPECT_EQ(booster(0), wild + 1);
    EXPECT_EQ(booster(3), light + 1);
    EXPECT_EQ(State::roomIndex(), 0);
    // A second claim pays nothing.
    EXPECT_FALSE(Rules::claimChapterReward().claimed);
    EXPECT_EQ(CoinWallet::coins(), coins + 16000);
}

// The last keting item through the whole chain, relaunching at each step: each reward is paid once,
// the room moves on once.
TEST_F(DecorateRules, TheLastKetingItemPaysItsChapterAndRoomOnceAcrossRelaunches) {
    atItem(0, 20);
    State::setTargetCell(3, 3);
    findWith({10, 0});
    relaunchNow();
    const int coins = CoinWallet::coins();
    EXPECT_EQ(Rules::claimFoundPrize(), 2000);
    relaunchNow();
    ASSERT_TRUE(Rules::placeFoundItem(0).chapterChanged);
    EXPECT_EQ(State::placedKeting(), 21);
    EXPECT_EQ(State::chapterIndex(), 4);
    // The app stops before the claim: the load moves on to canting, the rewards still wait.
    relaunchNow();
    EXPECT_EQ(State::roomIndex(), 1);
    EXPECT_EQ(State::foundCount(), 0);
    EXPECT_EQ(State::placedKeting(), 21);
    Rules::Pending waiting = Rules::pending();
    EXPECT_EQ(waiting.chapterRoom, 0);
    EXPECT_EQ(waiting.chapter, 3);
    EXPECT_EQ(waiting.roomRewardRoom, 0);
    const Rules::ChapterClaim claim = Rules::claimChapterReward();
    EXPECT_TRUE(claim.lastChapter);
    // Not switched a second time.
    EXPECT_EQ(State::roomIndex(), 1);
    relaunchNow();
    EXPECT_EQ(Rules::claimRoomReward(), 0);
    EXPECT_EQ(Rules::claimRoomReward(), -1);
    relaunchNow();
    EXPECT_EQ(CoinWallet::coins(), coins + 2000 + 20000 + 70000);
    waiting = Rules::pending();
    EXPECT_EQ(waiting.foundAmount, 0);
    EXPECT_EQ(waiting.chapterRoom, -1);
    EXPECT_EQ(waiting.roomRewardRoom, -1);
}

TEST_F(DecorateRules, TheLastCantingChapterSwitchesBackToKetingAtItsClaim) {
    atItem(1, 13);
    State::configs().set(9, 21);
    State::setTargetCell(2, 2);
    findWith({0, 0});
    Rules::claimFoundPrize();
    Rules::placeFoundItem(1);
    EXPECT_EQ(State::roomIndex(), 1);
    EXPECT_EQ(State::placedCanting(), 14);
    const int coins = CoinWallet::coins();
    const Rules::ChapterClaim claim = Rules::claimChapterReward();
    EXPECT_EQ(claim.room, 1);
    EXPECT_EQ(claim.chapter, 2);
    EXPECT_TRUE(claim.lastChapter);
    EXPECT_EQ(State::roomIndex(), 0);
    EXPECT_EQ(State::placedKeting(), 0);
    EXPECT_EQ(State::placedCanting(), 0);
    EXPECT_EQ(CoinWallet::coins(), coins + 24000);
    EXPECT_EQ(Rules::claimRoomReward(), 1);
    EXPECT_EQ(CoinWallet::coins(), coins + 24000 + 90000);
}

TEST_F(DecorateRules, ADamagedPendingSaveIsHeldInRangeSlotBySlot) {
    // A prize past the table's largest is the largest; a room past canting is canting.
    setStringSetting("decorate_home_pending", "9000*1*7*2*0");
    relaunchNow();
    const Rules::Pending waiting = Rules::pending();
    EXPECT_EQ(waiting.foundAmount, 6000);
    EXPECT_EQ(waiting.chapterRoom, 1);
    EXPECT_EQ(waiting.chapter, 1);
    EXPECT_EQ(waiting.roomRewardRoom, -1);
    const int coins = CoinWallet::coins();
    EXPECT_EQ(Rules::claimFoundPrize(), 12000);
    EXPECT_EQ(CoinWallet::coins(), coins + 12000);
    EXPECT_EQ(Rules::claimFoundPrize(), 0);
}

TEST_F(DecorateRules, FreeOffersAreClaimedOnceInEitherOrderAfterThePaidOne) {
    const int coins = CoinWallet::coins();
    EXPECT_FALSE(Rules::claimShopOffer(1).claimed);  // locked
    Rules::grantShopPack();
    EXPECT_TRUE(State::slotIsSet(3));
    EXPECT_EQ(State::tickets(), 2 + 5);
    EXPECT_EQ(CoinWallet::coins(), coins + 30000);
    const Rules::ShopClaim second = Rules::claimShopOffer(2);
    EXPECT_TRUE(second.claimed);
    EXPECT_FALSE(second.restarted);
    EXPECT_FALSE(Rules::claimShopOffer(2).claimed);
    EXPECT_EQ(State::tickets(), 2 + 5 + 8);
    const Rules::ShopClaim first = Rules::claimShopOffer(1);
    EXPECT_TRUE(first.claimed);
    EXPECT_TRUE(first.restarted);
    for (int slot = 3; slot <= 5; ++slot)
        EXPECT_FALSE(State::slotIsSet(slot));
    EXPECT_EQ(State::tickets(), 2 + 5 + 8 + 10);
    EXPECT_EQ(CoinWallet::coins(), coins + 30000 + 20000 + 10000);
    EXPECT_FALSE(Rules::claimShopOffer(1).claimed);
    EXPECT_FALSE(Rules::claimShopOffer(0).claimed);
    EXPECT_FALSE(Rules::claimShopOffer(3).claimed);
}
}  // namespace
