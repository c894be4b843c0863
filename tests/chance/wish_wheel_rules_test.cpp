// The wish wheel's saved keys and rules: which sectors a spin may stop on after so many spins, the
// record, the pack it raises, and the reads of damaged or missing keys.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "app/Settings.h"
#include "app/Subsystems.h"
#include "chance/wish/WishWheelState.h"
#include "engine/Random.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "support/GameTest.h"

namespace {
using State = WishWheelState;

// The reset leaves ten tickets, the price of one spin, a record of 30 and no spins counted. The
// sums in the tests start from there.
class WishWheelRules : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        installSubsystems();
        State::reset();
    }
};

TEST_F(WishWheelRules, SectorsUnlockWithTheSpinsMadeSinceTheWheelStartedOver) {
    struct Case {
        int earlierSpins;
        std::set<int> allowed;
    };
    // The odd sectors are open from the start; 0 opens after 3 spins, 4 after 5, 6 after 7 and 2
    // after 10. The row for 9 checks that sector 2 is still locked one spin before its limit.
    const Case cases[] = {
        {0, {1, 3, 5, 7}},
        {2, {1, 3, 5, 7}},
        {3, {0, 1, 3, 5, 7}},
        {5, {0, 1, 3, 4, 5, 7}},
        {7, {0, 1, 3, 4, 5, 6, 7}},
        {9, {0, 1, 3, 4, 5, 6, 7}},
        {10, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases)
        for (int sector = 0; sector < State::kSectors; ++sector) {
            // The keys are written anew for each sector because the spin changes them: ten tickets
            // pay for exactly one spin, and a record of 200 is one that no sector tested here
            // raises.
            setIntSetting("ww_spin_times", c.earlierSpins);
            setIntSetting("wwt", 10);
            setIntSetting("wwreward", 200);
            // A locked sector is drawn again; 7 is always open.
            engine::Random::script({sector, 7});
            State::Spin spin;
            ASSERT_TRUE(State::spin(spin));
            const bool allowed = c.allowed.count(sector) != 0;
            EXPECT_EQ(spin.sector, allowed ? sector : 7) << c.earlierSpins << " spins, sector " << sector;
            // An open sector is taken on the first draw and leaves the 7 in the script; a locked
            // one uses both.
            EXPECT_EQ(engine::Random::hasScripted(), allowed);
            // Drops the 7 that an accepted first draw left over.
            engine::Random::script({});
            EXPECT_EQ(getIntSetting("ww_spin_times", -1), c.earlierSpins + 1);
        }
}

TEST_F(WishWheelRules, ASpinPaysTenTicketsAndKeepsOnlyAHigherPercentageAsTheRecord) {
    State::addTickets(25);
    engine::Random::script({5});  // 90 %
    State::Spin spin;
    ASSERT_TRUE(State::spin(spin));
    EXPECT_EQ(spin.sector, 5);
    EXPECT_EQ(spin.percent, 90);
    EXPECT_TRUE(spin.newRecord);
    // Ten from the reset and 25 added, less the ten for the spin.
    EXPECT_EQ(State::ticketCount(), 25);
    EXPECT_EQ(State::record(), 90);
    // A sector spans 45 degrees, so the record's sector 5 stands at 5 * 45 = 225.
    EXPECT_EQ(State::recordAngle(), 225);
    engine::Random::script({1});  // 50 %: only the tickets and the count change
    ASSERT_TRUE(State::spin(spin));
    EXPECT_FALSE(spin.newRecord);
    EXPECT_EQ(State::record(), 90);
    EXPECT_EQ(State::ticketCount(), 15);
    EXPECT_EQ(State::spinTimes(), 2);
    // Nothing is scripted for this spin, so its sector is open and just the tickets and the count
    // are checked after it.
    ASSERT_TRUE(State::spin(spin));
    EXPECT_EQ(State::ticketCount(), 5);
    // Short of ten tickets nothing is counted or drawn.
    engine::Random::script({7});
    EXPECT_FALSE(State::spin(spin));
    EXPECT_TRUE(engine::Random::hasScripted());
    EXPECT_EQ(State::spinTimes(), 3);
}

TEST_F(WishWheelRules, TheRecordRaisesThePackAtEveryPercentage) {
    struct Case {
        int record;
        int coins;
        int boosters;
    };
    const Case cases[] = {{30, 23000, 2},  {50, 27000, 3},  {70, 30000, 3},  {90, 34000, 3},
                          {100, 36000, 4}, {120, 39000, 4}, {160, 46000, 5}, {200, 54000, 6}};
    for (const Case& c : cases) {
        State::setRecord(c.record);
        const std::array<int, State::kPackEntries> pack = State::packAmounts();
        EXPECT_EQ(pack[0], c.coins) << c.record;
        // Entry 0 holds the coins; the boosters that follow share one amount.
        for (int i = 1; i < State::kPackEntries; ++i)
            EXPECT_EQ(pack[static_cast<std::size_t>(i)], c.boosters) << c.record << " entry " << i;
    }
}

TEST_F(WishWheelRules, DamagedOrMissingKeysReadAsTheStartingWheel) {
    // A saved 0 reads as the lowest record, 30, whose sector 3 stands at 3 * 45 = 135 degrees.
    setIntSetting("wwreward", 0);
    EXPECT_EQ(State::record(), 30);
    EXPECT_EQ(State::recordAngle(), 135);
    // No sector carries 75 %, so the angle falls back to 0.
    setIntSetting("wwreward", 75);
    EXPECT_EQ(State::recordAngle(), 0);
    // A record above the highest percentage is cut to 200, which also keeps the pack at its
    // largest known amounts.
    setIntSetting("wwreward", 2000000000);
    EXPECT_EQ(State::record(), 200);
    EXPECT_EQ(State::packAmounts()[0], 54000);
    setIntSetting("wwt", -5);
    EXPECT_EQ(State::ticketCount(), 0);
    // The negative count is taken as 0 before the tickets are added, which gives 3 and not -2.
    State::addTickets(3);
    EXPECT_EQ(getIntSetting("wwt", 0), 3);
    setIntSetting("ww_spin_times", -4);
    setIntSetting("wwt", 10);
    // The count of -4 is treated as 0, so 2, 4 and 0 are still locked and drawn again until 3 is
    // accepted. The saved count goes on from 0 to 1.
    engine::Random::script({2, 4, 0, 3});
    State::Spin spin;
    ASSERT_TRUE(State::spin(spin));
    EXPECT_EQ(spin.sector, 3);
    EXPECT_EQ(State::spinTimes(), 1);
}

using WishWheelNeverStarted = GameTest;

// Uses the plain base fixture, so no reset has written the keys; the values come from the defaults
// for missing ones.
TEST_F(WishWheelNeverStarted, HasOneFreeSpin) {
    EXPECT_EQ(State::ticketCount(), 10);
    EXPECT_EQ(State::record(), 30);
    EXPECT_EQ(State::spinTimes(), 0);
}

TEST_F(WishWheelRules, TheBoughtPackIsGrantedAtTheRecordAndTheWheelStartsOver) {
    State::setRecord(160);
    State::addTickets(27);
    setIntSetting("ww_spin_times", 12);
    const int coins = CoinWallet::coins();
    std::array<int, 4> boosters{};
    const GameItem kinds[] = {GameItem::WildBooster, GameItem::Undo, GameItem::AddFive,
                              GameItem::RandomRadio};
    // The stock is read before the grant, so the check does not depend on what a new game starts
    // with.
    for (std::size_t i = 0; i < 4; ++i)
        boosters[i] = InventoryManager::itemCount(kinds[i]);
    // Pays at the record of 160 before putting it back to 30. The 37 tickets are replaced by the
    // starting ten and not added to them.
    State::grantPack();
    EXPECT_EQ(CoinWallet::coins(), coins + 46000);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(InventoryManager::itemCount(kinds[i]), boosters[i] + 5);
    EXPECT_EQ(State::record(), 30);
    EXPECT_EQ(State::ticketCount(), 10);
    EXPECT_EQ(State::spinTimes(), 0);
}
}  // namespace
