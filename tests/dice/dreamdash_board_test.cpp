// The dice board played by touch: opening, the roll and its walk, landings, stages, the board's
// completion, the popups that wait for a claim and the counters.
#include <string>

#include "DreamDashTest.h"
#include "app/LayerRewardSmall.h"
#include "app/LocalText.h"
#include "app/Settings.h"
#include "dice/dreamdash/DreamDashPopups.h"
#include "dice/dreamdash/DreamDashState.h"
#include "dice/dreamdash/LayerDreamDashSale.h"
#include "engine/EventDispatcher.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "engine/ui/LoadingBar.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "play/LevelDataManager.h"

namespace {
using State = DreamDashState;
namespace Rules = DreamDashRules;

// Plays the board by touch and compares three things: the saved state, which changes at the press,
// what Rules::pending() still owes, and what the board shows, which catches up during the walk.
// relaunchOnScene drops the scene's objects, so a board pointer has to be fetched again after it.
class DreamDashBoardTest : public DreamDashTest {
  protected:
    void SetUp() override {
        DreamDashTest::SetUp();
        startScene();
    }
    // Looks among the board's own children, so a popup put on the scene itself has to be found
    // with childOf instead.
    static engine::Node* popup(LayerDreamDash* board, const char* name) {
        return board->getChildByName(name);
    }
    // Answers -1 when there is no bar, so a comparison fails with a readable number and not with a
    // crash.
    float moneyPercent(LayerDreamDash* board) const {
        auto* bar = dynamic_cast<engine::ui::LoadingBar*>(board->panel()->findChild("money_bar"));
        return bar ? bar->getPercent() : -1;
    }
};

TEST_F(DreamDashBoardTest, OpeningConvertsTicketsDealsTheBoardAndShowsTheCounters) {
    // 14 tickets are one set of 12 with 2 over. The set gives 3 dice on top of the 3 the player
    // starts with.
    setIntSetting("dream_ticket", 14);
    LayerDreamDash* board = openBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(State::diceCount(), 6);
    EXPECT_EQ(State::tickets(), 2);
    // The time is saved as the board opens, and openBoard lets about a second pass before it
    // returns.
    EXPECT_EQ(getIntSetting("dream_showtime", 0), nowSeconds() - 1);
    EXPECT_EQ(textAt(board->panel(), "roll_button/dice_label"), "6");
    EXPECT_EQ(textAt(board->panel(), "ticket_bar/dash_ticket_label"), "2/12");
    EXPECT_EQ(textAt(board->panel(), "money_icon/gold_item_3/Text"), "2400");
    EXPECT_EQ(textAt(board->panel(), "gold_star_label"), "0");  // no star collected on this board yet
    EXPECT_EQ(board->boardShown().slots.size(), 10u);
    for (int slot = 0; slot < 10; ++slot)
        ASSERT_NE(board->slotIcon(slot), nullptr) << slot;
    EXPECT_EQ(board->slotIcon(1)->getPosition(), LayerDreamDash::cellPoint(0, 6));
    EXPECT_EQ(board->arrow()->getPositionX(), LayerDreamDash::arrowPoint(0, 0).x);
    EXPECT_TRUE(shownAt(board->panel(), "roll_button"));
    EXPECT_FALSE(shownAt(board->panel(), "no_dice_panel"));
    EXPECT_TRUE(shownAt(board->panel(), "board_area/bg_1"));
    EXPECT_FALSE(shownAt(board->panel(), "board_area/bg_2"));
}

TEST_F(DreamDashBoardTest, WithoutDiceTheBoardOpensOnTheOutOfDicePanel) {
    setIntSetting("dice_count", 0);
    // One ticket short of a set, so opening the board brings no dice and the panel has to show.
    setIntSetting("dream_ticket", 11);
    LayerDreamDash* board = openBoard();
    EXPECT_FALSE(board->rollButton()->isVisible());
    EXPECT_TRUE(board->noDicePanel()->isVisible());
    // The hidden button takes no touch, so tapWidget reports false and nothing is rolled.
    EXPECT_FALSE(tapWidget(board->panel(), "roll_button"));
    EXPECT_EQ(State::diceCount(), 0);
    EXPECT_EQ(State::arrowIndex(), 0);
}

TEST_F(DreamDashBoardTest, ThePressGreysTheButtonWithoutShrinkingIt) {
    LayerDreamDash* board = openBoard();
    engine::ui::Widget* roll = board->rollButton();
    const engine::Vec2 centre = roll->convertToWorldSpace({roll->getContentSize().width / 2, 20});
    auto& dispatcher = engine::EventDispatcher::instance();
    // The touch is sent by hand because a tap would also release it. Touches count y from the top
    // of a 720 high screen, while the node's point counts it from the bottom, hence the
    // subtraction.
    dispatcher.touchBegan({centre.x, 720 - centre.y});
    EXPECT_EQ(roll->getColor().r, 180);
    EXPECT_EQ(roll->getScale(), 1);
    // A cancelled touch gives the colour back without counting as a press, so all 3 dice are still
    // there.
    dispatcher.touchCancelled({centre.x, 720 - centre.y});
    EXPECT_EQ(roll->getColor().r, 255);
    EXPECT_EQ(State::diceCount(), 3);
}

TEST_F(DreamDashBoardTest, TheFirstRollIsSavedAtThePressAndItsWalkOnlyShowsIt) {
    LayerDreamDash* board = openBoard();
    // The six numbers go to the money of the six cells walked, 11 + 0 up to 11 + 5. None is taken
    // for the dice, so the length of the first roll does not come from the script.
    engine::Random::script({0, 1, 2, 3, 4, 5});
    tap(board->panel(), "roll_button");
    // Saved at once: the die, the arrow's cell, the money with the bag of cell 6.
    EXPECT_EQ(State::diceCount(), 2);
    EXPECT_EQ(State::arrowIndex(), 6);
    // The six cells add up to 81, and the bag on cell 6 adds 200: 281 in all.
    EXPECT_EQ(State::money(), 200 + 11 + 12 + 13 + 14 + 15 + 16);
    EXPECT_TRUE(getBoolSetting("showDreamDashGuide", false));
    EXPECT_EQ(getIntSetting("showDiceGuideTimes", 0), 1);
    EXPECT_EQ(textAt(board->panel(), "roll_button/dice_label"), "2");
    // A second press during the roll does nothing.
    step(0.2);
    tap(board->panel(), "roll_button");
    EXPECT_EQ(State::diceCount(), 2);

    // The money is already saved, but the counter on the board has not moved yet.
    EXPECT_EQ(board->shownMoney(), 0);
    ASSERT_TRUE(stepUntil([board] { return !board->isRolling(); }, 10));
    EXPECT_EQ(board->shownMoney(), State::money());
    // 281 of the 2400 the board asks for is about 11.7 percent.
    EXPECT_NEAR(moneyPercent(board), 281.0f * 100 / 2400, 0.01);
    EXPECT_EQ(board->arrow()->getPositionX(), LayerDreamDash::arrowPoint(0, 6).x);
    // The first roll's tutorial follows the money bag.
    EXPECT_TRUE(shownAt(board->panel(), "tutorial_panel"));
    EXPECT_EQ(State::money(), 281);
}

TEST_F(DreamDashBoardTest, TheLastDieTurnsTheButtonIntoTheOutOfDicePanelAndTheSaleOpens) {
    // An empty list deals a board without special cells, so that only the money and the dice can
    // have an effect.
    dealBoard({});
    setIntSetting("dice_count", 1);
    LayerDreamDash* board = openBoard();
    // Dice of 2 and 3 walk five cells, and the list holds one number for each of them. The list's
    // length has to match the sum of the dice, or the draws after it would shift.
    scriptRoll(2, 3, {11, 11, 11, 11, 11});
    tap(board->panel(), "roll_button");
    step(0.5);
    // The panel takes the button's place as soon as the last die is spent, while the arrow is
    // still walking; the sale waits for the end of the roll.
    EXPECT_FALSE(board->rollButton()->isVisible());
    EXPECT_TRUE(board->noDicePanel()->isVisible());
    ASSERT_TRUE(stepUntil([board] { return !board->isRolling(); }, 10));
    step(0.5);
    EXPECT_NE(childOf<LayerDreamDashSale>(board), nullptr);

    // Dice arriving turn it back.
    State::addDice(2);
    step(0.5);
    EXPECT_TRUE(board->rollButton()->isVisible());
    EXPECT_FALSE(board->noDicePanel()->isVisible());
}

TEST_F(DreamDashBoardTest, AStageRewardWaitsThroughARelaunchAndItsClaimPaysOnce) {
    dealBoard({});
    // Close enough to the end of the first stage for a roll of two cells to complete it.
    setIntSetting("collect_money", 790);
    LayerDreamDash* board = openBoard();
    scriptRoll(1, 1, {11, 11}, {1, 0, 1});  // 2 dice and 2 wild boosters
    tap(board->panel(), "roll_button");
    ASSERT_TRUE(stepUntil([board] { return !board->isRolling(); }, 10));
    step(1);
    ASSERT_NE(popup(board, LayerDreamDashStageReward::kName), nullptr);
    // Taken after the roll has paid and before the claim, so the differences below are the reward
    // alone.
    const int dice = State::diceCount();
    const int wild = InventoryManager::itemCount(GameItem::WildBooster);

    relaunchOnScene();
    board = openBoard();
    // The reward was saved as pending, so the board opens with its popup again after the relaunch.
    engine::Node* stage = popup(board, LayerDreamDashStageReward::kName);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(textAt(stage, "root/main_panel/guide_text").empty(), false);
    // No roll while the reward waits.
    tap(stage, "root/main_panel/prize_collect_button");
    EXPECT_EQ(State::diceCount(), dice + 2);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::WildBooster), wild + 2);
    EXPECT_EQ(State::goldStars(0), 1500);
    // The first tap has already paid and the button no longer answers, so a second one can't pay
    // again.
    EXPECT_FALSE(tapWidget(stage, "root/main_panel/prize_collect_button"));
    step(3);
    EXPECT_EQ(popup(board, LayerDreamDashStageReward::kName), nullptr);
    // The same totals after the popup has closed: its closing animation gives nothing more.
    EXPECT_EQ(State::diceCount(), dice + 2);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::WildBooster), wild + 2);
    EXPECT_EQ(textAt(board->panel(), "gold_star_label"), "+1,5k");
    EXPECT_TRUE(shownAt(board->panel(), "board_area/node_bg_1/tree_2"));
}

// A roll that completes a stage, relaunched at every few frames from the roll's tap through the
// stage reward and its claim: the roll is paid once and the reward, pending until claimed,
// is paid once.
TEST_F(DreamDashBoardTest, ARelaunchAtEveryFrameOfARollAndItsStageRewardPaysOnce) {
    int dice = 0;
    int wild = 0;
    // A relaunch starts from nothing, so the texts, the scene and the event are set up again
    // before each half.
    const auto startEvent = [this] {
        loadLocalTexts();
        startScene();
        runEvent();
    };
    relaunchAtEveryFrame(
        [&](RelaunchCut& cut) {
            startEvent();
            dealBoard({});
            setIntSetting("collect_money", 790);
            wild = InventoryManager::itemCount(GameItem::WildBooster);
            auto* board = LayerDreamDash::create();
            ASSERT_NE(board, nullptr);
            scene->addChild(board);
            step(1.5);
            scriptRoll(1, 1, {11, 11}, {1, 0, 1});  // 2 dice and 2 wild boosters
            tap(board->panel(), "roll_button");
            // The walk goes on one frame at a time, so that the relaunch can fall anywhere in it.
            // The limit of 600 ends the loop if a roll never finishes.
            for (int frame = 0; frame < 600 && board->isRolling(); ++frame)
                cut.frames(1);
            // The die is spent at the press and this roll's stage reward is not claimed yet, so
            // this is the count to which the claim adds 2.
            dice = State::diceCount();
            cut.seconds(1);
            engine::Node* stage = popup(board, LayerDreamDashStageReward::kName);
            ASSERT_NE(stage, nullptr);
            // From the claim on, the cuts fall into the popup's closing, when the reward has
            // already been paid.
            tap(stage, "root/main_panel/prize_collect_button");
            cut.seconds(3);
        },
        [&](int) {
            startEvent();
            LayerDreamDash* board = openBoard();
            // Both cases are right. A relaunch before the claim finds the popup again and claims
            // it now; one after the claim finds none. The totals below must be the same either
            // way.
            if (engine::Node* stage = popup(board, LayerDreamDashStageReward::kName)) {
                tap(stage, "root/main_panel/prize_collect_button");
                step(3);
            }
            EXPECT_EQ(popup(board, LayerDreamDashStageReward::kName), nullptr);
            EXPECT_EQ(State::diceCount(), dice + 2);
            EXPECT_EQ(InventoryManager::itemCount(GameItem::WildBooster), wild + 2);
            EXPECT_EQ(State::goldStars(0), 1500);
        },
        10);
}

TEST_F(DreamDashBoardTest, ACompletedBoardWithoutGoldStarsCountsUpOffersCollectAndPaysOnce) {
    dealBoard({});
    setIntSetting("show_reward_times", 2);
    // 10 short of the 2400 of the first board, which the six cells of this roll pass.
    setIntSetting("collect_money", 2390);
    setIntSetting("gold_count", 0);
    LayerDreamDash* board = openBoard();
    scriptRoll(3, 3, std::vector<int>(6, 11));
    tap(board->panel(), "roll_button");
    // The next board is already saved at the press, long before the arrow has finished.
    EXPECT_EQ(State::board(), 1);
    ASSERT_TRUE(stepUntil([board] { return !board->isRolling(); }, 10));
    // The finished board stays on show under its popup.
    EXPECT_EQ(board->boardShown().board, 0);
    auto* complete =
        dynamic_cast<LayerDreamDashBoardComplete*>(popup(board, LayerDreamDashBoardComplete::kName));
    ASSERT_NE(complete, nullptr);
    // The number counts up on the screen, so its text is only compared once the count has ended.
    ASSERT_TRUE(stepUntil([complete] { return complete->isCountDone(); }, 10));
    EXPECT_EQ(textAt(complete, "root/main_panel/prize_group/monopoly_prize"), "12000");
    tap(complete, "root/main_panel/prize_collect_button");
    EXPECT_EQ(CoinWallet::coins(), 12000);
    // The tap both pays and clears the pending prize, so a later opening has nothing left to
    // offer.
    EXPECT_FALSE(Rules::pending().hasPrize());
    step(4);
    EXPECT_EQ(CoinWallet::coins(), 12000);
    // Without a home scene the map cannot open; the board has closed.
    EXPECT_EQ(childOf<LayerDreamDash>(scene.get()), nullptr);
}

TEST_F(DreamDashBoardTest, AnAppStoppedMidWalkKeepsTheRollAndOffersTheBoardPrizeAgain) {
    // The two dice of 2 land on cell 4, so one roll collects the gold stars and completes the
    // board as well.
    dealBoard({{4, State::GoldStars}});
    setIntSetting("show_reward_times", 2);
    setIntSetting("collect_money", 2380);
    setIntSetting("gold_count", 100);
    LayerDreamDash* board = openBoard();
    scriptRoll(2, 2, {11, 11, 11, 11});
    tap(board->panel(), "roll_button");
    step(1.8);
    // Makes sure that the relaunch below really falls in the middle of the walk.
    ASSERT_TRUE(board->isRolling());

    relaunchOnScene();
    EXPECT_EQ(State::diceCount(), 2);
    // The stars are asked for by board. They belong to board 0 although the saved board is 1 by
    // now.
    EXPECT_EQ(State::goldStars(0), 1500);
    EXPECT_EQ(State::board(), 1);
    // The roll left its prize as pending: 12000 for the board and 1500 for the stars on it. The
    // coins are not paid until the player collects.
    EXPECT_EQ(Rules::pending().prize, 12000 + 1500);
    board = openBoard();
    auto* complete =
        dynamic_cast<LayerDreamDashBoardComplete*>(popup(board, LayerDreamDashBoardComplete::kName));
    ASSERT_NE(complete, nullptr);
    // The board that opens is the next one; no roll until the prize is collected.
    EXPECT_EQ(board->boardShown().board, 1);
    ASSERT_TRUE(stepUntil([complete] { return complete->isCountDone(); }, 10));
    EXPECT_EQ(textAt(complete, "root/main_panel/prize_group/monopoly_prize"), "13500");
    tap(complete, "root/main_panel/prize_collect_button");
    EXPECT_EQ(CoinWallet::coins(), 100 + 13500);

    // The second relaunch comes after the claim and shows that the prize is gone from the save
    // too, not only from the screen.
    relaunchOnScene();
    EXPECT_FALSE(Rules::pending().hasPrize());
    board = openBoard();
    EXPECT_EQ(popup(board, LayerDreamDashBoardComplete::kName), nullptr);
    EXPECT_EQ(CoinWallet::coins(), 100 + 13500);
}

TEST_F(DreamDashBoardTest, TheLuckyBoxShowsThePrizePaidAtThePress) {
    dealBoard({{2, State::LuckyBox}});
    LayerDreamDash* board = openBoard();
    // The numbers in the last list follow the walk's and decide what the landing brings.
    scriptRoll(1, 1, {11, 11}, {1, 1});  // prize 1 (add five) x 2
    const int addFive = InventoryManager::itemCount(GameItem::AddFive);
    tap(board->panel(), "roll_button");
    EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), addFive + 2);
    // The box has to be seen opening and then closing by itself before the count is read again;
    // otherwise the last check would say nothing about the popup.
    ASSERT_TRUE(stepUntil([board] { return childOf<LayerDreamDashLuckyBox>(board) != nullptr; }, 5));
    ASSERT_TRUE(stepUntil([board] { return childOf<LayerDreamDashLuckyBox>(board) == nullptr; }, 10));
    EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), addFive + 2);
}

TEST_F(DreamDashBoardTest, TheTimeGiftIsPlacedOnALandingAndItsPrizeIsShownAsPaid) {
    LevelDataManager::setLevel(40);
    dealBoard({});
    // An end time of 0 means that no gift is running, so this landing can place one.
    setDoubleSetting("giftTime_endTime", 0);
    LayerDreamDash* board = openBoard();
    scriptRoll(1, 1, {11, 11}, {0});
    tap(board->panel(), "roll_button");
    ASSERT_TRUE(stepUntil([board] { return !board->isRolling(); }, 10));
    ASSERT_NE(board->giftNode(), nullptr);
    step(1.1);
    EXPECT_TRUE(board->giftNode()->isVisible());
    // The arrow is on cell 2 after the roll, and the gift lies one cell ahead of it.
    EXPECT_EQ(board->giftNode()->getPosition(), LayerDreamDash::cellPoint(0, 3));
    // Only the minutes are compared: the countdown has just dropped below ten minutes, and the
    // seconds depend on the steps taken.
    EXPECT_EQ(textAt(board->giftNode(), "Text").substr(0, 3), "09:");

    // The process's first gift is a wild booster; the board opened again places the gift again.
    const int wild = InventoryManager::itemCount(GameItem::WildBooster);
    // The arrow is put back to cell 1 so that another roll of two cells ends on the gift at cell
    // 3. The board is closed and opened again to take up the changed cell.
    setIntSetting("m_arrowIndex", 1);
    scriptRoll(1, 1, {11, 11});
    board->removeFromParent();
    board = openBoard();
    tap(board->panel(), "roll_button");
    EXPECT_EQ(InventoryManager::itemCount(GameItem::WildBooster), wild + 1);
    // This popup hangs on the scene and not on the board, so it is looked for there.
    ASSERT_TRUE(stepUntil([this] { return childOf<LayerRewardSmall>(scene.get()) != nullptr; }, 5));
    step(8);
    EXPECT_EQ(childOf<LayerRewardSmall>(scene.get()), nullptr);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::WildBooster), wild + 1);
}

TEST_F(DreamDashBoardTest, TheDiceGiftPaysOneDieOrFiveAfterAPurchase) {
    LayerDreamDash* board = openBoard();
    // The order of the cases matters little, as the claim clears the flag and each pass sets it
    // anew. The count is also read anew, so the dice from the first pass don't disturb the second.
    for (const auto& [firstBuy, dice] : {std::pair{false, 1}, std::pair{true, 5}}) {
        State::bFirstBuy = firstBuy;
        const int before = State::diceCount();
        engine::NotificationCenter::instance().postNotification("dream_dash_first_gift");
        // The popup is there as soon as the notification has been posted, with no frame in
        // between.
        engine::Node* gift = popup(board, LayerDreamDashDiceGift::kName);
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ(textAt(gift, "root/main_panel/prize_group/monopoly_prize"), firstBuy ? "x5" : "x1");
        tap(gift, "root/main_panel/prize_collect_button");
        EXPECT_EQ(State::diceCount(), before + dice);
        EXPECT_FALSE(State::bFirstBuy);
        step(1);
        // The popup of the first pass has to be gone, or the second pass could find the old one
        // under the same name.
        EXPECT_EQ(popup(board, LayerDreamDashDiceGift::kName), nullptr);
        EXPECT_EQ(textAt(board->panel(), "roll_button/dice_label"), std::to_string(before + dice));
    }
}

TEST_F(DreamDashBoardTest, TheBoardOpensTwoDaysAfterTheLastVisitWithADieGift) {
    // 172800 seconds are exactly two days, which is already enough for the gift.
    setIntSetting("intervalTime", nowSeconds() - 172800);
    // Left on, the flag would make the gift five dice. Opening the board clears it first, so the
    // gift for coming back is a single die.
    State::bFirstBuy = true;
    LayerDreamDash* board = openBoard();
    EXPECT_FALSE(State::bFirstBuy);
    // The visit is stamped at the opening, about a second before this check, so the two days start
    // again from here.
    EXPECT_EQ(getIntSetting("intervalTime", 0), nowSeconds() - 1);
    ASSERT_NE(popup(board, LayerDreamDashDiceGift::kName), nullptr);
    EXPECT_EQ(
        textAt(popup(board, LayerDreamDashDiceGift::kName), "root/main_panel/prize_group/monopoly_prize"),
        "x1");
}

}  // namespace
