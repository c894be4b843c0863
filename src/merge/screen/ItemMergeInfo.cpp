// The selected item's panel: seven sub-panels, one shown at a time, and the actions they offer.
#include "merge/screen/ItemMergeInfo.h"

#include <algorithm>

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "app/VideoAdManager.h"
#include "merge/build/LayerMergeBoxInfo.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/popups/LayerMergeItemChain.h"
#include "merge/popups/LayerMergeItemReward.h"
#include "merge/popups/MergePopupFlights.h"
#include "merge/shop/MergeShop.h"
#include "play/CoinCounter.h"
#include "play/CoinWallet.h"

namespace {
// The slot constants are keys into the name table: nameFromTable() turns one into a node name, and
// slotPath() turns several into a nested path. They are neither positions nor tags, so a changed
// layout name needs a matching table row.
constexpr int kTimelineSlot = 5358;
constexpr int kGroupSlot = 3;
constexpr int kInfoButtonSlot = 45;
// Indexed by SubPanel, so the order here must match that enum: 5361 is kDefault, 947 kBubble, 2147
// kVideo, 1113 kCoinItem, 5364 kItem, 5365 kChest and 5368 kRecharge.
constexpr int kSubPanelSlots[ItemMergeInfo::kSubPanels] = {5361, 947, 2147, 1113, 5364, 5365, 5368};
constexpr int kNameSlot = 1522;
constexpr int kDetailSlot = 5370;
constexpr int kExtraSlot = 5373;
constexpr int kFirstLineSlot = 1256;
constexpr int kSecondLineSlot = 5388;
constexpr int kLowerGroupSlot = 208;
constexpr int kSecondsSlot = 7;
constexpr int kBuySlot = 44;
constexpr int kSellPriceSlot = 513;
constexpr int kSellSlot = 5374;
constexpr int kSpeedUpSlot = 46;
constexpr int kNeedCellSlot = 5379;
constexpr int kNeedIconSlot = 650;
constexpr int kNeedCountSlot = 459;
// The first need cell's x when two needs are shown; a single need is placed at 0 instead.
constexpr float kNeedCellX = -49;
constexpr float kNeedIconScale = 0.5f;
constexpr int kVideosPerDay = 2;
constexpr const char* kMergeTable = "table_level_merge.csv";
constexpr const char* kChainName = "LayerMergeInfomation";
constexpr int kChainZOrder = 1;

// Set on the buttons in bindSubPanels() and read back in onAction(), which is how one touch
// handler tells the buttons apart.
enum Tag {
    kTagInfo = 0,
    kTagSell = 1,
    kTagBuy = 2,
    kTagVideo = 3,
    kTagSpeedUp = 4,
    kTagNeed0 = 5,
    kTagNeed1 = 6
};

std::string cell(int row) {
    return LocalText::getCell(kMergeTable, row);
}

// The description row of a recharging producer kind (17, 18, 19).
int producerRow(MergeItemType type) {
    return type == 19 ? 87 : type == 18 ? 85 : 82;
}

// Only level 4 of kinds 23 to 25 counts as a chest; their lower levels go through the later tests
// in refreshDisplay().
bool isChest(const NodeMergeItem& item) {
    return item.type() >= 23 && item.type() <= 25 && item.level() == 4;
}

bool isBox(MergeItemType type) {
    return type >= 26 && type <= 28;
}

// A producer that refills: kinds 17 to 19, and the kind-28 box once its births are spent.
bool isRecharger(const NodeMergeItem& item) {
    const MergeItemType type = item.type();
    return (type >= 17 && type <= 19) || (type == 28 && item.production().birthsLeft == 0);
}

// Frees the bubble on the board's cell if it still holds that bubbled item; the board saves and
// recounts what the player holds. False when there is nothing to free.
bool freeBubble(int column, int row, MergeItemData item) {
    // Goes through the static board rather than a kept pointer, because the video's callback can
    // run after the selection has changed or the board is gone. Comparing the whole item, not just
    // the cell, stops a different bubble that has since moved there from being freed.
    LayerMergeBoard* board = LayerMergeBoard::instance;
    NodeMergeItem* node = board ? board->nodeAt(column, row) : nullptr;
    if (!node || !node->bubbled() || node->item() != item)
        return false;
    // The bubble goes before the save, because save() leaves bubbled items out of the held list it
    // rebuilds.
    node->popBubble();
    board->save();
    board->refreshDisplay();
    return true;
}
}  // namespace

// Call once the layout exists. The widgets are looked up first, then the fixed texts are written,
// and the closing refreshDisplay() brings up the default panel while no item has been set.
void ItemMergeInfo::bindWidget(engine::Node* panel, engine::Node* mainLayer) {
    if (!attach(panel, mainLayer, kTimelineSlot))
        return;
    mainLayer_ = mainLayer;
    infoButton_ = child<engine::ui::Widget>(slotPath({kGroupSlot, kInfoButtonSlot}));
    if (infoButton_) {
        infoButton_->setTag(kTagInfo);
        listenTo(infoButton_);
    }
    bindSubPanels();
    // These three texts do not depend on the item, so they are written once here; the show methods
    // leave them alone.
    setLabelTextById(panels_[kItem].buttonText, 394);
    setLabelTextWrapped(panels_[kVideo].detail, cell(65), 3);
    setLabelText(panels_[kVideo].buttonText, cell(63));
    // The count of bubble videos decides between the video and the coin panel, so a change to it
    // has to redraw.
    observe("daily_merge_reward_item_times_change", [this] { refreshDisplay(); });
    refreshDisplay();
    refreshEverySecond();
}

void ItemMergeInfo::bindSubPanels() {
    const std::string group = nameFromTable(kGroupSlot) + "/";
    for (int k = 0; k < kSubPanels; ++k) {
        Widgets& w = panels_[static_cast<size_t>(k)];
        w.panel = child<engine::Node>(group + nameFromTable(kSubPanelSlots[k]));
        // A sub-panel missing from the layout keeps its null pointers, and the others are still
        // bound.
        if (!w.panel)
            continue;
        auto find = [&w](std::initializer_list<int> slots) {
            return engine::findChild<engine::Node>(w.panel, slotPath(slots));
        };
        // The default panel has just two text lines, under slots of their own, and no button, so
        // it skips the common lookups.
        if (k == kDefault) {
            w.name = find({kFirstLineSlot});
            w.detail = find({kSecondLineSlot});
            continue;
        }
        w.name = find({kNameSlot});
        w.detail = find({kDetailSlot});
        // The extra line holds the videos counted today on kVideo, the payout on kCoinItem and a
        // fixed text on kItem.
        if (k == kVideo || k == kCoinItem || k == kItem)
            w.extra = find({kExtraSlot});
        // The coin-item and chest panels set no button, so for them the -1 is never put on a
        // widget.
        int tag = -1;
        if (k == kBubble || k == kVideo) {
            w.figure = find({kLowerGroupSlot, kSecondsSlot});
            w.button = engine::findChild<engine::ui::Widget>(w.panel, slotPath({kLowerGroupSlot, kBuySlot}));
            tag = k == kBubble ? kTagBuy : kTagVideo;
        } else if (k == kItem) {
            w.figure = find({kSellPriceSlot});
            w.button = engine::findChild<engine::ui::Widget>(w.panel, nameFromTable(kSellSlot));
            tag = kTagSell;
        } else if (k == kRecharge) {
            w.figure = find({kSecondsSlot});
            w.button = engine::findChild<engine::ui::Widget>(w.panel, nameFromTable(kSpeedUpSlot));
            tag = kTagSpeedUp;
        }
        if (w.button) {
            w.button->setTag(tag);
            listenTo(w.button);
            w.buttonText = engine::findChild<engine::Node>(w.button, "Text");
        }
    }
    for (int i = 0; i < 2; ++i) {
        // The two need cells share a table name followed by their index, 0 or 1, and both sit
        // under the item panel.
        const std::string name = nameFromTable(kNeedCellSlot) + std::to_string(i);
        engine::Node* needCell = engine::findChild<engine::Node>(panels_[kItem].panel, name);
        needCells_[static_cast<size_t>(i)] = needCell;
        if (auto* button = engine::findChild<engine::ui::Widget>(needCell, nameFromTable(kInfoButtonSlot))) {
            button->setTag(i == 0 ? kTagNeed0 : kTagNeed1);
            listenTo(button);
        }
    }
}

// The row comes before the column here, while the board's own methods take x (column) first. The
// node is borrowed from the board; a null one means nothing is selected and brings back the
// default panel.
void ItemMergeInfo::setItem(NodeMergeItem* item, int row, int column) {
    item_ = item;
    row_ = row;
    column_ = column;
    refreshDisplay();
}

// Depends on which panel is visible, so it is right only after refreshDisplay() has run for the
// bubble in question. The board refreshes first and then hands this button to the guide; null
// means no bubble panel is up.
engine::Node* ItemMergeInfo::bubbleButton() const {
    for (SubPanel k : {kBubble, kVideo})
        if (panels_[k].panel && panels_[k].panel->isVisible())
            return panels_[k].button;
    return nullptr;
}

void ItemMergeInfo::show(SubPanel which) {
    setNodeVisible(panels_[which].panel, true);
}

void ItemMergeInfo::refreshDisplay() {
    // Everything is hidden first and each path below shows one panel, so two panels cannot stay up
    // together when the item changes kind or state.
    for (const Widgets& w : panels_)
        setNodeVisible(w.panel, false);
    setNodeVisible(infoButton_, false);
    // The board empties a node in place, so a pointer that is still set can refer to a cell with
    // no item; both cases read as no selection.
    if (!item_ || item_->empty()) {
        show(kDefault);
        setLabelTextById(panels_[kDefault].name, 390);
        setLabelTextByIdWrapped(panels_[kDefault].detail, 391, 3);
        return;
    }
    setNodeVisible(infoButton_, true);
    // The first match wins. A chest or a refilling producer gets its own panel before the bubble
    // test is reached, and the plain item panel takes what is left.
    if (isChest(*item_))
        showChest();
    else if (isRecharger(*item_))
        showProducer();
    else if (item_->bubbled())
        showBubble();
    else if (item_->type() == NodeMergeItem::kCoinKind)
        showCoinItem();
    else
        showItem();
}

void ItemMergeInfo::showChest() {
    show(kChest);
    setLabelText(panels_[kChest].name, nameLine());
    // Kinds 23, 24 and 25 give the text ids 447, 448 and 449, so the three texts must stay
    // consecutive.
    setLabelTextWrapped(panels_[kChest].detail, localString(item_->type() + 424), 4);
}

void ItemMergeInfo::showProducer() {
    const MergeItemType type = item_->type();
    // With births left there is no wait to shorten, so the default panel serves as a plain
    // description without a button. Kind 28 does not get here, since isRecharger() accepts it only
    // at 0 births.
    if (item_->production().birthsLeft >= 1) {
        show(kDefault);
        setLabelText(panels_[kDefault].name, nameLine());
        setLabelTextWrapped(panels_[kDefault].detail, cell(producerRow(type)), 3);
        return;
    }
    const Widgets& w = panels_[kRecharge];
    show(kRecharge);
    setLabelText(w.name, nameLine());
    // The wait may already have run out when the panel is redrawn; the clamp shows zero instead of
    // a negative time.
    setLabelText(w.figure, formatCountdownLong(std::max(0, item_->rechargeSecondsLeft())));
    setLabelText(w.buttonText, std::to_string(speedUpPrice()));
    // Kind 28 has levels to climb as well as a wait, so it shows the next level, or the text 469
    // at its top. Kinds 17 to 19 show their description row.
    if (type != 28)
        setLabelTextWrapped(w.detail, cell(producerRow(type)), 3);
    else if (belowTop())
        setLabelTextWrapped(w.detail, nextLevelLine(), 2);
    else
        setLabelTextByIdWrapped(w.detail, 469, 3);
}

int ItemMergeInfo::bubbleVideosToday() {
    // The stored day is compared for being different, not for being smaller, so the step from day
    // 365 to day 1 at New Year also starts a new count.
    const int today = localDayOfYear();
    if (MergeConfigManager::get(EMergeConfig::BubbleVideosDay) != today) {
        // The day first: the count's notification redraws the panel, which must see the new day.
        MergeConfigManager::set(EMergeConfig::BubbleVideosDay, today);
        MergeConfigManager::set(EMergeConfig::BubbleVideosToday, 0);
    }
    return MergeConfigManager::get(EMergeConfig::BubbleVideosToday);
}

void ItemMergeInfo::showBubble() {
    const int count = bubbleVideosToday();
    const std::string seconds = std::to_string(NodeMergeItem::bubbleSecondsLeft(column_, row_)) + "s";
    // The video is offered at counts 0 and 1 while an ad is ready. At count 2, or with no ad
    // ready, the same bubble is offered for coins instead; the seconds left appear on both panels.
    if (count < kVideosPerDay && VideoAdManager::isReady) {
        const Widgets& w = panels_[kVideo];
        show(kVideo);
        setLabelText(w.name, nameLine());
        setLabelText(w.extra, cell(66) + " " + std::to_string(count) + "/" + std::to_string(kVideosPerDay));
        setLabelText(w.figure, seconds);
        return;
    }
    const Widgets& w = panels_[kBubble];
    show(kBubble);
    setLabelText(w.name, nameLine());
    setLabelTextByIdWrapped(w.detail, 395, 3);
    // Uses the same function that buyBubble() charges from, so the price shown and the price taken
    // cannot drift apart.
    setLabelText(w.buttonText, LocalText::formatThousands(bubblePrice()));
    setLabelText(w.figure, seconds);
}

// This panel has no button: coins are collected by tapping the item on the board, in
// LayerMergeBoard::tapItem().
void ItemMergeInfo::showCoinItem() {
    const Widgets& w = panels_[kCoinItem];
    show(kCoinItem);
    setLabelText(w.name, nameLine());
    if (belowTop())
        setLabelTextWrapped(w.detail, nextLevelLine(), 2);
    else
        setLabelTextByIdWrapped(w.detail, 469, 3);
    const int value = NodeMergeItem::coinValue(item_->level());
    const int payout = value > 0 ? value : 10;
    setLabelTextWrapped(w.extra, cell(43) + " " + std::to_string(payout) + " " + cell(44), 2);
}

void ItemMergeInfo::showItem() {
    const Widgets& w = panels_[kItem];
    show(kItem);
    // Written before the put-in test so that an item still waiting for its ingredients shows its
    // selling price too.
    setLabelText(w.figure, LocalText::formatThousands(NodeMergeItem::sellValue(item_->level())));
    if (showPutIn())
        return;
    // showPutIn() hides this line for a waiting item, so it has to be switched on again for the
    // next ordinary one.
    setNodeVisible(w.extra, true);
    setLabelTextById(w.extra, 393);
    // Three cases: a higher level exists in the chain, the chain is at its top but can cross into
    // another, or neither. The two special items below then overwrite this text, so they must stay
    // after it.
    if (belowTop())
        setLabelTextWrapped(w.detail, nextLevelLine(), 2);
    else if (NodeMergeItem::canCrossUp(item_->type()))
        setLabelTextByIdWrapped(w.detail, 469, 3);
    else
        setLabelTextWrapped(w.detail, cell(90), 3);
    const MergeItemData item = item_->item();
    if (item == MergeItemData{29, 3}) {
        setLabelTextWrapped(w.detail, cell(88), 2);
    } else if (item == MergeItemData{NodeMergeItem::kPutInKind, 6}) {
        // This one item has a name of its own, so it returns before the usual name and level line
        // would replace it.
        setLabelTextWrapped(w.name, cell(34), 1);
        setLabelTextWrapped(w.detail, cell(89), 2);
        return;
    }
    setLabelText(w.name, nameLine());
}

// Returns true when the item still waits for ingredients and its texts are done; showItem() then
// stops. It runs for every plain item, because it also hides the need cells left over from the
// previous selection.
bool ItemMergeInfo::showPutIn() {
    const MergePutInData* data = NodeMergeItem::putInData(item_->type(), item_->level());
    const bool waiting = data && item_->putInIncomplete();
    // Capped at 2, the number of need cells and of the stored put-in counts that are read below.
    const int needs = waiting ? std::min(data->count, 2) : 0;
    for (int i = 0; i < 2; ++i) {
        engine::Node* needCell = needCells_[static_cast<size_t>(i)];
        setNodeVisible(needCell, i < needs);
        if (i >= needs || !needCell)
            continue;
        const MergePutInData::Need& need = data->needs[i];
        showMergePicture(engine::findChild<engine::Node>(needCell, nameFromTable(kNeedIconSlot)),
                         NodeMergeItem::pictureName(need.type, need.level), kNeedIconScale);
        // Shows what has been put in against what is needed: one of three reads "1/3".
        setLabelText(engine::findChild<engine::Node>(needCell, nameFromTable(kNeedCountSlot)),
                     std::to_string(item_->production().putInCounts[static_cast<size_t>(i)]) + "/" +
                         std::to_string(need.count));
    }
    if (!waiting)
        return false;
    // With one need its cell is centred at 0; with two the first moves back to -49. It is set each
    // time because the last item may have used the other arrangement.
    if (needCells_[0])
        needCells_[0]->setPositionX(needs == 1 ? 0 : kNeedCellX);
    const Widgets& w = panels_[kItem];
    setNodeVisible(w.extra, false);
    setLabelTextWrapped(w.detail, cell(88), 3);
    setLabelText(w.name, nameLine());
    return true;
}

std::string ItemMergeInfo::nameLine() const {
    return NodeMergeItem::displayName(item_->type()) + " lv." + std::to_string(item_->level());
}

std::string ItemMergeInfo::nextLevelLine() const {
    // Makes sense only below the top level, which each caller checks with belowTop() first. An
    // item at level 3 reads "lv.4".
    return localString(392) + " lv." + std::to_string(item_->level() + 1) + " " +
           NodeMergeItem::displayName(item_->type());
}

bool ItemMergeInfo::belowTop() const {
    return item_->level() < NodeMergeItem::maxLevel(item_->type());
}

// Read both for the label and for the charge; with no item it gives 0.
int ItemMergeInfo::bubblePrice() const {
    return item_ ? NodeMergeItem::buyPrice(item_->level()) : 0;
}

int ItemMergeInfo::speedUpPrice() const {
    return item_ ? item_->skipRechargeRubies() : 0;
}

void ItemMergeInfo::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    // Touch events that applyPressStyle() answers with false end here, without sound or action.
    if (!applyPressStyle(button, type))
        return;
    playEffect(kSoundButton);
    onAction(button->getTag());
}

void ItemMergeInfo::onAction(int tag) {
    // The one guard for the action methods: they use item_ without testing it, so they should be
    // reached only through here.
    if (!item_ || item_->empty())
        return;
    switch (tag) {
        case kTagInfo:
            openInfo();
            break;
        case kTagSell:
            sell();
            break;
        case kTagBuy:
            buyBubble();
            break;
        case kTagVideo:
            watchVideo();
            break;
        case kTagSpeedUp:
            speedUp();
            break;
        default:
            break;
    }
}

void ItemMergeInfo::openInfo() {
    const MergeItemType type = item_->type();
    // Kinds 26 to 28 open the box information; the other kinds open the merge chain with the
    // item's own level passed along.
    if (isBox(type)) {
        LayerMergeBoxInfo::open(mainLayer_, type, item_->level());
        return;
    }
    engine::Node* popup = addNamedPopup(
        mainLayer_, kChainName, [] { return LayerMergeItemChain::create(); }, kChainZOrder);
    // The cast also covers a null popup, in which case no chain is filled in.
    if (auto* chain = dynamic_cast<LayerMergeItemChain*>(popup))
        chain->showChain(type, item_->level());
}

void ItemMergeInfo::sell() {
    // A bubbled item does not belong to the player yet, so it cannot be sold.
    if (!board_ || item_->bubbled())
        return;
    // The price, the start point and the cell are taken now: clearing the node loses the level,
    // and the board's refresh calls setItem(), which overwrites row_ and column_.
    const int price = NodeMergeItem::sellValue(item_->level());
    const engine::Vec2 from = item_->getParent()->convertToWorldSpace(item_->getPosition());
    const int column = column_;
    const int row = row_;
    // The cell is emptied and the coins paid before anything flies.
    board_->clearSelection(column, row);
    board_->removeAt(column, row);
    CoinCounter::showAddCoinsEffect(mainLayer_, mainLayer_->convertToNodeSpace(from),
                                    mainLayer_->convertToNodeSpace(CoinCounter::endPos()), price);
    // Brings the panel back to its default, since the board now passes it no selected item.
    board_->refreshDisplay();
}

void ItemMergeInfo::buyBubble() {
    if (!item_->bubbled())
        return;
    const int price = bubblePrice();
    // Having exactly the price is enough. With 40 coins against a price of 50 the shop opens,
    // nothing is charged and the bubble stays.
    if (CoinWallet::coins() < price) {
        openMergeStore(mainLayer_, MergeStoreFor::Coins);
        return;
    }
    CoinWallet::addCoins(-price);
    freeBubble(column_, row_, item_->item());
}

void ItemMergeInfo::watchVideo() {
    if (!item_->bubbled())
        return;
    // The callback gets copies of the cell and item instead of this panel or the node, because the
    // selection may differ by the time it runs. freeBubble() then checks that the same bubble is
    // still there.
    const int column = column_;
    const int row = row_;
    const MergeItemData item = item_->item();
    LayerMergeItemReward::open(mainLayer_, item, [column, row, item] { freeBubble(column, row, item); });
}

void ItemMergeInfo::speedUp() {
    const MergeProducerData* producer = item_->producer();
    // Rubies are taken only for a producer that has spent its births and has a real waiting time;
    // each of these tests comes before the charge.
    if (!board_ || !isRecharger(*item_) || item_->production().birthsLeft > 0 || !producer ||
        producer->rechargeSeconds <= 0)
        return;
    const int cost = speedUpPrice();
    if (MergeConfigManager::rubies() < cost) {
        openMergeStore(getParent(), MergeStoreFor::Rubies);
        return;
    }
    MergeConfigManager::addRubies(-cost);
    // The wait is ended before the save, so the stored production state already has the result the
    // rubies paid for.
    item_->finishRecharge();
    board_->save();
    refreshDisplay();
}
