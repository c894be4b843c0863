// The decorate-home chapters, help and build screens opened from the main layer, and the item
// picture the chain's popups show.
#include <gtest/gtest.h>

#include "app/LocalText.h"
#include "app/Settings.h"
#include "decorate/DecorateHomeBuild.h"
#include "decorate/DecorateHomeChain.h"
#include "decorate/DecorateHomeChapters.h"
#include "decorate_flow.h"
#include "engine/Timeline.h"
#include "engine/ui/ListView.h"

namespace {
// Plays the popups reached from the decorate-home board and checks what they show and which taps
// they take. A popup test first puts the saved state where a run would have it, then opens the
// board from its home icon and presses one of its buttons. The popups hang on the home scene under
// their own slots, so one can be closed or removed while the one below stays. The last test needs
// no popup and reads the picture name straight from the state.
class DecoratePopups : public DecorateFlow {
  protected:
    // Goes the player's way, icon first and then the button, and looks the popup up on the home
    // scene instead of below the board. It gives null if the board did not open or the slot is
    // empty, so callers assert on the result before using it.
    engine::Node* openFromBoard(int button, int slot) {
        LayerDecorateHome* screen = openScreen();
        EXPECT_NE(screen, nullptr);
        if (!screen)
            return nullptr;
        tap(screen, nameFromTable(button));
        step(0.1);
        return named(slot);
    }
    // Cells are named from 1, a shared prefix and the number k, and are searched inside the given
    // list because both rooms' lists sit in the same popup.
    static engine::Node* chapterCell(engine::Node* chapters, int list, int k) {
        return engine::findChild<engine::Node>(engine::findChild<engine::Node>(chapters, nameFromTable(list)),
                                               nameFromTable(126) + std::to_string(k));
    }
};

TEST_F(DecoratePopups, TheChaptersShowDoneCurrentAndLockedAndScrollToTheLastKetingChapters) {
    // Item 12 with two chapters done makes chapter index 2 current, so cells 1 and 2 are done, 3
    // is current and 4 is locked.
    atItem(0, 12, 3);
    ASSERT_EQ(State::chapterIndex(), 2);
    engine::Node* chapters = openFromBoard(119, LayerDecorateHomeChapters::kNameSlot);
    ASSERT_NE(chapters, nullptr);
    step(2);
    // One row for each cell: the frame its timeline rests on (54 done, 0 current, 70 locked) and
    // whether the lock shows. The box shows on exactly the cells without a lock.
    const struct {
        int frame;
        bool locked;
    } expected[] = {{54, false}, {54, false}, {0, false}, {70, true}};
    for (int k = 1; k <= 4; ++k) {
        engine::Node* cell = chapterCell(chapters, 346, k);
        ASSERT_NE(cell, nullptr) << k;
        // Timelines count from 0 while cell names count from 1, hence k - 1.
        engine::Timeline* timeline = dynamic_cast<LayerDecorateHomeChapters*>(chapters)->cellTimeline(k - 1);
        ASSERT_NE(timeline, nullptr) << k;
        EXPECT_EQ(timeline->getCurrentFrame(), expected[k - 1].frame) << k;
        EXPECT_EQ(engine::findChild<engine::Node>(cell, nameFromTable(351))->isVisible(),
                  expected[k - 1].locked)
            << k;
        EXPECT_EQ(engine::findChild<engine::Node>(cell, "box")->isVisible(), !expected[k - 1].locked) << k;
    }
    auto* list = engine::findChild<engine::ui::ListView>(chapters, nameFromTable(346));
    // The third of four chapters is current, and the list already stands at its far end.
    EXPECT_FLOAT_EQ(list->getScrolledPercentHorizontal(), 100);
    EXPECT_FALSE(engine::findChild<engine::Node>(chapters, nameFromTable(347))->isVisible());
    EXPECT_EQ(textOf(chapters, nameFromTable(121)), "3");
    EXPECT_EQ(textOf(chapters, nameFromTable(30)), localString(642));
    // Two quick taps on close close it once.
    tap(chapters, nameFromTable(12));
    // The layer stops being ready at the tap itself, before the closing has run. A tap on the help
    // button in that time may be refused or land without effect, but it must not open the help.
    EXPECT_FALSE(dynamic_cast<LayerDecorateHomeChapters*>(chapters)->isReady());
    EXPECT_FALSE(tapWidget(chapters, nameFromTable(111)) &&
                 named(LayerDecorateHomeHelp::kNameSlot) != nullptr);
    step(0.5);
    EXPECT_EQ(named(LayerDecorateHomeChapters::kNameSlot), nullptr);
}

TEST_F(DecoratePopups, TheChaptersCountdownShowsNoTimeOutsideTheRun) {
    engine::Node* chapters = openFromBoard(119, LayerDecorateHomeChapters::kNameSlot);
    ASSERT_NE(chapters, nullptr);
    // bootHome sets 432000 seconds, exactly five days, and some have passed, so the label starts
    // with four days.
    EXPECT_EQ(textOf(chapters, nameFromTable(7)).substr(0, 3), "4d ");
    // Ten seconds over five days, so the time left is still above five days after the 1.1 second
    // step and the label falls back to zeros.
    ActivityScheduler::setEndTime(EActivitiesType::DecorateHome, nowSeconds() + 432010);
    step(1.1);
    EXPECT_EQ(textOf(chapters, nameFromTable(7)), "00:00:00");
    // In canting the other list shows its three chapters.
    chapters->removeFromParent();
    // The board goes too, since openFromBoard starts again from the home icon.
    named(LayerDecorateHome::kNameSlot)->removeFromParent();
    ActivityScheduler::setEndTime(EActivitiesType::DecorateHome, nowSeconds() + 3600);
    step(1.1);
    State::setRoomIndex(1);
    chapters = openFromBoard(119, LayerDecorateHomeChapters::kNameSlot);
    ASSERT_NE(chapters, nullptr);
    EXPECT_TRUE(engine::findChild<engine::Node>(chapters, nameFromTable(347))->isVisible());
    EXPECT_FALSE(engine::findChild<engine::Node>(chapters, nameFromTable(346))->isVisible());
    EXPECT_NE(chapterCell(chapters, 347, 3), nullptr);
}

TEST_F(DecoratePopups, TheChaptersOpenTheHelpAndTheShop) {
    engine::Node* chapters = openFromBoard(119, LayerDecorateHomeChapters::kNameSlot);
    ASSERT_NE(chapters, nullptr);
    step(1);
    tap(chapters, nameFromTable(111));
    engine::Node* help = named(LayerDecorateHomeHelp::kNameSlot);
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(textOf(help, nameFromTable(71)).empty());
    EXPECT_EQ(textOf(help, nameFromTable(30)), localString(328));
    // Closing the help leaves the chapters popup open, and the next tap uses the same pointer to
    // it.
    tap(help, nameFromTable(12));
    step(0.5);
    EXPECT_EQ(named(LayerDecorateHomeHelp::kNameSlot), nullptr);
    tap(chapters, nameFromTable(120));
    step(0.1);
    EXPECT_NE(named(144), nullptr);
}

TEST_F(DecoratePopups, ABuildScreenWithNothingToPlaceChangesNothingAndItsCloseKeepsTheBoard) {
    atItem(0, 20, 4);
    State::configs().set(9, 20);
    // A target cell is stored before the save is copied. Without one, building the board would
    // draw and store a cell, and the comparisons below would fail for that reason.
    State::setTargetCell(2, 2);
    const std::string saved = getStringSetting("decorate_home_config", "");
    auto* keting = dynamic_cast<LayerDecorateHomeBuildKeting*>(
        openFromBoard(107, LayerDecorateHomeBuildKeting::kNameSlot));
    ASSERT_NE(keting, nullptr);
    EXPECT_EQ(getStringSetting("decorate_home_config", ""), saved);
    EXPECT_EQ(textOf(keting, nameFromTable(10)), "20/21");
    EXPECT_FALSE(keting->switchButton()->isEnabled());
    // With 20 placed, indices 0 to 19 are visible and only index 20, the last item, is hidden.
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(keting->itemSkeleton(i)->isVisible(), i < 20) << i;
    // Files are numbered from 1, so index 13 is item 14. That item is drawn in two parts: the
    // upper one is its item skeleton, the lower one a node of its own.
    EXPECT_EQ(keting->itemSkeleton(13)->getSkeletonFile(), "wor_corner/wor_town/keting_14_U.skel");
    EXPECT_EQ(keting->itemSkeleton(8)->getSkeletonFile(), "wor_corner/wor_town/keting_09.skel");
    auto* lower = engine::findChild<engine::SkeletonAnimation>(keting, "skeletonBlock14");
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(lower->getSkeletonFile(), "wor_corner/wor_town/keting_14_D.skel");
    LayerDecorateHome* screen = popup<LayerDecorateHome>(LayerDecorateHome::kNameSlot);
    engine::Node* block = screen->blockNode(0);
    tap(keting, nameFromTable(12));
    step(0.5);
    // The same block node as before shows that closing did not rebuild the board.
    EXPECT_EQ(screen->blockNode(0), block);
    EXPECT_EQ(getStringSetting("decorate_home_config", ""), saved);
    // All 21 placed: the switch is open.
    State::configs().set(9, 21);
    // The first screen was closed with 20 placed, so a new one is opened directly on the home
    // scene, with 0 for keting.
    keting = dynamic_cast<LayerDecorateHomeBuildKeting*>(openBuildScreen(home(), 0));
    ASSERT_NE(keting, nullptr);
    EXPECT_TRUE(keting->switchButton()->isEnabled());
}

// The picture number is the found count plus one: 8 gives 09 and 9 gives 10, the two sides of the
// padding.
TEST_F(DecoratePopups, TheItemPictureAlwaysHasTwoDigits) {
    const struct {
        int room;
        int found;
        const char* name;
    } cases[] = {{0, 0, "keting_item_01"},
                 {0, 8, "keting_item_09"},
                 {0, 9, "keting_item_10"},
                 {1, 13, "canting_item_14"}};
    for (const auto& c : cases) {
        atItem(c.room, c.found, 0);
        EXPECT_EQ(LayerDecorateHomeItemFound::itemPictureName(),
                  std::string("loop/declarative/instantiation/decorate_home_collect_") + c.name + ".png");
    }
}
}  // namespace
