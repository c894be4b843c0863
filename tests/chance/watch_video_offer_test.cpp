// The watch-video coin offer: the count of its asks, the entries it shows on, its video's 6000
// coins granted when the video is reported, and the popups' closes.
#include <algorithm>
#include <string>
#include <vector>

#include "FlowTest.h"
#include "app/HomeFeatureRegistry.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "app/VideoAdManager.h"
#include "chance/video/LayerWatchVideoX2.h"
#include "flow/SceneHome.h"
#include "play/CoinWallet.h"
#include "play/LevelDataManager.h"

namespace {
using Offer = LayerWatchVideoX2Offer;
using Complete = LayerWatchVideoX2Complete;

// Writes levels 59 and 60, the two sides of the offer's limit, and leaves the boot to each test
// because they start on different levels.
class WatchVideoOffer : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        writeLevel(60, oneCardLevel());
        writeLevel(59, oneCardLevel());
    }
    engine::Node* offer() const {
        return home() ? home()->getChildByName(nameFromTable(Offer::kNameSlot)) : nullptr;
    }
    engine::Node* complete() const { return home() ? home()->getChildByName(Complete::kName) : nullptr; }
    // The home scene entered from a level, with the offer's ask due.
    void enterFromLevel() {
        // With 12 asks counted, the next one is the thirteenth and shows the offer.
        setIntSetting(Offer::kCounterKey, 12);
        SceneHome::fromType = EnterLevelFromType::LevelLeft;
        // A failed assert leaves this helper but not the test that called it, so the tests check
        // offer() for null themselves.
        ASSERT_TRUE(HomeFeatureRegistry::tryAutoPopup(EAutoPopup::WatchVideoX2Offer, home()));
        step(0.5);
    }
};

TEST_F(WatchVideoOffer, TheRuleCountsItsAsksFromLevelSixtyAndHoldsEveryThirteenth) {
    boot(59);
    setIntSetting(Offer::kCounterKey, 12);
    EXPECT_FALSE(Offer::canAutoShow());
    // Below level 60 an ask is refused without being counted, so the 12 stays and the first ask at
    // level 60 is the thirteenth.
    EXPECT_EQ(getIntSetting(Offer::kCounterKey, -1), 12);
    LevelDataManager::setLevel(60);
    EXPECT_TRUE(Offer::canAutoShow());
    EXPECT_EQ(getIntSetting(Offer::kCounterKey, -1), 13);
    int shown = 0;
    // The count goes from 13 to 39 and passes two multiples of 13, 26 and 39, so the offer is due
    // twice.
    for (int ask = 0; ask < 26; ++ask)
        shown += Offer::canAutoShow() ? 1 : 0;
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(getIntSetting(Offer::kCounterKey, -1), 39);
}

TEST_F(WatchVideoOffer, AStartUpPassCountsButShowsNothing) {
    boot(60);
    setIntSetting(Offer::kCounterKey, 12);
    SceneHome::fromType = EnterLevelFromType::StartUp;
    EXPECT_FALSE(HomeFeatureRegistry::tryAutoPopup(EAutoPopup::WatchVideoX2Offer, home()));
    // The ask that was due is used up although nothing opens; the next one comes 13 asks later.
    EXPECT_EQ(getIntSetting(Offer::kCounterKey, -1), 13);
    EXPECT_EQ(offer(), nullptr);
}

TEST_F(WatchVideoOffer, ItsVideoGrantsSixThousandCoinsWhenReportedAndTheCompletePopupShowsThem) {
    boot(60);
    enterFromLevel();
    ASSERT_NE(offer(), nullptr);
    // Read before the video, so the sums below can tell one grant of 6000 from two.
    const int coins = CoinWallet::coins();
    tap(offer(), "root/group/watch_button");
    EXPECT_EQ(java.messages().back(), 8);
    EXPECT_EQ(VideoAdManager::type, kVideoDoubleReward);
    sendVideoWatched();
    step(1.1);
    // The coins are in the wallet while the popup is still waiting for its confirm, which
    // therefore only shows them and adds none.
    EXPECT_EQ(CoinWallet::coins(), coins + 6000);
    EXPECT_EQ(offer(), nullptr);
    ASSERT_NE(complete(), nullptr);
    clearNotifications();
    tap(complete(), "root/group/popup/confirm_button");
    step(2);
    EXPECT_EQ(complete(), nullptr);
    EXPECT_EQ(CoinWallet::coins(), coins + 6000);
    const std::vector<std::string> posted = notifications();
    // Closing this popup does not post the notification, unlike closing the offer by its own
    // button.
    EXPECT_EQ(std::find(posted.begin(), posted.end(), "check_show_layer"), posted.end());
    relaunch();
    EXPECT_EQ(CoinWallet::coins(), coins + 6000);
}

TEST_F(WatchVideoOffer, AnotherScreensVideoGrantsNothing) {
    boot(60);
    enterFromLevel();
    ASSERT_NE(offer(), nullptr);
    const int coins = CoinWallet::coins();
    // Replaces the offer's request with one of another type while the offer is open. The report
    // that follows belongs to that type, so the offer neither pays nor closes.
    VideoAdManager::request(kVideoUnused);
    sendVideoWatched();
    step(1.1);
    EXPECT_EQ(CoinWallet::coins(), coins);
    EXPECT_NE(offer(), nullptr);
    EXPECT_EQ(complete(), nullptr);
}

TEST_F(WatchVideoOffer, OnlyTheOffersClosePostsCheckShowLayer) {
    boot(60);
    enterFromLevel();
    ASSERT_NE(offer(), nullptr);
    // It opens once however often the chain asks.
    EXPECT_FALSE(Offer::showOnHome(home()));
    clearNotifications();
    tap(offer(), "root/group/close_button");
    step(1);
    EXPECT_EQ(offer(), nullptr);
    const std::vector<std::string> posted = notifications();
    EXPECT_NE(std::find(posted.begin(), posted.end(), "check_show_layer"), posted.end());
}
}  // namespace
