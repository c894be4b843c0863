// The decorate-home main layer played by touch from its home icon: opening, breaking blocks, bonus
// coins, the shop on no ticket, and its buttons.
#include <gtest/gtest.h>

#include "app/LocalText.h"
#include "app/Settings.h"
#include "decorate/DecorateHomeBuild.h"
#include "decorate/DecorateHomeChain.h"
#include "decorate/DecorateHomeChapters.h"
#include "decorate/DecorateHomeShop.h"
#include "decorate_flow.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/ui/LoadingBar.h"

namespace {

// Adds nothing to DecorateFlow, whose helpers (icon, tap, step, openScreen) all tests here use;
// the empty subclass only gives them a suite of their own.
class DecorateBoard : public DecorateFlow {};

// The badge carries the ticket count, which is slot 0 of the configs: 2 at the start, hidden at 0,
// "1" at 1. Each change is followed by a step before the badge is read, since it need not follow
// the state until frames have run.
TEST_F(DecorateBoard, TheIconShowsTheOpeningsAndOpensTheBoard) {
    ASSERT_NE(icon(), nullptr);
    EXPECT_EQ(icon()->getName(), "DecorateHomeIcon");
    auto* badge = engine::findChild<engine::Node>(icon(), nameFromTable(88));
    ASSERT_NE(badge, nullptr);
    step(1);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(textOf(badge, "Text"), "2");
    State::configs().set(0, 0);
    step(1);
    EXPECT_FALSE(badge->isVisible());
    State::configs().set(0, 1);
    step(1);
    EXPECT_EQ(textOf(badge, "Text"), "1");

    LayerDecorateHome* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(textOf(screen, nameFromTable(121)), "1");
    EXPECT_EQ(textOf(screen, nameFromTable(110)), "0/21");
    EXPECT_EQ(textOf(screen, nameFromTable(131)), "0/5");
    EXPECT_EQ(textOf(screen, nameFromTable(129)), localString(641));
    EXPECT_EQ(textOf(screen, nameFromTable(30)), LocalText::getCell("table_level_panda_maze.csv", 96));
    EXPECT_FALSE(textOf(screen, nameFromTable(7)).empty());
    // Keting's first item lies at its fixed place under a board of 2 x 2.
    ASSERT_NE(screen->picture(), nullptr);
    EXPECT_EQ(screen->picture()->getPosition(), engine::Vec2(267, 239));
    for (int b = 0; b < 4; ++b)
        EXPECT_NE(screen->blockNode(b), nullptr) << b;
    // A second tap on the icon opens nothing more.
    tap(icon(), nameFromTable(95));
    // Boards are counted by type among home's children, because a lookup by name gives one node
    // however many there are.
    int boards = 0;
    for (engine::Node* child : home()->getChildren())
        boards += dynamic_cast<LayerDecorateHome*>(child) != nullptr;
    EXPECT_EQ(boards, 1);
}

// The board refuses taps in two spans: while it opens (refused at 0.3 s, accepted at 0.5 s) and
// while a break shows (refused 1.5 s after it, accepted at 1.9 s). A refused tap must neither
// uncover the block nor cost a ticket.
TEST_F(DecorateBoard, TapsWhileTheBoardOpensOrABlockBreaksAreIgnored) {
    ASSERT_NE(icon(), nullptr);
    tap(icon(), nameFromTable(95));
    auto* screen = popup<LayerDecorateHome>(LayerDecorateHome::kNameSlot);
    ASSERT_NE(screen, nullptr);
    step(0.3);  // still opening
    tapBlock(screen, 0);
    EXPECT_TRUE(State::isBlockCovered(0));
    EXPECT_EQ(State::tickets(), 2);
    step(0.2);
    // A first draw of 0 gives no bonus coins. It is scripted right before the tap because the
    // break draws within the tap itself, as the state read straight after it shows.
    engine::Random::script({0});
    tapBlock(screen, 0);
    EXPECT_FALSE(State::isBlockCovered(0));
    EXPECT_EQ(State::tickets(), 1);
    EXPECT_EQ(screen->blockNode(0), nullptr);
    // The break's effects run 1.8 s; the board rests meanwhile.
    step(1.5);
    tapBlock(screen, 1);
    EXPECT_TRUE(State::isBlockCovered(1));
    step(0.4);
    engine::Random::script({0});
    tapBlock(screen, 1);
    EXPECT_FALSE(State::isBlockCovered(1));
    EXPECT_EQ(State::tickets(), 0);
}

// With no ticket the shop opens within the tap itself, so no step is needed before looking for it,
// and the block stays covered.
TEST_F(DecorateBoard, WithoutATicketATapOpensTheShopAndBreaksNothing) {
    State::configs().set(0, 0);
    LayerDecorateHome* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    tapBlock(screen, 2);
    EXPECT_TRUE(State::isBlockCovered(2));
    EXPECT_NE(named(LayerDecorateHomeShop::kNameSlot), nullptr);
    // Asked again, the shop that is open stays the only one.
    engine::NotificationCenter::instance().postNotification(LayerDecorateHome::kShopNotification);
    int shops = 0;
    for (engine::Node* child : home()->getChildren())
        shops += dynamic_cast<LayerDecorateHomeShop*>(child) != nullptr;
    EXPECT_EQ(shops, 1);
}

// The break spends the only ticket, yet the shop must not cover the break's 1.8 s of effects: it
// is absent at 1.7 s and present at 1.9 s.
TEST_F(DecorateBoard, TheLastTicketOpensTheShopOnceTheBreakHasShown) {
    State::configs().set(0, 1);
    LayerDecorateHome* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    engine::Random::script({0});
    tapBlock(screen, 2);
    step(1.7);
    EXPECT_EQ(named(LayerDecorateHomeShop::kNameSlot), nullptr);
    step(0.2);
    EXPECT_NE(named(LayerDecorateHomeShop::kNameSlot), nullptr);
}

// The first draw decides whether there is a bonus: 90 gives none, while 91 and 99 do. The second
// picks the amount, 0 for 2000 and 3 for 1000. Three tickets pay for blocks 0, 1 and 2, and block
// 3 stays, so the 2 x 2 board is never cleared.
TEST_F(DecorateBoard, BonusCoinsArePaidWithTheBreakAndOnlyShownAfter) {
    const struct {
        std::vector<int> draws;
        int coins;
    } cases[] = {{{90}, 0}, {{91, 0}, 2000}, {{99, 3}, 1000}};
    int block = 0;
    State::configs().set(0, 3);
    LayerDecorateHome* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    for (const auto& c : cases) {
        const int before = CoinWallet::coins();
        engine::Random::script(c.draws);
        tapBlock(screen, block++);
        EXPECT_EQ(CoinWallet::coins(), before + c.coins) << c.draws[0];
        // 2.5 s outlasts the break's effects, so the second check shows that they add no coins of
        // their own, and the board takes the next tap again.
        step(2.5);
        EXPECT_EQ(CoinWallet::coins(), before + c.coins) << c.draws[0];
    }
}

TEST_F(DecorateBoard, TheButtonsOpenTheirPopupsOnce) {
    LayerDecorateHome* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    // Both columns are indices into the name table: the button to tap and the popup it must open.
    const struct {
        int button;
        int popup;
    } cases[] = {{111, LayerDecorateHomeHelp::kNameSlot},
                 {119, LayerDecorateHomeChapters::kNameSlot},
                 {122, LayerDecorateHomeShop::kNameSlot},
                 {107, LayerDecorateHomeBuildKeting::kNameSlot},
                 {123, LayerDecorateHomeMerryMomentsOffer::kNameSlot}};
    for (const auto& c : cases) {
        tap(screen, nameFromTable(c.button));
        step(0.1);
        engine::Node* opened = named(c.popup);
        ASSERT_NE(opened, nullptr) << nameFromTable(c.popup);
        // The popup is taken off directly, without its own closing, so that it cannot stand over
        // the board at the next tap.
        opened->removeFromParent();
    }
    tap(screen, nameFromTable(12));
    step(0.5);
    EXPECT_EQ(named(LayerDecorateHome::kNameSlot), nullptr);
}

// The cell is picked at the first opening, with a scripted draw so that the run repeats, and is
// kept in the state. The second opening scripts nothing: it must read the cell back, or the
// picture would move between visits.
TEST_F(DecorateBoard, TheTargetCellIsKeptAcrossOpenings) {
    atItem(0, 8, 5);
    engine::Random::script({3});
    LayerDecorateHome* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(State::hasTargetCell());
    const engine::Vec2 at = screen->picture()->getPosition();
    const int row = State::targetRow();
    const int column = State::targetColumn();
    // The picture's place follows from the cell and the board's side, here 6, so the blocks run
    // from 0 to 35.
    EXPECT_EQ(at, DecorateHomeRules::cellCentre(row, column, 6));
    // The picture lies wholly inside the picture area.
    const engine::Size size = screen->picture()->getContentSize();
    EXPECT_GE(at.x - size.width / 2, -3);
    EXPECT_LE(at.x + size.width / 2, 570);
    tap(screen, nameFromTable(12));
    step(0.5);
    screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(State::targetRow(), row);
    EXPECT_EQ(State::targetColumn(), column);
    EXPECT_EQ(screen->picture()->getPosition(), at);
    EXPECT_EQ(screen->blockNode(35) != nullptr, true);
}

// Rebuilding within a chapter must leave a reward cell's content alone, and rebuilding after a
// chapter change must replace it.
TEST_F(DecorateBoard, AChapterChangeRebuildsTheRewardCellsOnce) {
    atItem(0, 4, 5);
    State::setTargetCell(2, 2);
    LayerDecorateHome* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    engine::Node* cell = engine::findChild<engine::Node>(screen, nameFromTable(128) + "1");
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->getChildrenCount(), 1u);
    // Marked rather than compared by address: a new cell may be made where the old one lay.
    cell->getChildren().front()->setUserData("before");
    screen->rebuild();
    EXPECT_EQ(cell->getChildren().front()->getUserData(), "before");
    // The chapter is moved on straight in the state, with no find and no popups, so only rebuild()
    // can account for the new content.
    State::configs().set(7, 1);
    State::nextItem();
    screen->rebuild();
    // Still one child: the new content takes the place of the old instead of being stacked on it.
    ASSERT_EQ(cell->getChildrenCount(), 1u);
    EXPECT_NE(cell->getChildren().front()->getUserData(), "before");
    EXPECT_EQ(textOf(screen, nameFromTable(131)), "0/5");
}

// A damaged target cell costs nothing and gives nothing: the tickets and the bought pack stay, and
// the item lies under the board's blocks again rather than off the board, found for free.
TEST_F(DecorateBoard, ADamagedTargetKeepsTheTicketsAndTheBoughtPack) {
    std::vector<int> v = State::configs().values();
    // Slot 0 holds the tickets, slot 3 the bought pack, and slots 11 and 12 the target cell. A 7
    // in both lies outside a 2 x 2 board.
    v[0] = 9;
    v[3] = 1;
    v[11] = v[12] = 7;
    std::string text;
    for (int value : v)
        text += (text.empty() ? "" : "*") + std::to_string(value);
    // The list is written in its saved form, the values joined by "*", and the restart makes the
    // app load it as it would on a real launch.
    setStringSetting("decorate_home_config", text);
    restartApp();
    LayerDecorateHome* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(textOf(screen, nameFromTable(121)), "9");
    EXPECT_TRUE(State::slotIsSet(3));
    EXPECT_FALSE(State::bCollectBlock());
    // A target grid with nothing in it would leave no cells to uncover, so it must hold cells
    // while the item counts as not found.
    EXPECT_FALSE(DecorateHomeRules::isEmpty(DecorateHomeRules::targetGrid()));
    ASSERT_NE(screen->picture(), nullptr);
    EXPECT_EQ(screen->picture()->getPosition(), engine::Vec2(267, 239));
}
}  // namespace
