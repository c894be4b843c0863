// Purchases against a process that dies: the books balance whatever the moment of death.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <thread>

#include "StoreTest.h"
#include "app/NativeCallbacks.h"
#include "app/PurchaseRegistry.h"
#include "app/Settings.h"
#include "engine/SettingsStore.h"
#include "play/CoinWallet.h"

namespace {

int counter(int product) {
    return getIntSetting(boughtCounterKey(product), 0);
}

enum class Death { Exit, Kill };

class PurchaseKillTest : public StoreTest, public ::testing::WithParamInterface<Death> {
  protected:
    // Runs body in a child process on the same save, which then dies without closing anything; the
    // parent then relaunches on what the child left.
    void inDyingChild(const std::function<void()>& body) {
        engine::SettingsStore::close();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::SettingsStore::open(settingsPath().string());
            body();
            die();
        }
        int status = 0;
        waitpid(child, &status, 0);
        relaunch();
    }
    void die() const {
        if (GetParam() == Death::Kill)
            raise(SIGKILL);
        _exit(0);
    }
    // At most ten seconds of frames: a child that outlives them ends by die().
    static void stepUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 600 && !done(); ++frame)
            engine::Director::instance().mainLoop(kFrame);
    }
};

TEST_P(PurchaseKillTest, RightAfterTheFrameThatGrantedAPackTheCounterAndCoinsAgree) {
    inDyingChild([] {
        notifyItemBought(3);
        notifyItemBought(3);
        stepUntil([] { return counter(3) < 2; });
    });
    EXPECT_EQ(counter(3), 1);
    EXPECT_EQ(CoinWallet::coins(), 5000 + 100000);
}

TEST_P(PurchaseKillTest, InTheMiddleOfAFrameThePreviousFrameIsFoundWhole) {
    inDyingChild([this] {
        PurchaseRegistry::registerProduct(62, [this](engine::Node*, const Purchase&) {
            CoinWallet::addCoins(777);
            die();
        });
        notifyItemBought(1);
        stepUntil([] { return counter(1) == 0; });
        notifyItemBought(62);
        stepUntil([] { return false; });  // until the handler dies
    });
    EXPECT_EQ(counter(1), 0);
    EXPECT_EQ(counter(62), 1);
    EXPECT_EQ(CoinWallet::coins(), 5000 + 15000);
}

TEST_P(PurchaseKillTest, ADeliveryIsSavedWhenTheCallbackReturnsEvenInAFrameThatTookTheSameProduct) {
    inDyingChild([this] {
        notifyItemBought(5);
        // The Java thread delivers a second unit while the frame has taken the first.
        PurchaseRegistry::registerProduct(62, [this](engine::Node*, const Purchase&) {
            std::thread java([] { notifyItemBought(62); });
            java.join();
            die();
        });
        notifyItemBought(62);
        stepUntil([] { return false; });  // until the handler dies
    });
    EXPECT_EQ(counter(5), 1);
    EXPECT_EQ(counter(62), 2);
}

INSTANTIATE_TEST_SUITE_P(Deaths, PurchaseKillTest, ::testing::Values(Death::Exit, Death::Kill),
                         [](const ::testing::TestParamInfo<Death>& info) {
                             return info.param == Death::Kill ? "Sigkill" : "Exit";
                         });

class PurchaseBeforeOpenTest : public StoreTest {};

TEST_F(PurchaseBeforeOpenTest, PurchasesDeliveredWhileNoSaveIsOpenAreGrantedOnceItOpens) {
    engine::SettingsStore::close();
    for (int i = 0; i < 9; ++i)
        notifyItemBought(2);
    relaunch();
    EXPECT_EQ(counter(2), 9);
    startScene();
    step(9.5);
    EXPECT_EQ(counter(2), 0);
    EXPECT_EQ(CoinWallet::coins(), 5000 + 9 * 50000);
}

}  // namespace
