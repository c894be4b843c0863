// The popups of a run, driven by touch: the congratulation at an exit, the pumpkins, the card and
// the out-of-lives popup's list of rewards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MazeScreenTest.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"

namespace {

constexpr MazeCell kExit{5, 8};
constexpr MazeCell kBeside{5, 3};

// A path below the popups' panel.
std::string panel(const std::string& path) {
    return "root/group/popup/" + path;
}
std::string text(engine::Node* popup, const std::string& path) {
    auto* label = popup ? dynamic_cast<engine::ui::Text*>(popup->findChild(path)) : nullptr;
    return label ? label->getString() : "<missing>";
}
bool shown(engine::Node* popup, const std::string& name) {
    engine::Node* node = popup ? popup->findChild(name) : nullptr;
    return node && node->isVisible();
}

class MazeRunPopupsTest : public MazeScreenTest {
  protected:
    // The panda two cells from the revealed exit on layout 1, with the run's rewards in the slots.
    void atTheExit(int phase, std::vector<std::pair<int, int>> slots) {
        slots.push_back({24, phase});
        savedRun(kBeside, kExit, {{kExit, S::Shown}}, slots);
        open();
        tapCell(kExit);
    }
    engine::Node* congrats() const { return popupOfSlot(3212); }
};

TEST_F(MazeRunPopupsTest, ContinuingPaysThePhasePrizeAndMovesToTheNextBoardAtTheTap) {
    atTheExit(0, {{8, 11}, {14, 600}});
    EXPECT_TRUE(S::exitReached());
    EXPECT_EQ(S::rewardAmount(0), 600);  // the first boards' exits add nothing
    step(2.5);
    EXPECT_EQ(congrats(), nullptr);
    step(0.5);
    ASSERT_NE(congrats(), nullptr);
    EXPECT_EQ(text(congrats(), panel("good_time_message")), "Board 1");

    ASSERT_TRUE(tapWidget(congrats(), "run_continue_button"));
    EXPECT_EQ(S::rewardAmount(0), 2600);
    EXPECT_EQ(S::phase(), 1);
    EXPECT_EQ(S::layoutIndex(), 2);
    EXPECT_EQ(S::lives(), 10);
    EXPECT_FALSE(S::exitReached());
    EXPECT_TRUE(S::runStarted());
    step(3);
    EXPECT_EQ(congrats(), nullptr);
    EXPECT_FALSE(maze()->isBusy());
    EXPECT_EQ(maze()->board().panda(), S::pandaCell());  // the next board's start, saved
    EXPECT_EQ(S::rewardAmount(0), 2600);
}

// The last board's exit adds its 8000 with the move; an app stopped before the collect offers the
// congratulation again on the next visit, without a second bonus.
TEST_F(MazeRunPopupsTest, TheLastExitPaysItsBonusOnceAndIsOfferedAgainAfterARelaunch) {
    atTheExit(2, {{8, 11}, {14, 6000}, {9, 2}, {15, 1}});
    EXPECT_EQ(S::rewardAmount(0), 14000);
    step(1);
    restart();
    open();
    step(0.5);
    ASSERT_NE(congrats(), nullptr);
    EXPECT_EQ(S::rewardAmount(0), 14000);
    EXPECT_FALSE(shown(congrats(), "continue_holder"));
    EXPECT_FALSE(shown(congrats(), "message_a"));
    EXPECT_TRUE(shown(congrats(), "message_b"));
    EXPECT_EQ(congrats()->findChild("collect_holder")->getPosition(), engine::Vec2(402, 3));
    tapCell({4, 8});  // the board takes no move at a reached exit
    EXPECT_EQ(S::pandaCell(), kExit);

    const int coins = CoinWallet::coins();
    const int undo = InventoryManager::itemCount(GameItem::Undo);
    ASSERT_TRUE(tapWidget(congrats(), "run_collect_button"));
    EXPECT_EQ(CoinWallet::coins(), coins + 14000);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Undo), undo + 1);
    EXPECT_FALSE(S::runStarted());
    EXPECT_TRUE(S::filledRewardSlots().empty());
    step(2.5);
    EXPECT_EQ(congrats(), nullptr);
    EXPECT_TRUE(maze()->onStartPage());
    EXPECT_EQ(CoinWallet::coins(), coins + 14000);
}

// The popup lists the slots in use, a gap skipped, and the collect pays them and pours the
// pumpkins into the stash up to its twelve, whether the maze screen is still there or not.
TEST_F(MazeRunPopupsTest, CollectingPaysTheListedRewardsAndPoursThePumpkins) {
    const struct {
        int stash;
        int stashAfter;
        int flown;
        bool mazeOpen;
    } cases[] = {{9, 12, 5, true}, {12, 12, 0, true}, {3, 8, 5, false}};
    for (const auto& c : cases) {
        atTheExit(1, {{8, 11}, {14, 700}, {10, 58}, {16, 5}, {25, c.stash}});
        step(3);
        ASSERT_NE(congrats(), nullptr);
        EXPECT_TRUE(shown(congrats(), "entry_2"));
        EXPECT_FALSE(shown(congrats(), "entry_3"));
        EXPECT_EQ(text(congrats(), panel("entry_2/cell_1/Text")), "700");
        EXPECT_EQ(text(congrats(), panel("entry_2/cell_2/Text")), "X5");
        if (!c.mazeOpen)
            scene->removeChild(maze());
        const int coins = CoinWallet::coins();
        ASSERT_TRUE(tapWidget(congrats(), "run_collect_button"));
        EXPECT_EQ(CoinWallet::coins(), coins + 700) << c.stash;
        EXPECT_EQ(S::pumpkins(), 5) << c.stash;
        EXPECT_EQ(S::stashCount(), c.stashAfter) << c.stash;
        EXPECT_EQ(S::s_pumpkinStashCount, c.flown) << c.stash;
        EXPECT_FALSE(S::runStarted()) << c.stash;
        step(2.5);
        EXPECT_EQ(congrats(), nullptr);
        EXPECT_TRUE(!c.mazeOpen || maze()->onStartPage());
    }
}

TEST_F(MazeRunPopupsTest, TheOutOfLivesPopupListsTheRewardsInUse) {
    savedRun(kBeside, kExit, {}, {{22, 0}, {8, 11}, {14, 300}, {10, 4}, {16, 1}});
    open();
    step(1);
    engine::Node* lives = popupOfSlot(3257);
    ASSERT_NE(lives, nullptr);
    EXPECT_TRUE(shown(lives, "entry_2"));
    EXPECT_FALSE(shown(lives, "entry_3"));
    EXPECT_EQ(text(lives, panel("entry_2/cell_1/Text")), "300");
    EXPECT_EQ(text(lives, panel("entry_2/cell_2/Text")), "X1");
}

TEST_F(MazeRunPopupsTest, EachPumpkinOpensIntoTheThreeRewardsItShowsAtTheTap) {
    S::addPumpkins(2);
    open();
    engine::Random::script({0, 0, 1, 2, 3});
    ASSERT_TRUE(tapWidget(maze()->startPage(), "pumpkin_button"));
    step(0.7);
    EXPECT_EQ(popup("LayerPandaMazePumpkin"), nullptr);
    step(0.1);
    engine::Node* pumpkin = popup("LayerPandaMazePumpkin");
    ASSERT_NE(pumpkin, nullptr);
    EXPECT_EQ(text(pumpkin, panel("entry_1/value_text")), "X30");
    EXPECT_EQ(text(pumpkin, panel("entry_2/value_text")), "X40");
    EXPECT_EQ(text(pumpkin, panel("entry_3/value_text")), "X50");
    EXPECT_TRUE(shown(pumpkin, "open_next_button"));

    ASSERT_TRUE(tapWidget(pumpkin, "open_next_button"));
    EXPECT_EQ(S::pumpkins(), 1);
    EXPECT_EQ(S::buildPoints(), 120);
    step(1);
    engine::Random::script({99, 99, 2, 0, 1, 2});  // both rare results, for the last pumpkin
    step(0.5);
    EXPECT_EQ(text(pumpkin, panel("entry_1/value_text")), "X20");
    EXPECT_EQ(text(pumpkin, panel("entry_2/value_text")), "500");
    EXPECT_EQ(text(pumpkin, panel("entry_3/value_text")), "X1");
    EXPECT_FALSE(shown(pumpkin, "open_next_button"));
    EXPECT_EQ(pumpkin->findChild("close_button")->getPosition(), engine::Vec2(515.04f, 172.19f));

    const int coins = CoinWallet::coins();
    const int boosters = InventoryManager::itemCount(static_cast<GameItem>(3));
    ASSERT_TRUE(tapWidget(pumpkin, "close_button"));
    EXPECT_EQ(S::pumpkins(), 0);
    EXPECT_EQ(S::buildPoints(), 140);
    EXPECT_EQ(CoinWallet::coins(), coins + 500);
    EXPECT_EQ(InventoryManager::itemCount(static_cast<GameItem>(3)), boosters + 1);
    step(2);
    EXPECT_EQ(popup("LayerPandaMazePumpkin"), nullptr);
    EXPECT_EQ(S::buildPoints(), 140);
}

// The card cell's draw is made with the move; the popup shows it, then the board hands it out.
TEST_F(MazeRunPopupsTest, TheCardPopupShowsTheDrawMadeWithTheMove) {
    const MazeCell card{6, 7};
    const struct {
        std::vector<int> draws;
        bool lives;
        const char* label;
    } cases[] = {{{39, 7}, false, "800"}, {{40, 10, 2}, true, "+3"}, {{40, 80, 85, 90, 95}, false, "X1"}};
    for (const auto& c : cases) {
        savedRun(kBeside, kExit, {{card, S::Shown}});
        open();
        engine::Random::script(c.draws);
        tapCell(card);
        const std::string decided = saved();
        step(1);  // the walk, then a third of a second
        engine::Node* shownCard = popup("LayerPandaMazeBlockCardAni");
        ASSERT_NE(shownCard, nullptr);
        EXPECT_EQ(shown(shownCard, "lives_node"), c.lives);
        EXPECT_EQ(shown(shownCard, "item_node"), !c.lives);
        const std::string node = c.lives ? "lives_node" : "item_node";
        EXPECT_EQ(text(shownCard, "root/group/card_group/" + node + "/value_text"), c.label);
        step(2);
        EXPECT_EQ(popup("LayerPandaMazeBlockCardAni"), nullptr);
        step(2);
        EXPECT_EQ(saved(), decided);
    }
    EXPECT_EQ(S::lives(), 9);
    EXPECT_EQ(S::rewardKind(0), 4);  // the rare booster of the last draw
}

}  // namespace
