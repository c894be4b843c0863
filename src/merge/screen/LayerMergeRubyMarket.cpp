/*
 * Draws the market's stored offers as cells and sells them. init binds the layout's nodes into
 * cells_ once, and each redraw reads the records again from MergeConfigManager, which also holds
 * the rubies and the refresh time, so the popup keeps no offers of its own. Taps reach onButton as
 * tags and lead to a purchase, a paid roll, an item chain or the close, while a one-second tick
 * runs the countdown. A bought item waits in a queue, and closing the market asks the board to
 * show what is pending.
 */
#include "merge/screen/LayerMergeRubyMarket.h"
#include "merge/screen/LayerMergeBoard.h"

#include <string>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "flow/LayerGuide.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/popups/LayerMergeItemChain.h"
#include "merge/shop/LayerMergeRubyMarketComplete.h"
#include "merge/shop/MergeShop.h"
#include "play/CoinWallet.h"
#include "play/HudItem.h"

namespace {
constexpr const char* kTable = "table_level_merge.csv";
constexpr const char* kSound = "everyonebl_exp_ancient";
constexpr const char* kTickKey = "merge_market_tick";
constexpr int kLayoutSlot = 5292;
constexpr int kOpenTo = 20;
// A cell's node is named by this slot's name followed by its index, counted from 0.
constexpr int kCellSlot = 40;
constexpr int kCaptionRow = 2;
constexpr int kStockRow = 3;
constexpr float kTickSeconds = 1.0f;

// Compared with the record's currency field: it selects both the icon drawn and the purse charged,
// and kFree charges neither.
enum Currency { kFree = 0, kCoins = 1, kRubies = 2 };

// Accepts null because a Cell's pointers start as null and stay so when bindCell gets no node.
void show(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}
}  // namespace

// The guide_taped observer captures this, so it has to go with the popup, or a later guide tap
// would call into a destroyed object.
LayerMergeRubyMarket::~LayerMergeRubyMarket() {
    engine::NotificationCenter::instance().removeAllObservers(this);
}

// The sprite sheet is loaded first because pictures are set by frame name, and the cells are bound
// before refreshDisplay so that it has nodes to fill. The direct tick(0) writes the countdown at
// once, where the schedule alone would leave it unset for the first second.
bool LayerMergeRubyMarket::init() {
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(LayerMergeBoard::kSpriteSheet);
    if (!openLayout(kLayoutSlot, kOpenTo, kSound))
        return false;
    setCloseSound(kSound);
    panel_ = child<engine::Node>(slotPath({3, 4, 6}));
    wire(child<engine::ui::Widget>(slotPath({3, 4, 12})), kCloseTag);
    wire(child<engine::ui::Widget>(slotPath({5300, 46})), kRefreshTag);
    countdown_ = child<engine::Node>(slotPath({5300, 4960}));
    for (int n = 0; n < MergeConfigManager::kMarketOffers; ++n)
        bindCell(n, engine::findChild<engine::Node>(panel_, nameFromTable(kCellSlot) + std::to_string(n)));
    refreshDisplay();
    tick(0);
    schedule([this](float dt) { tick(dt); }, kTickSeconds, kTickKey);
    // Step 2 is stored only when showKeyGuide returns true, so a guide that was refused is not
    // recorded as reached; step 1 below follows the same rule.
    engine::NotificationCenter::instance().addObserver(this, "guide_taped", [this](engine::Ref*) {
        if (LayerGuide* guide = LayerGuide::instance;
            guide && guide->showKeyGuide(KeyGuide::MergeStoreGuide2, panel_))
            MergeConfigManager::set(EMergeConfig::StoreGuideStep, 2);
    });
    if (LayerGuide* guide = LayerGuide::instance;
        guide && guide->showKeyGuide(KeyGuide::MergeStoreGuide1, panel_))
        MergeConfigManager::set(EMergeConfig::StoreGuideStep, 1);
    return true;
}

void LayerMergeRubyMarket::bindCell(int n, engine::Node* cell) {
    if (!cell)
        return;
    // The index is carried in the tags: cell 3 buys under 10 + 3 = 13 and shows its item under 1 +
    // 3 = 4, and onButton subtracts the base again.
    Cell& c = cells_[static_cast<size_t>(n)];
    const auto at = [cell](const std::string& path) { return engine::findChild<engine::Node>(cell, path); };
    c.picture = engine::findChild<engine::Sprite>(cell, nameFromTable(650));
    c.name = at("name_text");
    c.stock = at("stock_text");
    c.badge = at("badge");
    c.badgeLabel = at("badge/Text");
    c.soldOut = at("sold_out");
    c.buy = wire(engine::findChild<engine::ui::Widget>(cell, nameFromTable(44)), kFirstBuyTag + n);
    c.price = at(nameFromTable(44) + "/price_text");
    c.coin = at(nameFromTable(44) + "/coin_icon");
    c.ruby = at(nameFromTable(44) + "/ruby_icon");
    c.free = at(nameFromTable(44) + "/free_mark");
    wire(engine::findChild<engine::ui::Widget>(cell, "info_button"), kFirstInfoTag + n);
    setLabelText(at("offer_caption"), LocalText::getCell(kTable, kCaptionRow));
}

int LayerMergeRubyMarket::offerPrice(const MergeMarketRecord& offer) {
    // A percent below 1 means that there is no discount, not that the offer is free; drawCell uses
    // the same limit for the badge.
    if (offer.pricePercent < 1)
        return offer.price;
    // A price of 250 at 30 percent gives 7500 / 100 = 75. The division drops the fraction, so 15
    // at 30 percent costs 4. The product is formed in long long so that a large price cannot
    // overflow an int.
    return static_cast<int>(static_cast<long long>(offer.pricePercent) * offer.price / 100);
}

void LayerMergeRubyMarket::refreshDisplay() {
    const auto offers = MergeConfigManager::marketRecords();
    for (size_t n = 0; n < offers.size(); ++n)
        drawCell(cells_[n], offers[n]);
}

void LayerMergeRubyMarket::drawCell(Cell& cell, const MergeMarketRecord& offer) {
    setLabelText(cell.name, NodeMergeItem::displayName(offer.type) + " lv." + std::to_string(offer.level));
    if (cell.picture)
        cell.picture->setSpriteFrame(NodeMergeItem::pictureName(offer.type, offer.level));
    const bool inStock = offer.stock >= 1;
    show(cell.soldOut, !inStock);
    // This sets the badge by stock alone, and the block below then narrows it to discounted
    // offers, so the loop has to come first.
    for (engine::Node* part : {static_cast<engine::Node*>(cell.buy), cell.stock, cell.badge})
        show(part, inStock);
    if (inStock) {
        const bool discounted = offer.pricePercent >= 1;
        show(cell.badge, discounted);
        // pricePercent is the part still to be paid, so the badge shows the remainder: 30 is drawn
        // as 70% OFF.
        if (discounted)
            setLabelText(cell.badgeLabel, std::to_string(100 - offer.pricePercent) + "%\nOFF");
        setLabelText(cell.price, std::to_string(offerPrice(offer)));
    }
    setLabelText(cell.stock, std::to_string(offer.stock) + " " + LocalText::getCell(kTable, kStockRow));
    show(cell.ruby, offer.currency == kRubies);
    show(cell.coin, offer.currency == kCoins);
    show(cell.price, offer.currency != kFree);
    show(cell.free, offer.currency == kFree);
}

// A roll the countdown makes (the refresh time passed while the market was closed, or a block
// ended) is drawn at once, so that the cells always show the offers a tap buys.
void LayerMergeRubyMarket::tick(float /*dt*/) {
    // Must be read before marketRefreshSeconds, since that call may roll the market and move the
    // refresh time; comparing the two values afterwards reveals the roll.
    const int before = MergeConfigManager::get(EMergeConfig::MarketRefreshTime);
    const int left = MergeConfigManager::marketRefreshSeconds();
    setLabelText(countdown_, formatClockShort(left));
    if (left == 0 || MergeConfigManager::get(EMergeConfig::MarketRefreshTime) != before)
        refreshDisplay();
}

// With eight offers the tags are 0 for close, 1 to 8 for info, 9 for refresh and 10 to 17 for
// buying. A ninth offer would give an info button tag 9, which is taken as a refresh because that
// test comes first.
void LayerMergeRubyMarket::onButton(engine::ui::Widget* /*widget*/, int tag) {
    if (tag == kCloseTag)
        closeWith(kPopupCloseFrom, kPopupCloseTo, kPopupCloseSeconds, [] {
            // Items bought here wait in the queue until the board places them.
            if (LayerMergeBoard* board = LayerMergeBoard::instance) {
                board->checkGuide();
                board->showPendingItemsPopup();
            }
        });
    else if (tag == kRefreshTag)
        refreshOffers();
    else if (tag >= kFirstBuyTag && tag < kFirstBuyTag + MergeConfigManager::kMarketOffers)
        buy(tag - kFirstBuyTag);
    else if (tag >= kFirstInfoTag && tag < kFirstInfoTag + MergeConfigManager::kMarketOffers)
        showOffer(tag - kFirstInfoTag);
}

void LayerMergeRubyMarket::showOffer(int n) {
    const MergeMarketRecord offer = MergeConfigManager::marketRecords()[static_cast<size_t>(n)];
    LayerMergeItemChain::open(getParent(), offer.type, offer.level);
}

// With 19 rubies the store opens and the offers stay as they are; with 20 the price is taken, the
// market rolls, and only then are the cells redrawn from the new records.
void LayerMergeRubyMarket::refreshOffers() {
    if (MergeConfigManager::rubies() < kRefreshRubies) {
        openMergeStore(this, MergeStoreFor::Rubies);
        return;
    }
    MergeConfigManager::addRubies(-kRefreshRubies);
    MergeConfigManager::rollMarket();
    refreshDisplay();
}

// Stock and funds are checked before anything changes, so a refused purchase leaves purse, queue
// and stock alone. A free offer passes both currency branches and goes straight to the queue.
void LayerMergeRubyMarket::buy(int n) {
    // Held as a copy, so the type and level given to the queue and the completion popup stay those
    // of the tap, whatever marketItemBought does to the stored record.
    const MergeMarketRecord offer = MergeConfigManager::marketRecords()[static_cast<size_t>(n)];
    if (offer.stock < 1)
        return;
    const int price = offerPrice(offer);
    if (offer.currency == kRubies) {
        if (MergeConfigManager::rubies() < price) {
            openMergeStore(getParent(), MergeStoreFor::Rubies);
            return;
        }
        MergeConfigManager::addRubies(-price);
    } else if (offer.currency == kCoins) {
        if (CoinWallet::coins() < price) {
            engine::NotificationCenter::instance().postNotification("show_coins_store");
            return;
        }
        CoinWallet::addCoins(-price);
    }
    MergeConfigManager::queueAddItem(offer.type, offer.level);
    MergeConfigManager::marketItemBought(offer.type, offer.level);
    auto* complete = dynamic_cast<LayerMergeRubyMarketComplete*>(
        addNamedPopup(getParent(), LayerMergeRubyMarketComplete::kChildName,
                      [] { return LayerMergeRubyMarketComplete::create(); }));
    if (complete)
        complete->setItem(offer.type, offer.level);
    refreshDisplay();
}
