/*
 * Drives the maze screen by touches and timed steps, checking that a touch changes the saved state
 * at once while walks, animations and popups only follow it. A test usually writes a save with
 * savedRun, which restarts the app, then opens the layer, scripts the random draws and taps. That
 * order matters: the layer shows the state it finds on opening, and the draws must be in place
 * before the tap that uses them. Steps of time are chosen to fall before or after a given moment
 * of the animation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MazeScreenTest.h"
#include "app/LayoutGeometry.h"
#include "engine/Random.h"
#include "engine/Skeleton.h"
#include "engine/ui/Text.h"
#include "panda/maze/PandaMazeBoard.h"
#include "play/CoinWallet.h"

namespace {

// Reads the animation on track 0 and gives an empty name when there is no maze, no panda or
// nothing playing, so a comparison fails instead of crashing.
std::string animation(LayerPandaMaze* maze) {
    engine::TrackEntry* entry = maze && maze->panda() ? maze->panda()->getCurrent(0) : nullptr;
    return entry ? entry->getAnimationName() : "";
}

// A revealed floor cell the panda can walk to, where a move finds nothing; none when there is none.
MazeCell freeFloor(const PandaMazeBoard& board) {
    // Takes the first match in row order. Callers must check valid(), since the cell returned at
    // the end lies on no board.
    for (int r = 0; r < PandaMazeState::kRows; ++r)
        for (int c = 0; c < PandaMazeState::kCols; ++c)
            if (board.canMoveTo({r, c}) && board.kind({r, c}) == PandaMazeBoard::Floor)
                return {r, c};
    return {};
}

TEST_F(MazeScreenTest, TheRunIsPaidOnceOnItsFirstMove) {
    // A reset state holds 30 tickets, exactly the price of a run, so one less is the nearest
    // amount that must be refused.
    S::addTickets(-1);
    open();
    ASSERT_TRUE(tapStart());
    EXPECT_NE(popup("LayerPandaMazeGhostlyGoods"), nullptr);  // 29 tickets buy no run
    EXPECT_TRUE(maze()->onStartPage());
    // Cleared away so that the popup is not in front of the button for the next tap.
    scene->removeChildByName("LayerPandaMazeGhostlyGoods");
    S::addTickets(1);
    ASSERT_TRUE(tapStart());
    EXPECT_FALSE(maze()->onStartPage());
    step(0.5);
    EXPECT_EQ(S::tickets(), 30);  // entering costs nothing
    const MazeCell target = freeFloor(maze()->board());
    ASSERT_TRUE(target.valid());
    tapCell(target);
    EXPECT_EQ(S::tickets(), 0);
    EXPECT_EQ(S::lives(), 9);
    EXPECT_TRUE(S::runStarted());
    step(5);  // past the hint a landed reward may play, which holds the board 2 s
    ASSERT_TRUE(tapWidget(maze()->boardPage(), "group/top_group/close_button"));
    step(0.5);
    EXPECT_EQ(maze(), nullptr);  // a started run closes the maze; it goes on at the next visit
    open();
    // With a run under way the maze opens straight on the board, skipping the start page.
    EXPECT_FALSE(maze()->onStartPage());
    EXPECT_EQ(maze()->board().panda(), S::pandaCell());
    const MazeCell next = freeFloor(maze()->board());
    ASSERT_TRUE(next.valid());
    tapCell(next);
    // Only a life is spent: the ticket price belongs to the run's first move, not to each visit.
    EXPECT_EQ(S::tickets(), 0);
    EXPECT_EQ(S::lives(), 8);
}

TEST_F(MazeScreenTest, ClosingTheBoardBeforeTheFirstMoveCostsNothing) {
    open();
    ASSERT_TRUE(tapStart());
    step(0.5);
    ASSERT_TRUE(tapWidget(maze()->boardPage(), "group/top_group/close_button"));
    step(0.5);
    // Without a started run the close button goes back to the start page and keeps the layer,
    // whereas a started run removes it.
    ASSERT_NE(maze(), nullptr);
    EXPECT_TRUE(maze()->onStartPage());
    EXPECT_EQ(S::tickets(), 30);
    EXPECT_FALSE(S::runStarted());
}

TEST_F(MazeScreenTest, OnlyARevealedFreeCellTakesAMove) {
    const MazeCell panda{5, 3};
    // Cells left out of the list stay hidden, which is what makes (3,3) a refused target below.
    savedRun(panda, {0, 8}, {{{5, 2}, 2}, {{5, 4}, 2}, {{1, 1}, 1}});
    open();
    const struct {
        MazeCell cell;
        const char* what;
    } refused[] = {{panda, "its own cell"}, {{3, 3}, "a hidden cell"}, {{6, 3}, "a wall"}};
    for (const auto& r : refused) {
        tapCell(r.cell);
        // Gives a wrongly accepted move time to finish, so each refusal comes from the cell itself
        // and not from a busy board.
        step(1);
        EXPECT_EQ(S::lives(), 10) << r.what;
        EXPECT_EQ(S::pandaCell(), panda) << r.what;
    }
    engine::Random::script({7, 10});
    tapCell({5, 2});
    // Two frames are far less than the walk takes, so the next tap arrives while the panda is
    // moving and must cost no life.
    stepFrames(2);
    tapCell({5, 4});  // while the panda walks
    EXPECT_EQ(S::lives(), 9);
    EXPECT_EQ(S::pandaCell(), (MazeCell{5, 2}));
    step(5);          // past the hint a landed reward may play, which holds the board 2 s
    tapCell({1, 1});  // far away, revealed: one move
    EXPECT_EQ(S::lives(), 8);
    EXPECT_EQ(S::pandaCell(), (MazeCell{1, 1}));
}

TEST_F(MazeScreenTest, NoMoveWithoutLives) {
    // Slot 22 holds the lives, so the run is restored with none left.
    savedRun({5, 3}, {0, 8}, {{{5, 2}, 2}}, {{22, 0}});
    open();
    tapCell({5, 2});
    EXPECT_EQ(S::pandaCell(), (MazeCell{5, 3}));
    // Still Shown and not Collected, so the coin was not taken either.
    EXPECT_EQ(S::cellState(5, 2), S::Shown);
    step(1);
    EXPECT_NE(popupOfSlot(3257), nullptr);
}

// Each arrival is saved with the touch: an app stopped at any frame of what follows comes back to
// the same state, and the screen reopened on it pays nothing again.
TEST_F(MazeScreenTest, AMoveIsSavedWholeAtTheTouch) {
    // The draws fit what each cell consumes: two for coin and card, one for lives, none for
    // pumpkin and exit. The exit is tried in phase 2 because only there does it add a bonus, which
    // must not be paid twice.
    const struct {
        const char* what;
        MazeCell target;
        std::vector<int> draws;
        int phase;
    } moves[] = {
        {"coin", {5, 2}, {7, 10}, 0}, {"lives", {5, 7}, {3}, 0}, {"card", {6, 7}, {39, 7}, 0},
        {"pumpkin", {6, 4}, {}, 0},   {"exit", {5, 8}, {}, 2},
    };
    for (const auto& m : moves) {
        // Replays the move from the same save with the same draws, so each stop below starts alike
        // and can be compared with one expected save.
        const auto setUpMove = [&] {
            savedRun({5, 3}, {5, 8}, {{m.target, 2}}, {{24, m.phase}, {8, 11}, {14, 6000}});
            open();
            engine::Random::script(m.draws);
            tapCell(m.target);
        };
        setUpMove();
        // Taken right after the tap, before the steps that play the walk and what follows it;
        // nothing later may alter it.
        const std::string decided = saved();
        // Rewards stay in the run's slots until they are collected, so the wallet must not change
        // in any of the replays.
        const int coins = CoinWallet::coins();
        step(6);
        EXPECT_EQ(saved(), decided) << m.what;
        const int lastFrame = 6 * 60;
        // Stops after 0, 7, 14 and so on up to 357 frames, 52 points over the six seconds at 60
        // frames each.
        for (int frame = 0; frame <= lastFrame; frame += 7) {
            setUpMove();
            stepFrames(frame);
            restart();
            EXPECT_EQ(saved(), decided) << m.what << " stopped at frame " << frame;
            open();
            step(3);
            EXPECT_EQ(saved(), decided) << m.what << " reopened after frame " << frame;
            EXPECT_EQ(CoinWallet::coins(), coins) << m.what;
        }
    }
}

TEST_F(MazeScreenTest, TheLastLifeOnACoinCellEndsInThePopup) {
    savedRun({5, 3}, {0, 8}, {{{5, 2}, 2}}, {{22, 1}});
    open();
    engine::Random::script({7, 10});
    tapCell({5, 2});
    EXPECT_EQ(S::lives(), 0);
    // The checks stand on either side of each change, in seconds from the tap: idle at 2.2, dying
    // by 2.35, no popup yet at 3.15, popup there by 3.4. A change to the walk, landing or death
    // timing moves these limits.
    step(0.6 + 1.6);
    EXPECT_EQ(animation(maze()), "left_idle");
    step(0.15);
    EXPECT_EQ(animation(maze()), "left_die");
    step(0.8);
    EXPECT_EQ(popupOfSlot(3257), nullptr);
    step(0.25);
    EXPECT_NE(popupOfSlot(3257), nullptr);
}

TEST_F(MazeScreenTest, TheLastLifeOnALivesCellGivesLivesBack) {
    savedRun({5, 3}, {0, 8}, {{{5, 7}, 2}}, {{22, 1}});
    open();
    engine::Random::script({3});
    tapCell({5, 7});
    // The move takes the last life and the cell gives four: 1 - 1 + 4. The run must be judged on
    // the final count, as passing through zero may not start the death or the popup.
    EXPECT_EQ(S::lives(), 4);
    step(5);
    EXPECT_EQ(popupOfSlot(3257), nullptr);
    EXPECT_NE(animation(maze()), "right_die");
}

TEST_F(MazeScreenTest, LivesCostMoreOnLaterBoards) {
    // The price is 5, 15 or 30 tickets by phase. The later two are tried one ticket short and with
    // the exact amount, which must be enough and leave zero.
    const struct {
        int phase;
        int tickets;
        const char* price;
        bool bought;
    } cases[] = {{0, 5, "5", true},
                 {1, 14, "15", false},
                 {1, 15, "15", true},
                 {2, 29, "30", false},
                 {2, 30, "30", true}};
    for (const auto& c : cases) {
        savedRun({5, 3}, {0, 8}, {}, {{22, 0}, {24, c.phase}, {0, c.tickets}, {5, 4}});
        open();
        step(1);
        engine::Node* lives = popupOfSlot(3257);
        ASSERT_NE(lives, nullptr);
        auto* price = dynamic_cast<engine::ui::Text*>(
            lives->findChild("root/group/popup/lower_group/count_holder/price_label"));
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->getString(), c.price);
        ASSERT_TRUE(tapWidget(lives, "pay_button"));
        // Five lives are given whatever the price; a refused purchase leaves both lives and
        // tickets as they were and opens the other popup.
        EXPECT_EQ(S::lives(), c.bought ? 5 : 0) << c.phase << "/" << c.tickets;
        EXPECT_EQ(S::tickets(), c.bought ? 0 : c.tickets);
        EXPECT_EQ(popup("LayerPandaMazeGhostlyGoods") != nullptr, !c.bought);
        if (c.bought) {
            EXPECT_EQ(S::pandaFacing(), 8);  // stands up again, also after a relaunch
            step(1);
            EXPECT_EQ(popupOfSlot(3257), nullptr);
            EXPECT_EQ(animation(maze()), "left_idle");
        }
    }
}

TEST_F(MazeScreenTest, GivingUpEndsTheRunAtTheTap) {
    savedRun({5, 3}, {0, 8}, {}, {{22, 0}, {8, 11}, {14, 700}});
    open();
    step(1);
    ASSERT_TRUE(tapWidget(popupOfSlot(3257), "give_up_button"));
    EXPECT_FALSE(S::runStarted());
    EXPECT_TRUE(S::filledRewardSlots().empty());
    // The layout moves on with the tap as well, so an app stopped now does not return to the
    // abandoned board. Only the change of page waits for the step below.
    EXPECT_EQ(S::layoutIndex(), 2);
    step(1);
    EXPECT_TRUE(maze()->onStartPage());
}

// A glow that is not found counts as dark, the same as a hidden one.
bool glowing(LayerPandaMaze* maze, const std::string& path) {
    engine::Node* glow = maze->startPage()->findChild("group/" + path);
    return glow && glow->isVisible();
}

TEST_F(MazeScreenTest, TheGlowsShowWhatThePlayerCanDo) {
    // Rows sit at the limits: the stash glows from 6, pumpkins from 1, and a build needs 20 points
    // at level 0 but 1890 at level 29. At 30 of 30 builds no amount of points lights the glow.
    const struct {
        int stash;
        int pumpkins;
        int builds;
        int points;
        bool stashGlow;
        bool pumpkinGlow;
        bool buildGlow;
    } cases[] = {{5, 0, 0, 19, false, false, false},
                 {6, 1, 0, 20, true, true, true},
                 {0, 0, 29, 1889, false, false, false},
                 {0, 0, 29, 1890, false, false, true},
                 {12, 3, 30, 5000, true, true, false}};
    for (const auto& c : cases) {
        S::reset();
        // Needed again in each round, because the reset also undoes the step set in SetUp.
        S::setGuideStep(10);
        S::addStashCount(c.stash);
        S::addPumpkins(c.pumpkins);
        S::addBuildLevel(c.builds);
        S::addBuildPoints(c.points);
        LayerPandaMaze* layer = open();
        EXPECT_EQ(glowing(layer, "top_group/stash_button/button_glow"), c.stashGlow) << c.stash;
        EXPECT_EQ(glowing(layer, "top_group/pumpkin_button/button_glow"), c.pumpkinGlow) << c.pumpkins;
        EXPECT_EQ(glowing(layer, "prize_area/build_button/build_glow"), c.buildGlow)
            << c.builds << "/" << c.points;
        auto* builds = dynamic_cast<engine::ui::Text*>(
            layer->startPage()->findChild("group/prize_area/build_button/Text"));
        ASSERT_NE(builds, nullptr);
        EXPECT_EQ(builds->getString(), std::to_string(c.builds) + "/30");
        // Layers share one name, so the old one has to go before the next round adds its own.
        scene->removeChild(layer);
    }
}

// On the wide layout the pages stand 80 to the right and their groups move by the screen's rules;
// the buttons and the board still take their touches.
TEST_F(MazeScreenTest, OnTheWideLayoutThePagesShiftAndStillTakeTouches) {
    // Set before open, so that the layer is laid out wide from its creation.
    setWideLayout(true);
    LayerPandaMaze* layer = open();
    EXPECT_EQ(layer->startPage()->getPositionX(), 80);
    EXPECT_EQ(layer->boardPage()->getPositionX(), 80);
    EXPECT_EQ(layer->startPage()->findChild("group/top_group")->getPositionX(), 80);
    EXPECT_EQ(layer->startPage()->findChild("group/bottom_group")->getPositionX(), -80);
    EXPECT_EQ(layer->startPage()->findChild("group/prize_area")->getPositionX(), -40);
    EXPECT_EQ(layer->boardPage()->findChild("group/NodeL")->getPositionX(), -40);
    EXPECT_EQ(layer->boardPage()->findChild("group/top_group")->getPositionX(), 40);
    ASSERT_TRUE(tapStart());
    step(0.5);
    const MazeCell target = freeFloor(layer->board());
    ASSERT_TRUE(target.valid());
    // The tap point comes from the layer's own world position for the cell, so reaching the target
    // shows that drawing and touch handling shift together.
    tapCell(target);
    EXPECT_EQ(S::pandaCell(), target);
    EXPECT_EQ(S::tickets(), 0);
    setWideLayout(false);
}

}  // namespace
