// The merge stores, their packs on the purchase road and the ruby market, driven as a player does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameClock.h"
#include "app/LocalText.h"
#include "app/NativeCallbacks.h"
#include "app/Settings.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"
#include "flow/LayerGuide.h"
#include "merge/MergeRegistration.h"
#include "merge/model/ItemMergeChest.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/screen/LayerMergeMain.h"
#include "merge/screen/LayerMergeRubyMarket.h"
#include "merge/screen/MergeWidgets.h"
#include "merge/shop/LayerMergeComplete.h"
#include "merge/shop/LayerMergeRubyMarketComplete.h"
#include "merge/shop/LayerMergeRubyPackComplete.h"
#include "merge/shop/LayerMergeStore.h"
#include "merge/shop/LayerMergeStoreDiscount.h"
#include "merge/shop/MergeShop.h"
#include "play/CoinWallet.h"
#include "store/LayerCoinStore.h"
#include "store/StoreTest.h"
#include "support/Touch.h"

namespace {

// Real popups are opened, tapped at widget paths and checked through their labels, the coin
// wallet, the chest and ruby counts and the stored settings. Coin and ruby purchases settle on the
// tap, while a pack only sends a message to the Java side and is granted after notifyItemBought
// reports its product and the scene has run on. MergeShopTest supplies the scene and the stores,
// whose look depends on the season variant. MergeMarketTest builds on it with a fixed clock and
// planted offers.
constexpr const char* kStoreOffer = "root/group/store_offer/";
constexpr const char* kStoreGoods = "root/group/store_goods/";

// A null popup, a wrong path and a node that is not a text all give "<missing>", so a comparison
// fails with a readable value instead of crashing.
std::string text(engine::Node* popup, const std::string& path) {
    auto* label = popup ? dynamic_cast<engine::ui::Text*>(popup->findChild(path)) : nullptr;
    return label ? label->getString() : "<missing>";
}

// False stands for a missing node as well as a hidden one, so a check for false is best paired
// with a check for true on the same path in another state.
bool visible(engine::Node* popup, const std::string& path) {
    engine::Node* node = popup ? popup->findChild(path) : nullptr;
    return node && node->isVisible();
}

void setCoins(int coins) {
    // The wallet is changed by the difference, which may be negative: going from 4000 to 3999 adds
    // -1.
    CoinWallet::addCoins(coins - CoinWallet::coins());
}

// Season variant 1 while the counter is even.
void setVariant(int variant) {
    MergeConfigManager::set(EMergeConfig::SeasonCounter, variant == 1 ? 0 : 1);
}

// Shared fixture for the stores, and the base of the market fixture further down. The helpers
// return plain node pointers owned by the scene tree, so a test that looks at a popup after it has
// closed must hold a RefPtr.
class MergeShopTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        loadLocalTexts();
        registerMerge();
    }

    // The merge screen on the home scene, as the entry button opens it.
    engine::Node* openMergeScreen() {
        engine::Node* screen = LayerMergeMain::create();
        // The name matters: the pack test finds and removes the screen by it.
        scene_->addChild(screen, 0, "SceneMerge");
        return screen;
    }
    engine::Node* openStore(int variant, engine::Node* parent) {
        // The variant is set before the opener runs, because the opener chooses the store class
        // from it.
        setVariant(variant);
        engine::Node* store = openMergeStore(parent);
        stepFrames(1);
        return store;
    }
    std::vector<int> messages() const { return java.messages(); }
    // Whether the coin store opened over the scene; it is closed again.
    bool coinStoreOpened() {
        // The answer is taken before the removal, so a second call in a row gives false unless the
        // coin store was opened again.
        const bool opened = scene_->getChildByName(LayerCoinStore::kChildName) != nullptr;
        scene_->removeChildByName(LayerCoinStore::kChildName);
        return opened;
    }
};

TEST_F(MergeShopTest, TheOpenerPicksTheStoreAndItsNameAndOpensItOnce) {
    engine::Node* screen = openMergeScreen();
    const struct {
        int variant;
        MergeStoreFor why;
        bool rubyStore;
        // Asking for rubies leads to the ruby store even in variant 0, and the seaside name
        // appears only for the chest button in variant 0.
        const char* name;
    } cases[] = {
        {1, MergeStoreFor::Coins, true, kMergeStoreName},
        {1, MergeStoreFor::ChestButton, true, kMergeStoreName},
        {1, MergeStoreFor::Rubies, true, kMergeStoreName},
        {0, MergeStoreFor::Coins, false, kMergeStoreName},
        {0, MergeStoreFor::ChestButton, false, kMergeSeasideStoreName},
        {0, MergeStoreFor::Rubies, true, kMergeStoreName},
    };
    for (const auto& c : cases) {
        setVariant(c.variant);
        engine::Node* store = openMergeStore(screen, c.why);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(dynamic_cast<LayerMergeStore*>(store) != nullptr, c.rubyStore) << c.variant;
        EXPECT_EQ(store->getName(), c.name) << c.variant;
        EXPECT_EQ(store->getLocalZOrder(), 0);
        // A second request returns the store that is already there instead of stacking another one
        // on the screen.
        EXPECT_EQ(openMergeStore(screen, c.why), store) << "opened once";
        // The store must go before the next row, or the opener could hand back this one.
        screen->removeChild(store);
    }
}

TEST_F(MergeShopTest, TheDiscountWindowRunsADayThenPausesADay) {
    const int now = nowSeconds();
    const struct {
        // The setting holds the end of the window. An end up to a day ahead is kept, a passed end
        // gives 0 for the day of pause, and from 86400 seconds after it a new window starts: now -
        // 86399 still rests, now - 86400 begins again with a full day.
        int stored;  // 0: never started
        int left;
        int storedAfter;
    } cases[] = {
        {0, 86400, now + 86400},
        {now + 86400, 86400, now + 86400},
        {now + 1, 1, now + 1},
        {now, 0, now},
        {now - 1, 0, now - 1},
        {now - 86399, 0, now - 86399},
        {now - 86400, 86400, now + 86400},
        {now + 86401, 86400, now + 86400},  // the clock was set back
    };
    for (const auto& c : cases) {
        setIntSetting(MergeStorePopup::kWindowKey, c.stored);
        EXPECT_EQ(LayerMergeStore::secondsLeft(), c.left) << c.stored - now;
        EXPECT_EQ(getIntSetting(MergeStorePopup::kWindowKey, 0), c.storedAfter) << c.stored - now;
        // The first reading may have rewritten the setting, so it is planted again to give the
        // second store the same starting point.
        setIntSetting(MergeStorePopup::kWindowKey, c.stored);
        EXPECT_EQ(LayerMergeStoreDiscount::secondsLeft(), c.left) << c.stored - now;
    }
}

TEST_F(MergeShopTest, BothStoresShowTheDiscountPackOnlyWhileTheWindowRuns) {
    engine::Node* screen = openMergeScreen();
    for (int variant : {0, 1}) {
        // Zero means never started, so opening the store begins a full day's window and the clock
        // label reads one whole day.
        setIntSetting(MergeStorePopup::kWindowKey, 0);
        engine::Node* store = openStore(variant, screen);
        EXPECT_TRUE(visible(store, std::string(kStoreOffer) + "buy_button")) << variant;
        EXPECT_TRUE(visible(store, std::string(kStoreOffer) + "discount_only")) << variant;
        EXPECT_FALSE(visible(store, std::string(kStoreOffer) + "after_discount")) << variant;
        EXPECT_EQ(text(store, std::string(kStoreOffer) + "discount_clock/Text"), "1d 00:00:00") << variant;
        EXPECT_EQ(text(store, "root/store_header/chest_counter/count_label"), "x2") << variant;

        // The window's last second goes; the next refresh shows the pause.
        engine::Clock::advance(86400 - 1.0 / 60);
        // The open store changes its nodes on a refresh and not when the clock is moved, so it is
        // given sixty frames to get there.
        stepFrames(60);
        EXPECT_FALSE(visible(store, std::string(kStoreOffer) + "buy_button")) << variant;
        EXPECT_FALSE(visible(store, std::string(kStoreOffer) + "discount_only")) << variant;
        EXPECT_TRUE(visible(store, std::string(kStoreOffer) + "after_discount")) << variant;
        screen->removeChild(store);
    }
}

TEST_F(MergeShopTest, EachButtonAsksTheJavaSideForItsProduct) {
    engine::Node* screen = openMergeScreen();
    const struct {
        int variant;
        std::string button;
        // The message is the product number plus 50: product 23 asks with 73 and product 97 with
        // 147. Both variants send the same message for the same pack.
        int message;
    } cases[] = {
        {1, std::string(kStoreGoods) + "leaf2/buy_button", 73},
        {1, std::string(kStoreGoods) + "leaf3/buy_button", 74},
        {1, std::string(kStoreGoods) + "leaf4/buy_button", 147},
        {1, std::string(kStoreGoods) + "leaf5/buy_button", 148},
        {1, std::string(kStoreGoods) + "leaf6/buy_button", 149},
        {1, std::string(kStoreOffer) + "buy_button", 75},
        {0, std::string(kStoreGoods) + "first_pack/buy_button", 73},
        {0, std::string(kStoreGoods) + "second_pack/buy_button", 74},
        {0, std::string(kStoreOffer) + "buy_button", 75},
    };
    for (const auto& c : cases) {
        engine::Node* store = openStore(c.variant, screen);
        // Messages sent while the store was opening are dropped, so the comparison below sees the
        // tap's message alone.
        java.clear();
        ASSERT_TRUE(tapWidget(store, c.button)) << c.button;
        EXPECT_EQ(messages(), std::vector<int>{c.message}) << c.button;
        screen->removeChild(store);
    }
}

TEST_F(MergeShopTest, FourThousandCoinsBuyAChestKeptWhenTheStoreClosesAtOnce) {
    engine::Node* screen = openMergeScreen();
    const struct {
        int variant;
        std::string button;
    } cases[] = {{1, std::string(kStoreGoods) + "leaf1/buy_button"},
                 {0, std::string(kStoreGoods) + "chest_goods/buy_button"}};
    for (const auto& c : cases) {
        // The reference keeps the store alive after it closes, since its parent is read once it
        // has left the screen.
        engine::RefPtr<engine::Node> store(openStore(c.variant, screen));
        const int chests = ItemMergeChest::count(0);
        // One coin below the price nothing may be taken or granted, and the coin store opens
        // instead.
        setCoins(3999);
        ASSERT_TRUE(tapWidget(store.get(), c.button));
        EXPECT_EQ(CoinWallet::coins(), 3999) << c.variant;
        EXPECT_EQ(ItemMergeChest::count(0), chests) << c.variant;
        EXPECT_TRUE(coinStoreOpened()) << c.variant;

        setCoins(4000);
        ASSERT_TRUE(tapWidget(store.get(), c.button));
        EXPECT_EQ(CoinWallet::coins(), 0) << c.variant;
        // The chest is counted right after the tap, before a frame has run, so closing the store
        // at once cannot lose it.
        EXPECT_EQ(ItemMergeChest::count(0), chests + 1) << c.variant;
        ASSERT_TRUE(tapWidget(store.get(), std::string(kStoreOffer) + "close_button"));
        step(0.5);
        EXPECT_EQ(store->getParent(), nullptr) << c.variant;
        // The count must survive a restart, which shows that it was stored and not only held in
        // memory. The scene and the merge screen are built anew, and the next row opens its store
        // on this new screen.
        relaunch();
        startScene();
        screen = openMergeScreen();
        EXPECT_EQ(ItemMergeChest::count(0), chests + 1) << c.variant;
    }
}

TEST_F(MergeShopTest, AnInformationButtonReusesItsTipAndShowsTheStoresOwnTexts) {
    engine::Node* screen = openMergeScreen();
    const struct {
        int variant;
        std::string button;
        int textId;
    } cases[] = {
        {1, std::string(kStoreGoods) + "leaf1/skeleton_holder/content/group/button", 417},
        {1, std::string(kStoreGoods) + "leaf3/skeleton_holder/content/group/button", 419},
        {0, std::string(kStoreGoods) + "skeleton_holder2/content/group/button", 418},
    };
    for (const auto& c : cases) {
        engine::Node* store = openStore(c.variant, screen);
        ASSERT_TRUE(tapWidget(store, c.button)) << c.button;
        // The second tap must reuse the tip of the first, and the count of tips below would be 2
        // if it added another.
        ASSERT_TRUE(tapWidget(store, c.button)) << c.button;
        // The tip is attached to the button's parent, so that is where the children are counted.
        engine::Node* holder = store->findChild(c.button)->getParent();
        int tips = 0;
        for (engine::Node* child : holder->getChildren())
            tips += child->getName() == "ItemMergeTips" ? 1 : 0;
        EXPECT_EQ(tips, 1) << c.button;
        auto* tip = holder->getChildByName<ItemMergeTips>("ItemMergeTips");
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->text(), localString(c.textId)) << c.button;
        // A text missing from the table could make both sides of the comparison above empty and
        // equal, so emptiness is ruled out separately.
        EXPECT_FALSE(tip->text().empty());
        screen->removeChild(store);
    }
}

// Every pack is granted once by the purchase road when the Java side reports its payment: bought in
// the open store on the merge screen, or reported when no merge screen is open; its popup shows over
// the scene.
TEST_F(MergeShopTest, EachPackIsGrantedOnceWithOrWithoutTheMergeScreen) {
    const struct {
        int product;
        std::string button;  // in the variant-1 store
        int chestKind;       // -1: none
        int coins;
        int rubies;
        const char* popup;
    } cases[] = {
        {23, std::string(kStoreGoods) + "leaf2/buy_button", 1, 20000, 0, LayerMergeComplete::kChildName},
        {24, std::string(kStoreGoods) + "leaf3/buy_button", 2, 50000, 0, LayerMergeComplete::kChildName},
        {25, std::string(kStoreOffer) + "buy_button", 2, 50000, 0, LayerMergeComplete::kChildName},
        {97, std::string(kStoreGoods) + "leaf4/buy_button", -1, 0, 30,
         LayerMergeRubyPackComplete::kChildName},
        {98, std::string(kStoreGoods) + "leaf5/buy_button", -1, 0, 65,
         LayerMergeRubyPackComplete::kChildName},
        {99, std::string(kStoreGoods) + "leaf6/buy_button", -1, 0, 160,
         LayerMergeRubyPackComplete::kChildName},
    };
    // With the screen, the pack is tapped in the store first and the message is checked. Without
    // it, nothing is tapped and the report alone has to lead to the grant and the popup.
    for (bool withScreen : {true, false}) {
        for (const auto& c : cases) {
            const std::string what = std::to_string(c.product) + (withScreen ? " with the screen" : "");
            // Earlier rows leave their coins, rubies and chests behind, so each row is judged by
            // its difference from these values.
            const int coins = CoinWallet::coins();
            const int rubies = MergeConfigManager::rubies();
            // Ruby packs carry chest kind -1, which is not a kind to ask for, so the count is
            // skipped for them.
            const int chests = c.chestKind < 0 ? 0 : ItemMergeChest::count(c.chestKind);
            if (withScreen) {
                engine::Node* store = openStore(1, openMergeScreen());
                java.clear();
                ASSERT_TRUE(tapWidget(store, c.button)) << what;
                EXPECT_EQ(messages(), std::vector<int>{c.product + 50}) << what;
            }
            notifyItemBought(c.product);
            // The grant does not come with the report itself; the scene runs 2.2 seconds in two
            // steps so that the dispatch and the popup have taken place before anything is read.
            step(1.1);
            step(1.1);
            EXPECT_EQ(CoinWallet::coins(), coins + c.coins) << what;
            EXPECT_EQ(MergeConfigManager::rubies(), rubies + c.rubies) << what;
            if (c.chestKind >= 0) {
                EXPECT_EQ(ItemMergeChest::count(c.chestKind), chests + 1) << what;
            }
            engine::Node* popup = scene_->getChildByName(c.popup);
            ASSERT_NE(popup, nullptr) << what;
            EXPECT_EQ(popup->getLocalZOrder(), 3) << what;
            if (c.rubies > 0) {
                EXPECT_EQ(text(popup, "root/group/popup/count_label"), std::to_string(c.rubies)) << what;
            } else {
                // Product 23 is the smaller pack with the first chest picture and 20,000 coins; 24
                // and 25 share the second picture and 50,000.
                EXPECT_EQ(visible(popup, "root/group/popup/chest1_node"), c.product == 23) << what;
                EXPECT_EQ(visible(popup, "root/group/popup/chest2_node"), c.product != 23) << what;
                EXPECT_EQ(text(popup, "root/group/popup/gain_text"), c.product == 23 ? "20,000" : "50,000")
                    << what;
            }
            ASSERT_TRUE(tapWidget(popup, "root/group/popup/confirm_button")) << what;
            step(0.5);
            EXPECT_EQ(scene_->getChildByName(c.popup), nullptr) << what;
            // Removing the screen takes the store on it along, so the next row starts with a bare
            // scene.
            scene_->removeChildByName("SceneMerge");
        }
    }
}

// A pack bought in the store on the merge screen, relaunched at every few frames from the store's
// report through the dispatch and the complete popup: coins and chest granted once.
TEST_F(MergeShopTest, ARelaunchAtEveryFrameOfAPackPurchaseGrantsItOnce) {
    // Both callbacks share these by reference: the purchase run notes the amounts before buying,
    // and the check after the relaunch compares with them.
    int coins = 0;
    int chests = 0;
    // A relaunch needs the scene, the texts and the merge registration again, so the purchase run
    // and the check both begin with this.
    const auto startMerge = [this] {
        startScene();
        loadLocalTexts();
        registerMerge();
    };
    relaunchAtEveryFrame(
        [&](RelaunchCut& cut) {
            startMerge();
            coins = CoinWallet::coins();
            chests = ItemMergeChest::count(2);
            engine::Node* store = openStore(1, openMergeScreen());
            ASSERT_TRUE(tapWidget(store, std::string(kStoreGoods) + "leaf3/buy_button"));
            notifyItemBought(24);
            // Time runs through the cut object here and after the confirm tap, so a relaunch can
            // fall anywhere in the dispatch, the popup and its closing.
            cut.seconds(2.2);
            engine::Node* popup = scene_->getChildByName(LayerMergeComplete::kChildName);
            ASSERT_NE(popup, nullptr);
            ASSERT_TRUE(tapWidget(popup, "root/group/popup/confirm_button"));
            cut.seconds(0.5);
        },
        [&](int) {
            startMerge();
            openMergeScreen();
            step(2.2);  // a report the last run did not dispatch is dispatched now
            EXPECT_EQ(CoinWallet::coins(), coins + 50000);
            EXPECT_EQ(ItemMergeChest::count(2), chests + 1);
            // A count of 0 means that no report is left waiting to be granted again. The default
            // of -1 tells a settled counter from a key that was never written.
            EXPECT_EQ(getIntSetting(boughtCounterKey(24), -1), 0);
        },
        4);
}

TEST_F(MergeShopTest, ThePackPopupOfAnUnknownTypeShowsNoPictureAndTheBigCoins) {
    // The type is a static member and create takes no argument, so it has to be set first. A value
    // of 3 matches neither chest picture, and the coin text falls to the larger amount.
    LayerMergeComplete::type = 3;
    engine::Node* popup = LayerMergeComplete::create();
    scene_->addChild(popup);
    EXPECT_FALSE(visible(popup, "root/group/popup/chest1_node"));
    EXPECT_FALSE(visible(popup, "root/group/popup/chest2_node"));
    EXPECT_EQ(text(popup, "root/group/popup/gain_text"), "50,000");
    EXPECT_EQ(text(popup, "root/group/popup/title/Text"), localString(444));
}

TEST_F(MergeShopTest, TheRubyPopupShowsZeroUntilToldAndItsTitleByLanguage) {
    for (int language : {0, 1}) {
        // The language is set before the popup is created, so each round builds its own popup.
        // Index 0 shows the title as a picture and index 1 as text.
        setLanguageIndex(language);
        auto* popup = LayerMergeRubyPackComplete::create();
        scene_->addChild(popup);
        EXPECT_EQ(text(popup, "root/group/popup/count_label"), "0");
        EXPECT_EQ(visible(popup, "root/group/popup/tile"), language == 0);
        EXPECT_EQ(visible(popup, "root/group/popup/title_text"), language != 0);
        // The text is filled in for both languages, even where the label is hidden, so this check
        // does not depend on the round.
        EXPECT_EQ(text(popup, "root/group/popup/title_text"),
                  LocalText::getCell("table_level_merge.csv", 39));
        popup->setCount(65);
        EXPECT_EQ(text(popup, "root/group/popup/count_label"), "65");
        scene_->removeChild(popup);
    }
}

TEST_F(MergeShopTest, TheMarketConfirmationShowsItsTitleByLanguage) {
    for (int language : {0, 1}) {
        setLanguageIndex(language);
        auto* popup = LayerMergeRubyMarketComplete::create();
        scene_->addChild(popup);
        EXPECT_EQ(visible(popup, "root/group/popup/title/Text1"), language == 0);
        EXPECT_EQ(visible(popup, "root/group/popup/title/Text"), language != 0);
        // As in the ruby popup, the label carries its text in both rounds and only its visibility
        // follows the language.
        EXPECT_EQ(text(popup, "root/group/popup/title/Text"),
                  LocalText::getCell("table_level_merge.csv", 39));
        EXPECT_EQ(text(popup, "root/group/popup/body_text"), LocalText::getCell("table_level_merge.csv", 40));
        scene_->removeChild(popup);
    }
}

// The market ------------------------------------------------------------------------------------

class MergeMarketTest : public MergeShopTest {
  protected:
    void SetUp() override {
        MergeShopTest::SetUp();
        // Away from a 6-hour block's start, so that no roll comes while a test runs.
        engine::Clock::setFixed(2026, 1, 2, 13, 30, 0);
        setVariant(1);
        // Asking for the countdown lets a roll that is due happen now. Offers planted later with
        // setOffer are then not replaced when the market opens.
        MergeConfigManager::marketRefreshSeconds();
        screen_ = openMergeScreen();
    }
    static void setOffer(int n, const MergeMarketRecord& r) {
        // An offer takes six settings in a row, so offer 2 begins 12 places after MarketFirst.
        const int base = static_cast<int>(EMergeConfig::MarketFirst) + 6 * n;
        // The order of the fields is the storage order and must match the way marketRecords reads
        // them back. Currency 0 is free, 1 is coins and 2 is rubies.
        const int fields[6] = {r.type, r.level, r.stock, r.pricePercent, r.currency, r.price};
        for (int i = 0; i < 6; ++i)
            MergeConfigManager::set(base + i, fields[i]);
    }
    engine::Node* openMarket() {
        // The offers are drawn from the stored records when the market opens, so a test that wants
        // to see its own offers plants them before this call.
        engine::Node* market = LayerMergeRubyMarket::create();
        screen_->addChild(market, 0, LayerMergeRubyMarket::kChildName);
        stepFrames(1);
        return market;
    }
    static std::string cell(int n, const std::string& part) {
        return "root/group/popup/title/entry_" + std::to_string(n) + "/" + part;
    }

    engine::Node* screen_ = nullptr;
};

TEST_F(MergeMarketTest, ADiscountedOfferShowsItsBadgeAndPrice) {
    // The percentage is the part still to be paid: 40 percent of 120 rubies is 48, and the badge
    // shows the rest as 60% off. A percentage of 0, as in the next offer, means the full price and
    // no badge.
    setOffer(1, {5, 6, 3, 40, 2, 120});
    setOffer(2, {3, 4, 4, 0, 1, 14000});
    setOffer(3, {26, 1, 1, 0, 0, 0});
    engine::Node* market = openMarket();
    EXPECT_EQ(text(market, cell(1, "badge/Text")), "60%\nOFF");
    EXPECT_EQ(text(market, cell(1, "buy_button/price_text")), "48");
    EXPECT_TRUE(visible(market, cell(1, "buy_button/ruby_icon")));
    EXPECT_FALSE(visible(market, cell(1, "buy_button/coin_icon")));
    EXPECT_EQ(text(market, cell(1, "stock_text")), "3 " + LocalText::getCell("table_level_merge.csv", 3));
    EXPECT_EQ(text(market, cell(1, "name_text")), LocalText::getCell("table_level_merge.csv", 9) + " lv.6");
    EXPECT_FALSE(visible(market, cell(2, "badge")));
    EXPECT_EQ(text(market, cell(2, "buy_button/price_text")), "14000");
    EXPECT_TRUE(visible(market, cell(2, "buy_button/coin_icon")));
    EXPECT_FALSE(visible(market, cell(3, "buy_button/price_text")));
    EXPECT_TRUE(visible(market, cell(3, "buy_button/free_mark")));
    // The fixed time is 13:30 and the six-hour block ends at 18:00, which leaves four and a half
    // hours.
    EXPECT_EQ(text(market, "root/market_footer/market_clock"), formatClockShort(4 * 3600 + 1800));
}

TEST_F(MergeMarketTest, ARefreshCostsTwentyRubiesAndWithFewerOpensTheStore) {
    engine::Node* market = openMarket();
    // The fields of all records are laid out in one list, so two states of the market can be
    // compared in a single check.
    const auto offers = [] {
        std::vector<int> all;
        for (const MergeMarketRecord& r : MergeConfigManager::marketRecords())
            all.insert(all.end(), {r.type, r.level, r.stock, r.pricePercent, r.currency, r.price});
        return all;
    };
    const std::vector<int> before = offers();
    // With 19 rubies, one below the price, the tap opens the ruby store on the market and leaves
    // both the offers and the rubies as they were.
    MergeConfigManager::addRubies(19);
    ASSERT_TRUE(tapWidget(market, "root/market_footer/refresh_button"));
    EXPECT_NE(dynamic_cast<LayerMergeStore*>(market->getChildByName(kMergeStoreName)), nullptr);
    EXPECT_EQ(offers(), before);
    EXPECT_EQ(MergeConfigManager::rubies(), 19);
    market->removeChildByName(kMergeStoreName);

    // One more ruby makes exactly 20, so the refresh goes through and leaves none.
    MergeConfigManager::addRubies(1);
    ASSERT_TRUE(tapWidget(market, "root/market_footer/refresh_button"));
    EXPECT_EQ(MergeConfigManager::rubies(), 0);
    EXPECT_NE(offers(), before);
}

TEST_F(MergeMarketTest, BuyingPaysInTheOffersCurrencyAndQueuesTheItem) {
    const struct {
        MergeMarketRecord offer;
        int coins, rubies;
        bool bought;
        // Being short of rubies opens the merge store on the merge screen, while being short of
        // coins opens the coin store on the scene, so the two are recorded in separate fields.
        const char* opened;  // on the merge screen when short of rubies
        bool coinStore;
    } cases[] = {
        {{5, 6, 3, 40, 2, 120}, 5000, 48, true, nullptr, false},
        {{5, 6, 3, 40, 2, 120}, 5000, 47, false, kMergeStoreName, false},
        {{3, 4, 4, 0, 1, 14000}, 14000, 0, true, nullptr, false},
        {{3, 4, 4, 0, 1, 14000}, 13999, 0, false, nullptr, true},
        {{27, 1, 2, 0, 0, 0}, 0, 0, true, nullptr, false},
    };
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.offer.type) + " with " + std::to_string(c.coins) + "/" +
                                 std::to_string(c.rubies);
        setOffer(5, c.offer);
        // The queue and both balances are reset for each row, so the exact amounts and the single
        // queued item below come from this purchase alone.
        MergeConfigManager::clearPlateAddItems();
        setCoins(c.coins);
        MergeConfigManager::addRubies(c.rubies - MergeConfigManager::rubies());
        engine::RefPtr<engine::Node> market(openMarket());
        ASSERT_TRUE(tapWidget(market.get(), cell(5, "buy_button"))) << what;
        const MergeMarketRecord after = MergeConfigManager::marketRecords()[5];
        // The price is worked out with the percentage applied, so the discounted offer takes 48
        // rubies and not 120, and 47 are too few.
        const int price = LayerMergeRubyMarket::offerPrice(c.offer);
        if (c.bought) {
            EXPECT_EQ(CoinWallet::coins(), c.coins - (c.offer.currency == 1 ? price : 0)) << what;
            EXPECT_EQ(MergeConfigManager::rubies(), c.rubies - (c.offer.currency == 2 ? price : 0)) << what;
            EXPECT_EQ(MergeConfigManager::plateAddItems(),
                      (std::vector<MergeItemData>{{c.offer.type, c.offer.level}}))
                << what;
            EXPECT_EQ(after.stock, c.offer.stock - 1) << what;
            auto* complete = screen_->getChildByName(LayerMergeRubyMarketComplete::kChildName);
            ASSERT_NE(complete, nullptr) << what;
            auto* picture = dynamic_cast<engine::Sprite*>(complete->findChild("root/group/popup/image"));
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->getSpriteFrameName(), NodeMergeItem::pictureName(c.offer.type, c.offer.level));
            // The confirmation is removed by hand, so the next row cannot find this one and take
            // it for its own.
            screen_->removeChild(complete);
        } else {
            EXPECT_EQ(CoinWallet::coins(), c.coins) << what;
            EXPECT_EQ(MergeConfigManager::rubies(), c.rubies) << what;
            EXPECT_TRUE(MergeConfigManager::plateAddItems().empty()) << what;
            EXPECT_EQ(after.stock, c.offer.stock) << what;
        }
        if (c.opened) {
            EXPECT_NE(screen_->getChildByName(c.opened), nullptr) << what;
            screen_->removeChildByName(c.opened);
        }
        // This is checked in every row, so a purchase that was paid for, or one short of rubies,
        // must leave no coin store behind.
        EXPECT_EQ(coinStoreOpened(), c.coinStore) << what;
        screen_->removeChild(market.get());
    }
}

TEST_F(MergeMarketTest, TheLastOfAnOfferRedrawsItSoldOutAndEveryOfferOfTheItemLosesOne) {
    setOffer(2, {7, 3, 1, 0, 0, 0});
    // Offers 2 and 6 hold the same item at the same level. Buying one from offer 2 takes its stock
    // from 1 to 0 and that of offer 6 from 4 to 3, although offer 6 was not tapped.
    setOffer(6, {7, 3, 4, 20, 2, 16});
    engine::Node* market = openMarket();
    EXPECT_TRUE(visible(market, cell(2, "buy_button")));
    EXPECT_FALSE(visible(market, cell(2, "sold_out")));
    ASSERT_TRUE(tapWidget(market, cell(2, "buy_button")));
    EXPECT_FALSE(visible(market, cell(2, "buy_button")));
    EXPECT_FALSE(visible(market, cell(2, "stock_text")));
    EXPECT_TRUE(visible(market, cell(2, "sold_out")));
    EXPECT_EQ(MergeConfigManager::marketRecords()[6].stock, 3);
    // The buy button is hidden once the offer is sold out, so the tap finds nothing to press and
    // reports false.
    EXPECT_FALSE(tapWidget(market, cell(2, "buy_button")));

    // The confirmation lies over the market until it is closed.
    engine::Node* complete = screen_->getChildByName(LayerMergeRubyMarketComplete::kChildName);
    ASSERT_NE(complete, nullptr);
    ASSERT_TRUE(tapWidget(complete, "root/group/popup/confirm_button"));
    step(0.5);
    // The market leaves the screen when it closes, and this reference keeps it valid for the
    // parent check at the end.
    engine::RefPtr<engine::Node> keep(market);
    // Sounds from the purchase and the confirmation are cleared, so the list holds only what the
    // close button plays.
    engine::Audio::instance().clearRecord();
    ASSERT_TRUE(tapWidget(market, "root/group/popup/close_button"));
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"mainland/everyonebl_exp_ancient.ogg"});
    step(0.5);
    EXPECT_EQ(market->getParent(), nullptr);
}

TEST_F(MergeMarketTest, TheWildBoxBoughtShowsItsPictureInTheConfirmation) {
    engine::Node* market = openMarket();
    // This offer comes from the roll made in SetUp and is not planted. Its type is asserted first,
    // because the picture name checked below belongs to type 27.
    const MergeMarketRecord wild = MergeConfigManager::marketRecords()[4];
    ASSERT_EQ(wild.type, 27);
    MergeConfigManager::addRubies(LayerMergeRubyMarket::offerPrice(wild));
    ASSERT_TRUE(tapWidget(market, cell(4, "buy_button")));
    auto* complete = screen_->getChildByName(LayerMergeRubyMarketComplete::kChildName);
    ASSERT_NE(complete, nullptr);
    auto* picture = dynamic_cast<engine::Sprite*>(complete->findChild("root/group/popup/image"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getSpriteFrameName(), "blow/healthy/27_wild_box1.png");
    ASSERT_TRUE(tapWidget(complete, "root/group/popup/confirm_button"));
    step(0.5);
    EXPECT_EQ(screen_->getChildByName(LayerMergeRubyMarketComplete::kChildName), nullptr);
}

TEST_F(MergeMarketTest, ACountdownThatRollsTheOffersRedrawsThem) {
    engine::Node* market = openMarket();
    // The offer is planted after the market was drawn, so the open cells do not show it, and the
    // roll then replaces it in the records.
    setOffer(1, {5, 6, 3, 40, 2, 120});
    // Four and a half hours from 13:30 lead to 18:00, the start of the next block, where a roll is
    // due.
    engine::Clock::advance(4 * 3600 + 1800);
    stepFrames(60);
    const MergeMarketRecord shown = MergeConfigManager::marketRecords()[1];
    // The label is compared with the record now stored, so the test fails if the offers roll but
    // the open market is not drawn again.
    EXPECT_EQ(text(market, cell(1, "name_text")),
              NodeMergeItem::displayName(shown.type) + " lv." + std::to_string(shown.level));
    // A refresh time less than a minute old shows that the roll happened now and not in SetUp.
    EXPECT_GT(MergeConfigManager::get(EMergeConfig::MarketRefreshTime), nowSeconds() - 60);
}

TEST_F(MergeMarketTest, TheStoreGuidesStepThroughSlot57) {
    // The guide layer is in the scene before the market opens, because opening the market is what
    // shows it and sets the first step.
    auto* guide = LayerGuide::create();
    scene_->addChild(guide, 10);
    stepFrames(1);
    openMarket();
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::StoreGuideStep), 1);
    EXPECT_TRUE(guide->isVisible());
    engine::NotificationCenter::instance().postNotification("guide_taped");
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::StoreGuideStep), 2);
    // Step 2 is the last one, so a further tap on the guide leaves the stored step as it is.
    engine::NotificationCenter::instance().postNotification("guide_taped");
    EXPECT_EQ(MergeConfigManager::get(EMergeConfig::StoreGuideStep), 2);
}

}  // namespace
