// The jigsaw board's saved list and rules: the conversion of tickets, a roll saved with its reward
// pending, the pieces taken from a random start, the milestone chests, the all-collected notice and
// the packs.
#include <gtest/gtest.h>

#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/PurchaseRegistry.h"
#include "app/Settings.h"
#include "app/Subsystems.h"
#include "dice/jigsaw/JigsawState.h"
#include "engine/Random.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "support/GameTest.h"

namespace {
using State = JigsawState;

// Checks the jigsaw state directly, with no board or popup built. A test brings the state to a
// known point, scripts the draws, and compares what the claim or the grant pays with counts read
// beforehand. roll() spends a die and saves the reward as pending, claimReward() pays it, and
// until then another roll is refused, so the calls must alternate. The fixture does not reset the
// state, which leaves the case of an absent config to be tested.
class JigsawRules : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        installSubsystems();
    }
    // Sets the saved entries directly, piece n at entry 3 + n, so no draw is used and no chest is
    // paid.
    static void collect(std::initializer_list<int> pieces) {
        for (int piece : pieces)
            State::configs().set(3 + static_cast<std::size_t>(piece), 1);
    }
};

TEST_F(JigsawRules, AnAbsentConfigHoldsNoDiceAndResetKeepsTheGuideStep) {
    EXPECT_EQ(State::dice(), 0);
    EXPECT_FALSE(State::roll());
    State::setGuideStep(3);
    State::addTickets(4);
    State::reset();
    EXPECT_EQ(State::dice(), 2);
    EXPECT_EQ(State::tickets(), 0);
    EXPECT_EQ(State::guideStep(), 3);
}

TEST_F(JigsawRules, EachTenTicketsTurnIntoTwoDice) {
    State::reset();
    State::addTickets(29);
    // Counts the 2 dice held and 2 for each full ten of the 29 tickets, before anything is turned.
    EXPECT_EQ(State::diceAhead(), 6);
    State::convertTickets();
    EXPECT_EQ(State::dice(), 6);
    EXPECT_EQ(State::tickets(), 9);
    // The 9 tickets left are short of ten, so a second conversion changes nothing.
    State::convertTickets();
    EXPECT_EQ(State::dice(), 6);
}

TEST_F(JigsawRules, ARollIsSavedWithItsRewardAndPaidOnceOnTheClaim) {
    State::reset();
    engine::Random::script({1});
    const auto roll = State::roll();
    ASSERT_TRUE(roll);
    EXPECT_EQ(roll->item, GameItem::Coins);
    // One die is left, so it is the pending reward that refuses this roll.
    EXPECT_FALSE(State::roll());
    relaunch();
    ASSERT_TRUE(State::pendingReward());
    EXPECT_EQ(State::dice(), 1);
    EXPECT_EQ(State::lastFace(), 1);
    const int coins = CoinWallet::coins();
    State::claimReward();
    // Nothing is pending any more, so the second claim pays nothing and the sum stays at 2000.
    State::claimReward();
    EXPECT_EQ(CoinWallet::coins(), coins + 2000);
    EXPECT_FALSE(State::pendingReward());
}

TEST_F(JigsawRules, APieceFaceTakesTheFirstMissingPieceFromTheDraw) {
    State::reset();
    collect({14, 15, 0});
    engine::Random::script({4, 30});
    ASSERT_TRUE(State::roll());
    // 30 mod 16 = 14: 14, 15 and 0 are there, so piece 1.
    EXPECT_EQ(State::claimReward(), 1);
    EXPECT_TRUE(State::hasPiece(1));
}

TEST_F(JigsawRules, TheMilestoneChestsPayAtFiveElevenAndSixteen) {
    State::reset();
    collect({0, 1, 2, 3});
    State::addDice(5);
    const int undo = InventoryManager::itemCount(GameItem::Undo);
    // Face 5 gives a piece too. The draw 4 starts the search at piece 4, which is missing and
    // becomes the fifth.
    engine::Random::script({5, 4});
    ASSERT_TRUE(State::roll());
    State::claimReward();
    EXPECT_EQ(State::pieceCount(), 5);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Undo), undo + 2);
    // The answer depends on the number passed and not on the pieces held, which are 5 here.
    for (int pieces : {5, 11, 16})
        EXPECT_TRUE(State::milestone(pieces)) << pieces;
    for (int pieces : {4, 6, 12, 15})
        EXPECT_FALSE(State::milestone(pieces)) << pieces;
}

TEST_F(JigsawRules, WithAllSixteenTheNoticeOnceThenCoins) {
    State::reset();
    State::addDice(2);
    for (int i = 0; i < 16; ++i)
        collect({i});
    engine::Random::script({4});
    auto roll = State::roll();
    ASSERT_TRUE(roll);
    EXPECT_TRUE(roll->notice);
    // The notice is marked as shown by the roll itself, before the claim.
    EXPECT_TRUE(State::convertShown());
    const int coins = CoinWallet::coins();
    State::claimReward();
    EXPECT_EQ(CoinWallet::coins(), coins + 2000);
    // Possible only because the reward of the first roll has been claimed.
    engine::Random::script({5});
    roll = State::roll();
    ASSERT_TRUE(roll);
    EXPECT_FALSE(roll->notice);
    EXPECT_EQ(roll->item, GameItem::Coins);
    EXPECT_EQ(roll->count, 2000);
}

TEST_F(JigsawRules, PacksAreGrantedAtDispatchWithTheBoardClosed) {
    State::reset();
    struct Case {
        int product, coins, dice;
    };
    for (const Case c : {Case{37, 20000, 3}, Case{38, 40000, 6}, Case{39, 80000, 10}}) {
        // Read anew for each pack, as the totals build up: the dice go from 2 to 5, 11 and 21.
        const int coins = CoinWallet::coins();
        const int dice = State::dice();
        EXPECT_TRUE(PurchaseRegistry::grant(nullptr, {c.product, kNoPurchaseTarget}));
        EXPECT_EQ(CoinWallet::coins(), coins + c.coins) << c.product;
        EXPECT_EQ(State::dice(), dice + c.dice) << c.product;
    }
}
}  // namespace
