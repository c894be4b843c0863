// The mini-game packs (products 26..28) on the purchase road: granted at dispatch to the game whose
// shop asked for them, also after a relaunch, once; the popup only shows them.
#include <string>
#include <vector>

#include "MagicPairTest.h"
#include "app/NativeCallbacks.h"
#include "app/PurchaseRegistry.h"
#include "app/RewardRegistry.h"
#include "app/Settings.h"
#include "app/Subsystems.h"
#include "arcade/LayerMiniGamePackReward.h"
#include "arcade/magic_pair/MagicPairPopups.h"
#include "arcade/run/LayerMonkeyRunStart.h"
#include "engine/ui/Text.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "store/SceneShopBase.h"

namespace {

using MagicPair = LayerMagicPairStart;
using PackReward = LayerMiniGamePackReward;

// A bare concrete shop scene, so that the packs' popups have a SceneShopBase to open on.
class PackShopScene : public SceneShopBase {
  public:
    static PackShopScene* create() { return engine::createRef<PackShopScene>(); }
};

class MiniGamePacks : public MagicPairTest {
  protected:
    void SetUp() override {
        MagicPairTest::SetUp();
        shopScene();
    }
    // Runs again after a relaunch, when the scene from SetUp belongs to the launch before.
    void shopScene() {
        shop_ = PackShopScene::create();
        engine::Director::instance().runWithScene(shop_.get());
        stepFrames(1);
    }
    // Buys pack k through the magic pair shop, as a player taps it.
    void buyFromMagicPairShop(int k) {
        auto* popup = LayerMagicPairShop::create();
        // In a helper this ASSERT leaves the helper alone; the calling test goes on.
        ASSERT_NE(popup, nullptr);
        shop_->addChild(popup);
        step(1);
        tap(popup->findChild("content"), "Node" + std::to_string(k) + "/buy_button");
        popup->removeFromParent();
    }
    std::vector<PackReward*> popups() const {
        // Collects direct children in child order. The pointers are borrowed, so fetch the list
        // again after a step that may close a popup.
        std::vector<PackReward*> found;
        for (engine::Node* child : shop_->getChildren())
            if (auto* popup = dynamic_cast<PackReward*>(child))
                found.push_back(popup);
        return found;
    }

    engine::RefPtr<PackShopScene> shop_;
};

TEST_F(MiniGamePacks, APackBoughtInTheMagicPairShopIsGrantedOnceAtDispatch) {
    setIntSetting("gold_count", 0);
    const int wilds = InventoryManager::itemCount(GameItem::WildBooster);
    buyFromMagicPairShop(2);
    EXPECT_EQ(java.messages(), std::vector<int>{77});
    notifyItemBought(27);
    step(1.1);
    EXPECT_EQ(CoinWallet::coins(), 30000);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::WildBooster), wilds + 4);
    EXPECT_EQ(MagicPair::ticketCount(), 180);
    ASSERT_EQ(popups().size(), 1u);
    PackReward* popup = popups()[0];
    EXPECT_EQ(popup->getLocalZOrder(), 10);
    for (const char* holder : {"first_item", "second_item", "third_item"})
        EXPECT_EQ(popup->findChild(holder)->getChildren().size(), 1u) << holder;

    // The popup stays open for two more seconds; a payment made by showing it would raise these
    // totals.
    step(2);
    EXPECT_EQ(CoinWallet::coins(), 30000);
    EXPECT_EQ(MagicPair::ticketCount(), 180);
    tap(popup, "confirm_button");
    step(0.5);
    EXPECT_TRUE(popups().empty());
    EXPECT_EQ(CoinWallet::coins(), 30000);
}

TEST_F(MiniGamePacks, AfterARelaunchEachPackStillReachesTheGameThatAskedForIt) {
    setIntSetting("gold_count", 0);
    buyFromMagicPairShop(1);
    // The type is one static shared by both games, so it has to be set before the request that
    // carries it.
    PackReward::type = PackReward::kMonkeyRun;  // as the run's shop asks for pack 3
    PurchaseRegistry::requestPurchase(28, PackReward::type);
    EXPECT_EQ(java.messages(), (std::vector<int>{76, 78}));

    relaunch();
    installSubsystems();
    shopScene();
    // The static is back at its default here, so pack 28 can reach the run only through what its
    // request left behind.
    EXPECT_EQ(PackReward::type, PackReward::kMagicPair);
    // Answered in the reverse order of the requests, so a match by order would swap the two games.
    notifyItemBought(28);
    notifyItemBought(26);
    // Read after the notifications but before the step: the expected rise of 3 holds only if the
    // grant waits for dispatch.
    const int addFives = InventoryManager::itemCount(GameItem::AddFive);
    step(2.1);
    EXPECT_EQ(CoinWallet::coins(), 60000);
    EXPECT_EQ(MagicPair::ticketCount(), 30 + 75);
    EXPECT_EQ(InventoryManager::itemCount(GameItem::AddFive), addFives + 3);
    // Had the type been lost, these 240 tickets would have gone to the magic pair's count above.
    EXPECT_EQ(LayerMonkeyRunStart::ticketCount(), 30 + 240);
    EXPECT_EQ(popups().size(), 2u);
}

}  // namespace
