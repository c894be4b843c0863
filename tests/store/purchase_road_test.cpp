/*
 * Follows bought products from their report to the coins, items, handlers and popups that result.
 * A call to notifyItemBought raises a saved counter for the product; dispatchPurchaseComplete,
 * called by hand or by the stepped scene once a second, takes from the counters and grants. Coin
 * packs and bundles are paid directly, while other products reach a handler in PurchaseRegistry,
 * where the fixture notes what arrives and in which order. Counters and purchase targets live in
 * the settings, so some tests relaunch between request, report and grant. Expected sums start from
 * a wallet of 5000.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "StoreTest.h"
#include "app/LayerMessageBox.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "app/PurchaseRegistry.h"
#include "app/Settings.h"
#include "app/VideoAdManager.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "store/LayerCoinStore.h"
#include "store/LayerCoinsPurchaseComplete.h"
#include "support/Touch.h"

namespace {

int counter(int product) {
    return getIntSetting(boughtCounterKey(product), 0);
}

// A label that is absent or of another type gives a marker text, so the comparison fails with a
// readable message. A null root is accepted too.
std::string textAt(engine::Node* root, const std::string& name) {
    auto* label = root ? dynamic_cast<engine::ui::Text*>(root->findChild(name)) : nullptr;
    return label ? label->getString() : "<missing>";
}

// Looks at direct children only and keeps their order, so of two boxes the newer can be read as
// the last element. Subclasses of T match as well.
template <typename T>
std::vector<T*> childrenOf(engine::Node* scene) {
    std::vector<T*> found;
    for (engine::Node* child : scene->getChildren())
        if (auto* typed = dynamic_cast<T*>(child))
            found.push_back(typed);
    return found;
}

class PurchaseRoadTest : public StoreTest {
  protected:
    // Registers a handler for each product that records the purchases it is given.
    void recordPurchasesOf(const std::vector<int>& products) {
        for (int product : products)
            PurchaseRegistry::registerProduct(product, [this](engine::Node* scene, const Purchase& purchase) {
                // scene_ is read when the purchase arrives, not when the handler is registered, so
                // handlers may be set up before startScene.
                EXPECT_EQ(scene, scene_.get());
                granted_.push_back(purchase);
            });
    }
    std::vector<int> grantedProducts() const {
        std::vector<int> products;
        for (const Purchase& purchase : granted_)
            products.push_back(purchase.product);
        return products;
    }

    std::vector<Purchase> granted_;
};

TEST_F(PurchaseRoadTest, AFirstOnlyGroupGrantsOneProductAPollAndEachGroupGrantsAll) {
    // Product 2 reaches a count of 2, once by report and once by changeBoughtCount. Reporting 5
    // first shows that arrival does not decide which pack is served.
    notifyItemBought(5);
    notifyItemBought(2);
    EXPECT_TRUE(LayerCoinStore::changeBoughtCount(2, true));
    recordPurchasesOf({16, 17});
    notifyItemBought(16);
    notifyItemBought(17);

    // One coin pack is paid per poll, so the count of 2 drops to 1 and product 5 waits. 16 and 17
    // belong to a group that is emptied in a single poll, 17 ahead of 16.
    scene_->dispatchPurchaseComplete();
    EXPECT_EQ(CoinWallet::coins(), 5000 + 50000);
    EXPECT_EQ(counter(2), 1);
    EXPECT_EQ(counter(5), 1);
    EXPECT_EQ(grantedProducts(), (std::vector<int>{17, 16}));

    scene_->dispatchPurchaseComplete();
    scene_->dispatchPurchaseComplete();
    EXPECT_EQ(CoinWallet::coins(), 5000 + 2 * 50000 + 600000);
    EXPECT_EQ(counter(2), 0);
    EXPECT_EQ(counter(5), 0);
    EXPECT_EQ(grantedProducts().size(), 2u);

    // Taking a counter that is already 0 leaves it at 0.
    EXPECT_FALSE(LayerCoinStore::changeBoughtCount(2, false));
    EXPECT_EQ(counter(2), 0);
}

TEST_F(PurchaseRoadTest, ServesTheGroupsInTheirFixedOrder) {
    // Listed in the order of service. The first three, the next three and the last three are
    // groups that grant one product a poll; everything between them is granted in one poll.
    const std::vector<int> sold = {26, 27, 28, 23, 24, 25, 29, 19, 18, 17, 16, 15, 14, 13, 12, 32,
                                   33, 31, 30, 20, 21, 22, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43,
                                   44, 45, 46, 47, 48, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70,
                                   71, 72, 73, 74, 75, 76, 77, 78, 79, 81, 96, 97, 98, 99};
    recordPurchasesOf(sold);
    // Reported back to front, so serving by arrival would give the wrong order.
    for (auto it = sold.rbegin(); it != sold.rend(); ++it)
        notifyItemBought(*it);

    scene_->dispatchPurchaseComplete();
    // Cuts off the six leading and three trailing products, leaving 29 to 96. The first poll thus
    // gives 26, 23, that whole run, then 97.
    std::vector<int> each(sold.begin() + 6, sold.end() - 3);
    std::vector<int> first = {26, 23};
    first.insert(first.end(), each.begin(), each.end());
    first.push_back(97);
    EXPECT_EQ(grantedProducts(), first);

    granted_.clear();
    scene_->dispatchPurchaseComplete();
    EXPECT_EQ(grantedProducts(), (std::vector<int>{27, 24, 98}));
    granted_.clear();
    scene_->dispatchPurchaseComplete();
    EXPECT_EQ(grantedProducts(), (std::vector<int>{28, 25, 99}));
    for (int product : sold)
        EXPECT_EQ(counter(product), 0) << product;
}

TEST_F(PurchaseRoadTest, PurchasesFromTheJavaThreadAreEachGrantedExactlyOnce) {
    constexpr int kPacks = 40, kEggs = 400;
    int eggsGranted = 0;
    // The handler runs inside dispatchPurchaseComplete, which only this thread calls, so a plain
    // int is enough for the count.
    PurchaseRegistry::registerProduct(62, [&](engine::Node*, const Purchase&) { ++eggsGranted; });
    std::atomic<bool> done{false};
    // Reports 400 eggs and, during the first 40 turns, a pack each, while the main thread takes
    // from the same counters. A lost update on either side would show as a wrong total below. The
    // local name hides the fixture's java.
    std::thread java([&] {
        for (int i = 0; i < kEggs; ++i) {
            notifyItemBought(62);
            if (i < kPacks)
                notifyItemBought(3);
        }
        done = true;
    });
    while (!done) {
        scene_->dispatchPurchaseComplete();
        EXPECT_GE(counter(62), 0);
    }
    java.join();
    // Reports may have come in after the last poll above, and coin packs leave one a poll, so
    // polling goes on until both counters are empty.
    while (LayerCoinStore::isPackBought(62) || LayerCoinStore::isPackBought(3))
        scene_->dispatchPurchaseComplete();

    EXPECT_EQ(eggsGranted, kEggs);
    EXPECT_EQ(CoinWallet::coins(), 5000 + kPacks * 100000);
    // One box shows every pack.
    const auto boxes = childrenOf<LayerMessageBox>(scene_.get());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(textAt(boxes[0], nameFromTable(1014)), std::to_string(kPacks * 100000));
    EXPECT_EQ(counter(62), 0);
    EXPECT_EQ(counter(3), 0);
}

TEST_F(PurchaseRoadTest, TheSceneDispatchesOnceASecond) {
    notifyItemBought(1);
    notifyItemBought(1);
    // Half a second is half the interval, so nothing is taken yet; the next half completes it and
    // takes one of the two.
    step(0.5);
    EXPECT_EQ(counter(1), 2);
    step(0.5);
    EXPECT_EQ(counter(1), 1);
    step(1.0);
    EXPECT_EQ(counter(1), 0);
    EXPECT_EQ(CoinWallet::coins(), 5000 + 2 * 15000);
}

TEST_F(PurchaseRoadTest, ACoinPackShowsItsCoinsInAMessageBox) {
    notifyItemBought(6);
    scene_->dispatchPurchaseComplete();
    const auto boxes = childrenOf<LayerMessageBox>(scene_.get());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->getLocalZOrder(), 10);
    EXPECT_EQ(boxes[0]->getScale(), 1.0f);
    EXPECT_EQ(textAt(boxes[0], nameFromTable(1014)), "1500000");
    EXPECT_EQ(CoinWallet::coins(), 5000 + 1500000);
}

TEST_F(PurchaseRoadTest, PacksGrantedWhileTheirPopupIsOpenAddToItUntilItCloses) {
    for (int product : {1, 1, 2, 7, 8})
        notifyItemBought(product);
    // Three coin packs at one a poll need three polls. The box adds up 15000 + 15000 + 50000 =
    // 80000 and the bundle popup 15000 + 37500 = 52500.
    for (int poll = 0; poll < 3; ++poll)
        scene_->dispatchPurchaseComplete();
    EXPECT_EQ(CoinWallet::coins(), 5000 + 2 * 15000 + 50000 + 15000 + 37500);
    auto boxes = childrenOf<LayerMessageBox>(scene_.get());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(textAt(boxes[0], nameFromTable(1014)), "80000");
    const auto bundles = childrenOf<LayerCoinsPurchaseComplete>(scene_.get());
    ASSERT_EQ(bundles.size(), 1u);
    EXPECT_EQ(textAt(bundles[0], "coins"), "52500");
    EXPECT_EQ(textAt(bundles[0], "count_3"), "x6");
    EXPECT_EQ(textAt(bundles[0], "count_7"), "x1");

    // A box that is closing takes no more; the next pack opens a box of its own.
    bundles[0]->removeFromParent();
    stepFrames(1);
    // The tap only starts the closing: the old box is still a child of the scene when the next
    // pack is granted, which gives two boxes, and half a second later it has gone.
    ASSERT_TRUE(tapWidget(boxes[0], nameFromTable(13)));
    notifyItemBought(3);
    scene_->dispatchPurchaseComplete();
    boxes = childrenOf<LayerMessageBox>(scene_.get());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(textAt(boxes[1], nameFromTable(1014)), "100000");
    step(0.5);
    EXPECT_EQ(childrenOf<LayerMessageBox>(scene_.get()).size(), 1u);
}

TEST_F(PurchaseRoadTest, BundlesGrantTheirCoinsAndEightItemsAndShowThem) {
    // Same order as the slots of BundleCounts and the labels count_0 to count_7, so index k means
    // the same item in all three.
    const GameItem kinds[] = {GameItem::LifeRefill,  GameItem::AddFive, GameItem::WildBooster,
                              GameItem::Undo,        GameItem::Light,   GameItem::Qualifier,
                              GameItem::RandomRadio, GameItem::Robot};
    const struct {
        int product;
        int coins;
        LayerCoinStore::BundleCounts counts;
    } cases[] = {{7, 15000, {1, 1, 1, 3, 0, 0, 0, 0}},
                 {8, 37500, {1, 1, 1, 3, 1, 1, 1, 1}},
                 {9, 82500, {2, 2, 2, 6, 2, 2, 2, 2}},
                 {10, 180000, {4, 4, 4, 12, 4, 4, 4, 4}},
                 {11, 487500, {10, 10, 10, 30, 10, 10, 10, 10}}};
    for (const auto& c : cases) {
        int before[8];
        for (int k = 0; k < 8; ++k)
            before[k] = InventoryManager::itemCount(kinds[k]);
        const int coins = CoinWallet::coins();
        notifyItemBought(c.product);
        scene_->dispatchPurchaseComplete();

        EXPECT_EQ(CoinWallet::coins(), coins + c.coins) << c.product;
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(InventoryManager::itemCount(kinds[k]), before[k] + c.counts[static_cast<size_t>(k)])
                << c.product << " item " << toInt(kinds[k]);
        const auto popups = childrenOf<LayerCoinsPurchaseComplete>(scene_.get());
        ASSERT_EQ(popups.size(), 1u) << c.product;
        EXPECT_EQ(popups[0]->getLocalZOrder(), 10);
        EXPECT_EQ(textAt(popups[0], "coins"), std::to_string(c.coins));
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(textAt(popups[0], "count_" + std::to_string(k)),
                      "x" + std::to_string(c.counts[static_cast<size_t>(k)]));
        // An open popup would add the next bundle to its own figures, so each case must start
        // without one.
        popups[0]->removeFromParent();
    }
}

TEST_F(PurchaseRoadTest, APurchaseMadeBeforeARestartIsGrantedAfterIt) {
    notifyItemBought(4);
    relaunch();
    startScene();
    step(1.0);
    EXPECT_EQ(counter(4), 0);
    EXPECT_EQ(CoinWallet::coins(), 5000 + 220000);
}

TEST_F(PurchaseRoadTest, APackKeepsTheDestinationItsSellerStoredAcrossARestart) {
    // The target is stored at the request, before any purchase is reported. Each message here is
    // the product number plus 50: 26 gives 76, 27 gives 77 and 3 gives 53.
    PurchaseRegistry::requestPurchase(26, 1);
    PurchaseRegistry::requestPurchase(27, 0);
    PurchaseRegistry::requestPurchase(3);
    EXPECT_EQ(java.messages(), (std::vector<int>{76, 77, 53}));
    relaunch();
    notifyItemBought(26);
    notifyItemBought(27);
    notifyItemBought(3);
    recordPurchasesOf({26, 27});
    startScene();
    // 26 and 27 share a group that grants one product a poll, hence two polls. Target 0 must come
    // back as 0 and not be taken for the absence of a target.
    scene_->dispatchPurchaseComplete();
    scene_->dispatchPurchaseComplete();
    ASSERT_EQ(granted_.size(), 2u);
    EXPECT_EQ(granted_[0].product, 26);
    EXPECT_EQ(granted_[0].target, 1);
    EXPECT_EQ(granted_[1].product, 27);
    EXPECT_EQ(granted_[1].target, 0);
    EXPECT_EQ(PurchaseRegistry::pendingTarget(3), kNoPurchaseTarget);
}

TEST_F(PurchaseRoadTest, AProductNothingCanGrantIsKeptAndLoggedOnce) {
    engine::Log::setQuiet(true);
    engine::Log::setCapture(true);
    notifyItemBought(29);  // the farm pass, whose seller is not registered
    notifyItemBought(50);  // in no product group at all
    for (int poll = 0; poll < 3; ++poll)
        scene_->dispatchPurchaseComplete();
    EXPECT_EQ(counter(29), 1);
    EXPECT_EQ(counter(50), 1);
    EXPECT_EQ(CoinWallet::coins(), 5000);
    std::vector<std::string> purchaseLines;
    for (const std::string& line : engine::Log::captured())
        if (line.rfind("[purchase]", 0) == 0)
            purchaseLines.push_back(line);
    // Three polls over two products that cannot be granted give two lines, not six.
    EXPECT_EQ(purchaseLines.size(), 2u);

    // A handler that appears later gets the purchase that was kept, so a missing seller delays the
    // grant without losing it.
    recordPurchasesOf({29});
    scene_->dispatchPurchaseComplete();
    EXPECT_EQ(grantedProducts(), std::vector<int>{29});
    EXPECT_EQ(counter(29), 0);
    EXPECT_EQ(counter(50), 1);
}

TEST_F(PurchaseRoadTest, TheSceneHoldsOneVideoNodeAndOpensOneCoinStore) {
    EXPECT_EQ(childrenOf<VideoAdManager>(scene_.get()).size(), 1u);
    auto& centre = engine::NotificationCenter::instance();
    centre.postNotification("show_coins_store");
    centre.postNotification("show_coins_store");
    const auto stores = childrenOf<LayerCoinStore>(scene_.get());
    ASSERT_EQ(stores.size(), 1u);
    EXPECT_EQ(stores[0]->getName(), "LayerStoreCoins");
    EXPECT_EQ(stores[0]->getLocalZOrder(), 1);

    // A scene that is gone stops observing.
    engine::Director::instance().replaceScene(TestShopScene::create());
    // The scenes are swapped during a frame, and scene_ still holds a reference after that. Once
    // it is released, the one observer left belongs to the replacement.
    stepFrames(1);
    scene_.reset();
    stepFrames(1);
    EXPECT_EQ(centre.observerCount("show_coins_store"), 1u);
}

TEST_F(PurchaseRoadTest, ALevelSceneCanCreditCoinPacksAlone) {
    engine::RefPtr<engine::Scene> level(engine::Scene::create());
    notifyItemBought(1);
    notifyItemBought(7);
    // Works on a plain engine scene: the pack of 15000 is paid and shown there, while the bundle
    // keeps its count.
    SceneShopBase::creditCoinPacks(level.get());
    EXPECT_EQ(CoinWallet::coins(), 5000 + 15000);
    EXPECT_EQ(childrenOf<LayerMessageBox>(level.get()).size(), 1u);
    EXPECT_EQ(counter(7), 1);
}

}  // namespace
