// The treasure wheel sale's saved keys and rules: the bought spins that wait, where the booster
// wheel may stop by the purchases of the run, what a spin pays and marks, and the elite marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/Settings.h"
#include "app/Subsystems.h"
#include "chance/sale/TreasureWheelState.h"
#include "engine/Random.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "support/GameTest.h"

namespace {
using State = TreasureWheelState;

// Every test starts with the subsystems installed, the sale's end 80000 seconds ahead and the
// sale's keys reset; a test that needs other keys writes them itself.
class TreasureWheelRules : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        installSubsystems();
        ActivityScheduler::setEndTime(EActivitiesType::TreasureWheel, nowSeconds() + 80000);
        State::reset();
    }
    // A purchase and its spin with the draws given: the booster wheel's, then the coin wheel's.
    static State::Spin buyAndSpin(std::vector<int> draws) {
        // A spin uses up a waiting purchase, so one is added first; without it spin() would return
        // false and leave the draws untouched.
        State::setBought(true);
        engine::Random::script(std::move(draws));
        State::Spin spin;
        EXPECT_TRUE(State::spin(spin));
        // A leftover draw would mean the spin accepted a sector earlier than the test expects, so
        // the length of the list is part of the check.
        EXPECT_FALSE(engine::Random::hasScripted());
        return spin;
    }
};

TEST_F(TreasureWheelRules, TheFirstThreePurchasesAvoidEliteSectorsAndTheFourthFindsOne) {
    const int coins = CoinWallet::coins();
    const int boosters = InventoryManager::itemCount(GameItem::AddFive);
    // Sector 0 counts as elite before anything is marked, so draw 0 is thrown away, 2 becomes the
    // booster sector and 4 the coin sector.
    State::Spin spin = buyAndSpin({0, 2, 4});
    EXPECT_EQ(spin.boosterSector, 2);
    EXPECT_EQ(spin.coinSector, 4);
    EXPECT_EQ(spin.coins, 11500);
    EXPECT_EQ(spin.boosters, 16);
    // The flag tells what the sector was before this spin, so sector 2 pays its plain 16 although
    // isElite(2) is true right after.
    EXPECT_FALSE(spin.wasElite);
    EXPECT_EQ(CoinWallet::coins(), coins + 11500);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), boosters + 16);
    EXPECT_TRUE(State::isElite(2));
    EXPECT_EQ(State::eliteCount(), 2);
    EXPECT_FALSE(State::isBought());

    EXPECT_EQ(buyAndSpin({0, 2, 3, 1}).boosterSector, 3);
    // Sectors 3, 2 and 0 are elite by now and are drawn again; 6 is accepted and 5 goes to the
    // coin wheel. Sector 0 keeps its 0 in the saved text.
    EXPECT_EQ(buyAndSpin({3, 2, 0, 6, 5}).boosterSector, 6);
    EXPECT_EQ(State::eliteMarks(), "0*0*1*1*0*0*1*0");

    // The fourth spin turns the rule round: 1, 5 and 7 are refused for not being elite and 2 is
    // taken. It was marked before, so the count stays at four: sectors 0, 2, 3 and 6.
    spin = buyAndSpin({1, 5, 7, 2, 0});
    EXPECT_EQ(spin.boosterSector, 2);
    EXPECT_TRUE(spin.wasElite);
    EXPECT_EQ(spin.boosters, 100);
    EXPECT_EQ(spin.coins, 22000);
    EXPECT_EQ(State::eliteCount(), 4);
    EXPECT_EQ(State::eliteMarks(), "0*0*1*1*0*0*1*0");

    // From the fifth on, one draw stops anywhere.
    spin = buyAndSpin({1, 7});
    EXPECT_EQ(spin.boosterSector, 1);
    EXPECT_EQ(spin.boosters, 12);
    EXPECT_EQ(State::boughtTimes(), 5);
}

TEST_F(TreasureWheelRules, EveryPurchaseAddsASpinThatWaitsForItsTurn) {
    State::setBought(true);
    State::setBought(true);
    EXPECT_EQ(State::waitingSpins(), 2);
    EXPECT_EQ(State::boughtTimes(), 2);
    State::Spin spin;
    engine::Random::script({1, 0});
    ASSERT_TRUE(State::spin(spin));
    EXPECT_TRUE(State::isBought());
    engine::Random::script({2, 0});
    ASSERT_TRUE(State::spin(spin));
    EXPECT_FALSE(State::isBought());
    // With no spin waiting the call fails before it draws, so the script stays loaded and no
    // further sector is marked.
    engine::Random::script({3, 0});
    EXPECT_FALSE(State::spin(spin));
    EXPECT_TRUE(engine::Random::hasScripted());
    EXPECT_EQ(State::eliteCount(), 3);
}

TEST_F(TreasureWheelRules, MarksKeepTheirTextAndMissingOnesReadNotElite) {
    setStringSetting("treasure_wheel_elite", "0*1");
    EXPECT_TRUE(State::isElite(0));
    EXPECT_TRUE(State::isElite(1));
    EXPECT_FALSE(State::isElite(5));
    // Marking pads the short text with zeros up to eight entries, then sets the sixth.
    State::markElite(5);
    EXPECT_EQ(State::eliteMarks(), "0*1*0*0*0*1*0*0");
    EXPECT_EQ(State::eliteCount(), 3);
    // An empty text holds no marks at all.
    setStringSetting("treasure_wheel_elite", "");
    // The one that is left is sector 0, which is elite without a mark.
    EXPECT_EQ(State::eliteCount(), 1);
    State::markElite(5);
    EXPECT_EQ(State::eliteMarks(), "0*0*0*0*0*1*0*0");
    // A number other than 0 reads as elite, as the 2 does, and text that is no number reads as not
    // elite. Marking keeps such entries as they are and only appends, while sector 8 is past the
    // wheel and changes nothing.
    setStringSetting("treasure_wheel_elite", "x*2*0*junk");
    EXPECT_TRUE(State::isElite(1));
    EXPECT_FALSE(State::isElite(3));
    State::markElite(7);
    EXPECT_EQ(State::eliteMarks(), "x*2*0*junk*0*0*0*1");
    State::markElite(8);
    EXPECT_EQ(State::eliteMarks(), "x*2*0*junk*0*0*0*1");
    EXPECT_FALSE(State::isElite(-1));
    EXPECT_FALSE(State::isElite(8));
}

TEST_F(TreasureWheelRules, ADamagedSaveWithEverySectorEliteStillSpins) {
    setStringSetting("treasure_wheel_elite", "1*1*1*1*1*1*1*1");
    // A first spin avoids elite sectors, but here there is no other. Draw 4 has to be accepted at
    // once, or the spin would go on drawing without an end.
    State::Spin spin = buyAndSpin({4, 0});
    EXPECT_EQ(spin.boosterSector, 4);
    EXPECT_EQ(spin.boosters, 100);
}

TEST_F(TreasureWheelRules, ThePayOfSectorsPastTheWheelFallsBack) {
    // The left index belongs to the coin wheel and the right one to the booster wheel. Eight is
    // one past the last sector, 7, and gives 22000 coins and 12 boosters instead of reading beyond
    // the tables.
    State::rewardIndexLeft = 8;
    State::rewardIndexRight = 8;
    EXPECT_EQ(State::coinsWon(), 22000);
    EXPECT_EQ(State::boostersWon(), 12);
    State::rewardIndexLeft = 3;
    State::rewardIndexRight = 0;
    EXPECT_EQ(State::coinsWon(), 19000);
    EXPECT_EQ(State::boostersWon(), 100);
}

TEST_F(TreasureWheelRules, ARunStartsCleanAndTheSaleOpensByItselfOnceForAllRuns) {
    State::setBought(true);
    State::markElite(3);
    State::reset();
    EXPECT_FALSE(State::isBought());
    EXPECT_EQ(State::boughtTimes(), 0);
    EXPECT_EQ(State::eliteMarks(), "");
    EXPECT_DOUBLE_EQ(getDoubleSetting("treasure_wheel_endtime", 0), nowSeconds() + 86400.0);
    EXPECT_TRUE(State::canAutoShow());
    State::markShown();
    EXPECT_FALSE(State::canAutoShow());
    // A new run clears the purchases and marks but not the note that the sale has opened by
    // itself.
    State::reset();
    EXPECT_FALSE(State::canAutoShow());
    setIntSetting("treasure_wheel_canshow", 0);
    ActivityScheduler::setEndTime(EActivitiesType::TreasureWheel, nowSeconds());
    EXPECT_FALSE(State::canAutoShow());
}
}  // namespace
