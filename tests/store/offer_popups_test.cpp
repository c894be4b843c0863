/*
 * Runs the sale offer popups from opening to purchase: their texts, the message a buy tap sends,
 * the opening and closing frames, and the grant that follows a reported purchase. One table of
 * expected values, offers(), feeds the tests that loop over the kinds. Tapping buy sends a message
 * and changes no balance; the goods arrive through notifyItemBought(), after which a thank-you
 * popup stands in place of the offer. Closing an offer posts check_show_layer, while closing the
 * thank-you popup posts nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "StoreTest.h"
#include "app/LabelText.h"
#include "app/LayerRegistry.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/NativeCallbacks.h"
#include "engine/Audio.h"
#include "engine/ui/Text.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "store/LayerSaleOffer.h"
#include "store/LayerSalesPurchaseComplete.h"
#include "store/SalesOffers.h"
#include "support/Touch.h"

namespace {

std::string sales(int row) {
    return LocalText::getCell("table_level_sales.csv", row);
}

// The timeline runs on the popup's first child, the layout root, and is looked up by the invalid
// tag because it carries none of its own. The result is null when that action is not a timeline,
// and at(0) throws for a popup without children.
engine::Timeline* timelineOf(engine::Node* popup) {
    engine::Node* root = popup->getChildren().at(0);
    return dynamic_cast<engine::Timeline*>(root->getActionByTag(engine::Action::kInvalidTag));
}

// A wrong path or a node that is not a text yields "<missing>", so a comparison fails with a
// readable value instead of crashing on null.
std::string textAt(engine::Node* root, const std::string& path) {
    auto* label = dynamic_cast<engine::ui::Text*>(root->findChild(path));
    return label ? label->getString() : "<missing>";
}

// What one offer popup is expected to show and do. The panel and note paths start at the layout
// root, and the row numbers are rows of table_level_sales.csv.
struct Offer {
    ELayers layer;
    std::string panel;  // where the title lies
    int titleRow;
    int bodyRow;  // -1: none
    int bodyLines;
    std::string note;
    int noteRow;
    std::string buy;
    int message;
    // First and last frame of the range played on opening; closing holds the same for a tap on the
    // close button.
    std::pair<int, int> opening;
    std::pair<int, int> closing;
};

const std::string kPanel = "group/popup/";

const std::vector<Offer>& offers() {
    static const std::vector<Offer> list = {
        {ELayers::Sales,
         kPanel + "title_group/",
         0,
         2,
         2,
         kPanel + "price_group/price_note",
         1,
         "confirm_button",
         67,
         {0, 65},
         {80, 100}},
        {ELayers::SaleOffer2,
         kPanel,
         5,
         6,
         2,
         kPanel + "offer_note",
         7,
         "confirm_button",
         66,
         {0, 20},
         {80, 100}},
        {ELayers::SaleOffer4,
         kPanel,
         8,
         -1,
         0,
         kPanel + "price_note",
         1,
         "confirm_button",
         65,
         {0, 20},
         {80, 100}},
        {ELayers::SaleOffer1,
         kPanel,
         11,
         12,
         1,
         kPanel + "offer_note",
         7,
         "confirm_button",
         64,
         {0, 20},
         {80, 100}},
        {ELayers::FirstPurchase,
         kPanel,
         9,
         10,
         1,
         kPanel + "price_panel/price_note",
         1,
         "buy_button",
         63,
         {0, 355},
         {355, 375}},
        {ELayers::SaleOffer3,
         kPanel,
         42,
         -1,
         0,
         kPanel + "offer_note",
         7,
         "confirm_button",
         98,
         {0, 20},
         {80, 100}},
    };
    return list;
}

class OfferPopupsTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        loadLocalTexts();
        registerSalesOffers();
    }

    // Returns null if the registry made no popup. The scene holds the popup, so a test that reads
    // it after it has closed needs a reference of its own.
    engine::Node* open(ELayers layer) {
        engine::Node* popup = LayerRegistry::create(layer);
        if (popup)
            scene_->addChild(popup);
        stepFrames(1);
        return popup;
    }
};

TEST_F(OfferPopupsTest, EachOfferShowsItsTextsWithTheTitleByLanguage) {
    // Language 0 shows the node title, language 1 shows title_text in its place. The text is
    // filled in either way, so it is compared in both passes.
    for (int language : {1, 0}) {
        setLanguageIndex(language);
        for (const Offer& offer : offers()) {
            const int value = static_cast<int>(offer.layer);
            engine::Node* popup = open(offer.layer);
            ASSERT_NE(popup, nullptr) << value;
            engine::Node* root = popup->getChildren().at(0);
            EXPECT_EQ(root->findChild(offer.panel + "title")->isVisible(), language == 0) << value;
            EXPECT_EQ(root->findChild(offer.panel + "title_text")->isVisible(), language != 0) << value;
            EXPECT_EQ(textAt(root, offer.panel + "title_text"), sales(offer.titleRow)) << value;
            EXPECT_EQ(textAt(root, offer.note), sales(offer.noteRow)) << value;
            if (offer.bodyRow >= 0) {
                EXPECT_EQ(textAt(root, kPanel + "body_text"),
                          breakIntoLines(sales(offer.bodyRow), offer.bodyLines))
                    << value;
            } else {
                EXPECT_EQ(root->findChild(kPanel + "body_text"), nullptr) << value;
            }
            EXPECT_FALSE(sales(offer.titleRow).empty());
            // The buy button shows what a tap costs.
            engine::Node* buy = root->findChild(offer.buy);
            ASSERT_NE(buy, nullptr) << value;
            // rfind with position 0 looks at the first character alone: "$2.99" gives 0, while
            // "<missing>" gives npos and fails.
            EXPECT_EQ(textAt(buy, "Text").rfind('$', 0), 0u) << value;
            popup->removeFromParent();
        }
    }
}

TEST_F(OfferPopupsTest, BuySendsTheOffersMessageEachTimeAndGrantsNothing) {
    for (const Offer& offer : offers()) {
        engine::Node* popup = open(offer.layer);
        // Messages sent while the popup opened are dropped here, and its opening sound a little
        // further down, so the counts below belong to the two taps.
        java.clear();
        const int coins = CoinWallet::coins();
        const int wilds = InventoryManager::itemCount(GameItem::WildBooster);
        engine::Audio::instance().clearRecord();
        ASSERT_TRUE(tapWidget(popup, offer.buy));
        ASSERT_TRUE(tapWidget(popup, offer.buy));
        step(1);
        // Parentheses build a vector of two equal messages; braces would build one holding 2 and
        // the message number.
        EXPECT_EQ(java.messages(), std::vector<int>(2, offer.message));
        EXPECT_EQ(soundsPlayed(), std::vector<std::string>(2, "mainland/everyonebl_mut_iterative.ogg"));
        EXPECT_EQ(popup->getParent(), scene_.get()) << "the offer stays open";
        EXPECT_EQ(CoinWallet::coins(), coins);
        EXPECT_EQ(InventoryManager::itemCount(GameItem::WildBooster), wilds);
        popup->removeFromParent();
    }
}

TEST_F(OfferPopupsTest, OpensWithItsFramesAndClosesWithCheckShowLayer) {
    for (const Offer& offer : offers()) {
        engine::Audio::instance().clearRecord();
        // The test's own reference keeps the popup alive after it leaves the scene, because
        // getParent() is asked once more then.
        engine::RefPtr<engine::Node> popup(open(offer.layer));
        EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"mainland/everyonebl_shi_player.ogg"});
        EXPECT_EQ(timelineOf(popup.get())->lastPlayedRange(), offer.opening);
        clearNotifications();
        ASSERT_TRUE(tapWidget(popup.get(), "close_button"));
        EXPECT_EQ(timelineOf(popup.get())->lastPlayedRange(), offer.closing);
        // Every closing range in the table is 20 frames long, a third of a second at sixty frames
        // a second. After 0.3 s the popup is still in the scene and no notice is out; after 0.35 s
        // it has gone and the notice is posted.
        step(0.3);
        EXPECT_EQ(popup->getParent(), scene_.get());
        EXPECT_TRUE(notifications().empty());
        step(0.05);
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_EQ(notifications(), std::vector<std::string>{"check_show_layer"});
    }
}

TEST_F(OfferPopupsTest, TheFirstPurchaseOfferLoopsItsShineOnceOpened) {
    engine::Node* popup = open(ELayers::FirstPurchase);
    // The 355 opening frames take about 5.92 s, so 5.8 s lies just before their end and 6.0 s just
    // after it. The loop then starts at frame 115, leaving out the first part of the opening.
    step(5.8);
    EXPECT_EQ(timelineOf(popup)->lastPlayedRange(), std::make_pair(0, 355));
    step(0.2);
    EXPECT_EQ(timelineOf(popup)->lastPlayedRange(), std::make_pair(115, 355));
    EXPECT_TRUE(timelineOf(popup)->isLooping());
}

TEST_F(OfferPopupsTest, AFirstPurchaseOfferClosedEarlyKeepsItsClosingFrames) {
    engine::Node* popup = open(ELayers::FirstPurchase);
    // At 5.5 s the opening is still running, so the close button cuts into it. The closing range
    // must stay in force and not give way to the loop over 115 to 355.
    step(5.5);
    ASSERT_TRUE(tapWidget(popup, "close_button"));
    engine::RefPtr<engine::Timeline> timeline(timelineOf(popup));
    step(0.3);
    EXPECT_EQ(timeline->lastPlayedRange(), std::make_pair(355, 375));
    EXPECT_FALSE(timeline->isLooping());
}

TEST_F(OfferPopupsTest, OnlyTheSixKindsMakeAPopup) {
    EXPECT_EQ(LayerSaleOffer::create(static_cast<ESalesType>(6)), nullptr);
    EXPECT_EQ(LayerSaleOffer::create(static_cast<ESalesType>(-1)), nullptr);
    EXPECT_EQ(LayerSalesPurchaseComplete::create(static_cast<ESalesType>(6)), nullptr);
}

// A bought pack as the purchase road hands it over: the open offer goes, the goods are granted at
// once and the thank-you popup of the kind shows them.
TEST_F(OfferPopupsTest, ABoughtPackIsGrantedWholeAndThanked) {
    // Each row is one product with the grant expected for it. Item numbers are amounts added, not
    // totals, and the row for product 13 lists none: that pack is checked for coins alone.
    const struct {
        int product;
        ELayers offer;
        int offerSlot;  // the name the home scene gives the open offer
        std::vector<std::pair<GameItem, int>> items;
        int coins;
        const char* layout;
    } cases[] = {
        {17,
         ELayers::Sales,
         1054,
         {{GameItem::AddFive, 2},
          {GameItem::WildBooster, 2},
          {GameItem::Undo, 2},
          {GameItem::Light, 2},
          {GameItem::RandomRadio, 2},
          {GameItem::Qualifier, 2},
          {GameItem::Robot, 2}},
         70000,
         "sales_complete"},
        {16,
         ELayers::SaleOffer2,
         1055,
         {{GameItem::Light, 2}, {GameItem::RandomRadio, 2}, {GameItem::Qualifier, 2}, {GameItem::Robot, 2}},
         92000,
         "sale_offer2_complete"},
        {15,
         ELayers::SaleOffer4,
         1057,
         {{GameItem::AddFive, 2},
          {GameItem::WildBooster, 2},
          {GameItem::Undo, 2},
          {GameItem::Light, 2},
          {GameItem::RandomRadio, 2},
          {GameItem::Qualifier, 2},
          {GameItem::Robot, 2}},
         12000,
         "sale_offer4_complete"},
        {14, ELayers::SaleOffer1, 1058, {{GameItem::WildBooster, 11}}, 96000, "sale_offer1_complete"},
        {13, ELayers::FirstPurchase, 1059, {}, 135000, "first_purchase_complete"},
        {48,
         ELayers::SaleOffer3,
         1056,
         {{GameItem::WildBooster, 1}, {GameItem::AddFive, 1}, {GameItem::Undo, 5}, {GameItem::LifeRefill, 1}},
         182000,
         "sale_offer3_complete"},
    };
    for (const auto& c : cases) {
        const std::string offerName = nameFromTable(c.offerSlot);
        scene_->addChild(LayerRegistry::create(c.offer), 0, offerName);
        // Balances are read before each purchase because they carry over from row to row:
        // WildBooster grows by 2, 2, 11 and 1 over the loop.
        std::vector<int> before;
        for (const auto& [item, count] : c.items)
            before.push_back(InventoryManager::itemCount(item));
        const int coins = CoinWallet::coins();

        notifyItemBought(c.product);
        step(1);

        EXPECT_EQ(scene_->getChildByName(offerName), nullptr) << c.product;
        EXPECT_EQ(CoinWallet::coins(), coins + c.coins) << c.product;
        for (size_t i = 0; i < c.items.size(); ++i)
            EXPECT_EQ(InventoryManager::itemCount(c.items[i].first), before[i] + c.items[i].second)
                << c.product << " item " << static_cast<int>(c.items[i].first);
        auto* thanks =
            dynamic_cast<LayerSalesPurchaseComplete*>(scene_->getChildByName("LayerPurchaseComplete"));
        ASSERT_NE(thanks, nullptr) << c.product;
        // The thank-you popups share one child name, so the layout's name tells which kind was
        // made. Each is removed before the next row, whose lookup by that name could otherwise
        // find the old one.
        EXPECT_EQ(thanks->getChildren().at(0)->getName(), c.layout);
        thanks->removeFromParent();
    }
}

TEST_F(OfferPopupsTest, TheThankYouPopupShowsItsTitleAndClosesWithoutNotice) {
    setLanguageIndex(1);
    engine::RefPtr<LayerSalesPurchaseComplete> thanks(
        LayerSalesPurchaseComplete::create(ESalesType::SaleOffer1));
    ASSERT_NE(thanks, nullptr);
    scene_->addChild(thanks.get());
    stepFrames(1);
    engine::Node* root = thanks->getChildren().at(0);
    EXPECT_EQ(textAt(root, kPanel + "title_text"), localString(17));
    EXPECT_FALSE(root->findChild(kPanel + "title")->isVisible());
    EXPECT_EQ(textAt(root, kPanel + "confirm_button/Text"), localString(3));
    clearNotifications();
    ASSERT_TRUE(tapWidget(thanks.get(), "confirm_button"));
    EXPECT_EQ(timelineOf(thanks.get())->lastPlayedRange(), std::make_pair(80, 100));
    // 0.4 s is more than the 20 closing frames need. Unlike an offer, this popup leaves no
    // check_show_layer behind.
    step(0.4);
    EXPECT_EQ(thanks->getParent(), nullptr);
    EXPECT_TRUE(notifications().empty());
}

}  // namespace
