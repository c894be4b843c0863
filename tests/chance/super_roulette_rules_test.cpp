// The super roulette's saved state and rules: a free spin paid, drawn, granted and counted on the
// meter in one step, the bought 10x spin, the automatic show's pause and the checks of a loaded state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ActivityScheduler.h"
#include "app/GameClock.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "app/Subsystems.h"
#include "chance/roulette/SuperRouletteState.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "support/GameTest.h"

namespace {
using State = SuperRouletteState;

// Each test starts inside a running event with a freshly reset state, whose 30 tickets pay for
// exactly one free spin.
class SuperRouletteRules : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        installSubsystems();
        ActivityScheduler::setEndTime(EActivitiesType::SuperRoulette, nowSeconds() + 80000);
        State::reset();
    }
    // The draw is scripted before the spin because spinFree takes its sector from the next random
    // number. A refused spin already fails the test here, so callers read the result without
    // checking it again.
    static State::FreeSpin spinWith(int draw) {
        engine::Random::script({draw});
        State::FreeSpin spin;
        EXPECT_TRUE(State::spinFree(spin));
        return spin;
    }
};

TEST_F(SuperRouletteRules, ThirtyTicketsBuyOneFreeSpinThatPaysItsSectorAndFillsTheMeter) {
    EXPECT_EQ(State::configs().values(), (std::vector<int>{30, 0, 0, 0, 0, 0}));
    const int coins = CoinWallet::coins();
    // The draw is reduced to the eight sectors by its remainder: 24 leaves 0.
    const State::FreeSpin spin = spinWith(8 * 3 + 0);  // sector 0
    EXPECT_EQ(spin.sector, 0);
    EXPECT_EQ(spin.meterBefore, 0);
    EXPECT_EQ(spin.meterAfter, 1);
    EXPECT_EQ(State::ticketCount(), 0);
    EXPECT_EQ(State::lastFreeSector(), 0);
    EXPECT_EQ(State::meterCount(), 1);
    EXPECT_EQ(CoinWallet::coins(), coins + 50000);
    // The tickets are saved first, then the last free sector and the meter: 30 - 30 = 0 tickets,
    // sector 0, meter 1.
    EXPECT_EQ(getStringSetting("super_roulette_config", ""), "0*0*1*0*0*0");

    // Without 30 tickets nothing is paid, drawn or counted.
    State::addTickets(29);
    State::FreeSpin none;
    EXPECT_FALSE(State::spinFree(none));
    EXPECT_EQ(State::ticketCount(), 29);
    EXPECT_EQ(State::meterCount(), 1);
}

TEST_F(SuperRouletteRules, EverySectorPaysItsItemAndTheTenfoldWheelTenTimesAsMuch) {
    for (int sector = 0; sector < State::kSectors; ++sector) {
        const auto item = static_cast<GameItem>(State::rewardItems[static_cast<std::size_t>(sector)]);
        // Coins are held by the wallet and other prizes by the inventory, so the reading depends
        // on the sector's item.
        const auto count = [item] {
            return item == GameItem::Coins ? CoinWallet::coins() : InventoryManager::itemCount(item);
        };
        // Replaces what the free spin below takes, so the balance goes from 30 to 60 and back on
        // each pass.
        State::addTickets(30);
        const int before = count();
        spinWith(sector);
        EXPECT_EQ(count() - before, State::rewardCount[static_cast<std::size_t>(sector)]) << sector;
        // The bought spin makes a draw of its own. On the first pass the meter stands at 1, so
        // spinPaid grants its prize without asking for a full meter.
        engine::Random::script({sector});
        const int beforePaid = count();
        EXPECT_EQ(State::spinPaid(), sector);
        EXPECT_EQ(count() - beforePaid, 10 * State::rewardCount[static_cast<std::size_t>(sector)]) << sector;
        EXPECT_EQ(State::lastPaidSector(), sector);
    }
}

TEST_F(SuperRouletteRules, TheMeterStopsAtTwoAndTheBoughtSpinEmptiesIt) {
    // With the 30 from the reset this makes 90, enough for three spins.
    State::addTickets(60);
    EXPECT_EQ(spinWith(1).meterAfter, 1);
    EXPECT_EQ(spinWith(2).meterAfter, 2);
    EXPECT_TRUE(State::isMeterFull());
    // A full meter does not block free spins: this one is still paid and drawn, and only the count
    // stays at 2.
    const State::FreeSpin third = spinWith(3);
    EXPECT_EQ(third.meterBefore, 2);
    EXPECT_EQ(third.meterAfter, 2);
    const int coins = CoinWallet::coins();
    engine::Random::script({0});
    EXPECT_EQ(State::spinPaid(), 0);
    EXPECT_EQ(CoinWallet::coins(), coins + 500000);
    EXPECT_EQ(State::meterCount(), 0);
    EXPECT_EQ(State::lastPaidSector(), 0);
    // Values off the range are moved to its nearest end, not refused. The ticket balance, already
    // 0 here, does not go negative either.
    State::setMeterCount(5);
    EXPECT_EQ(State::meterCount(), 2);
    State::setMeterCount(-1);
    EXPECT_EQ(State::meterCount(), 0);
    State::addTickets(-100);
    EXPECT_EQ(State::ticketCount(), 0);
}

TEST_F(SuperRouletteRules, TheAutomaticShowWaitsFiveMinutesAndNeedsTheRunAndASpin) {
    EXPECT_TRUE(State::canAutoShow());
    State::markShown();
    EXPECT_EQ(State::configs().get(4), nowSeconds());
    EXPECT_FALSE(State::canAutoShow());
    // The pause has to be exceeded: at exactly 300 seconds the show still waits, at 301 it is due.
    engine::Clock::advance(300);
    EXPECT_FALSE(State::canAutoShow());
    engine::Clock::advance(1);
    EXPECT_TRUE(State::canAutoShow());
    State::configs().set(0, 29);
    EXPECT_FALSE(State::canAutoShow());
    State::configs().set(0, 30);
    // An ended run never opens the wheel, however many tickets are left.
    ActivityScheduler::setEndTime(EActivitiesType::SuperRoulette, nowSeconds());
    // An end time equal to the present already counts as ended, and gives -1 rather than 0
    // seconds.
    EXPECT_EQ(State::secondsLeft(), -1);
    EXPECT_FALSE(State::canAutoShow());
}

TEST_F(SuperRouletteRules, ASavedSectorOrMeterOffItsRangeIsHeldInItAndTheRestIsKept) {
    struct Case {
        std::string saved;
        std::vector<int> loaded;
    };
    // Each field is held on its own, sectors to 0..7 and the meter to 0..2, so a sector of 8 loads
    // as 7 and the 45 tickets stay. A string with too few fields is dropped whole: even its 45
    // tickets load as 0.
    const Case cases[] = {
        {"45*7*2*7*100*1", {45, 7, 2, 7, 100, 1}},
        {"45*8*1*0*0*0", {45, 7, 1, 0, 0, 0}},
        {"45*-1*1*0*0*0", {45, 0, 1, 0, 0, 0}},
        {"45*0*3*0*0*0", {45, 0, 2, 0, 0, 0}},
        {"45*0*-1*0*0*0", {45, 0, 0, 0, 0, 0}},
        {"45*0*0*9*0*0", {45, 0, 0, 7, 0, 0}},
        {"45", {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        setStringSetting("super_roulette_config", c.saved);
        // Drops the state held in memory, so that configs() reads the string just saved and not
        // the previous case's values.
        ProcessState::resetAll();
        EXPECT_EQ(State::configs().values(), c.loaded) << c.saved;
    }
}
}  // namespace
