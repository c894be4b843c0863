/*
 * Draws one booster cell in one of three states, locked, unlimited or free to choose, and handles
 * buying and selecting. The choice is not held in the cell but in the shared LevelStartBoosters
 * flags, reached through selectionFlag, so the static methods work with no cell on screen. A tap
 * goes from onTouch to choose, which changes flag, coins or inventory and then has refreshDisplay
 * redraw from them. Selecting does not spend a booster; useBooster takes it from the inventory.
 */
#include "play/ItemPreLevelBooster.h"

#include "app/GameClock.h"
#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "play/LevelFlowHooks.h"

namespace {
constexpr int kLayoutSlot = 778;
constexpr int kButtonSlot = 95;
constexpr int kBaseSlot = 526;
constexpr int kSelectedSlot = 781;
constexpr int kPriceSlot = 694;
constexpr int kCountSlot = 783;
constexpr int kCheckSlot = 784;
constexpr int kTimeSlot = 785;
constexpr int kPictureSlot = 153;
constexpr int kPictures = 4;
constexpr unsigned char kLockedOpacity = 128;
constexpr float kPressScale = 1.05f;
constexpr float kPressSeconds = 0.05f;

bool isPreLevelBooster(GameItem booster) {
    return toInt(booster) >= toInt(GameItem::Light) && toInt(booster) <= toInt(GameItem::Robot);
}

// Null for a booster outside the range, which makes isSelected false and setSelected do nothing.
// Inside the range the index is the distance from Light, so Light uses flag 0.
bool* selectionFlag(GameItem booster) {
    if (!isPreLevelBooster(booster))
        return nullptr;
    return &LevelStartBoosters::selectedBoosters[static_cast<size_t>(toInt(booster) -
                                                                     toInt(GameItem::Light))];
}

void fade(engine::Node* node, unsigned char opacity) {
    if (node)
        node->setOpacity(opacity);
}
}  // namespace

bool ItemPreLevelBooster::init(GameItem booster) {
    if (!isPreLevelBooster(booster))
        return false;
    booster_ = booster;
    return HudItem::init();
}

bool ItemPreLevelBooster::isSelected(GameItem booster) {
    const bool* flag = selectionFlag(booster);
    return flag && *flag;
}

void ItemPreLevelBooster::setSelected(GameItem booster, bool selected) {
    if (bool* flag = selectionFlag(booster))
        *flag = selected;
}

void ItemPreLevelBooster::useBooster(GameItem booster) {
    if (InventoryManager::isUnlimitedActive(booster) || InventoryManager::itemCount(booster) < 1)
        return;
    InventoryManager::addItem(booster, -1);
}

ItemPreLevelBooster::Tag ItemPreLevelBooster::tag(int slot) const {
    auto* node = child<engine::Node>(nameFromTable(slot));
    return {node, engine::findChild<engine::ui::Text>(node, "Text")};
}

void ItemPreLevelBooster::bindWidget(engine::Node* widget, engine::Node* parent) {
    if (!attach(widget, parent, kLayoutSlot))
        return;
    button_ = child<engine::ui::Widget>(nameFromTable(kButtonSlot));
    listenTo(button_);
    baseFrame_ = child<engine::Node>(nameFromTable(kBaseSlot));
    selectedFrame_ = child<engine::Node>(nameFromTable(kSelectedSlot));
    checkMark_ = child<engine::Node>(nameFromTable(kCheckSlot));
    price_ = tag(kPriceSlot);
    count_ = tag(kCountSlot);
    time_ = tag(kTimeSlot);
    // Boosters 3..6 map to pictures 1..4, so booster 5 shows picture 3 and hides the others.
    const int shown = toInt(booster_) - 2;
    for (int number = 1; number <= kPictures; ++number) {
        auto* picture = child<engine::Node>(nameFromTable(kPictureSlot) + std::to_string(number));
        setNodeVisible(picture, number == shown);
        if (number == shown)
            picture_ = picture;
    }
    refreshDisplay();
}

void ItemPreLevelBooster::refreshDisplay() {
    if (!InventoryManager::isBoosterUnlocked(booster_)) {
        showLocked();
        return;
    }
    // Undoes the dimming of showLocked, for a cell whose booster has been unlocked since.
    fade(baseFrame_, 255);
    fade(picture_, 255);
    if (InventoryManager::isUnlimitedActive(booster_))
        showUnlimited();
    else
        showChoice(isSelected(booster_));
}

void ItemPreLevelBooster::showLocked() {
    setNodeVisible(baseFrame_, true);
    fade(baseFrame_, kLockedOpacity);
    fade(picture_, kLockedOpacity);
    for (engine::Node* node : {selectedFrame_, price_.node, count_.node, checkMark_, time_.node})
        setNodeVisible(node, false);
    if (button_)
        button_->setEnabled(false);
}

void ItemPreLevelBooster::showUnlimited() {
    for (engine::Node* node : {baseFrame_, price_.node, count_.node, checkMark_})
        setNodeVisible(node, false);
    setNodeVisible(selectedFrame_, true);
    setNodeVisible(time_.node, true);
    setLabelText(time_.text, formatClockShort(InventoryManager::unlimitedSecondsLeft(booster_)));
    // The flag is set while drawing, so the booster counts as chosen without a tap; the disabled
    // button keeps the player from clearing it.
    setSelected(booster_, true);
    if (button_)
        button_->setEnabled(false);
}

void ItemPreLevelBooster::showChoice(bool selected) {
    if (button_)
        button_->setEnabled(true);
    setNodeVisible(baseFrame_, !selected);
    setNodeVisible(selectedFrame_, selected);
    setNodeVisible(checkMark_, selected);
    setNodeVisible(time_.node, false);
    const int owned = InventoryManager::itemCount(booster_);
    // Price and count exclude each other: unselected with 2 owned shows the count, with 0 owned
    // the price, and a selected cell shows neither.
    setNodeVisible(count_.node, !selected && owned > 0);
    setNodeVisible(price_.node, !selected && owned <= 0);
    if (owned > 0)
        setLabelText(count_.text, std::to_string(owned));
    else
        setLabelText(price_.text, LocalText::formatThousands(InventoryManager::boosterPrice(booster_)));
}

void ItemPreLevelBooster::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    using Type = engine::ui::TouchEventType;
    engine::Node* cell = button->getParent();
    if (type == Type::Began && cell) {
        cell->runAction(engine::ScaleTo::create(kPressSeconds, kPressScale));
        return;
    }
    // Moves are ignored. A cancelled touch only shrinks the cell back, while a finished one also
    // chooses.
    if (type != Type::Ended && type != Type::Canceled)
        return;
    if (cell)
        cell->runAction(engine::ScaleTo::create(kPressSeconds, 1));
    if (type == Type::Ended)
        choose();
}

void ItemPreLevelBooster::choose() {
    playEffect(kSoundButton);
    const bool selected = isSelected(booster_);
    // An owned booster is just toggled, so taking back the choice after a purchase leaves the
    // booster in the inventory and returns no coins.
    if (InventoryManager::itemCount(booster_) >= 1) {
        setSelected(booster_, !selected);
    } else if (selected) {
        // Reached when none is owned but the flag is still set: the tap clears it instead of
        // buying.
        setSelected(booster_, false);
    } else {
        // Buying takes the coins, adds one booster and selects it in one tap: with 700 coins and a
        // price of 500, 200 coins and one booster remain. With too few coins the selection stays
        // as it was and the store is asked for.
        const int price = InventoryManager::boosterPrice(booster_);
        if (CoinWallet::coins() >= price) {
            CoinWallet::addCoins(-price);
            InventoryManager::addItem(booster_, 1);
            setSelected(booster_, true);
        } else {
            engine::NotificationCenter::instance().postNotification("show_coins_store");
        }
    }
    refreshDisplay();
}
