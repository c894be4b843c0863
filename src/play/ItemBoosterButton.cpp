/*
 * Binds the parts of a booster button, switches between its count and its price, and leads touches
 * to the subclass. A touch passes the HUD's input lock and the press style before `act` runs;
 * `act` can then call `buy` and `countPurchase`. The purchase counter lives in the button object
 * and is not saved. `bindWidget` has to come first, because showing and hiding do nothing without
 * a widget.
 */
#include "play/ItemBoosterButton.h"

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/PressStyle.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "play/CoinWallet.h"
#include "play/InventoryManager.h"
#include "play/LayerGameHud.h"

namespace {
constexpr int kGroupSlot = 3;
constexpr int kBadgeSlot = 692;
constexpr int kCountSlot = 693;
constexpr int kPriceSlot = 694;
constexpr int kCountSuffixId = 15;
constexpr int kHideFrom = 50;
constexpr int kHideTo = 65;
}  // namespace

void ItemBoosterButton::bindWidget(engine::Node* widget, engine::Node* parent) {
    if (!attach(widget, parent, shape_.layoutSlot, {}, shape_.startFrame))
        return;
    button_ = child<engine::ui::Widget>(slotPath({kGroupSlot, shape_.buttonSlot}));
    listenTo(button_);
    badge_ = child<engine::Node>(slotPath({kGroupSlot, kBadgeSlot}));
    countLabel_ = child<engine::ui::Text>(slotPath({kGroupSlot, kCountSlot}));
    priceGroup_ = child<engine::Node>(slotPath({kGroupSlot, kPriceSlot}));
    priceLabel_ = engine::findChild<engine::ui::Text>(priceGroup_, "Text");
    // Subclasses receive a badge that exists, so `showBadge` needs no null check.
    if (badge_)
        showBadge(badge_);
    refreshDisplay();
}

// Reads the count afresh, so it must be called after each change of the count or price. The two
// labels exclude each other, and only the visible one gets new text.
void ItemBoosterButton::refreshDisplay() {
    const int owned = InventoryManager::itemCount(item_);
    setNodeVisible(countLabel_, owned >= 1);
    setNodeVisible(priceGroup_, owned < 1);
    if (owned < 1)
        setLabelText(priceLabel_, LocalText::formatThousands(price()));
    else
        setLabelText(countLabel_, std::to_string(owned) + " " + localString(kCountSuffixId));
}

bool ItemBoosterButton::isShown() const {
    return getWidget() && getWidget()->isVisible();
}

void ItemBoosterButton::show() {
    // A second call while shown must not replay the opening frames.
    if (!getWidget() || isShown())
        return;
    // Brings the label up to date before the widget becomes visible, so no old count or price
    // appears.
    refreshDisplay();
    getWidget()->setVisible(true);
    playFrames(0, shape_.showTo, false);
}

void ItemBoosterButton::hide() {
    if (!isShown())
        return;
    playFrames(kHideFrom, kHideTo, false);
    getWidget()->setVisible(false);
}

// Having exactly the price is enough. The coins are gone when this returns true, but the purchase
// is not counted; the caller does that.
bool ItemBoosterButton::buy() {
    const int cost = price();
    if (CoinWallet::coins() < cost) {
        engine::NotificationCenter::instance().postNotification("show_coins_store");
        return false;
    }
    CoinWallet::addCoins(-cost);
    return true;
}

LayerGameHud* ItemBoosterButton::hud() const {
    // The cast gives null for no parent as well as for a parent of another class, and `onTouch`
    // then ignores the touch.
    return dynamic_cast<LayerGameHud*>(getParent());
}

void ItemBoosterButton::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    LayerGameHud* owner = hud();
    // Comes before the press style, so a locked button does not react visibly either.
    if (!owner || owner->isInputForbidden())
        return;
    if (applyPressStyle(button, type))
        act(*owner);
}
