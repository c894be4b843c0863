// Dream dash's rules on its saved keys: a new run, tickets and dice, the automatic popup, the deal,
// the roll with its landing, money stages and boards, the rewards that wait for a claim, the time
// gift and the checks on what is read back.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/RewardRegistry.h"
#include "app/Settings.h"
#include "dice/dreamdash/DreamDashRegistration.h"
#include "dice/dreamdash/DreamDashRules.h"
#include "dice/dreamdash/DreamDashState.h"
#include "engine/Random.h"
#include "engine/SettingsStore.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "play/LevelDataManager.h"
#include "support/GameTest.h"

namespace {
using State = DreamDashState;
namespace Rules = DreamDashRules;

// Checks the rules without any screens: a test writes saved keys, scripts the random draws, calls
// Rules or State and then reads keys, coins and inventory back. board() lays out a known board,
// scriptRoll() fixes the next roll, and Rules::rollDice brings them together by moving the arrow,
// adding step coins and paying the landing. The script has to follow the order in which the rules
// draw, so one draw more or less shifts the values after it.
class DreamDashRulesTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        registerDreamDash();
    }
    static void runEvent(int left) {
        ActivityScheduler::setEndTime(EActivitiesType::DreamDash, nowSeconds() + left);
    }
    // Tells a key that was never written from one that holds its default, which a getter would
    // hide.
    static bool stored(const std::string& key) { return engine::SettingsStore::instance().has(key); }
    // A dealt board whose first slots lie on the given cells with the given kinds, the others on cell 1.
    static DreamDashBoard board(std::vector<DashSlot> slots, int boardIndex = 0) {
        // With this flag set, DreamDashBoard::load reads the slots back; without it load would
        // deal a new board over them.
        setBoolSetting("initDeamData", true);
        // Marks the first roll as done; otherwise rollDice would force 2 and 4 instead of the
        // scripted dice.
        setBoolSetting("firstDashTool", true);
        // The board number is kept per lap, so a test that wants another lap sets dice_index
        // before calling this.
        setIntSetting(State::levelKey(State::lap()), boardIndex);
        const int n = State::slotsPerBoard[static_cast<std::size_t>(boardIndex)];
        for (int j = 0; j < n; ++j) {
            // Unused slots are parked on cell 1, which a roll from index 0 always passes, as two
            // dice move at least two steps.
            const DashSlot slot =
                j < static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(j)] : DashSlot{1, 0};
            setIntSetting(State::slotCellKey(j), slot.cell);
            setIntSetting(State::slotKindKey(j), slot.kind);
        }
        return DreamDashBoard::load();
    }
    // Draws for a roll of two dice (faces 1..6) and its step coins (11..19), then anything after.
    static void scriptRoll(int first, int second, std::vector<int> coins, std::vector<int> after = {}) {
        std::vector<int> draws = {first - 1, second - 1};
        for (int coin : coins)
            draws.push_back(coin - 11);
        draws.insert(draws.end(), after.begin(), after.end());
        engine::Random::script(draws);
    }
    static int sum(const std::vector<int>& values) {
        int total = 0;
        for (int v : values)
            total += v;
        return total;
    }
};

TEST_F(DreamDashRulesTest, ANewRunWritesItsKeysAndKeepsTheGuidesGiftFlagsAndIntervals) {
    setIntSetting("m_arrowIndex", 17);
    setIntSetting("dice_index", 3);
    setIntSetting("dice_level_3", 2);
    setIntSetting("gold_star_2", 4000);
    setBoolSetting("firstDashTool", true);
    setBoolSetting("showDreamDashGuide", true);
    setBoolSetting("showDreamDashLevelGuide", true);
    setBoolSetting("showGiftTime", true);
    setIntSetting("intervalTime", 123);
    setIntSetting("dice_count", 40);

    State::resetData();
    const std::vector<std::pair<std::string, int>> ints = {
        {"m_arrowIndex", 0},  {"show_reward_times", 0}, {"dice_index", 1},
        {"dice_level_1", 0},  {"dice_count", 3},        {"dream_ticket", 0},
        {"collect_money", 0}, {"dice_level_old", 0},    {"gold_star_0", 0}};
    for (const auto& [key, value] : ints) {
        EXPECT_TRUE(stored(key)) << key;
        // The default -1 is none of the expected values, so a missing key can't pass.
        EXPECT_EQ(getIntSetting(key, -1), value) << key;
    }
    EXPECT_FALSE(getBoolSetting("initDeamData", true));
    EXPECT_FALSE(getBoolSetting("showDiceLevelAni", true));
    EXPECT_EQ(getDoubleSetting("giftTime_endTime", 0), nowSeconds() + 600.0);
    // Nothing else is touched.
    EXPECT_EQ(getIntSetting("dice_level_3", -1), 2);
    EXPECT_EQ(getIntSetting("gold_star_2", -1), 4000);
    EXPECT_TRUE(getBoolSetting("firstDashTool", false));
    EXPECT_TRUE(getBoolSetting("showDreamDashGuide", false));
    EXPECT_TRUE(getBoolSetting("showDreamDashLevelGuide", false));
    EXPECT_TRUE(getBoolSetting("showGiftTime", false));
    EXPECT_EQ(getIntSetting("intervalTime", -1), 123);
    for (const char* key : {"bCompleteAllBoards", "getGiftTime", "timeGiftPos", "dream_showtime",
                            "showDiceGuideTimes", "intervalFirstBuyTime", "intervalFlyTime"})
        EXPECT_FALSE(stored(key)) << key;
}

TEST_F(DreamDashRulesTest, TwelveTicketsMakeThreeDiceWhenTheBoardOpensAndCountAheadOutside) {
    setIntSetting("dream_ticket", 14);
    // Only a preview: 3 dice and 14 tickets give 6, but the conversion that follows still finds
    // all 14 tickets.
    EXPECT_EQ(State::diceWithTickets(), 6);
    State::convertTickets();
    EXPECT_EQ(State::diceCount(), 6);
    EXPECT_EQ(State::tickets(), 2);
    State::convertTickets();
    EXPECT_EQ(State::diceCount(), 6);

    setIntSetting("dream_ticket", 25);
    State::convertTickets();
    // 25 tickets hold two full dozens: 6 + 2 × 3 dice, with one ticket left over.
    EXPECT_EQ(State::diceCount(), 12);
    EXPECT_EQ(State::tickets(), 1);
}

TEST_F(DreamDashRulesTest, TheAutomaticPopupWantsTwelveTicketsOrTheFirstFifteenSecondsAndAGap) {
    // Five days are 432000 seconds, so with 431986 left 14 seconds have gone and the popup is due,
    // while at 431985 it is not. A gap of 1020 seconds is too short and 1021 is enough. The first
    // seconds don't lift the gap, as the case shown 30 seconds ago tells, and 14 tickets are not
    // due although they are more than 12.
    const struct {
        int left;
        int tickets;
        int shownAgo;  // -1: never shown
        bool due;
    } cases[] = {
        {100000, 12, -1, true},   {100000, 14, -1, false}, {100000, 11, -1, false},
        {431986, 0, -1, true},    {431985, 0, -1, false},  {100000, 12, 1020, false},
        {100000, 12, 1021, true}, {431999, 14, 30, false}, {-5, 12, -1, false},
    };
    for (const auto& c : cases) {
        runEvent(c.left);
        setIntSetting("dream_ticket", c.tickets);
        setIntSetting("dream_showtime", c.shownAgo < 0 ? 0 : nowSeconds() - c.shownAgo);
        EXPECT_EQ(State::shouldAutoShow(), c.due) << c.left << " " << c.tickets << " " << c.shownAgo;
    }
}

TEST_F(DreamDashRulesTest, TheDealPutsTheFixedKindsAndDrawnPoolEntriesInShuffledOrder) {
    // Without this flag board 0 would get the first-game kinds instead of a drawn deal.
    setBoolSetting("firstDashTool", true);
    // Pool positions 1, 2, 8, 9 and 11 (a zero and a repeat are drawn again), then the order 10..1.
    engine::Random::script({1, 0, 2, 2, 8, 9, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    const DreamDashBoard dealt = DreamDashBoard::load();
    ASSERT_EQ(dealt.slots.size(), 10u);
    // The five fixed kinds come first, then the five drawn from the pool. The order 10..1 hands
    // them out backwards: slot 0 gets kinds[9], 24, and slot 9 gets kinds[0], 22.
    const std::vector<int> kinds = {22, 24, 11, 21, 19, 0, 2, 18, 20, 24};
    for (std::size_t j = 0; j < 10; ++j) {
        EXPECT_EQ(dealt.slots[j].cell, State::slotCells[0][j]) << j;
        EXPECT_EQ(dealt.slots[j].kind, kinds[9 - j]) << j;
    }
    EXPECT_TRUE(getBoolSetting("initDeamData", false));
    // Dealt once: a second load reads the same board back.
    const DreamDashBoard again = DreamDashBoard::load();
    EXPECT_EQ(again.slots[0].kind, dealt.slots[0].kind);
}

TEST_F(DreamDashRulesTest, BeforeTheFirstRollBoardZeroHoldsTheFirstGameKinds) {
    const DreamDashBoard dealt = DreamDashBoard::load();
    ASSERT_EQ(dealt.slots.size(), 10u);
    for (std::size_t j = 0; j < 10; ++j)
        EXPECT_EQ(dealt.slots[j].kind, State::firstGameKinds[j]) << j;
    // kindAt takes a cell, not a slot number, and gives -1 where no slot lies.
    EXPECT_EQ(dealt.kindAt(6), State::MoneyBag200);
    EXPECT_EQ(dealt.kindAt(1), -1);
    EXPECT_EQ(dealt.kindAt(30), -1);
}

TEST_F(DreamDashRulesTest, TheFirstRollIsTwoAndFourAndLandsOnTheMoneyBagOfCellSix) {
    DreamDashBoard dealt = DreamDashBoard::load();
    // All six draws are step coins, as the first roll's dice are fixed and draw nothing: 0 gives
    // 11, 8 gives 19, 1 gives 12.
    engine::Random::script({0, 8, 1, 2, 3, 4});
    const auto roll = Rules::rollDice(dealt);
    ASSERT_TRUE(roll);
    EXPECT_TRUE(roll->firstRoll);
    EXPECT_EQ(roll->dice, (std::array<int, 2>{2, 4}));
    EXPECT_EQ(roll->stepCoins, (std::vector<int>{11, 19, 12, 13, 14, 15}));
    EXPECT_EQ(roll->landingCell, 6);
    EXPECT_EQ(getIntSetting("m_arrowIndex", -1), 6);
    EXPECT_EQ(roll->kind, State::MoneyBag200);
    EXPECT_EQ(roll->bagMoney(), 200);
    // The bag's 200 and the step coins, 11 + 19 + 12 + 13 + 14 + 15 = 84, go into the same
    // collected money.
    EXPECT_EQ(getIntSetting("collect_money", -1), 200 + 84);
    // A roll uses up one of the three dice, although it throws two.
    EXPECT_EQ(State::diceCount(), 2);
    EXPECT_TRUE(getBoolSetting("firstDashTool", false));
}

TEST_F(DreamDashRulesTest, ALandingOnCellThirtyWrapsToIndexZeroAndPaysNothing) {
    DreamDashBoard dealt = board({{2, 0}});
    setIntSetting("m_arrowIndex", 27);
    scriptRoll(1, 2, {11, 11, 11});
    const auto roll = Rules::rollDice(dealt);
    ASSERT_TRUE(roll);
    // 27 + 3 stays 30 in landingCell, while toIndex and the stored arrow wrap to 0.
    EXPECT_EQ(roll->landingCell, 30);
    EXPECT_EQ(roll->toIndex, 0);
    EXPECT_EQ(roll->kind, -1);
    EXPECT_EQ(roll->item, GameItem::None);
    EXPECT_EQ(getIntSetting("m_arrowIndex", -1), 0);

    // Cell 2 is two steps on from index 0.
    scriptRoll(1, 1, {11, 11});
    const int before = InventoryManager::itemCount(GameItem::WildBooster);
    ASSERT_TRUE(Rules::rollDice(dealt));
    EXPECT_EQ(InventoryManager::itemCount(GameItem::WildBooster), before + 1);
}

TEST_F(DreamDashRulesTest, EachKindPaysItsOwnWayAndTheEventsOwnKindsNeverReachTheInventory) {
    const struct {
        int kind;
        int coins;
        int dice;
        int goldStars;
        int booster5;
    } cases[] = {
        {5, 0, 0, 0, 1}, {11, 4000, 0, 0, 0}, {18, 0, 1, 0, 0}, {19, 0, 0, 1500, 0}, {21, 2000, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Puts the arrow back on 0 and clears the deal flag, so it must come before board(), which
        // sets the flag again.
        State::resetData();
        DreamDashBoard dealt = board({{2, c.kind}});
        setIntSetting("dice_count", 5);
        // Coins and boosters may carry over from the case before, so gains are measured as
        // differences.
        const int coins = CoinWallet::coins();
        const int booster = InventoryManager::itemCount(GameItem::RandomRadio);
        scriptRoll(1, 1, {11, 11});
        const auto roll = Rules::rollDice(dealt);
        ASSERT_TRUE(roll) << c.kind;
        EXPECT_EQ(CoinWallet::coins() - coins, c.coins) << c.kind;
        // Five dice less the one rolled are 4; kind 18 gives one back.
        EXPECT_EQ(State::diceCount(), 4 + c.dice) << c.kind;
        EXPECT_EQ(State::goldStars(0), c.goldStars) << c.kind;
        EXPECT_EQ(InventoryManager::itemCount(GameItem::RandomRadio) - booster, c.booster5) << c.kind;
    }
    // A kind wrongly sent to the inventory would leave a booster_count key with its number.
    for (int kind : {19, 21, 22, 23, 24, 25})
        EXPECT_FALSE(stored("booster_count" + std::to_string(kind))) << kind;
}

TEST_F(DreamDashRulesTest, TheLuckyBoxDrawsFromThePrizeTableAndPaysAtOnce) {
    DreamDashBoard dealt = board({{2, State::LuckyBox}});
    // Prize 13 (gold stars), 7 × 100 + 2000 of them.
    scriptRoll(1, 1, {11, 11}, {13, 7});
    const auto roll = Rules::rollDice(dealt);
    ASSERT_TRUE(roll);
    EXPECT_EQ(roll->item, GameItem::CoinsShown);
    EXPECT_EQ(roll->amount, 2700);
    EXPECT_EQ(State::goldStars(0), 2700);

    // Prize 7 (minutes of the light): 10 + 4.
    scriptRoll(1, 1, {11, 11}, {7, 4});
    // Back to index 0, so that two steps reach the box on cell 2 again.
    setIntSetting("m_arrowIndex", 0);
    ASSERT_TRUE(Rules::rollDice(dealt));
    EXPECT_EQ(InventoryManager::unlimitedSecondsLeft(GameItem::UnlimitedLight), 14 * 60);
}

TEST_F(DreamDashRulesTest, MoneyReachesOneStageARollAndTheThirdCompletesTheBoard) {
    // No slot is in reach, so money grows by step coins alone.
    DreamDashBoard dealt = board({});
    setIntSetting("dice_count", 10);
    // 800 a stage on board 0; two stages' worth of money counts one stage.
    setIntSetting("collect_money", 1580);
    scriptRoll(1, 1, {11, 11}, {1, 12, 0});  // 2 dice, kind 20 (free drops) × 1
    auto roll = Rules::rollDice(dealt);
    ASSERT_TRUE(roll);
    // 1580 + 22 = 1602 passes both 800 and 1600, yet the stage rises by one; the second follows on
    // the next roll.
    EXPECT_EQ(roll->stageReached, 1);
    EXPECT_EQ(State::stage(), 1);
    EXPECT_EQ(State::money(), 1602);
    EXPECT_EQ(roll->stageReward.dice, 2);
    EXPECT_EQ(roll->stageReward.item, 20);
    EXPECT_EQ(roll->stageReward.amount, 1);
    // A stage reward waits for its claim: no roll meanwhile.
    EXPECT_FALSE(Rules::rollDice(dealt));
    // Claiming clears the waiting reward, which frees the next roll and makes a second claim fail.
    ASSERT_TRUE(Rules::claimStageReward());
    EXPECT_FALSE(Rules::claimStageReward());

    // The 2000 coins need no third draw for an amount, unlike the free drops above.
    scriptRoll(1, 1, {11, 11}, {0, 11});  // 1 die, 2000 coins
    roll = Rules::rollDice(dealt);
    ASSERT_TRUE(roll);
    EXPECT_EQ(roll->stageReached, 2);
    EXPECT_EQ(roll->stageReward.amount, 2000);
    ASSERT_TRUE(Rules::claimStageReward());

    // Below 2400 nothing more; at 2400 the board completes and the surplus is lost.
    setIntSetting("collect_money", 2300);
    scriptRoll(1, 1, {11, 11});
    ASSERT_TRUE(Rules::rollDice(dealt));
    EXPECT_EQ(State::money(), 2322);
    // 2322 + 12 × 19 = 2550, which is 150 over the limit; the next board still starts from 0.
    scriptRoll(6, 6, std::vector<int>(12, 19));
    roll = Rules::rollDice(dealt);
    ASSERT_TRUE(roll);
    EXPECT_EQ(roll->stageReached, 3);
    EXPECT_EQ(roll->finishedBoard, 0);
    EXPECT_EQ(State::money(), 0);
    EXPECT_EQ(State::stage(), 0);
    EXPECT_EQ(State::board(), 1);
    // The finished board is kept beside the new one, and the flag set, so that the map can animate
    // the unlock when it opens.
    EXPECT_EQ(State::oldBoard(), 0);
    EXPECT_TRUE(getBoolSetting("showDiceLevelAni", false));
    // Cleared so that the next load deals board 1 instead of reading board 0's slots.
    EXPECT_FALSE(getBoolSetting("initDeamData", true));
}

TEST_F(DreamDashRulesTest, ABoardWithoutGoldStarsStillCompletesAndPaysItsPrize) {
    DreamDashBoard dealt = board({});
    // Two stages are already counted, so 2390 + 66 = 2456 reaches the third and ends the board.
    setIntSetting("show_reward_times", 2);
    setIntSetting("collect_money", 2390);
    scriptRoll(3, 3, std::vector<int>(6, 11));
    const auto roll = Rules::rollDice(dealt);
    ASSERT_TRUE(roll);
    EXPECT_EQ(roll->stageReached, 3);
    EXPECT_EQ(roll->prize, 12000);
    // The roll records the prize as pending and collecting pays it; a second collect finds nothing
    // and returns 0.
    EXPECT_EQ(Rules::pending().prize, 12000);
    const int coins = CoinWallet::coins();
    EXPECT_EQ(Rules::collectBoardPrize(), 12000);
    EXPECT_EQ(CoinWallet::coins(), coins + 12000);
    EXPECT_EQ(Rules::collectBoardPrize(), 0);
    EXPECT_EQ(CoinWallet::coins(), coins + 12000);
}

TEST_F(DreamDashRulesTest, AfterTheFifthBoardTheLapRisesAndBoardZeroStartsFromNoGoldStars) {
    // Set before board(), which writes the board number under the current lap, here dice_level_2.
    setIntSetting("dice_index", 2);
    DreamDashBoard dealt = board({{2, State::GoldStars}}, 4);
    setIntSetting("gold_star_4", 3000);
    setIntSetting("gold_star_0", 7000);
    setIntSetting("show_reward_times", 2);
    setIntSetting("collect_money", 4490);
    scriptRoll(1, 1, {11, 11});
    const auto roll = Rules::rollDice(dealt);
    ASSERT_TRUE(roll);
    EXPECT_TRUE(roll->lapFinished);
    // The landing's gold stars count towards the prize.
    EXPECT_EQ(roll->prize, 25000 + 4500);
    EXPECT_EQ(State::lap(), 3);
    EXPECT_EQ(getIntSetting("dice_level_3", -1), 0);
    // The finished lap's key stays on 4; the new lap has its own key, starting at 0.
    EXPECT_EQ(getIntSetting("dice_level_2", -1), 4);
    EXPECT_EQ(State::board(), 0);
    EXPECT_EQ(State::oldBoard(), 4);
    // The 7000 stars from the earlier lap's board 0 must not raise the new lap's prize.
    EXPECT_EQ(State::goldStars(0), 0);
    EXPECT_TRUE(getBoolSetting("bCompleteAllBoards", false));
    // Board 0 of the new lap is dealt afresh.
    const DreamDashBoard next = DreamDashBoard::load();
    EXPECT_EQ(next.board, 0);
    EXPECT_EQ(next.slots.size(), 10u);
}

TEST_F(DreamDashRulesTest, WaitingRewardsSurviveARelaunchAndArePaidOnce) {
    DreamDashBoard dealt = board({});
    setIntSetting("collect_money", 790);
    // 790 + 22 = 812 reaches the first stage, and its reward takes the last three draws: dice,
    // kind and amount, each counted from zero.
    scriptRoll(1, 1, {11, 11}, {1, 0, 1});  // 2 dice, 2 wild boosters
    ASSERT_TRUE(Rules::rollDice(dealt));
    const int dice = State::diceCount();
    const int wild = InventoryManager::itemCount(GameItem::WildBooster);

    // From here on the waiting reward has to come from the saved keys, not from the roll's result.
    relaunch();
    registerDreamDash();
    const DashPending waiting = Rules::pending();
    EXPECT_EQ(waiting.stage, 1);
    EXPECT_EQ(waiting.reward.dice, 2);
    EXPECT_EQ(waiting.reward.item, 0);
    EXPECT_EQ(waiting.reward.amount, 2);
    ASSERT_TRUE(Rules::claimStageReward());
    EXPECT_EQ(State::diceCount(), dice + 2);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::WildBooster), wild + 2);
    EXPECT_EQ(State::goldStars(0), 1500);

    relaunch();
    registerDreamDash();
    // The claim has to be saved as well, or a restart would offer the reward again.
    EXPECT_FALSE(Rules::pending().hasStageReward());
    EXPECT_FALSE(Rules::claimStageReward());
    EXPECT_EQ(State::diceCount(), dice + 2);
}

TEST_F(DreamDashRulesTest, TheGiftCountdownRunsFromLevelThirtyOneAndWaitsTenMinutesAfterAnEnd) {
    LevelDataManager::setLevel(30);
    setDoubleSetting("giftTime_endTime", 0);
    EXPECT_EQ(State::giftSecondsLeft(), -1);
    // Below level 31 the stored end is left alone too, so no countdown starts unseen.
    EXPECT_EQ(getDoubleSetting("giftTime_endTime", -1), 0);

    LevelDataManager::setLevel(31);
    const int now = nowSeconds();
    // An end up to 600 seconds ahead is counted down, here 250. One passed 0 to 599 seconds ago
    // gives -1, the pause; from 600 on a new countdown of 600 starts and is stored. An end 601
    // ahead is longer than a full countdown: it gives -1 and stays as it is.
    const struct {
        int endFromNow;
        int left;
        double endAfter;
    } cases[] = {
        {250, 250, now + 250.0},  {0, -1, now + 0.0},           {-599, -1, now - 599.0},
        {-600, 600, now + 600.0}, {0 - 5000, 600, now + 600.0}, {601, -1, now + 601.0},
    };
    for (const auto& c : cases) {
        setDoubleSetting("giftTime_endTime", now + c.endFromNow);
        EXPECT_EQ(State::giftSecondsLeft(), c.left) << c.endFromNow;
        EXPECT_EQ(getDoubleSetting("giftTime_endTime", -1), c.endAfter) << c.endFromNow;
    }
    setDoubleSetting("giftTime_endTime", 0);
    EXPECT_EQ(State::giftSecondsLeft(), 600);
    EXPECT_EQ(getDoubleSetting("giftTime_endTime", -1), now + 600.0);
}

TEST_F(DreamDashRulesTest, ALandingPlacesTheTimeGiftWhoseDiceAndFreeDropsReachTheirOwners) {
    LevelDataManager::setLevel(40);
    int freeDrops = 0;
    // Free drops are paid through a registered owner, so this counter shows that the amount
    // arrives.
    RewardRegistry::registerOwner(
        toInt(GameItem::FreeDrops), [&freeDrops](int, int n) { freeDrops += n; }, nullptr);
    DreamDashBoard dealt = board({});
    setIntSetting("dice_count", 10);
    setDoubleSetting("giftTime_endTime", 0);
    // The landing places the gift on cell 3 (the first gift cell).
    scriptRoll(1, 1, {11, 11}, {0});
    auto roll = Rules::rollDice(dealt);
    ASSERT_TRUE(roll);
    EXPECT_EQ(roll->giftPlacedAt, 3);
    EXPECT_TRUE(getBoolSetting("showGiftTime", false));
    EXPECT_EQ(getIntSetting("timeGiftPos", 0), 3);
    // The board in memory must show the gift as well as the saved keys, since the next roll works
    // on this object.
    EXPECT_EQ(dealt.kindAt(3), State::TimeGift);

    // The 15th gift of the process is the prize table's last entry, a die; the 13th free drops.
    State::timeGiftCount = 14;
    setIntSetting("m_arrowIndex", 1);
    scriptRoll(1, 1, {11, 11});
    roll = Rules::rollDice(dealt);
    ASSERT_TRUE(roll);
    EXPECT_EQ(roll->kind, State::TimeGift);
    EXPECT_EQ(roll->item, GameItem::DreamDashDice);
    // Ten dice less two rolls are 8, and the gift adds one.
    EXPECT_EQ(State::diceCount(), 8 + 1);
    EXPECT_TRUE(getBoolSetting("getGiftTime", false));
    EXPECT_FALSE(dealt.giftActive);

    // Used up: a second landing there pays nothing.
    setIntSetting("m_arrowIndex", 1);
    scriptRoll(1, 1, {11, 11});
    roll = Rules::rollDice(dealt);
    ASSERT_TRUE(roll);
    EXPECT_EQ(roll->item, GameItem::None);

    // Puts the gift back directly, without waiting for a countdown.
    dealt.placeTimeGift();
    State::timeGiftCount = 12;
    setIntSetting("m_arrowIndex", 1);
    scriptRoll(1, 1, {11, 11});
    roll = Rules::rollDice(dealt);
    ASSERT_TRUE(roll);
    EXPECT_EQ(roll->item, GameItem::FreeDrops);
    EXPECT_EQ(freeDrops, 1);
}

TEST_F(DreamDashRulesTest, StoredValuesOutsideTheirRangesReadAsTheNearestValidOne) {
    setIntSetting("dice_index", -4);
    EXPECT_EQ(State::lap(), 1);
    setIntSetting("dice_level_1", 9);
    EXPECT_EQ(State::board(), 4);
    setIntSetting("dice_level_1", -2);
    EXPECT_EQ(State::board(), 0);
    setIntSetting("dice_level_old", 77);
    EXPECT_EQ(State::oldBoard(), 4);
    setIntSetting("m_arrowIndex", 30);
    // Reading clamps 30 to 29; it does not wrap to 0 as a landing does.
    EXPECT_EQ(State::arrowIndex(), 29);
    setIntSetting("m_arrowIndex", -1);
    EXPECT_EQ(State::arrowIndex(), 0);
    setIntSetting("show_reward_times", 5);
    // Two is the highest stage stored, because the third completes the board and starts again from
    // 0.
    EXPECT_EQ(State::stage(), 2);

    // A slot off the ring, or of a kind no deal makes, has the board dealt again.
    setIntSetting("dice_level_1", 0);
    board({});
    // The first two pairs spoil the cell, as cells run from 1 to 30, the last two the kind.
    for (const auto& [cell, kind] : {std::pair{31, 0}, std::pair{0, 0}, std::pair{5, 12}, std::pair{5, 25}}) {
        // Needed in each pass: were it false, load would deal anyway and the check would prove
        // nothing.
        setBoolSetting("initDeamData", true);
        setIntSetting(State::slotCellKey(3), cell);
        setIntSetting(State::slotKindKey(3), kind);
        const DreamDashBoard dealt = DreamDashBoard::load();
        ASSERT_EQ(dealt.slots.size(), 10u) << cell << " " << kind;
        EXPECT_EQ(dealt.slots[3].cell, State::slotCells[0][3]) << cell << " " << kind;
    }
}

}  // namespace
