/*
 * Draws one cell of the storage grid and turns taps on it into taking the item out, showing its
 * chain or buying a slot. The cell keeps only its index; what it shows comes from
 * LayerMergeStorage's static lists, so those must be loaded before setIndex() or refreshDisplay()
 * runs. init() wires three buttons to one touch handler, which picks the action by tag. takeOut()
 * and buySlot() change the saved storage first and redraw the cell afterwards.
 */
#include "merge/storage/ItemMergeStorageSlot.h"

#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "merge/model/MergeConfigManager.h"
#include "merge/model/NodeMergeItem.h"
#include "merge/popups/LayerMergeItemChain.h"
#include "merge/screen/LayerMergeBoard.h"
#include "merge/screen/MergeWidgets.h"
#include "merge/storage/LayerMergeStorage.h"
#include "play/CoinWallet.h"
#include "play/HudItem.h"

namespace {
constexpr int kLayoutSlots[] = {5527, 5528};
constexpr int kSlotButtonSlot = 95;
constexpr int kBuyButtonSlot = 44;
constexpr int kInfoButtonSlot = 45;
constexpr int kPictureSlot = 650;
constexpr int kBuyCaptionSlot = 2993;
constexpr int kBuyCaptionText = 422;
constexpr int kBoardFullText = 423;
constexpr int kOpenTo = 20;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kPictureScale = 0.7f;
}  // namespace

bool ItemMergeStorageSlot::init() {
    if (!engine::Node::init())
        return false;
    // seasonVariant() indexes a two-entry table here, so it must be 0 or 1.
    const std::string file = nameFromTable(kLayoutSlots[MergeConfigManager::seasonVariant()]);
    engine::Node* root = engine::LayoutLoader::instance().createNode(file);
    if (!root)
        return false;
    addChild(root);
    timeline_ = playLayoutTimeline(root, file, 0, kOpenTo, false);
    slot_ = wireButton(engine::findChild<engine::ui::Widget>(root, nameFromTable(kSlotButtonSlot)), kSlotTag);
    const auto inSlot = [this](int slot) {
        return engine::findChild<engine::Node>(slot_, nameFromTable(slot));
    };
    buy_ = wireButton(dynamic_cast<engine::ui::Widget*>(inSlot(kBuyButtonSlot)), kBuyTag);
    info_ = wireButton(dynamic_cast<engine::ui::Widget*>(inSlot(kInfoButtonSlot)), kInfoTag);
    picture_ = dynamic_cast<engine::Sprite*>(inSlot(kPictureSlot));
    price_ = engine::findChild<engine::Node>(buy_, "Text");
    setLabelText(engine::findChild<engine::Node>(buy_, nameFromTable(kBuyCaptionSlot)),
                 localString(kBuyCaptionText));
    return true;
}

// Accepts null, so a layout without one of the buttons leaves that member null instead of failing
// init(). The listener holds raw pointers to this cell and the button and relies on both being
// alive when a touch arrives.
engine::ui::Widget* ItemMergeStorageSlot::wireButton(engine::ui::Widget* button, int tag) {
    if (!button)
        return nullptr;
    button->setTag(tag);
    button->setTouchEnabled(true);
    button->addTouchEventListener(
        [this, button](engine::Ref*, engine::ui::TouchEventType type) { onButtonTouched(button, type); });
    return button;
}

void ItemMergeStorageSlot::setIndex(int index) {
    index_ = index;
    refreshDisplay();
}

// An index below slotCount() is an owned slot. With 3 slots owned, indexes 0 to 2 can show an
// item, and index 3 shows the buy button with its price. The length check comes before the read
// because the lists are empty until load() has filled them.
void ItemMergeStorageSlot::refreshDisplay() {
    const int owned = LayerMergeStorage::slotCount();
    const bool isOwned = index_ < owned;
    const auto i = static_cast<size_t>(index_);
    const bool holds = isOwned && i < LayerMergeStorage::types.size() && LayerMergeStorage::types[i] != 0;
    setNodeVisible(buy_, !isOwned);
    setNodeVisible(info_, holds);
    setNodeVisible(picture_, holds);
    if (holds && picture_)
        picture_->setSpriteFrame(
            NodeMergeItem::pictureName(LayerMergeStorage::types[i], LayerMergeStorage::levels[i]));
    // An owned slot without an item has nothing to do on a tap, so its widget is disabled.
    if (slot_)
        slot_->setEnabled(holds || !isOwned);
    if (!isOwned)
        setLabelText(price_, LocalText::formatThousands(LayerMergeStorage::slotPrice(index_)));
}

void ItemMergeStorageSlot::onButtonTouched(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    if (!applyPressStyle(button, type, PressFeel::GreyOnly))
        return;
    switch (button->getTag()) {
        case kInfoTag:
            showChain();
            break;
        case kBuyTag:
            buySlot();
            break;
        case kSlotTag:
            // The count is read at tap time, so a cell that was just bought acts as an owned slot
            // without being wired again.
            if (index_ >= LayerMergeStorage::slotCount())
                buySlot();
            else
                takeOut();
            break;
        default:
            break;
    }
}

void ItemMergeStorageSlot::showChain() {
    const auto i = static_cast<size_t>(index_);
    // Works on the lists as they stand, without load(), hence the length check ahead of the read.
    if (i >= LayerMergeStorage::types.size() || LayerMergeStorage::types[i] == 0)
        return;
    engine::Node* screen = LayerMergeBoard::instance ? LayerMergeBoard::instance->host() : nullptr;
    auto* chain = dynamic_cast<LayerMergeItemChain*>(addNamedPopup(
        screen, kChainName, [] { return LayerMergeItemChain::create(); }, 1));
    if (chain)
        chain->showChain(LayerMergeStorage::types[i], LayerMergeStorage::levels[i]);
}

void ItemMergeStorageSlot::takeOut() {
    // load() pads the lists to at least slotCount(), which makes types[i] valid for the owned
    // indexes that onButtonTouched() sends here. A second tap during the shrink finds type 0 and
    // stops.
    LayerMergeStorage::load();
    const auto i = static_cast<size_t>(index_);
    if (LayerMergeStorage::types[i] == 0)
        return;
    LayerMergeBoard* board = LayerMergeBoard::instance;
    // Room is checked before the slot is cleared, since clearSlot() saves at once and the item
    // would be gone with no cell to hold it.
    if (!board || board->freeCellCount() < 1) {
        ItemMergeShowTips::show(localString(kBoardFullText));
        return;
    }
    // Copied out first, because clearSlot() zeroes these values.
    const MergeItemType type = LayerMergeStorage::types[i];
    const int level = LayerMergeStorage::levels[i];
    const MergeProductionState state = LayerMergeStorage::production(index_);
    // Out of the storage before the board saves, so that the held-items list counts the item once.
    LayerMergeStorage::clearSlot(index_);
    board->placeInFirstFree(type, level, state);
    playEffect("everyonebl_lan_boorbell");
    if (!picture_) {
        refreshDisplay();
        return;
    }
    // The picture stays visible while it shrinks. The callback then brings the scale back from 0,
    // so that a later item can be seen, and lets refreshDisplay() hide the picture.
    picture_->stopAllActions();
    picture_->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(kShrinkSeconds, 0), engine::CallFunc::create([this] {
             picture_->setScale(kPictureScale);
             refreshDisplay();
         })}));
}

void ItemMergeStorageSlot::buySlot() {
    // Only the cell just past the owned slots sells one.
    if (index_ != LayerMergeStorage::slotCount())
        return;
    const int price = LayerMergeStorage::slotPrice(index_);
    if (CoinWallet::coins() < price) {
        engine::NotificationCenter::instance().postNotification("show_coins_store");
        return;
    }
    playEffect(kSoundButton);
    CoinWallet::addCoins(-price);
    // addSlots() posts the count change, on which the open popup adds the next buy cell but does
    // not redraw this one. The lists are then reloaded at the new length, and the cell redraws
    // itself as owned.
    LayerMergeStorage::addSlots(1);
    LayerMergeStorage::load();
    refreshDisplay();
}
