/*
 * Opens the coin store over a running shop scene, taps its widgets by name and checks the effects:
 * messages sent to the Java side, sounds played, coins in the wallet and nodes left in the scene.
 * Messages normally land in the shared `java` record, while one test puts in a host that also pays
 * the purchase. The tests move time forward with step and stepFrames, so a payment or a closing
 * can be checked both before and after its delay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreTest.h"
#include "app/LayerMessageBox.h"
#include "app/LayoutGeometry.h"
#include "app/NativeCallbacks.h"
#include "engine/Audio.h"
#include "engine/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/DesktopJavaHost.h"
#include "play/CoinWallet.h"
#include "store/LayerCoinStore.h"
#include "store/LayerCoinsPurchaseComplete.h"
#include "support/Touch.h"

namespace {

class CoinStoreTest : public StoreTest {
  protected:
    LayerCoinStore* open() {
        LayerCoinStore* store = LayerCoinStore::showOn(scene_.get());
        stepFrames(1);
        return store;
    }

    // The node `path` below the node named `name` anywhere under the root.
    static engine::Node* find(engine::Node* root, const std::string& name, const std::string& path = "") {
        engine::Node* node = root->findChild(name);
        return node && !path.empty() ? node->findChild(path) : node;
    }
    // A missing node and a node that is no Text both end as a null cast, so the result is a
    // placeholder string that fails the comparison instead of a crash.
    static std::string text(engine::Node* root, const std::string& name, const std::string& path) {
        auto* label = dynamic_cast<engine::ui::Text*>(find(root, name, path));
        return label ? label->getString() : "<missing>";
    }

    // Popups keep their layout root as first child, and the timeline runs on that root as an
    // action without a tag, hence the lookup by kInvalidTag. Null when no such action is a
    // Timeline; at(0) throws when the popup has no children.
    static engine::Timeline* timelineOf(engine::Node* popup) {
        engine::Node* root = popup->getChildren().at(0);
        return dynamic_cast<engine::Timeline*>(root->getActionByTag(engine::Action::kInvalidTag));
    }
};

TEST_F(CoinStoreTest, PackButtonsAskTheJavaSideToSellTheirProduct) {
    LayerCoinStore* store = open();
    ASSERT_NE(store, nullptr);
    // Packs 7 to 11 sit on the bundles page, which is hidden at first, so tapWidget must report
    // false for them.
    for (int pack = 1; pack <= 11; ++pack)
        EXPECT_EQ(tapWidget(store, "pack_" + std::to_string(pack)), pack <= 6) << pack;
    ASSERT_TRUE(tapWidget(store, "tab_bundles"));
    for (int bundle = 7; bundle <= 11; ++bundle)
        EXPECT_TRUE(tapWidget(store, "pack_" + std::to_string(bundle))) << bundle;
    EXPECT_FALSE(tapWidget(store, "pack_1"));
    ASSERT_TRUE(tapWidget(store, "tab_coins"));
    EXPECT_TRUE(tapWidget(store, "pack_1"));
    // The message is 50 plus the pack number: 6 coin packs, 5 bundles, then pack 1 again. The
    // refused taps leave no entry.
    EXPECT_EQ(java.messages(), (std::vector<int>{51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 51}));

    const std::string button = "mainland/everyonebl_mut_iterative.ogg";
    // 12 accepted pack taps and 2 tab taps make 14 button sounds.
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>(14, button));
}

TEST_F(CoinStoreTest, TheDesktopJavaSidePaysAPackAndTheRoadGrantsIt) {
    platform::DesktopJavaHost host({}, gameNatives(), nullptr);
    platform::JavaBridge::setHost(&host);
    LayerCoinStore* store = open();
    ASSERT_TRUE(tapWidget(store, "pack_2"));
    EXPECT_EQ(host.messages(), std::vector<int>{52});
    // The tap sends the request but pays nothing yet; the 50000 coins arrive within the next
    // second.
    EXPECT_EQ(CoinWallet::coins(), 5000);
    step(1.0);
    EXPECT_EQ(CoinWallet::coins(), 5000 + 50000);
    EXPECT_FALSE(LayerCoinStore::isPackBought(2));
    bool boxShown = false;
    for (engine::Node* child : scene_->getChildren())
        boxShown = boxShown || dynamic_cast<LayerMessageBox*>(child);
    EXPECT_TRUE(boxShown);
    // The host is a local of this test, so the bridge is pointed back at the shared one before it
    // is destroyed.
    platform::JavaBridge::setHost(&java);
}

TEST_F(CoinStoreTest, TabsSwapThePagesAndTheirTabTexts) {
    LayerCoinStore* store = open();
    auto visible = [&](const std::string& name, const std::string& path = "") {
        engine::Node* node = find(store, name, path);
        return node && node->isVisible();
    };
    // A null tab means the state right after opening. The bundles tab is tapped twice in a row to
    // show that tapping the selected tab changes nothing. Each of the six nodes checked below is
    // expected visible in at least one row, so a missing node, which reads as hidden, can't go
    // unnoticed.
    const struct {
        const char* tab;
        bool second;
    } steps[] = {{nullptr, false}, {"tab_bundles", true}, {"tab_bundles", true}, {"tab_coins", false}};
    for (const auto& s : steps) {
        if (s.tab) {
            ASSERT_TRUE(tapWidget(store, s.tab));
        }
        EXPECT_EQ(visible("page_coins"), !s.second);
        EXPECT_EQ(visible("page_bundles"), s.second);
        EXPECT_EQ(visible("tab_coins", "label_selected"), !s.second);
        EXPECT_EQ(visible("tab_coins", "label_normal"), s.second);
        EXPECT_EQ(visible("tab_bundles", "label_selected"), s.second);
        EXPECT_EQ(visible("tab_bundles", "label_normal"), !s.second);
    }
    EXPECT_TRUE(java.messages().empty());
}

TEST_F(CoinStoreTest, RowsShowCoinsContentsAndPrices) {
    LayerCoinStore* store = open();
    EXPECT_EQ(text(store, "pack_1", "coins"), "15000");
    EXPECT_EQ(text(store, "pack_1", "price"), "0.99");
    EXPECT_EQ(text(store, "pack_6", "coins"), "1500000");
    // Bundle rows are read while their page is hidden, since the lookup does not ask for
    // visibility.
    EXPECT_EQ(text(store, "pack_10", "coins"), "180000");
    EXPECT_EQ(text(store, "pack_10", "count_3"), "x12");
    EXPECT_EQ(text(store, "pack_7", "count_7"), "x0");
    EXPECT_EQ(text(store, "pack_11", "price"), "49.99");
}

TEST_F(CoinStoreTest, CloseRunsTheClosingFramesAndRemovesTheStore) {
    setWideLayout(true);
    LayerCoinStore* store = open();
    EXPECT_EQ(store->getChildren().at(0)->getPositionX(), 80);
    ASSERT_TRUE(tapWidget(store, "close_button"));
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"mainland/everyonebl_far_calendar.ogg"});
    ASSERT_NE(timelineOf(store), nullptr);
    EXPECT_EQ(timelineOf(store)->lastPlayedRange(), std::make_pair(80, 100));
    // The store is still in the scene while it closes, but a pack tapped now must not start a
    // purchase.
    tapWidget(store, "pack_1");
    EXPECT_TRUE(java.messages().empty());
    // Removal falls between 0.30 and 0.35 s after the tap, which fits 20 frames at 60 a second
    // (0.333 s). The store is looked up by name from here on, because the raw pointer may dangle
    // once the scene drops it.
    step(0.3);
    EXPECT_NE(scene_->getChildByName("LayerStoreCoins"), nullptr);
    step(0.05);
    EXPECT_EQ(scene_->getChildByName("LayerStoreCoins"), nullptr);
    EXPECT_NE(LayerCoinStore::showOn(scene_.get()), nullptr);
}

TEST_F(CoinStoreTest, TheBundleCompletePopupClosesOnItsButton) {
    // The RefPtr keeps the popup alive after it leaves the scene, so getParent can still be asked
    // at the end.
    engine::RefPtr<LayerCoinsPurchaseComplete> popup(LayerCoinsPurchaseComplete::create());
    ASSERT_NE(popup, nullptr);
    scene_->addChild(popup.get(), 10);
    stepFrames(1);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"mainland/everyonebl_shi_player.ogg"});
    EXPECT_EQ(timelineOf(popup.get())->lastPlayedRange(), std::make_pair(0, 20));
    // Drops the opening sound so the next check sees the button's sound alone.
    engine::Audio::instance().clearRecord();
    ASSERT_TRUE(tapWidget(popup.get(), "close_button"));
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"mainland/everyonebl_far_calendar.ogg"});
    step(0.35);
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(CoinStoreTest, ThePopupsKeepTapsFromTheSceneBelow) {
    bool tapped = false;
    auto* below = engine::ui::Button::create();
    below->setContentSize({200, 200});
    below->setPosition({100, 100});
    below->setName("below");
    below->addTouchEventListener([&](engine::Ref*, engine::ui::TouchEventType type) {
        tapped = tapped || type == engine::ui::TouchEventType::Ended;
    });
    scene_->addChild(below);
    open();
    // The result of the tap is ignored; the listener's flag tells whether the touch got through
    // the store to the button.
    tapWidget(scene_.get(), "below");
    EXPECT_FALSE(tapped);
}

}  // namespace
