/*
 * Runs the popups around the bingo screens: help, the pack shop, the step-by-step sale, the
 * congratulations that lead into the done popup, and the ticket panel of a level. Bought and
 * claimed rewards are added through grantAll first, and the reward flights shown afterwards are
 * just display, so closing a popup early loses nothing from the shop or the sale. Payments are
 * split in two: a button asks PurchaseRegistry for a product, and a static handler later grants it
 * whether or not the popup is still open. Sale progress lives in PandaBingoState, and
 * refreshScreens brings an open main screen or board up to date.
 */
#include "panda/bingo/PandaBingoPopups.h"

#include <string>
#include <vector>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "events/EventTicketCounter.h"
#include "panda/PandaScreens.h"
#include "panda/bingo/LayerPandaBingo.h"
#include "panda/bingo/LayerPandaBingoBoard.h"
#include "panda/bingo/PandaBingoState.h"
#include "play/HudItem.h"
#include "play/InventoryManager.h"
#include "play/RewardIcons.h"

namespace {
using State = PandaBingoState;

// Name table slots of the layouts. kPanelSlot is turned into a name for initPanel, while the
// others go to openLayout as numbers.
constexpr int kHelpSlot = 3629;
constexpr int kShopSlot = 3578;
constexpr int kShopCompleteSlot = 3592;
constexpr int kSaleSlot = 3605;
constexpr int kCongratsSlot = 3548;
constexpr int kDoneSlot = 3639;
constexpr int kPanelSlot = 3560;
// Plain text for the paid card's button. The purchase request does not use it; that carries just
// the product number.
constexpr const char* kPaidPrice = "$6.99";
// The line over a sale card: a gift on the free cards, the offer on the paid one.
constexpr int kFreeOfferRow = 124;
constexpr int kPaidOfferRow = 125;

// Coins get the thousands format without a prefix, while other items get an "x", so a count of 3
// reads "x3".
std::string amountOf(const ShownReward& reward) {
    return reward.item == GameItem::Coins ? LocalText::formatThousandsText(std::to_string(reward.count))
                                          : "x" + std::to_string(reward.count);
}

// Either screen may be absent under the parent, in which case it is skipped, so callers need not
// know what is open.
void refreshScreens(engine::Node* parent) {
    if (auto* main = childOf<LayerPandaBingo>(parent, LayerPandaBingo::kNameSlot))
        main->refreshDisplay();
    if (auto* board = childOf<LayerPandaBingoBoard>(parent, LayerPandaBingoBoard::kNameSlot))
        board->refreshDisplay();
}
}  // namespace

void openPandaBingoHelp(engine::Node* parent) {
    addNamedPopup(parent, LayerPandaBingoHelp::kName, [] { return LayerPandaBingoHelp::create(); });
}

// The name given here is the one onPackBought looks up to find an open shop, so both must keep
// using kNameSlot.
void openPandaBingoShop(engine::Node* parent) {
    addNamedPopup(parent, nameFromTable(LayerPandaBingoShop::kNameSlot),
                  [] { return LayerPandaBingoShop::create(); });
}

// onOfferBought finds the open sale by this same kNameSlot name.
void openPandaBingoSale(engine::Node* parent) {
    addNamedPopup(parent, nameFromTable(LayerPandaBingoSale::kNameSlot),
                  [] { return LayerPandaBingoSale::create(); });
}

void openPandaBingoCongrats(engine::Node* parent) {
    addNamedPopup(parent, nameFromTable(LayerPandaBingoCongrats::kNameSlot),
                  [] { return LayerPandaBingoCongrats::create(); });
}

// Help ---------------------------------------------------------------------------------------------

bool LayerPandaBingoHelp::init() {
    if (!openLayout(kHelpSlot, 108))
        return false;
    setBackdropOpacity(200);
    engine::Node* group = find(root(), nameFromTable(3));
    // Each entry pairs a label's name slot with its row in the panda text table and the line count
    // for wrapping.
    const struct {
        int slot;
        int row;
        int lines;
    } texts[] = {{71, 115, 2}, {72, 116, 1}, {73, 117, 3}};
    for (const auto& text : texts)
        setLabelTextWrapped(find(group, nameFromTable(text.slot)),
                            LocalText::getCell(kPandaTextTable, text.row), text.lines);
    engine::Node* label = find(group, nameFromTable(30));
    setLabelTextById(label, 328);
    showTitleByLanguage(find(group, nameFromTable(6)), label);
    wire(engine::findChild<engine::ui::Widget>(group, nameFromTable(12)), 0);
    return true;
}

void LayerPandaBingoHelp::onButton(engine::ui::Widget*, int) {
    closeWith(120, 140, false);
}

// Shop ---------------------------------------------------------------------------------------------

bool LayerPandaBingoShop::init() {
    if (!openLayout(kShopSlot, 50))
        return false;
    setBackdropOpacity(200);
    scaleBackgroundToScreen(root());
    engine::Node* popup = find(root(), slotPath({3, 4}));
    wire(engine::findChild<engine::ui::Widget>(popup, nameFromTable(12)), 0);
    // Packs count from 1 in the layout and in the button tags, but from 0 in shopRewardItems: pack
    // 2 reads entry 1. Tag 0 is left for the close button.
    for (int k = 1; k <= 3; ++k) {
        engine::Node* pack = find(popup, named(40, k));
        const auto& items = State::shopRewardItems[static_cast<std::size_t>(k - 1)];
        // The first item of a pack is drawn at full size and the ones after it at 0.6. The icon's
        // place in the layout also counts from 1.
        for (std::size_t p = 0; p < items.size(); ++p) {
            engine::Node* icon = addIcon(find(pack, named(2644, static_cast<int>(p) + 1)), items[p], 18,
                                         false, p == 0 ? 1.0f : 0.6f);
            if (engine::Node* text = find(icon, "Text"))
                text->setScale(1.1f);
        }
        wire(engine::findChild<engine::ui::Widget>(pack, nameFromTable(44)), k);
    }
    // Only the first pack gets this line; it is also the one pack that onPackBought locks after a
    // purchase.
    setLabelText(find(popup, named(40, 1) + "/" + nameFromTable(243)),
                 LocalText::getCell(kPandaTextTable, 121) + ": 1");
    refreshBuyState();
    return true;
}

// Works out from the saved purchase time whether the first pack can be bought, and shows one of
// the two button faces. Both faces are hidden first, so a repeated call cannot leave the two
// showing together.
void LayerPandaBingoShop::refreshBuyState() {
    auto* button = engine::findChild<engine::ui::Widget>(
        root(), slotPath({3, 4}) + "/" + named(40, 1) + "/" + slotPath({44}));
    engine::Node* buyable = find(button, nameFromTable(3480));
    engine::Node* bought = find(button, nameFromTable(3591));
    showIf(buyable, false);
    showIf(bought, false);
    // Zero means that no purchase time is stored. With a time of 1000 the pack stays locked while
    // the clock is below 1000 + kPackLockSeconds, and opens at exactly that second.
    const int t = static_cast<int>(getDoubleSetting(kLockKey, 0));
    const bool locked = t != 0 && nowSeconds() - t < kPackLockSeconds;
    showIf(locked ? bought : buyable, true);
    if (button)
        button->setEnabled(!locked);
    // An expired time is cleared, so later calls take the plain "nothing stored" path.
    if (!locked && t != 0)
        setDoubleSetting(kLockKey, 0);
}

// Tags 1 to 3 ask for a purchase and leave the shop open; nothing is granted here. Tag 2 asks for
// kFirstProduct + 1, which onPackBought turns back into pack index 1. The remaining tag, 0, closes
// the shop, and its button is disabled so that a second tap cannot close it again.
void LayerPandaBingoShop::onButton(engine::ui::Widget* widget, int tag) {
    if (tag >= 1 && tag <= 3) {
        playEffect(kSoundButton);
        PurchaseRegistry::requestPurchase(kFirstProduct + tag - 1);
        return;
    }
    widget->setEnabled(false);
    closeWith(80, 100, false);
}

// Static because the purchase can finish when no shop is open. The grant comes before any lookup
// of screens, so it does not depend on them.
void LayerPandaBingoShop::onPackBought(engine::Node* scene, const Purchase& purchase) {
    const int pack = purchase.product - kFirstProduct;
    // Products outside the three packs are ignored; this also keeps the index below within
    // shopRewardItems.
    if (pack < 0 || pack > 2)
        return;
    grantAll(State::shopRewardItems[static_cast<std::size_t>(pack)]);
    // The time must be stored before refreshBuyState runs, since that method reads it to show the
    // pack as bought.
    if (pack == 0)
        setDoubleSetting(kLockKey, nowSeconds());
    if (auto* shop = childOf<LayerPandaBingoShop>(scene, kNameSlot))
        shop->refreshBuyState();
    refreshScreens(scene);
    if (scene)
        scene->addChild(LayerPandaBingoShopComplete::create(pack), 0, LayerPandaBingoShopComplete::kName);
}

// Shows the contents of a pack that onPackBought has already granted. The index counts from 0 and
// is kept for the collect button, which needs it to find the same panel and items again.
bool LayerPandaBingoShopComplete::init(int pack) {
    if (!openLayout(kShopCompleteSlot, 20))
        return false;
    pack_ = pack;
    engine::Node* popup = find(root(), slotPath({3, 4}));
    auto* collect = wire(engine::findChild<engine::ui::Widget>(popup, nameFromTable(13)), 0);
    setLabelTextById(find(collect, "Text"), 3);
    setLabelTextById(find(popup, nameFromTable(6) + "/Text"), 17);
    // The layout holds one panel per pack, and just the bought one stays visible: index 0 shows
    // panel 1.
    for (int k = 1; k <= 3; ++k)
        showIf(find(popup, named(40, k)), k == pack + 1);
    engine::Node* panel = find(popup, named(40, pack + 1));
    const auto& items = State::shopRewardItems[static_cast<std::size_t>(pack)];
    // The pack's coin amount shows only for a pack that holds coins.
    showIf(find(panel, nameFromTable(194)), false);
    for (std::size_t p = 0; p < items.size(); ++p) {
        const bool coins = items[p].item == GameItem::Coins;
        // Coins are drawn with a different item picture and a smaller scale, and their amount goes
        // to the panel's own label instead of the one on the icon. That label was hidden above, so
        // it appears only when the loop meets coins.
        engine::Node* icon = addIcon(find(panel, named(116, static_cast<int>(p) + 1)),
                                     {coins ? static_cast<GameItem>(21) : items[p].item, items[p].count}, 5,
                                     true, coins ? 0.55f : 0.8f);
        showIf(find(icon, nameFromTable(194)), !coins);
        if (coins)
            setLabelText(showIf(find(panel, nameFromTable(194)), true),
                         LocalText::formatThousands(items[p].count));
    }
    return true;
}

// Starts the reward flights from the places where the icons stand, then closes once they have had
// time to finish. No grant happens here.
void LayerPandaBingoShopComplete::onButton(engine::ui::Widget* widget, int) {
    widget->setEnabled(false);
    engine::Node* panel = find(root(), slotPath({3, 4}) + "/" + named(40, pack_ + 1));
    const auto& items = State::shopRewardItems[static_cast<std::size_t>(pack_)];
    std::vector<RewardFlight> flights;
    for (std::size_t p = 0; p < items.size(); ++p)
        flights.push_back({items[p], worldCentre(find(panel, named(116, static_cast<int>(p) + 1)))});
    showGrantedRewards(getParent(), flights, 0.1f, pack_ == 0 ? 0 : 0.2f, 0.5f);
    // The first pack has a fixed wait. For the others each item after the first adds 0.2 s, the
    // same step passed to showGrantedRewards: three items give 2 * 0.2 + 1.5 = 1.9 s.
    const float wait = pack_ == 0 ? 1.3f : static_cast<float>(items.size() - 1) * 0.2f + 1.5f;
    callAfterDelay(
        this,
        [this] {
            refreshScreens(getParent());
            closeWith(80, 100, false);
        },
        wait);
}

// Sale ---------------------------------------------------------------------------------------------

engine::Node* LayerPandaBingoSale::card(int offer) const {
    // Offers count from 0 and the layout's cards from 1, so offer 0 is card 1.
    return find(root(), slotPath({3, 4}) + "/" + named(40, offer + 1));
}

engine::Node* LayerPandaBingoSale::body(int offer) const {
    return find(card(offer), "Node");
}

// Fills every card once. What depends on the current step (locks, frames, enabled buttons) is left
// to refreshDisplay, called at the end and again after each claim.
bool LayerPandaBingoSale::init() {
    if (!openLayout(kSaleSlot, 40))
        return false;
    setBackdropOpacity(200);
    wire(child<engine::ui::Widget>(slotPath({3, 4, 12})), 0);
    // The timelines are kept by offer index because refreshDisplay and showClaim move each card on
    // its own. The card at index 4 uses a different animation from the rest.
    for (int t = 0; t < State::kSaleOffers; ++t) {
        timelines_[static_cast<std::size_t>(t)] =
            playLayoutTimeline(card(t), nameFromTable(t == 4 ? 3612 : 3613), 0, 0, false);
        engine::Node* cardBody = body(t);
        const bool second = t == 1;
        showIf(find(cardBody, "Node1"), !second);
        // The second card has its own row node, "Node2"; the others use "Node1". showClaim repeats
        // this choice to find where the flights start, so the two must agree.
        engine::Node* row = showIf(find(cardBody, second ? "Node2" : "Node1"), true);
        showIf(find(cardBody, "Node2"), second);
        // A card with fewer items than its row's places leaves the spare count labels unseen.
        for (engine::Node* label : row ? row->getChildren() : std::vector<engine::Node*>{})
            if (label->getName().starts_with(nameFromTable(3619)))
                label->setVisible(false);
        int j = 0;
        for (const ShownReward& reward : State::saleRewardItems[static_cast<std::size_t>(t)]) {
            ++j;
            const bool coins = reward.item == GameItem::Coins;
            engine::Node* icon = addIcon(find(row, named(2644, j)), reward, 18, false,
                                         t == 4 ? 0.56f : (coins ? 0.85f : 0.9f));
            // The icon's own count is hidden because the amount is written to the row's label
            // instead, which was hidden above and is shown again for each real item.
            showIf(find(icon, "Text"), false);
            setLabelText(showIf(find(row, named(3619, j)), true), amountOf(reward));
        }
        setLabelText(showIf(find(cardBody, nameFromTable(3614)), t != kPaidOffer),
                     LocalText::getCell(kPandaTextTable, kFreeOfferRow));
        setLabelText(showIf(find(cardBody, nameFromTable(3615)), t == kPaidOffer),
                     LocalText::getCell(kPandaTextTable, kPaidOfferRow));
        // Cards 0 to 3 show the one mark matching their position: card 2 shows mark 3. The loop
        // does not run for card 4, whose marks stay as they are.
        for (int mark = 1; mark <= 4 && t < 4; ++mark)
            showIf(find(cardBody, nameFromTable(3616) + "/" + named(3617, mark)), mark == t + 1);
        // The tag is the offer index plus one, since 0 belongs to the close button.
        auto* button = wire(engine::findChild<engine::ui::Widget>(cardBody, nameFromTable(44)), t + 1);
        engine::Node* price = find(button, nameFromTable(34));
        if (t == kPaidOffer)
            setLabelText(price, kPaidPrice);
        else
            setLabelTextById(price, 322);
    }
    // Blocks both the offers and the close button until the opening has played; the callback then
    // starts the looping frames and releases them.
    busy_ = true;
    callAfterDelay(
        this,
        [this] {
            timeline()->gotoFrameAndPlay(45, 145, true);
            busy_ = false;
        },
        2.0f / 3);
    // The store's sheet covers the game while a payment is asked for: coming back without one
    // leaves the sale usable again.
    engine::NotificationCenter::instance().addObserver(this, kForegroundNotification, [this](engine::Ref*) {
        if (waitingForPurchase_) {
            waitingForPurchase_ = false;
            busy_ = false;
        }
    });
    refreshDisplay();
    return true;
}

// The observer's callback captures this popup, so it has to be removed before the object goes
// away.
LayerPandaBingoSale::~LayerPandaBingoSale() {
    engine::NotificationCenter::instance().removeAllObservers(this);
}

// Shows the saved sale step on the cards. With step 2, cards 0 and 1 are claimed (button hidden,
// "buyOk" shown), card 2 is open with its frame lit, and the later cards keep a visible but
// disabled button with a lock.
void LayerPandaBingoSale::refreshDisplay() {
    const int n = State::saleStep();
    for (int i = 0; i < State::kSaleOffers; ++i) {
        engine::Node* cardBody = body(i);
        auto* button = engine::findChild<engine::ui::Widget>(cardBody, nameFromTable(44));
        if (button) {
            button->setEnabled(i == n);
            button->setVisible(i >= n);
        }
        showIf(find(cardBody, "frame"), i == n);
        showIf(find(cardBody, nameFromTable(91)), i == n);
        showIf(find(button, "lock"), i != n);
        showIf(find(cardBody, "buyOk"), i < n);
        // Claimed cards are held at frame 25, so a sale reopened halfway looks the same as one
        // played through.
        if (i < n && timelines_[static_cast<std::size_t>(i)])
            timelines_[static_cast<std::size_t>(i)]->gotoFrameAndPause(25);
    }
}

// Grants the offer and moves the saved step on. Returns true when the step has come back to 0,
// meaning that this claim ended a round and the cards start over.
bool LayerPandaBingoSale::claim(int offer) {
    grantAll(State::saleRewardItems[static_cast<std::size_t>(offer)]);
    State::advanceSaleStep();
    return State::saleStep() == 0;
}

void LayerPandaBingoSale::onButton(engine::ui::Widget* widget, int tag) {
    if (tag == 0) {
        // Waiting on a payment leaves the close usable; a claim that is showing does not.
        if (busy_ && !waitingForPurchase_)
            return;
        widget->setEnabled(false);
        closeWith(180, 200, false);
        return;
    }
    if (busy_)
        return;
    const int offer = tag - 1;
    // Only the card at the current step can be claimed; taps on others end here, even if their
    // button were enabled.
    if (offer != State::saleStep())
        return;
    playEffect(kSoundButton);
    // Set before the purchase is requested, so a second tap cannot ask for it twice. It is
    // released by the foreground observer, by onOfferBought, or at the end of the claim animation.
    busy_ = true;
    if (offer == kPaidOffer) {
        waitingForPurchase_ = true;
        PurchaseRegistry::requestPurchase(kProduct);
        return;
    }
    // The claim is settled before the animation starts; showClaim just needs to know whether the
    // round restarted.
    showClaim(offer, claim(offer));
}

// Handles a finished payment, with or without an open sale. If the sale stands at the paid offer,
// the purchase counts as its claim and advances the step; otherwise the rewards are granted and
// the step stays where it is.
void LayerPandaBingoSale::onOfferBought(engine::Node* scene, const Purchase&) {
    const bool current = State::saleStep() == kPaidOffer;
    bool restarted = false;
    if (current)
        restarted = claim(kPaidOffer);
    else
        grantAll(State::saleRewardItems[kPaidOffer]);
    auto* sale = childOf<LayerPandaBingoSale>(scene, kNameSlot);
    if (!sale)
        return;
    // With this flag off and busy_ on, the close button is blocked while the claim plays. The
    // foreground observer may already have cleared both flags, which is why busy_ is set again
    // below.
    sale->waitingForPurchase_ = false;
    if (current) {
        sale->busy_ = true;
        sale->showClaim(kPaidOffer, restarted);
    } else {
        sale->busy_ = false;
        sale->refreshDisplay();
    }
}

// Plays a claim that is already granted and saved: the card's own animation and the reward
// flights, then either the reset of all cards or the opening of the next one. busy_ stays on until
// the last step of either path.
void LayerPandaBingoSale::showClaim(int offer, bool restarted) {
    if (engine::Timeline* cardTimeline = timelines_[static_cast<std::size_t>(offer)])
        cardTimeline->gotoFrameAndPlay(0, 20, false);
    engine::Node* row = find(body(offer), offer == 1 ? "Node2" : "Node1");
    const auto& rewards = State::saleRewardItems[static_cast<std::size_t>(offer)];
    std::vector<RewardFlight> flights;
    for (std::size_t j = 0; j < rewards.size(); ++j)
        flights.push_back({rewards[j], worldCentre(find(row, named(2644, static_cast<int>(j) + 1)))});
    showGrantedRewards(getParent(), flights, 0.1f, 0.2f, 0.5f);
    for (const std::string& highlight : {std::string("frame"), nameFromTable(91)}) {
        // FadeIn runs after Hide, so the opacity is restored out of sight. Without it, the
        // highlight would still be transparent when refreshDisplay shows it again in a new round.
        if (engine::Node* node = find(body(offer), highlight))
            node->runAction(
                engine::Sequence::create({engine::DelayTime::create(0.2f), engine::FadeOut::create(0.2f),
                                          engine::Hide::create(), engine::FadeIn::create(0.01f)}));
    }
    // Time for the flights, 0.2 s per item. With two items it is 0.4, so a restart begins after
    // 1.9 s and the next card starts to open after 1.4 s.
    const float w = static_cast<float>(rewards.size()) * 0.2f;
    if (restarted) {
        callAfterDelay(
            this,
            [this] {
                refreshDisplay();
                for (int i = 0; i < State::kSaleOffers; ++i) {
                    engine::Timeline* t = timelines_[static_cast<std::size_t>(i)];
                    if (!t)
                        continue;
                    // All cards jump to the first frame of the reset animation together, then
                    // start it one after another, 0.07 s apart. The card at index 4 starts after
                    // 0.28 s, before busy_ is released at 0.5 s.
                    t->gotoFrameAndPause(160);
                    callAfterDelay(
                        this, [t] { t->gotoFrameAndPlay(160, 195, false); }, static_cast<float>(i) * 0.07f);
                }
                callAfterDelay(
                    this, [this] { busy_ = false; }, 0.5f);
            },
            w + 1.5f);
        return;
    }
    // Taken now and captured by value, so the delayed callback opens the card that follows this
    // claim.
    const int next = State::saleStep();
    callAfterDelay(
        this,
        [this, next] {
            if (engine::Timeline* t = timelines_[static_cast<std::size_t>(next)])
                t->gotoFrameAndPlay(80, 110, false);
            callAfterDelay(
                this,
                [this] {
                    // The display is refreshed after the opening animation, not before it, because
                    // the refresh switches the lock, frame and button at once and would spoil the
                    // effect.
                    refreshDisplay();
                    refreshScreens(getParent());
                    busy_ = false;
                },
                0.5f);
        },
        w + 1);
}

// Congratulations and done ---------------------------------------------------------------------------

bool LayerPandaBingoCongrats::init() {
    if (!openLayout(kCongratsSlot, 20))
        return false;
    setLabelText(child<engine::Node>(nameFromTable(2981)), LocalText::getCell(kPandaTextTable, 91));
    setLabelText(child<engine::Node>(nameFromTable(2982)), LocalText::getCell(kPandaTextTable, 122));
    auto* collect = wire(child<engine::ui::Widget>(nameFromTable(250)), 0);
    setLabelTextById(find(collect, nameFromTable(251)), 144);
    for (int i = 0; i < 3; ++i) {
        const ShownReward& reward = State::topRewardItems[static_cast<std::size_t>(i)];
        // The holders are named from "tool_1", one above the reward index; onButton uses the same
        // names as the starting points of the flights.
        engine::Node* holder = child<engine::Node>("tool_" + std::to_string(i + 1));
        addIcon(holder, reward, 15, false, 0.6f);
        setLabelText(find(holder, nameFromTable(3558)), amountOf(reward));
    }
    return true;
}

// Plays the flights of the top rewards, closes after 2.1 s and then opens the done popup. It does
// not call grantAll itself.
void LayerPandaBingoCongrats::onButton(engine::ui::Widget* widget, int) {
    widget->setEnabled(false);
    std::vector<RewardFlight> flights;
    for (int i = 0; i < 3; ++i)
        flights.push_back({State::topRewardItems[static_cast<std::size_t>(i)],
                           worldCentre(child<engine::Node>("tool_" + std::to_string(i + 1)))});
    showGrantedRewards(getParent(), flights, 0.2f, 0.2f, 0.5f);
    callAfterDelay(
        this,
        [this] {
            // The parent is taken before closing starts, and the next delay is attached to it, so
            // opening the done popup does not depend on this closing one.
            engine::Node* parent = getParent();
            closeWith(80, 100, false);
            callAfterDelay(
                parent,
                [parent] {
                    addNamedPopup(parent, nameFromTable(LayerPandaBingoDone::kNameSlot),
                                  [] { return LayerPandaBingoDone::create(); });
                },
                1.0f / 3 + 0.1f);
        },
        2.1f);
}

bool LayerPandaBingoDone::init() {
    if (!openLayout(kDoneSlot, 20))
        return false;
    engine::Node* popup = find(root(), slotPath({3, 4}));
    setLabelTextWrapped(find(popup, nameFromTable(243)), LocalText::getCell(kPandaTextTable, 123), 2);
    auto* next = wire(engine::findChild<engine::ui::Widget>(popup, nameFromTable(13)), 0);
    setLabelTextById(find(next, nameFromTable(3646)), 3);
    return true;
}

// Last link of the chain from the congratulations: once this popup has had time to close, the main
// bingo screen replays its opening.
void LayerPandaBingoDone::onButton(engine::ui::Widget* widget, int) {
    widget->setEnabled(false);
    engine::Node* parent = getParent();
    closeWith(80, 100, false);
    callAfterDelay(
        parent,
        [parent] {
            // The main screen is looked up when the delay ends, not when the button is tapped, so
            // nothing happens if it has been closed in between.
            if (auto* main = childOf<LayerPandaBingo>(parent, LayerPandaBingo::kNameSlot))
                main->replayOpening();
        },
        1.0f / 3);
}

// Level panel ----------------------------------------------------------------------------------------

bool LayerPandaBingoBee::init() {
    const std::string panel = nameFromTable(153) + "/";
    if (!initPanel(nameFromTable(kPanelSlot), 275,
                   {panel + nameFromTable(88), panel + nameFromTable(84), panel + nameFromTable(86),
                    panel + nameFromTable(91)}))
        return false;
    setLabelText(find(root(), panel + nameFromTable(82)), LocalText::getCell(kPandaTextTable, 114));
    // Passes on the tickets counted by NodePandaBingoTicket. Adding them to the state and reading
    // the progress are handed over as functions, so the progress is read when creditAndShow asks
    // for it and not fixed before the tickets are added.
    creditAndShow(
        NodePandaBingoTicket::takeCount(), [](int n) { State::addTickets(n); },
        [] {
            return PanelProgress{State::playsAffordable(), State::hasTicketsForDraw()};
        });
    return true;
}
