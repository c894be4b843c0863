/*
 * Shows the treasure express screen, its help popup and the popup of a bought load, all fed by the
 * static TreasureExpressState. A spin fills spinShown_ and then runs as a chain of action
 * callbacks: stepMarker repeats itself cell by cell, land flies the prize icon, and fillWagon
 * unlocks the buttons and redraws. refreshDisplay draws labels, wagons and buttons from the saved
 * state, which is ahead of the animation, so a spin puts it off until the icon has arrived. A
 * purchase enters through onLoadBought, which grants before it shows; the button of the popup it
 * opens then calls departTrain.
 */
#include "chance/express/LayerTreasureExpress.h"

#include <algorithm>
#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "chance/ChanceScreens.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "flow/LayerGuide.h"
#include "play/GameItem.h"
#include "play/RewardIcons.h"

using namespace chance;

namespace {
using State = TreasureExpressState;

constexpr const char* kTable = "table_level_treasure_express.csv";
// Slots name the children of a layout, and slotChild follows a list of them downwards. kWagonSlot
// and kCellSlot are bases that numberedName combines with an index, so that a loop reaches each
// wagon and each ring cell.
constexpr int kLayoutSlot = 16;
constexpr int kCompleteLayoutSlot = 56;
constexpr int kHelpLayoutSlot = 66;
constexpr int kGroupSlot = 3;
constexpr int kPopupSlot = 4;
constexpr int kTitlePictureSlot = 6;
constexpr int kTitleLabelSlot = 30;
// The train lies three nodes below the group, so init passes the three slots in this order.
constexpr int kTrainPath[] = {20, 21, 22};
constexpr int kTrainTimeline = 23;
constexpr int kWagonRowSlot = 24;
constexpr int kWagonSlot = 25;
constexpr int kWagonHolderSlot = 26;
constexpr int kCountLabelSlot = 10;
constexpr int kRingSlot = 31;
constexpr int kMarkerSlot = 32;
constexpr int kMarkerTimeline = 33;
constexpr int kTicketLabelSlot = 34;
constexpr int kSpinSlot = 36;
constexpr int kHintSlot = 37;
constexpr int kTipSlot = 38;
constexpr int kSpareNoteSlot = 39;
constexpr int kCellSlot = 40;
constexpr int kCellCountSlot = 43;
constexpr int kBuySlot = 44;
constexpr int kHelpSlot = 45;
constexpr int kRefreshSlot = 46;
constexpr int kFreeLabelSlot = 47;
constexpr int kFreeCountSlot = 48;
constexpr int kRefreshPriceSlot = 49;
constexpr int kBadgeHolderSlot = 51;
constexpr int kBadgeSlot = 54;
constexpr int kCloseSlot = 12;
constexpr int kOkSlot = 13;
constexpr int kMessageSlot = 64;

// wire gives a button its tag and onButton switches on it: a new button needs its own tag here and
// a case there.
constexpr int kCloseTag = 0;
constexpr int kSpinTag = 1;
constexpr int kBuyTag = 2;
constexpr int kRefreshTag = 3;
constexpr int kHelpTag = 4;

// Text ids of kTable, read through text(). kOkId is the exception and goes through
// setLabelTextById.
constexpr int kTitleText = 0;
constexpr int kSpinText = 3;
constexpr int kHintText = 9;
constexpr int kFreeText = 11;
constexpr int kTicketsText = 12;
constexpr int kFullText = 14;
constexpr int kNoTicketsText = 15;
constexpr int kSpareText = 16;
constexpr int kCompleteTitleText = 13;
constexpr int kCompleteMessageText = 10;
constexpr int kOkId = 3;

// These are labels only. What is bought is decided by State::loadProduct, which splits on the same
// isOddRun, so label and product have to change together.
constexpr const char* kOddRunPrice = "US$6.99";
constexpr const char* kEvenRunPrice = "US$2.99";
constexpr float kIconFlight = 0.8f;
constexpr float kTrainY = 75.06f;

std::string text(int id) {
    return LocalText::getCell(kTable, id);
}

// The number after the slash is the cost of one spin, not a limit: 25 tickets end in "25/10". It
// is written out here and has to follow State::kSpinCost.
std::string ticketsText(int tickets) {
    return text(kTicketsText) + std::to_string(tickets) + "/10";
}

engine::ui::Text* textAt(engine::Node* root, std::initializer_list<int> slots) {
    return slotChild<engine::ui::Text>(root, slots);
}

// Small counts get an X, as in X5 or X100; from 101 on, which in the prize tables means the coin
// amounts, the formatted number stands alone.
std::string cellCountText(int count) {
    return count < 101 ? "X" + std::to_string(count) : LocalText::formatThousands(count);
}
}  // namespace

// The main screen ----------------------------------------------------------------------------------

bool LayerTreasureExpress::init() {
    if (!openLayout(kLayoutSlot, 35))
        return false;
    train_ = slotChild(root(), {kGroupSlot, kTrainPath[0], kTrainPath[1], kTrainPath[2]});
    trainTimeline_ = standTimeline(train_, kTrainTimeline, 0);
    // Each wagon is looked up once and kept as its icon holder and count label, which showWagons
    // refills on each redraw.
    for (int w = 0; w < State::kWagons; ++w) {
        engine::Node* wagon =
            engine::findChild<engine::Node>(slotChild(train_, {kWagonRowSlot}), numberedName(kWagonSlot, w));
        wagons_[static_cast<std::size_t>(w)] = {slotChild(wagon, {kWagonHolderSlot}),
                                                slotChild<engine::ui::Text>(wagon, {kCountLabelSlot})};
    }
    panel_ = slotChild(root(), {kGroupSlot, kPopupSlot});
    engine::Node* title = slotChild(panel_, {kTitleLabelSlot});
    setLabelText(title, text(kTitleText));
    showTitleByLanguage(slotChild(panel_, {kTitlePictureSlot}), title);
    buildRing(slotChild(panel_, {kRingSlot}));
    buy_ = wire(slotChild<engine::ui::Widget>(panel_, {kBuySlot}), kBuyTag);
    wire(slotChild<engine::ui::Widget>(panel_, {kHelpSlot}), kHelpTag);
    refresh_ = wire(slotChild<engine::ui::Widget>(panel_, {kRefreshSlot}), kRefreshTag);
    setLabelText(slotChild(refresh_, {kFreeLabelSlot}), text(kFreeText));
    badge_ = textAt(root(), {kBadgeHolderSlot, kBadgeSlot});
    close_ = wire(slotChild<engine::ui::Widget>(panel_, {kCloseSlot}), kCloseTag);
    refreshDisplay();
    // The guide waits a third of a second after the screen is built. LayerGuide::instance is read
    // when the delay ends, not now, because it can change in between.
    callAfterDelay(
        this,
        [this] {
            if (LayerGuide::instance && spinButton_)
                LayerGuide::instance->showKeyGuide(KeyGuide::TreasureExpressGuide2, spinButton_);
        },
        1.0f / 3);
    return true;
}

void LayerTreasureExpress::buildRing(engine::Node* ring) {
    // Kept because land adds the flying icon to the ring and converts its target into the ring's
    // coordinates.
    ring_ = ring;
    marker_ = slotChild(ring, {kMarkerSlot});
    markerTimeline_ = standTimeline(marker_, kMarkerTimeline, 0);
    tickets_ = textAt(ring, {kTicketLabelSlot});
    spinButton_ = wire(slotChild<engine::ui::Widget>(ring, {kSpinSlot}), kSpinTag);
    setLabelText(engine::findChild<engine::Node>(spinButton_, "Text"), text(kSpinText));
    // The button breathes for as long as it exists: half a second slightly taller than wide, half
    // a second the other way round.
    if (spinButton_)
        spinButton_->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::ScaleTo::create(0.5f, 0.98f, 1.02f), engine::ScaleTo::create(0.5f, 1.02f, 0.98f)})));
    hint_ = slotChild(ring, {kHintSlot});
    setLabelTextWrapped(engine::findChild<engine::Node>(hint_, "Text"), text(kHintText), 3);
    // The tip stays hidden until showTip gives it a text and pops it.
    tip_ = showIf(slotChild(ring, {kTipSlot}), false);
    engine::Node* spare = showIf(slotChild(ring, {kSpareNoteSlot}), false);
    setLabelTextWrapped(engine::findChild<engine::Node>(spare, "Text"), text(kSpareText), 2);
    for (int c = 0; c < State::kCells; ++c)
        cells_[static_cast<std::size_t>(c)] =
            engine::findChild<engine::Node>(ring, numberedName(kCellSlot, c));
}

// Null for an index off the ring, so callers test the result before they use its position.
engine::Node* LayerTreasureExpress::ringCell(int cell) const {
    return cell >= 0 && cell < State::kCells ? cells_[static_cast<std::size_t>(cell)] : nullptr;
}

void LayerTreasureExpress::refreshDisplay() {
    const int tickets = State::ticketCount();
    setLabelText(tickets_, ticketsText(tickets));
    setLabelText(badge_, "x" + std::to_string(tickets));
    // Puts the marker straight on the saved cell, which during a spin is already the landing cell.
    // A redraw in the middle of a run would therefore give the result away.
    if (marker_ && ringCell(State::markerCell()))
        marker_->setPosition(ringCell(State::markerCell())->getPosition());
    // While a bought load is held the train counts as full, although grantLoad has emptied the
    // saved one. That keeps spin off through full, and buy and refresh off through holding_.
    const int loaded = holding_ ? State::kWagons : State::wagonsFilled();
    const bool full = loaded > 3;
    enable(buy_, full && !holding_);
    enable(refresh_, full && !holding_);
    enable(spinButton_, !full);
    const int free = State::freeRefreshes();
    // Price and free label exclude each other. With one free refresh left the button shows the
    // free label and "1/1"; at 0 or below it shows the price.
    showIf(slotChild(refresh_, {kRefreshPriceSlot}), free < 1);
    showIf(slotChild(refresh_, {kFreeLabelSlot}), free > 0);
    setLabelText(showIf(slotChild(refresh_, {kFreeCountSlot}), free > 0), std::to_string(free) + "/1");
    showWagons(loaded);
    // Counts are set again on each redraw because they depend on whether the run is odd or even.
    for (int c = 0; c < State::kCells; ++c)
        setLabelText(slotChild(ringCell(c), {kCellCountSlot}), cellCountText(State::cellRewardCount(c)));
    setLabelText(engine::findChild<engine::Node>(buy_, "Text"),
                 State::isOddRun() ? kOddRunPrice : kEvenRunPrice);
    // The hint belongs to a full train; at any other time it is scaled to nothing.
    if (full)
        popHint();
    else if (hint_)
        hint_->setScale(0);
}

void LayerTreasureExpress::showWagons(int loaded) {
    for (int w = 0; w < State::kWagons; ++w) {
        const Wagon& wagon = wagons_[static_cast<std::size_t>(w)];
        // Icons are made anew on each call, so the old ones go first or they would pile up in the
        // holder.
        if (wagon.holder)
            wagon.holder->removeAllChildren();
        showIf(wagon.count, w < loaded);
        const int cell = State::wagonCell(w);
        // The loaded count is what marks a wagon as empty: an emptied wagon's slot holds 0, which
        // is also a real ring cell.
        if (w >= loaded || cell < 0 || cell >= State::kCells)
            continue;
        const int count = State::cellRewardCount(cell);
        engine::Node* icon =
            wagon.holder ? RewardIcons::createItemIcon(
                               static_cast<GameItem>(State::rewardItems[static_cast<std::size_t>(cell)]),
                               count, 0, false)
                         : nullptr;
        if (icon) {
            // The icon's own number is hidden, since the wagon has a count label.
            showIf(icon->getChildByName("Text"), false);
            icon->setScale(0.6f);
            wagon.holder->addChild(icon);
        }
        // Coins show the bare formatted amount, other prizes an x before it, such as x3.
        const std::string amount = LocalText::formatThousands(count);
        setLabelText(wagon.count, State::isCoinCell(cell) ? amount : "x" + amount);
    }
}

void LayerTreasureExpress::popHint() {
    popBubble(hint_, 1, true);
}

void LayerTreasureExpress::showTip(int textId) {
    setLabelTextWrapped(engine::findChild<engine::Node>(tip_, "Text"), text(textId), 3);
    popBubble(tip_, 1, false);
}

// Buttons ---------------------------------------------------------------------------------------------

void LayerTreasureExpress::onButton(engine::ui::Widget*, int tag) {
    switch (tag) {
        case kCloseTag:
            closeWith(80, 100, false);
            return;
        case kSpinTag:
            playEffect(kSoundButton);
            spin();
            return;
        case kBuyTag:
            playEffect(kSoundButton);
            // The tap only requests the purchase. Prizes are granted when onLoadBought runs, and
            // the product is 33 in an odd run and 32 in an even one.
            PurchaseRegistry::requestPurchase(State::loadProduct());
            return;
        case kRefreshTag:
            refresh();
            return;
        case kHelpTag:
            playEffect(kSoundButton);
            addNamedPopup(getParent(), kHelpName, [] { return LayerTreasureExpressHelp::create(); });
            return;
        default:
            return;
    }
}

// The state decides and saves first. Without enough coins nothing has changed, so the coin store
// is called up and the screen is left as it is.
void LayerTreasureExpress::refresh() {
    if (State::refresh() == State::Refresh::NoCoins) {
        engine::NotificationCenter::instance().postNotification("show_coins_store");
        return;
    }
    playEffect("everyonebl_equ_custom");
    refreshDisplay();
}

// The spin ---------------------------------------------------------------------------------------------

void LayerTreasureExpress::spin() {
    // A second tap during the run would overwrite spinShown_, which the running callbacks still
    // read.
    if (spinning_)
        return;
    // State::spin tests the same conditions again and has the last word; a false from it leads to
    // the tip below.
    const bool full = State::isTrainFull();
    if (!full && State::ticketCount() >= State::kSpinCost && State::spin(spinShown_)) {
        // Only the ticket label is updated now. A full refreshDisplay would already show the
        // marker on its landing cell and the prize in its wagon.
        setLabelText(tickets_, ticketsText(State::ticketCount()));
        spinning_ = true;
        enable(spinButton_, false);
        // Closing stays locked until fillWagon, the end of each path through the animation.
        enable(close_, false);
        markerCell_ = spinShown_.from;
        // The argument counts the moves still to come after this one, so it starts one below steps
        // and ends at 0. From cell 8 with 30 steps it runs from 29 to 0 and stops on (8 + 30) % 12
        // = 2.
        stepMarker(spinShown_.steps - 1);
        return;
    }
    // Missing tickets are named first, even when the train is full as well.
    showTip(State::ticketCount() < State::kSpinCost ? kNoTicketsText : kFullText);
}

// Moves the marker on by one cell and schedules the next move from its own callback, so one action
// sequence follows the other until n reaches 0 and land takes over.
void LayerTreasureExpress::stepMarker(int n) {
    // The last moves slow down. d is 0.025 s while n is 7 or more, 0.05 s at n = 6 and 0.2 s at n
    // = 0; a move waits d before the jump and 2 * d after it, so the last one takes 0.6 s.
    const float d = n > 7 ? 0.025f : static_cast<float>(8 - n) * 0.025f;
    markerCell_ = (markerCell_ + 1) % State::kCells;
    playFrames(markerTimeline_, 2, 10);
    engine::Node* cell = ringCell(markerCell_);
    // With nothing to animate the run is cut short, but land must still be reached, or the buttons
    // would stay locked.
    if (!marker_ || !cell)
        return land();
    marker_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(d), engine::CallFunc::create([n] {
             playEffect(n > 0 ? "everyonebl_imp_shape" : "everyonebl_lit_write_only");
         }),
         engine::Place::create(cell->getPosition()), engine::DelayTime::create(2 * d),
         engine::CallFunc::create([this, n] {
             if (n > 0)
                 stepMarker(n - 1);
             else
                 land();
         })}));
}

// Shows the prize leaving the ring for its wagon. Cell and wagon come from spinShown_, because the
// saved state already counts this wagon as loaded.
void LayerTreasureExpress::land() {
    playEffect("everyonebl_gif_shoulder");
    playFrames(markerTimeline_, 2, 10);
    const int cell = spinShown_.landing;
    engine::Node* from = ringCell(cell);
    const Wagon& wagon = wagons_[static_cast<std::size_t>(spinShown_.wagon)];
    engine::Node* icon = from && ring_
                             ? RewardIcons::createItemIcon(
                                   static_cast<GameItem>(State::rewardItems[static_cast<std::size_t>(cell)]),
                                   State::cellRewardCount(cell), 5, false)
                             : nullptr;
    // Without an icon or a target the flight is skipped and the spin finished at once.
    if (!icon || !wagon.holder)
        return fillWagon();
    icon->setPosition(from->getPosition());
    icon->setScale(0.6f);
    ring_->addChild(icon);
    // The icon is a child of the ring, so the wagon holder's origin is taken to world space and
    // from there into the ring's space.
    const engine::Vec2 to = ring_->convertToNodeSpace(wagon.holder->convertToWorldSpace({}));
    // The flying icon is hidden before fillWagon draws the wagon's own icon in the same place, and
    // it removes itself last.
    icon->runAction(engine::Sequence::create({engine::MoveTo::create(kIconFlight, to), engine::Hide::create(),
                                              engine::CallFunc::create([this] { fillWagon(); }),
                                              engine::RemoveSelf::create()}));
}

void LayerTreasureExpress::fillWagon() {
    spinning_ = false;
    // Enabled first and then corrected: refreshDisplay turns spin off again when this prize filled
    // the last wagon.
    enable(spinButton_, true);
    enable(close_, true);
    refreshDisplay();
    if (LayerGuide::instance && train_)
        LayerGuide::instance->showKeyGuide(KeyGuide::TreasureExpressGuide3, train_);
}

// The purchase -----------------------------------------------------------------------------------------

void LayerTreasureExpress::holdBoughtLoad() {
    // Set before the redraw, which reads it to lock spin, buy and refresh. departTrain clears it
    // once the train is off screen.
    holding_ = true;
    refreshDisplay();
}

// The train drives out to the left, is redrawn out of sight, jumps to the right edge and drives
// back in, always at height kTrainY. The whole trip takes 4.5 seconds.
void LayerTreasureExpress::departTrain() {
    if (!train_)
        return;
    showIf(hint_, false);
    enable(buy_, false);
    enable(close_, false);
    enable(refresh_, false);
    playFrames(trainTimeline_, 60, 140, true);
    playEffect("everyonebl_dul_supermarket");
    train_->runAction(
        engine::Sequence::create({engine::MoveTo::create(2, {-300, kTrainY}), engine::DelayTime::create(0.5f),
                                  engine::CallFunc::create([this] {
                                      // Off screen: the wagons show what the state holds, an empty train.
                                      holding_ = false;
                                      // holding_ has to be cleared before this redraw, or the
                                      // train would still count as full.
                                      refreshDisplay();
                                      playEffect("everyonebl_tow_protocol");
                                  }),
                                  engine::Place::create({1300, kTrainY}),
                                  engine::MoveTo::create(2, {431, kTrainY}), engine::CallFunc::create([this] {
                                      // Ends the driving frames once the train is back in its
                                      // place, and closing is possible again.
                                      standAt(trainTimeline_, 0);
                                      enable(close_, true);
                                      refreshDisplay();
                                  })}));
}

// Works without the screen being open: the grant comes first, and a null scene only skips the
// display.
void LayerTreasureExpress::onLoadBought(engine::Node* scene, const Purchase&) {
    LayerTreasureExpressComplete::Load counts{};
    const LayerTreasureExpressComplete::Load cells = State::grantLoad();
    // The counts can be read after the grant because emptying the train leaves the run number
    // alone. A wagon without a cell has -1 and gets a count of 0.
    for (std::size_t w = 0; w < cells.size(); ++w)
        counts[w] = State::cellRewardCount(cells[w]);
    // A second report of a load already granted finds the train empty: nothing to show.
    if (std::all_of(cells.begin(), cells.end(), [](int cell) { return cell < 0; })) {
        engine::log("treasure_express", "a load was reported with an empty train");
        return;
    }
    if (!scene)
        return;
    // The express screen is held before the popup opens, so its buttons are locked while the load
    // is on show.
    if (auto* express = dynamic_cast<LayerTreasureExpress*>(scene->getChildByName(nameFromTable(kNameSlot))))
        express->holdBoughtLoad();
    addNamedPopup(scene, LayerTreasureExpressComplete::kName,
                  [&cells, &counts] { return LayerTreasureExpressComplete::create(cells, counts); });
}

// The bought load -------------------------------------------------------------------------------------

bool LayerTreasureExpressComplete::init(const Load& cells, const Load& counts) {
    if (!openLayout(kCompleteLayoutSlot, 20))
        return false;
    engine::Node* panel = slotChild(root(), {kGroupSlot, kPopupSlot});
    auto* ok = wire(slotChild<engine::ui::Widget>(panel, {kOkSlot}), 0);
    setLabelTextById(engine::findChild<engine::Node>(ok, "Text"), kOkId);
    engine::Node* title = slotChild(panel, {kTitleLabelSlot});
    setLabelText(title, text(kCompleteTitleText));
    showTitleByLanguage(slotChild(panel, {kTitlePictureSlot}), title);
    setLabelTextWrapped(slotChild(panel, {kMessageSlot}), text(kCompleteMessageText), 2);
    for (std::size_t w = 0; w < cells.size(); ++w) {
        const int cell = cells[w];
        // An empty wagon leaves a gap; the others keep their places.
        if (cell < 0 || cell >= State::kCells || !panel)
            continue;
        engine::Node* icon = RewardIcons::createItemIcon(
            static_cast<GameItem>(State::rewardItems[static_cast<std::size_t>(cell)]), counts[w], 5, true);
        if (!icon)
            continue;
        // The x position follows the wagon number: 113, 221, 329 and 437.
        icon->setPosition({113 + 108 * static_cast<float>(w), 238});
        icon->setScale(0.6f);
        panel->addChild(icon);
    }
    return true;
}

void LayerTreasureExpressComplete::onButton(engine::ui::Widget*, int tag) {
    if (tag != 0)
        return;
    engine::Node* parent = getParent();
    // The purchase may have arrived with the express screen closed; then there is no train to send
    // off and the popup just closes.
    if (auto* express = parent ? dynamic_cast<LayerTreasureExpress*>(
                                     parent->getChildByName(nameFromTable(LayerTreasureExpress::kNameSlot)))
                               : nullptr) {
        LayerTreasureExpress* keep = express;
        // The delay is set on the express screen and not on this popup, which is closing. The
        // train starts once the closing time has passed.
        callAfterDelay(
            express, [keep] { keep->departTrain(); }, kPopupCloseSeconds);
    }
    closeWith(80, 100, false);
}

// Help ------------------------------------------------------------------------------------------------

bool LayerTreasureExpressHelp::init() {
    if (!openLayout(kHelpLayoutSlot, 108))
        return false;
    setBackdropOpacity(200);
    engine::Node* panel = slotChild(root(), {kGroupSlot});
    wire(slotChild<engine::ui::Widget>(panel, {kCloseSlot}), 0);
    // Pairs of label slot and text id: slot 71 gets text 6, and so on.
    const int notes[][2] = {{71, 6}, {72, 7}, {73, 8}};
    for (const auto& note : notes)
        setLabelTextWrapped(slotChild(panel, {note[0]}), text(note[1]), 3);
    engine::Node* title = slotChild(panel, {kTitleLabelSlot});
    setLabelTextWrapped(title, text(5), 1);
    showTitleByLanguage(slotChild(panel, {75}), title);
    return true;
}

// The close button is the only one wired here, so the tag needs no test.
void LayerTreasureExpressHelp::onButton(engine::ui::Widget*, int) {
    closeWith(120, 140, false);
}
