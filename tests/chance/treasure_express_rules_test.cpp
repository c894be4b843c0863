// The treasure express's saved state and rules: where a spin stops and which spins are steered onto
// a coin cell, the refresh, a bought load and the checks of a loaded state.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/Settings.h"
#include "app/Subsystems.h"
#include "chance/express/TreasureExpressState.h"
#include "engine/Random.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "support/GameTest.h"

namespace {
using State = TreasureExpressState;

class TreasureExpressRules : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        installSubsystems();
        State::reset();
    }
    // A train holding the cells given, the marker on `marker` and tickets for many spins.
    static void loadTrain(const std::vector<int>& cells, int marker) {
        std::vector<int>& v = State::configs().values();
        v[0] = 100;
        v[2] = marker;
        v[3] = static_cast<int>(cells.size());
        for (std::size_t w = 0; w < cells.size(); ++w)
            v[4 + w] = cells[w];
        State::configs().save();
    }
    static State::Spin spinWith(std::vector<int> draws) {
        engine::Random::script(std::move(draws));
        State::Spin spin;
        EXPECT_TRUE(State::spin(spin));
        EXPECT_FALSE(engine::Random::hasScripted());
        return spin;
    }
};

TEST_F(TreasureExpressRules, AResetRunStartsOnCellEightWithOneSpinAndSwitchesTheTable) {
    // The first run of an install is odd.
    EXPECT_EQ(State::configs().values(), (std::vector<int>{10, 1, 8, 0, 0, 0, 0, 0, 1}));
    EXPECT_TRUE(State::isOddRun());
    EXPECT_EQ(State::cellRewardCount(2), 50000);
    EXPECT_EQ(State::loadProduct(), 33);
    State::reset();
    EXPECT_EQ(State::runNumber(), 2);
    EXPECT_EQ(State::cellRewardCount(2), 20000);
    EXPECT_EQ(State::cellRewardCount(0), 1);
    EXPECT_EQ(State::loadProduct(), 32);
}

TEST_F(TreasureExpressRules, ASpinStopsOnTheStartPlusTheDrawPlusTwentyFive) {
    struct Case {
        int marker;
        int a;
    };
    for (const Case& c : {Case{8, 0}, Case{8, 11}, Case{0, 5}, Case{11, 4}, Case{3, 9}}) {
        loadTrain({}, c.marker);
        const State::Spin spin = spinWith({c.a});
        const int landing = (c.marker + c.a + 25) % 12;
        EXPECT_EQ(spin.from, c.marker);
        EXPECT_EQ(spin.steps, c.a + 25);
        EXPECT_EQ(spin.landing, landing);
        EXPECT_EQ(spin.wagon, 0);
        // Paid, landed and loaded in the one step.
        EXPECT_EQ(State::ticketCount(), 90);
        EXPECT_EQ(State::markerCell(), landing);
        EXPECT_EQ(State::wagonsFilled(), 1);
        EXPECT_EQ(State::wagonCell(0), landing);
    }
}

TEST_F(TreasureExpressRules, ATrainWithoutCoinsIsSteeredOntoACoinCell) {
    // Two wagons without coins: steered when the second draw mod 100 is at most 49.
    loadTrain({0, 5}, 3);
    EXPECT_EQ(spinWith({7, 49, 0}).landing, 2);
    loadTrain({0, 5}, 3);
    EXPECT_EQ(spinWith({7, 149, 1}).landing, 8);
    loadTrain({0, 5}, 3);
    EXPECT_EQ(spinWith({7, 50}).landing, (3 + 7 + 25) % 12);
    // Three wagons without coins: always, at any start.
    for (int marker = 0; marker < 12; ++marker) {
        loadTrain({0, 5, 9}, marker);
        const State::Spin spin = spinWith({4, marker % 2});
        EXPECT_TRUE(State::isCoinCell(spin.landing)) << marker;
        EXPECT_EQ(spin.wagon, 3);
        EXPECT_GE(spin.steps, 27);
        EXPECT_LE(spin.steps, 44);
    }
    // A coin in any wagon: no steering, the one draw decides.
    loadTrain({8, 5, 9}, 3);
    EXPECT_EQ(spinWith({1}).landing, (3 + 1 + 25) % 12);
    loadTrain({8, 5}, 3);
    EXPECT_EQ(spinWith({1}).landing, (3 + 1 + 25) % 12);
}

TEST_F(TreasureExpressRules, NoSpinWithoutTicketsOrWithAFullTrain) {
    State::Spin spin;
    State::configs().set(0, 9);
    EXPECT_FALSE(State::spin(spin));
    loadTrain({0, 1, 3, 4}, 4);
    EXPECT_FALSE(State::spin(spin));
    EXPECT_EQ(State::ticketCount(), 100);
    // Exactly 10 tickets pay one spin.
    loadTrain({}, 8);
    State::configs().set(0, 10);
    EXPECT_TRUE(State::spin(spin));
    EXPECT_EQ(State::ticketCount(), 0);
}

TEST_F(TreasureExpressRules, TheRefreshIsFreeOnceThenCostsTwoThousandCoins) {
    loadTrain({0, 1, 3, 4}, 4);
    setIntSetting("gold_count", 1999);
    EXPECT_EQ(State::refresh(), State::Refresh::Free);
    EXPECT_EQ(State::wagonsFilled(), 0);
    EXPECT_EQ(State::freeRefreshes(), 0);
    EXPECT_EQ(CoinWallet::coins(), 1999);
    loadTrain({0, 1, 3, 4}, 4);
    EXPECT_EQ(State::refresh(), State::Refresh::NoCoins);
    EXPECT_EQ(State::wagonsFilled(), 4);
    EXPECT_EQ(State::freeRefreshes(), 0);
    setIntSetting("gold_count", 2000);
    EXPECT_EQ(State::refresh(), State::Refresh::Paid);
    EXPECT_EQ(CoinWallet::coins(), 0);
    EXPECT_EQ(State::freeRefreshes(), -1);
    EXPECT_EQ(State::wagonsFilled(), 0);
}

TEST_F(TreasureExpressRules, ABoughtLoadIsGrantedOnceAndEmptiesTheTrain) {
    State::reset();  // an even run
    loadTrain({2, 0, 5, 9}, 9);
    const int coins = CoinWallet::coins();
    const int addFive = InventoryManager::itemCount(GameItem::AddFive);
    const int undo = InventoryManager::itemCount(GameItem::Undo);
    const std::array<int, 4> cells = State::grantLoad();
    EXPECT_EQ(cells, (std::array<int, 4>{2, 0, 5, 9}));
    EXPECT_EQ(CoinWallet::coins(), coins + 20000);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), addFive + 1);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::Undo), undo + 5);
    EXPECT_EQ(State::wagonsFilled(), 0);
    relaunch();
    EXPECT_EQ(State::wagonsFilled(), 0);
    EXPECT_EQ(CoinWallet::coins(), coins + 20000);
}

TEST_F(TreasureExpressRules, ALoadedStateIsCheckedSlotBySlot) {
    struct Case {
        std::vector<int> saved;
        std::vector<int> loaded;
    };
    const Case cases[] = {
        {{25, 0, 15, 2, 3, 4, 0, 0, 5}, {25, 0, 8, 2, 3, 4, 0, 0, 5}},  // marker off the ring
        {{25, 0, -1, 2, 3, 4, 0, 0, 5}, {25, 0, 8, 2, 3, 4, 0, 0, 5}},
        {{25, 0, 3, 5, 3, 4, 1, 1, 5}, {25, 0, 3, 0, 3, 4, 1, 1, 5}},        // five wagons
        {{25, 0, 3, 2, 3, 12, 1, 1, 5}, {25, 0, 3, 0, 3, 12, 1, 1, 5}},      // a loaded cell off the ring
        {{25, -4, 3, 2, 3, 11, 99, 0, 7}, {25, -4, 3, 2, 3, 11, 99, 0, 7}},  // unloaded wagons are not read
        {{-3, 0, 3, 0, 0, 0, 0, 0, 1}, {0, 0, 3, 0, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        setIntListSetting("treasure_express_config", c.saved);
        relaunch();
        EXPECT_EQ(State::configs().values().size(), 9U);
        EXPECT_EQ(State::wagonsFilled(), c.loaded[3]);
        EXPECT_EQ(State::configs().values(), c.loaded);
    }
    // A fresh install reads zeros: no tickets, an even table until the first reset.
    setStringSetting("treasure_express_config", "");
    relaunch();
    EXPECT_EQ(State::ticketCount(), 0);
    EXPECT_EQ(State::runNumber(), 0);
    State::reset();
    EXPECT_EQ(State::runNumber(), 1);
    EXPECT_TRUE(State::isOddRun());
}
}  // namespace
