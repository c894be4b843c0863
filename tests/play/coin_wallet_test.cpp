/*
 * Checks the stored coin count: its starting value, the notice posted on a change, and its limits
 * at zero and INT_MAX.
 */
#include <climits>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "play/CoinWallet.h"
#include "support/GameTest.h"

namespace {

using CoinWalletTest = GameTest;

TEST_F(CoinWalletTest, AFreshInstallOwnsFiveThousandCoins) {
    EXPECT_EQ(CoinWallet::coins(), 5000);
}

TEST_F(CoinWalletTest, AddingStoresAtOnceAndPostsTheChange) {
    clearNotifications();
    CoinWallet::addCoins(250);
    EXPECT_EQ(getIntSetting("gold_count", 0), 5250);
    // A negative amount spends coins and posts the same notice.
    CoinWallet::addCoins(-1000);
    EXPECT_EQ(CoinWallet::coins(), 4250);
    EXPECT_EQ(notifications(), (std::vector<std::string>{"gold_count_change", "gold_count_change"}));
}

TEST_F(CoinWalletTest, TheCountStaysWithinZeroAndIntMax) {
    CoinWallet::addCoins(-6000);
    EXPECT_EQ(CoinWallet::coins(), 0);
    // From zero, the lowest int must still end at zero.
    CoinWallet::addCoins(INT_MIN);
    EXPECT_EQ(CoinWallet::coins(), 0);
    CoinWallet::addCoins(INT_MAX);
    // A plain int sum would overflow here, so the limit has to be applied without one.
    CoinWallet::addCoins(INT_MAX);
    EXPECT_EQ(CoinWallet::coins(), INT_MAX);
}

}  // namespace
