/*
 * Shows a chain of offers as a row of cells, sells or gives away the first one and slides the next
 * into its place. The chain position lives in EggSmashState, while a cell keeps its own copy of
 * table and index, so it can still show a collected offer after the state has moved on. A free
 * offer goes from onBuy to collectOffer; a paid one is requested from PurchaseRegistry and granted
 * in onOfferBought. For the current offer both advance the state, grant the items and then run
 * showCollected, whose flying icons lead to showNextOffer, which ends by redrawing the cells.
 */
#include "chance/egg/LayerEggSmashSale.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "chance/ChanceScreens.h"
#include "chance/egg/EggSmashPopups.h"
#include "chance/egg/EggSmashState.h"
#include "chance/egg/LayerEggSmash.h"
#include "engine/Actions.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "flow/LayerQuestRewardPane.h"
#include "play/CoinCounter.h"
#include "play/InventoryManager.h"
#include "play/RewardIcons.h"

using namespace chance;

namespace {
using State = EggSmashState;

constexpr int kLayoutSlot = 2629;
constexpr int kOverlaySlot = 2631;
constexpr int kGroupSlot = 3;
constexpr int kPopupSlot = 4;
constexpr int kCloseSlot = 12;
constexpr int kCountdownSlot = 7;
constexpr int kScrollSlot = 21;
constexpr int kCellSlot = 40;
constexpr int kCellTimeline = 2640;
constexpr int kCellBodySlot = 508;
constexpr int kShineSlot = 2642;
constexpr int kShineTimeline = 2643;
constexpr int kIconSlot = 2644;
constexpr int kBuySlot = 44;
constexpr int kPriceSlot = 34;
constexpr int kBitmapLabelSlot = 194;
constexpr const char* kWheelTable = "table_level_treasure_wheel.csv";
constexpr int kFreeTextRow = 22;
// The frame where the first cell's timeline rests; the other cells rest at 0, and the unlock plays
// from 0 up to here.
constexpr int kFirstFrame = 87;
// In cents, in the order of the product ids: the entry at k belongs to kFirstProduct + k, so the
// order matters to both lookups below.
constexpr int kPrices[] = {199, 299, 499, 699};
// How far the chain is searched for an offer of a purchase's price.
constexpr int kSearchSpan = 25;

// The first icon slot of each item count's group.
int firstIconOf(int n) {
    // Icon slots are numbered on through the groups: one item uses slot 0, two use 1 and 2, three
    // use 3 to 5, four use 6 to 9.
    switch (n) {
        case 2:
            return 1;
        case 3:
            return 3;
        case 4:
            return 6;
        default:
            return 0;
    }
}

// Counts of 0 and 1 both give group 0, so the result is a valid index into the four groups even
// for an empty offer.
int groupOf(int n) {
    return n >= 2 && n <= 4 ? n - 1 : 0;
}

// The clamp keeps a bad count in the table from running past the four icon groups.
int itemCount(bool loop, int index) {
    return std::clamp(State::offerEntryIn(loop, index, 0), 0, 4);
}

// An offer holds its item count at entry 0, its price at 1 and then pairs of item and amount: the
// third item (i = 2) is at 6 and its amount at 7.
void grantOffer(bool loop, int index) {
    for (int i = 0; i < itemCount(loop, index); ++i)
        InventoryManager::addItem(static_cast<GameItem>(State::offerEntryIn(loop, index, 2 + 2 * i)),
                                  State::offerEntryIn(loop, index, 3 + 2 * i));
}

// The chain position the purchase was made for: its target when the offer there has the price, else
// the first offer of that price from the current one on (in the main table, when the loop table has
// none).
std::pair<bool, int> offerBought(int product, int target) {
    const int price = LayerEggSmashSale::priceOfProduct(product);
    // A target packs both parts of a position: 7 is offer 3 of the loop table, 6 is offer 3 of the
    // main table. A negative target names no offer and goes straight to the search by price.
    if (target >= 0 && State::offerEntryIn(target % 2 != 0, target / 2, 1) == price)
        return {target % 2 != 0, target / 2};
    const bool loop = State::usesLoopTable();
    for (int k = 0; k < kSearchSpan; ++k)
        if (State::offerEntryIn(loop, State::offerIndex() + k, 1) == price)
            return {loop, State::offerIndex() + k};
    // This search starts at offer 0, so it also reaches main table offers that lie before the
    // current position.
    for (int index = 0; index < kSearchSpan; ++index)
        if (State::offerEntryIn(false, index, 1) == price)
            return {false, index};
    // With no offer of that price in reach, the purchase counts for the current offer, which the
    // caller then advances past.
    return {loop, State::offerIndex()};
}

}  // namespace

void openEggSmashSale(engine::Node* parent) {
    addNamedPopup(parent, nameFromTable(LayerEggSmashSale::kNameSlot),
                  [] { return LayerEggSmashSale::create(); });
}

// 499 is at k = 2 and gives kFirstProduct + 2. A price missing from kPrices gives the first
// product, so a new price in the offer table needs an entry there too.
int LayerEggSmashSale::productOfPrice(int cents) {
    for (int k = 0; k < 4; ++k)
        if (kPrices[k] == cents)
            return kFirstProduct + k;
    return kFirstProduct;
}

// Zero means the product is not one of this shop's; onOfferBought relies on that to ignore other
// purchases.
int LayerEggSmashSale::priceOfProduct(int product) {
    const int k = product - kFirstProduct;
    return k >= 0 && k < 4 ? kPrices[k] : 0;
}

// The shop ------------------------------------------------------------------------------------------

bool LayerEggSmashSale::init() {
    if (!openLayout(kLayoutSlot, 50))
        return false;
    setBackdropOpacity(200);
    overlay_ = slotChild(root(), {kOverlaySlot});
    addBlockingBackdrop(dynamic_cast<engine::ui::Widget*>(overlay_));
    showIf(overlay_, false);
    engine::Node* popup = slotChild(root(), {kGroupSlot, kPopupSlot});
    wire(slotChild<engine::ui::Widget>(popup, {kCloseSlot}), 0);
    auto* countdown = engine::findChild<engine::ui::Text>(popup, "time/" + nameFromTable(kCountdownSlot));
    // Clamped so that the label stays at zero once the time has run out instead of counting below
    // it.
    schedule([countdown](
                 float) { setLabelText(countdown, formatCountdownLong(std::max(State::secondsLeft(), 0))); },
             "countdown");
    auto* scroll = slotChild<engine::ui::ScrollView>(popup, {kScrollSlot});
    if (scroll)
        scroll->setScrollBarWidth(0);
    for (int i = 0; i < kCells; ++i) {
        engine::Node* widget = engine::findChild<engine::Node>(scroll, numberedName(kCellSlot, i));
        EggSmashShopItem* cell = EggSmashShopItem::create();
        cells_[static_cast<std::size_t>(i)] = cell;
        // The offer has to be set before bindWidget, which draws the cell at once from its table
        // and index.
        cell->setOffer(State::offerIndex() + i, i == 0);
        cell->bindWidget(widget, this);
        positions_[static_cast<std::size_t>(i)] = widget ? widget->getPosition() : engine::Vec2{};
    }
    // Drawing in bindWidget leaves the buy buttons alone; this pass enables the first and disables
    // the rest.
    refreshDisplay();
    return true;
}

void LayerEggSmashSale::refreshDisplay() {
    for (int i = 0; i < kCells; ++i) {
        EggSmashShopItem* cell = cells_[static_cast<std::size_t>(i)];
        cell->setOffer(State::offerIndex() + i, i == 0);
        enable(cell->buyButton(), i == 0);
        cell->refreshDisplay();
    }
}

void LayerEggSmashSale::onButton(engine::ui::Widget* widget, int) {
    // Disabled first, so a second press cannot start closing again.
    widget->setEnabled(false);
    closeWith(80, 100, false);
}

void LayerEggSmashSale::setInputBlocked(bool blocked) {
    showIf(overlay_, blocked);
}

void LayerEggSmashSale::collectOffer() {
    // Table and index are read before the advance, since both may differ after it. The price is
    // checked against the saved state, not the cell, so a press on a cell that is out of date
    // cannot give away a paid offer.
    const bool loop = State::usesLoopTable();
    const int index = State::offerIndex();
    if (State::offerEntryIn(loop, index, 1) != 0)
        return;
    // Granted and moved on in one step: a relaunch during the show neither loses nor repeats it.
    State::advanceOffer();
    grantOffer(loop, index);
    cells_[0]->showCollected();
}

void LayerEggSmashSale::onOfferBought(engine::Node* scene, const Purchase& purchase) {
    if (priceOfProduct(purchase.product) == 0)
        return;
    const auto [loop, index] = offerBought(purchase.product, purchase.target);
    // Has to be worked out before the advance. A purchase for another position still grants its
    // items but leaves the chain where it is.
    const bool current = loop == State::usesLoopTable() && index == State::offerIndex();
    if (current)
        State::advanceOffer();
    grantOffer(loop, index);
    auto* shop =
        scene ? dynamic_cast<LayerEggSmashSale*>(scene->getChildByName(nameFromTable(kNameSlot))) : nullptr;
    // The collect show only fits when the first cell still displays the bought offer; otherwise
    // the cells are just redrawn. With no shop open the items are granted all the same.
    if (shop && current && shop->cell(0)->offerIndex() == index)
        shop->cell(0)->showCollected();
    else if (shop)
        shop->refreshDisplay();
    auto* board =
        scene ? dynamic_cast<LayerEggSmash*>(scene->getChildByName(nameFromTable(LayerEggSmash::kNameSlot)))
              : nullptr;
    if (board)
        board->updateTicketLabel();
}

// Moves the widgets one place to the left, then puts them all back at their own positions and
// gives the cells new offers. The cells never change places in cells_, so cell 0 stays the one
// that can be bought.
void LayerEggSmashSale::showNextOffer() {
    if (LayerEggSmash* board = eggSmashBoardBeside(this))
        board->updateTicketLabel();
    EggSmashShopItem* first = cells_[0];
    if (engine::Node* widget = first->widget())
        widget->runAction(
            engine::Sequence::create({engine::MoveBy::create(0.4167f, {-200, 0}),
                                      engine::CallFunc::create([first] { standAt(first->timeline(), 0); }),
                                      engine::Place::create(positions_[kCells - 1])}));
    // Frames at 60 per second, one entry for each cell after the first: the second cell arrives
    // after 27 / 60 = 0.45 s, the later ones slightly after it.
    const int arrivalFrames[] = {27, 29, 31};
    for (int i = 1; i < kCells; ++i) {
        EggSmashShopItem* cell = cells_[static_cast<std::size_t>(i)];
        enable(cell->buyButton(), false);
        engine::Node* widget = cell->widget();
        if (!widget)
            continue;
        std::vector<engine::FiniteTimeAction*> steps = {engine::MoveTo::create(
            static_cast<float>(arrivalFrames[i - 1]) / 60, positions_[static_cast<std::size_t>(i - 1)])};
        // Only the second cell carries the ending. Its reset comes at 0.45 + 1.3167 = 1.77 s, well
        // after the last cell has arrived at 31 / 60 = 0.52 s, so no slide is cut short.
        if (i == 1)
            steps.insert(steps.end(), {engine::CallFunc::create([cell] {
                                           playEffect("wonder_deal_unlock");
                                           playFrames(cell->timeline(), 0, kFirstFrame);
                                       }),
                                       engine::DelayTime::create(1.3167f), engine::CallFunc::create([this] {
                                           for (int k = 0; k < kCells; ++k)
                                               if (engine::Node* w = this->cell(k)->widget())
                                                   w->setPosition(positions_[static_cast<std::size_t>(k)]);
                                           // The state has already advanced, so cell 0 now takes
                                           // the offer that just slid in, and its button is
                                           // enabled again.
                                           refreshDisplay();
                                       })});
        widget->runAction(engine::Sequence::create(steps));
    }
}

// A cell -----------------------------------------------------------------------------------------------

void EggSmashShopItem::bindWidget(engine::Node* widget, LayerEggSmashSale* popup) {
    widget_ = widget;
    popup_ = popup;
    timeline_ = standTimeline(widget, kCellTimeline, 0);
    if (popup)
        popup->addChild(this, 0, kName);
    engine::Node* body = slotChild(widget, {kCellBodySlot});
    playLayoutTimeline(slotChild(body, {kShineSlot}), nameFromTable(kShineTimeline), 0, 160, true);
    for (int g = 0; g < 4; ++g)
        groups_[static_cast<std::size_t>(g)] =
            engine::findChild<engine::Node>(body, "Node" + std::to_string(g + 1));
    buy_ = wirePressButton(slotChild<engine::ui::Widget>(body, {kBuySlot}), 0, [this](int) { onBuy(); });
    price_ = slotChild(buy_, {kPriceSlot});
    refreshDisplay();
}

void EggSmashShopItem::setOffer(int index, bool first) {
    index_ = index;
    first_ = first;
    // Kept with the index because an advance can switch tables; showCollected must still read the
    // row that was granted.
    loop_ = State::usesLoopTable();
}

engine::Node* EggSmashShopItem::iconSlot(int i) const {
    engine::Node* group = groups_[static_cast<std::size_t>(groupOf(shownIcons_))];
    return engine::findChild<engine::Node>(group, numberedName(kIconSlot, firstIcon_ + i));
}

void EggSmashShopItem::refreshDisplay() {
    const int n = itemCount(loop_, index_);
    const int price = State::offerEntryIn(loop_, index_, 1);
    if (price != 0) {
        char text[32];
        std::snprintf(text, sizeof text, "$%.2f", static_cast<double>(price) / 100);
        setLabelText(price_, text);
    } else {
        setLabelText(price_, LocalText::getCell(kWheelTable, kFreeTextRow));
    }
    for (engine::Node* group : groups_)
        showIf(group, false);
    // iconSlot works from these two values, so they have to be set before the loop asks it for
    // holders.
    shownIcons_ = n;
    firstIcon_ = firstIconOf(n);
    showIf(groups_[static_cast<std::size_t>(groupOf(n))], n >= 1);
    for (int i = 0; i < n; ++i) {
        engine::Node* holder = iconSlot(i);
        if (!holder)
            continue;
        // The holders are reused on each redraw, and without this the new icon would lie on top of
        // the old one.
        holder->removeAllChildren();
        engine::Node* icon =
            RewardIcons::createItemIcon(static_cast<GameItem>(State::offerEntryIn(loop_, index_, 2 + 2 * i)),
                                        State::offerEntryIn(loop_, index_, 3 + 2 * i), 15, true);
        if (!icon)
            continue;
        holder->addChild(icon);
        if (engine::Node* label = icon->getChildByName(nameFromTable(kBitmapLabelSlot)))
            label->setScale(1.15f);
    }
    standAt(timeline_.get(), first_ ? kFirstFrame : 0);
}

void EggSmashShopItem::onBuy() {
    if (!first_ || !popup_ || popup_->isClosing())
        return;
    const int price = State::offerEntryIn(loop_, index_, 1);
    if (price == 0) {
        popup_->collectOffer();
        return;
    }
    playEffect(kSoundButton);
    // The target goes along with the product because several offers can share a price; it tells
    // onOfferBought which one was meant.
    PurchaseRegistry::requestPurchase(LayerEggSmashSale::productOfPrice(price),
                                      LayerEggSmashSale::targetOf(loop_, index_));
}

// Flies the items of this cell's offer from their icons to the counter. They are already granted,
// so this is display only, and it must run before setOffer replaces the cell's index.
void EggSmashShopItem::showCollected() {
    playEffect(kSoundPopupOpen);
    enable(buy_, false);
    const int n = itemCount(loop_, index_);
    LayerEggSmashSale* popup = popup_;
    for (int i = 0; i < n; ++i) {
        const auto item = static_cast<GameItem>(State::offerEntryIn(loop_, index_, 2 + 2 * i));
        engine::Node* node = RewardIcons::createRewardNode(
            item, State::offerEntryIn(loop_, index_, 3 + 2 * i), 5, true, false, 1);
        engine::Node* slot = iconSlot(i);
        if (!node)
            continue;
        // The icon is added to this cell's node, so the slot's world position is converted into
        // its space; without a slot it starts from 640, 360.
        const engine::Vec2 start =
            convertToNodeSpace(slot ? slot->convertToWorldSpace({}) : engine::Vec2{640, 360});
        const engine::Vec2 jumpEnd{LayerQuestRewardPane::rewardPosition(n, i).x, 360};
        const engine::Vec2 target = convertToNodeSpace(CoinCounter::endPos()) +
                                    engine::Vec2(0, item == GameItem::EggSmashTickets ? -140.0f : -71.0f);
        node->setPosition(start);
        node->setScale(0.6f);
        addChild(node);
        std::vector<engine::FiniteTimeAction*> steps = {
            engine::CallFunc::create([popup] { popup->setInputBlocked(true); }),
            engine::Spawn::create(
                {engine::JumpTo::create(0.8f, jumpEnd, 150, 1), engine::ScaleTo::create(0.8f, 0.8f)}),
            engine::DelayTime::create(0.5f),
            engine::CallFunc::create([] { playEffect("everyonebl_str_lifetime"); }),
            engine::Spawn::create(
                {engine::BezierTo::create(0.6f, {RewardIcons::arcControlPoint(jumpEnd, target),
                                                 RewardIcons::arcControlPoint(jumpEnd, target), target}),
                 engine::ScaleTo::create(0.6f, 0.5f)})};
        // All icons take the same 0.8 + 0.5 + 0.6 = 1.9 s, so the first one can speak for them
        // all: it lifts the input block and starts the slide once.
        if (i == 0)
            steps.push_back(engine::CallFunc::create([popup] {
                popup->setInputBlocked(false);
                popup->showNextOffer();
            }));
        // Comes last, after the callback, so that the icon is removed only when its whole sequence
        // has run.
        steps.push_back(engine::RemoveSelf::create());
        node->runAction(engine::Sequence::create(steps));
    }
    // An offer without items has no icon to end the show, so the row moves on at once.
    if (n == 0)
        popup_->showNextOffer();
}
