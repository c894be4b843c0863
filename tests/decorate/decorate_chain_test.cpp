// The decorate-home reward chain by touch: the item found, its flight into the room, placing it, a
// chapter's and a room's rewards, the cycle's end, and relaunches at each step.
#include <gtest/gtest.h>

#include "app/LocalText.h"
#include "decorate/DecorateHomeBuild.h"
#include "decorate/DecorateHomeChain.h"
#include "decorate/DecorateHomeChapters.h"
#include "decorate_flow.h"
#include "engine/Random.h"
#include "engine/Timeline.h"

namespace {
namespace Rules = DecorateHomeRules;

// The helpers follow the chain's order: findByTap, claimItemFound, flyIntoRoom, then claimChapter
// where a chapter ends. An ASSERT that fails inside one of the void helpers leaves only that
// helper; the test itself runs on.
class DecorateChain : public DecorateFlow {
  protected:
    // The item of the current room, all its cells broken but one, found by a tap on that one: no
    // bonus coins, then the find's draws.
    LayerDecorateHome* findByTap(std::vector<int> findDraws) {
        // The cells are broken before the board opens, so that the board is built with its last
        // block alone. This helper returns a pointer, which ASSERT does not allow, hence the
        // EXPECT with a plain return; callers check for null.
        const int last = breakAllButOne();
        LayerDecorateHome* screen = openScreen();
        EXPECT_NE(screen, nullptr);
        if (!screen)
            return nullptr;
        // The tap draws for the bonus first and for the find after it, so a 0 goes in front: {20,
        // 95} is scripted as {0, 20, 95}.
        findDraws.insert(findDraws.begin(), 0);
        engine::Random::script(findDraws);
        tapBlock(screen, last);
        EXPECT_TRUE(State::bCollectBlock());
        return screen;
    }
    // Waits for the item-found popup, then claims once its count has run.
    void claimItemFound() {
        ASSERT_TRUE(stepUntil([this] { return named(LayerDecorateHomeItemFound::kNameSlot) != nullptr; }, 5));
        // The claim button refuses taps while the amount counts up, so a tap made as soon as the
        // popup appears would be lost.
        step(1.5);
        tapIn(LayerDecorateHomeItemFound::kNameSlot, nameFromTable(250));
    }
    // From the claim to the room's build screen, which places the item as it opens.
    void flyIntoRoom(int screenSlot) {
        // Counted from the claim, which steps no time afterwards: by 1.6 s the flight must be on
        // screen. Once the build screen is there, the flight's layer must be gone.
        step(1.6);
        ASSERT_NE(named(LayerDecorateHomeItemFly::kNameSlot), nullptr);
        ASSERT_TRUE(stepUntil([this, screenSlot] { return named(screenSlot) != nullptr; }, 5));
        EXPECT_EQ(named(LayerDecorateHomeItemFly::kNameSlot), nullptr);
    }
    void claimChapter() {
        ASSERT_TRUE(
            stepUntil([this] { return named(LayerDecorateHomeChapterReward::kNameSlot) != nullptr; }, 5));
        // The popup gets a moment to open before its button is tapped.
        step(0.4);
        tapIn(LayerDecorateHomeChapterReward::kNameSlot, nameFromTable(250));
    }
};

// The plain chain, step by step: the tap records the prize, the claim pays it, and the build
// screen places the item as it opens. Money and item move at different steps, so each is checked
// at both.
TEST_F(DecorateChain, AFoundItemIsPaidByItsClaimAndPlacedInItsRoom) {
    // Five tickets leave some over after the find, which keeps the shop for the last ticket out of
    // the chain.
    State::configs().set(0, 5);
    const int coins = CoinWallet::coins();
    LayerDecorateHome* screen = findByTap({0});
    ASSERT_NE(screen, nullptr);
    // The prize, 1000 for a draw of 0, is noted in the state at the tap, long before the popup
    // shows. A relaunch in between can therefore still pay it.
    EXPECT_EQ(DecorateHomeRules::pending().foundAmount, 1000);
    // The popup waits for the break's 1.8 s as well: not there at 1.7 s, there at 1.9 s.
    step(1.7);
    EXPECT_EQ(named(LayerDecorateHomeItemFound::kNameSlot), nullptr);
    step(0.2);
    auto* found = popup<LayerDecorateHomeItemFound>(LayerDecorateHomeItemFound::kNameSlot);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(screen->isBusy());
    // The claim waits for the count, which ends at the prize.
    step(0.5);
    EXPECT_FALSE(tapWidget(found, nameFromTable(250)));
    step(1);
    EXPECT_EQ(textOf(found, nameFromTable(248)), "1,000");
    // The count is only a show; the wallet moves with the claim.
    EXPECT_EQ(CoinWallet::coins(), coins);
    tap(found, nameFromTable(250));
    EXPECT_EQ(CoinWallet::coins(), coins + 1000);
    // Paying clears the noted amount, and the button takes no second tap, so the prize cannot be
    // claimed twice.
    EXPECT_EQ(DecorateHomeRules::pending().foundAmount, 0);
    EXPECT_FALSE(tapWidget(found, nameFromTable(250)));

    flyIntoRoom(LayerDecorateHomeBuildKeting::kNameSlot);
    auto* keting = popup<LayerDecorateHomeBuildKeting>(LayerDecorateHomeBuildKeting::kNameSlot);
    ASSERT_NE(keting, nullptr);
    // Placing clears the collected mark and raises both counts as the screen opens, before
    // anything is animated. No coins are added here.
    EXPECT_FALSE(State::bCollectBlock());
    EXPECT_EQ(State::foundCount(), 1);
    EXPECT_EQ(State::placedKeting(), 1);
    EXPECT_EQ(CoinWallet::coins(), coins + 1000);
    // The item appears, then the count and the close button follow.
    EXPECT_FALSE(keting->itemSkeleton(0)->isVisible());
    step(0.6);
    EXPECT_TRUE(keting->itemSkeleton(0)->isVisible());
    EXPECT_EQ(keting->itemSkeleton(0)->getPlayedNames().front(), "Appear");
    // Closing waits for the count: refused at 0.6 s, open at 1.9 s. The switch to the other room
    // stays shut while this one is unfinished.
    EXPECT_FALSE(keting->closeButton()->isEnabled());
    step(1.3);
    EXPECT_EQ(textOf(keting, nameFromTable(10)), "1/21");
    EXPECT_TRUE(keting->closeButton()->isEnabled());
    EXPECT_FALSE(keting->switchButton()->isEnabled());
    tap(keting, nameFromTable(12));
    step(0.5);
    // The board of the next item, free again.
    EXPECT_FALSE(screen->isBusy());
    // The board underneath has been rebuilt for the second item: 3 x 3, so block 8 is its last.
    EXPECT_EQ(State::gridSize(), 3);
    EXPECT_NE(screen->blockNode(8), nullptr);
    EXPECT_EQ(textOf(screen, nameFromTable(110)), "1/21");
}

// The second of the find's draws decides the double: 95 doubles the 3000 that 20 picks. The popup
// first counts to 3,000, then shows the double and counts to 6,000, and only then takes the claim.
TEST_F(DecorateChain, TheDoubleCountsTwiceAndPaysTwice) {
    atItem(0, 3, 5);
    State::setTargetCell(1, 1);
    const int coins = CoinWallet::coins();
    ASSERT_NE(findByTap({20, 95}), nullptr);  // 3000, doubled
    ASSERT_TRUE(stepUntil([this] { return named(LayerDecorateHomeItemFound::kNameSlot) != nullptr; }, 5));
    step(1.5);
    engine::Node* found = named(LayerDecorateHomeItemFound::kNameSlot);
    EXPECT_EQ(textOf(found, nameFromTable(248)), "3,000");
    // The double's show runs first: the claim waits.
    EXPECT_FALSE(tapWidget(found, nameFromTable(250)));
    EXPECT_EQ(CoinWallet::coins(), coins);
    // The condition itself does the claiming: it taps until the button accepts, and that first
    // success ends the wait. So exactly one claim goes through, and the popup can still be read
    // right after it.
    ASSERT_TRUE(stepUntil(
        [this] {
            engine::Node* found = named(LayerDecorateHomeItemFound::kNameSlot);
            return found && tapWidget(found, nameFromTable(250));
        },
        6));
    EXPECT_EQ(textOf(named(LayerDecorateHomeItemFound::kNameSlot), nameFromTable(248)), "6,000");
    EXPECT_EQ(CoinWallet::coins(), coins + 6000);
}

// Four items are found already, so this find completes the chapter of five. The chapter index
// moves as the build screen opens, ahead of the reward popup, which comes between 2.7 and 2.9 s
// later.
TEST_F(DecorateChain, TheFifthKetingItemEndsTheChapterAndItsRewardShowsTheChaptersUnlocking) {
    atItem(0, 4, 5);
    State::setTargetCell(2, 2);
    const int coins = CoinWallet::coins();
    const int light = booster(3);
    ASSERT_NE(findByTap({0, 0}), nullptr);
    claimItemFound();
    flyIntoRoom(LayerDecorateHomeBuildKeting::kNameSlot);
    EXPECT_EQ(State::chapterIndex(), 1);
    step(2.7);
    EXPECT_EQ(named(LayerDecorateHomeChapterReward::kNameSlot), nullptr);
    step(0.2);
    auto* reward = named(LayerDecorateHomeChapterReward::kNameSlot);
    ASSERT_NE(reward, nullptr);
    // The number shown is the chapter just reached, index 1 counted from one, and not the one
    // completed.
    EXPECT_EQ(textOf(reward, nameFromTable(72)), localString(647) + " 2");
    claimChapter();
    // The claims add up: 1000 for the item and 16000 for the chapter, 17000 in all, with one
    // booster on top.
    EXPECT_EQ(CoinWallet::coins(), coins + 1000 + 16000);
    EXPECT_EQ(booster(3), light + 1);
    // -1 means that no chapter reward is waiting any more.
    EXPECT_EQ(DecorateHomeRules::pending().chapterRoom, -1);
    ASSERT_TRUE(stepUntil([this] { return named(LayerDecorateHomeChapters::kNameSlot) != nullptr; }, 3));
    EXPECT_EQ(named(LayerDecorateHomeChapterReward::kNameSlot), nullptr);
    // The flag is up when the chapters popup arrives from a reward and drops by itself within 2 s.
    EXPECT_TRUE(LayerDecorateHomeChapterReward::bCongratsWin);
    step(2);
    EXPECT_FALSE(LayerDecorateHomeChapterReward::bCongratsWin);
    // Chapter 1 done, chapter 2 current (its lock gone), chapter 3 locked.
    engine::Node* chapters = named(LayerDecorateHomeChapters::kNameSlot);
    // Chapter cells are numbered from 1 in their names and are looked up inside their container
    // node.
    auto cellOf = [chapters](int k) {
        return engine::findChild<engine::Node>(engine::findChild<engine::Node>(chapters, nameFromTable(346)),
                                               nameFromTable(126) + std::to_string(k));
    };
    auto lockOf = [cellOf](int k) { return engine::findChild<engine::Node>(cellOf(k), nameFromTable(351)); };
    ASSERT_NE(lockOf(2), nullptr);
    // An opened lock is hidden and not removed, so the node must exist and be invisible.
    EXPECT_FALSE(lockOf(2)->isVisible());
    EXPECT_TRUE(lockOf(3)->isVisible());
    EXPECT_EQ(CoinWallet::coins(), coins + 1000 + 16000);
    // Its chapter button goes back to the board, through the room.
    tap(cellOf(2), nameFromTable(355));
    step(1);
    EXPECT_EQ(named(LayerDecorateHomeChapters::kNameSlot), nullptr);
    EXPECT_EQ(named(LayerDecorateHomeBuildKeting::kNameSlot), nullptr);
    auto* screen = popup<LayerDecorateHome>(LayerDecorateHome::kNameSlot);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isBusy());
    EXPECT_EQ(textOf(screen, nameFromTable(131)), "0/5");
}

// Keting's last item through the room's end; the app stops at each step and the next visit goes on
// from there. Each reward is paid once.
TEST_F(DecorateChain, ARelaunchAtEachStepOfTheChainResumesItAndPaysOnce) {
    // Twenty of keting's 21 items are found, so this one find sets off the item's, the chapter's
    // and the room's rewards in a row.
    atItem(0, 20, 5);
    State::setTargetCell(3, 3);
    const int coins = CoinWallet::coins();
    ASSERT_NE(findByTap({30, 0}), nullptr);  // a prize of 4000
    step(0.5);
    restartApp();  // found, its popup not shown yet
    LayerDecorateHome* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    // The board is busy as soon as it opens, because the chain resumes from the saved state
    // without a tap.
    EXPECT_TRUE(screen->isBusy());
    claimItemFound();
    EXPECT_EQ(CoinWallet::coins(), coins + 4000);
    // 0.5 s after the claim the flight has not placed the item yet. The amount is paid, but the
    // collected mark is still set, which tells the next visit to go on with the flight and not
    // with the popup.
    step(0.5);
    restartApp();  // paid, not placed
    EXPECT_TRUE(State::bCollectBlock());
    ASSERT_NE(openScreen(), nullptr);
    ASSERT_TRUE(stepUntil([this] { return named(LayerDecorateHomeItemFly::kNameSlot) != nullptr; }, 2));
    ASSERT_TRUE(stepUntil([this] { return named(LayerDecorateHomeBuildKeting::kNameSlot) != nullptr; }, 5));
    EXPECT_EQ(State::placedKeting(), 21);
    EXPECT_EQ(CoinWallet::coins(), coins + 4000);
    // The item is placed, and the chapter reward needs almost 3 s to show, so this stop falls
    // between the two.
    step(1);
    restartApp();  // placed, the chapter's and the room's rewards waiting; the load starts canting
    EXPECT_EQ(State::roomIndex(), 1);
    ASSERT_NE(openScreen(), nullptr);
    EXPECT_EQ(State::gridSize(), 2);
    claimChapter();
    EXPECT_EQ(CoinWallet::coins(), coins + 4000 + 20000);
    // The room was switched when the item was placed; claiming the chapter's reward must not move
    // it again.
    EXPECT_EQ(State::roomIndex(), 1);
    ASSERT_TRUE(stepUntil([this] { return named(LayerDecorateHomeRoomDone::kNameSlot) != nullptr; }, 3));
    restartApp();  // the room's reward waiting
    ASSERT_NE(openScreen(), nullptr);
    ASSERT_NE(named(LayerDecorateHomeRoomDone::kNameSlot), nullptr);
    engine::Node* done = named(LayerDecorateHomeRoomDone::kNameSlot);
    // The room's popups show the room that was finished, bg_1 for keting, although the state is
    // already in canting.
    EXPECT_TRUE(engine::findChild<engine::Node>(done, "bg_1")->isVisible());
    EXPECT_FALSE(engine::findChild<engine::Node>(done, "bg_2")->isVisible());
    EXPECT_EQ(textOf(done, nameFromTable(243)), "You found every item of this room!");
    EXPECT_EQ(textOf(engine::findChild<engine::Node>(done, nameFromTable(13)), "Text"), "OK");
    tapIn(LayerDecorateHomeRoomDone::kNameSlot, nameFromTable(13));
    ASSERT_TRUE(stepUntil([this] { return named(LayerDecorateHomeRoomReward::kNameSlot) != nullptr; }, 2));
    EXPECT_EQ(textOf(named(LayerDecorateHomeRoomReward::kNameSlot), nameFromTable(118)), "70,000");
    EXPECT_EQ(textOf(named(LayerDecorateHomeRoomReward::kNameSlot), nameFromTable(243)),
              "You found every item of this room!");
    // Read only now, just before the claim, so that the difference of 2 comes from the room's
    // reward alone.
    const int wild = booster(0);
    tapIn(LayerDecorateHomeRoomReward::kNameSlot, nameFromTable(13));
    EXPECT_EQ(CoinWallet::coins(), coins + 4000 + 20000 + 70000);
    EXPECT_EQ(booster(0), wild + 2);
    step(3);
    EXPECT_EQ(named(LayerDecorateHomeRoomReward::kNameSlot), nullptr);
    restartApp();  // nothing left
    LayerDecorateHome* board = openScreen();
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->isBusy());
    step(1);
    // With all rewards claimed, none of the chain's popups may come back on a later visit.
    for (int slot : {LayerDecorateHomeItemFound::kNameSlot, LayerDecorateHomeItemFly::kNameSlot,
                     LayerDecorateHomeChapterReward::kNameSlot, LayerDecorateHomeRoomDone::kNameSlot})
        EXPECT_EQ(named(slot), nullptr) << nameFromTable(slot);
    EXPECT_EQ(CoinWallet::coins(), coins + 4000 + 20000 + 70000);
}

// The same last item without relaunches, seen from the build screen, which stays open below the
// reward popups. Its switch is still shut once the item is placed and opens after the room's
// reward is claimed.
TEST_F(DecorateChain, TheLastKetingItemUnlocksTheSwitchToCantingInItsRoom) {
    atItem(0, 20, 5);
    State::setTargetCell(3, 3);
    ASSERT_NE(findByTap({0, 0}), nullptr);
    claimItemFound();
    flyIntoRoom(LayerDecorateHomeBuildKeting::kNameSlot);
    auto* keting = popup<LayerDecorateHomeBuildKeting>(LayerDecorateHomeBuildKeting::kNameSlot);
    ASSERT_NE(keting, nullptr);
    EXPECT_FALSE(keting->switchButton()->isEnabled());
    claimChapter();
    EXPECT_EQ(State::roomIndex(), 1);
    ASSERT_TRUE(stepUntil([this] { return named(LayerDecorateHomeRoomDone::kNameSlot) != nullptr; }, 3));
    tapIn(LayerDecorateHomeRoomDone::kNameSlot, nameFromTable(13));
    ASSERT_TRUE(stepUntil([this] { return named(LayerDecorateHomeRoomReward::kNameSlot) != nullptr; }, 2));
    step(0.4);
    tapIn(LayerDecorateHomeRoomReward::kNameSlot, nameFromTable(13));
    step(2.1);
    EXPECT_EQ(named(LayerDecorateHomeRoomReward::kNameSlot), nullptr);
    // Past the tutorial the switch opens at once and leads to canting.
    EXPECT_TRUE(keting->switchButton()->isEnabled());
    tap(keting, "switch_button");
    step(0.5);
    // The switch replaces one build screen with the other, so closing canting's leads straight to
    // the board.
    EXPECT_NE(named(LayerDecorateHomeBuildCanting::kNameSlot), nullptr);
    EXPECT_EQ(named(LayerDecorateHomeBuildKeting::kNameSlot), nullptr);
    tapIn(LayerDecorateHomeBuildCanting::kNameSlot, nameFromTable(12));
    step(0.5);
    auto* screen = popup<LayerDecorateHome>(LayerDecorateHome::kNameSlot);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isBusy());
    EXPECT_EQ(textOf(screen, nameFromTable(110)), "0/14");
    EXPECT_EQ(textOf(screen, nameFromTable(30)), LocalText::getCell("table_level_panda_maze.csv", 95));
}

// The last of canting's 14 items. The build screen still counts 14 placed; after the chapter's
// claim the state is back in room 0 with both rooms emptied, and the popups for the finished room
// follow.
TEST_F(DecorateChain, TheLastCantingItemEndsTheCycleBackInKeting) {
    atItem(1, 13, 5);
    State::setTargetCell(2, 2);
    const int coins = CoinWallet::coins();
    ASSERT_NE(findByTap({0, 0}), nullptr);
    claimItemFound();
    flyIntoRoom(LayerDecorateHomeBuildCanting::kNameSlot);
    EXPECT_EQ(State::placedCanting(), 14);
    claimChapter();
    // Back in keting before the room's popups, which still show canting.
    EXPECT_EQ(State::roomIndex(), 0);
    EXPECT_EQ(State::placedKeting(), 0);
    EXPECT_EQ(State::placedCanting(), 0);
    ASSERT_TRUE(stepUntil([this] { return named(LayerDecorateHomeRoomDone::kNameSlot) != nullptr; }, 3));
    EXPECT_TRUE(
        engine::findChild<engine::Node>(named(LayerDecorateHomeRoomDone::kNameSlot), "bg_2")->isVisible());
    tapIn(LayerDecorateHomeRoomDone::kNameSlot, nameFromTable(13));
    ASSERT_TRUE(stepUntil([this] { return named(LayerDecorateHomeRoomReward::kNameSlot) != nullptr; }, 2));
    EXPECT_EQ(textOf(named(LayerDecorateHomeRoomReward::kNameSlot), nameFromTable(118)), "90,000");
    tapIn(LayerDecorateHomeRoomReward::kNameSlot, nameFromTable(13));
    // 1000 for the item, 24000 for the chapter and 90000 for the room: 115000 in all.
    EXPECT_EQ(CoinWallet::coins(), coins + 1000 + 24000 + 90000);
    ASSERT_TRUE(stepUntil([this] { return named(LayerDecorateHomeCycleDone::kNameSlot) != nullptr; }, 3));
    // Closing the cycle's popup also closes canting's build screen, since that room is no longer
    // the current one. The board below shows keting's first item, with block 3 the last of 2 x 2.
    tapIn(LayerDecorateHomeCycleDone::kNameSlot, nameFromTable(13));
    step(1);
    EXPECT_EQ(named(LayerDecorateHomeCycleDone::kNameSlot), nullptr);
    EXPECT_EQ(named(LayerDecorateHomeBuildCanting::kNameSlot), nullptr);
    auto* screen = popup<LayerDecorateHome>(LayerDecorateHome::kNameSlot);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isBusy());
    EXPECT_EQ(textOf(screen, nameFromTable(110)), "0/21");
    EXPECT_NE(screen->blockNode(3), nullptr);
}

TEST_F(DecorateChain, AChainRunningAsTheEventEndsStillPays) {
    State::configs().set(0, 5);
    const int coins = CoinWallet::coins();
    ASSERT_NE(findByTap({0}), nullptr);
    // The end is set after the find and one second ahead. The popup's wait and its count take
    // longer than that, so the claim and the placing both happen after the event has ended.
    ActivityScheduler::setEndTime(EActivitiesType::DecorateHome, nowSeconds() + 1);
    claimItemFound();
    EXPECT_EQ(CoinWallet::coins(), coins + 1000);
    flyIntoRoom(LayerDecorateHomeBuildKeting::kNameSlot);
    EXPECT_EQ(State::placedKeting(), 1);
}
// A found item from the tap on its last block through the item-found popup's claim, its flight and
// the room's build screen, relaunched every few frames: the next visit goes on from where the app
// stopped, the prize is paid once and the item placed once.
TEST_F(DecorateChain, AFoundItemRelaunchedEveryFewFramesIsPaidAndPlacedOnce) {
    // Both values are shared by the two functions below: the first sets them in each run, and the
    // second checks the resumed game against them.
    int coins = 0;
    int tickets = 0;  // left after the tap's
    relaunchAtEveryFrame(
        [&](RelaunchCut& cut) {
            // The run is repeated for each cut, so it starts from a reset state every time, and
            // the wallet is read afresh because earlier runs have paid into it.
            bootHome();
            State::reset();
            State::setGuideStep(6);
            State::configs().set(0, 5);
            coins = CoinWallet::coins();
            ASSERT_NE(findByTap({0}), nullptr);
            tickets = State::tickets();
            // From the tap on, time passes through the cut and not through step(), so that the run
            // can be stopped along the way. The loop ends with the popup or after 300 frames, and
            // the assertion below tells the two apart.
            for (int frame = 0; frame < 5 * 60 && !named(LayerDecorateHomeItemFound::kNameSlot); ++frame)
                cut.frames(1);
            ASSERT_NE(named(LayerDecorateHomeItemFound::kNameSlot), nullptr);
            cut.seconds(1.5);
            ASSERT_TRUE(tapWidget(named(LayerDecorateHomeItemFound::kNameSlot), nameFromTable(250)));
            for (int frame = 0; frame < 8 * 60 && !named(LayerDecorateHomeBuildKeting::kNameSlot); ++frame)
                cut.frames(1);
            auto* keting = popup<LayerDecorateHomeBuildKeting>(LayerDecorateHomeBuildKeting::kNameSlot);
            ASSERT_NE(keting, nullptr);
            // Tapping before the button is enabled would do nothing, so the run waits for the
            // count on the build screen first.
            for (int frame = 0; frame < 3 * 60 && !keting->closeButton()->isEnabled(); ++frame)
                cut.frames(1);
            ASSERT_TRUE(tapWidget(keting, nameFromTable(12)));
            cut.seconds(0.5);
        },
        [&](int) {
            bootHome();
            LayerDecorateHome* screen = openScreen();
            ASSERT_NE(screen, nullptr);
            // The chain goes on from its saved step: the claim, if it was not made, then the room.
            for (int frame = 0; frame < 15 * 60 && screen->isBusy(); ++frame) {
                if (auto* found = named(LayerDecorateHomeItemFound::kNameSlot)) {
                    // Tapped every frame: it returns false until the count has run, and the coins
                    // are checked in the frame where it succeeds.
                    if (tapWidget(found, nameFromTable(250))) {
                        EXPECT_EQ(CoinWallet::coins(), coins + 1000);
                    }
                } else if (auto* keting =
                               popup<LayerDecorateHomeBuildKeting>(LayerDecorateHomeBuildKeting::kNameSlot)) {
                    if (keting->closeButton()->isEnabled())
                        tapWidget(keting, nameFromTable(12));
                }
                stepFrames(1);
            }
            EXPECT_FALSE(screen->isBusy());
            // Wherever the cut fell, the end must be the same: one prize of 1000, nothing pending,
            // one item found and placed, and no ticket spent beyond the tap's.
            const auto booksBalance = [&] {
                EXPECT_EQ(CoinWallet::coins(), coins + 1000);
                EXPECT_EQ(DecorateHomeRules::pending().foundAmount, 0);
                EXPECT_FALSE(State::bCollectBlock());
                EXPECT_EQ(State::foundCount(), 1);
                EXPECT_EQ(State::placedKeting(), 1);
                EXPECT_EQ(State::tickets(), tickets);
                EXPECT_GE(tickets, 0);
            };
            booksBalance();
            step(1);
            EXPECT_EQ(textOf(screen, nameFromTable(110)), "1/21");
            // Checked again after another relaunch, so the saved state must be settled too, not
            // just the one in memory.
            restartApp();
            ASSERT_NE(openScreen(), nullptr);
            step(1);
            booksBalance();
        },
        15);
}

}  // namespace
